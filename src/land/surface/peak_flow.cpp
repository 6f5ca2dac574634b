/*
 * Finds the peak rate of the day's runoff and takes off what the tributaries lose through their
 * beds. The steps hand values on through the HruDay: alph leaves al5, pkq turns it and qday into
 * peakr, and tran lowers qday and peakr together, so they build on each other in that order.
 */
#include "land/surface/peak_flow.h"

#include <algorithm>
#include <cmath>

#include "climate/generated/random_streams.h"
#include "formulas/numbers.h"
#include "formulas/storms.h"
#include "formulas/units.h"

namespace morvandel {

namespace {

/// The most rain, mm, in any `length` steps in a row. Snowmelt and overland inflow are no rain.
float wettest_spell(const Hru& hru, const HruDay& day, int length) {
    const float not_rain = (day.snomlt + hru.ovrlnd) / real(day.steps.size());
    float wettest = 0;
    for (int last = length; last <= day.steps.size(); ++last) {
        float rain = 0;
        for (int k = last - length + 1; k <= last; ++k) rain += std::max(0.0f, day.steps(k).precipdt - not_rain);
        wettest = std::max(wettest, rain);
    }
    return wettest;
}

struct Flood {
    float depth = 0;  ///< mm over the HRU
    float peak = 0;   ///< m3/s
};

/// Lane's method for ephemeral channels: the outflow is a straight line of the inflow, whose slope and intercept are
/// scaled from those of a channel of unit length and width.
Flood after_seepage(const Flood& flood, const Hru& hru, const Tributary& tributary) {
    const float m3_per_mm = hru.hru_km * m3_per_mm_km2;
    const float volume = flood.depth * m3_per_mm;
    // How long the flood lasts at its peak rate, a day at most: 14400 m3 at 2 m3/s take 2 hours. A
    // peak of 0 would divide by zero.
    const float hours = std::min(24.0f, volume / (seconds_per_hour * flood.peak));
    const float seeping = 2.6466f * tributary.ch_k * hours / volume;
    // The bed takes the whole flood; the logarithm below also needs a share under 1.
    if (seeping >= 1) return {};

    const float decay = -2.22f * std::log(1 - seeping);
    const float unit_loss = 1 - std::exp(-0.4905f * decay);
    if (unit_loss <= 1e-20f) return flood;

    const float exponent = -decay * tributary.ch_w * hru.ch_l1;
    if (exponent < -30) return {};
    const float slope = std::exp(exponent);
    const float intercept = unit_loss > 0.01f ? (1 - slope) * (-0.2258f * tributary.ch_k * hours / unit_loss) : 0;
    const float outflow = slope * volume + intercept;
    if (outflow <= 0) return {};

    // The peak shrinks faster than the volume: with a slope of 0.8, no intercept and less than 24
    // hours, the volume keeps 0.8 and the peak 0.6. It can fall below 0, hence the floor.
    const float peak = slope * flood.peak + (intercept - (1 - slope) * volume) / (hours * seconds_per_hour);
    return {outflow / m3_per_mm, std::max(0.0f, peak)};
}

}  // namespace

void alph(Hru& hru, HruDay& day, const Surroundings& around) {
    constexpr int half_hour = 30;  // minutes
    const float mean_share = around.subbasin.statistics(around.calendar.i_mo).amp_r;

    if (around.basin.rain_by_steps() && around.options.idt <= half_hour) {
        const float wettest = wettest_spell(hru, day, half_hour / around.options.idt);
        // A wettest spell of 8 mm with subp at 20 gives 0.4; a tiny subp is never divided by.
        day.al5 = hru.subp > 0.01f ? std::min(0.99f, wettest / hru.subp) : even_half_hour_share;
    } else if (around.basin.ised_det) {
        day.al5 = mean_share;
    } else {
        const float rain = std::max(0.0f, std::max(0.0f, day.precipday - day.snomlt) - hru.ovrlnd);
        day.al5 = draw_half_hour_share(rain + 5, mean_share, hru.seed(RandomUse::half_hour_rain));
    }
}

void pkq(const Hru& hru, HruDay& day) {
    const float share = day.al5 > 0 ? rain_share_within(hru.tconc, day.al5) : 0;
    // In m3/s: a share of 0.5 of 20 mm within 2 hours over 3.6 km2 gives 5.
    day.peakr = share > 0 ? share * day.qday / hru.tconc * hru.hru_km / 3.6f : 0;
}

void tran(const Hru& hru, HruDay& day, const Tributary& tributary) {
    if (tributary.ch_k <= 0) return;
    const Flood left = after_seepage({day.qday, day.peakr}, hru, tributary);
    // The loss needs the incoming qday, so it is taken before qday is overwritten.
    day.tloss = std::max(0.0f, day.qday - left.depth);
    day.qday = std::min(day.qday, left.depth);
    day.peakr = left.peak;
}

}  // namespace morvandel
