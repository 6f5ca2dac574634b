#include "climate/through_the_day.h"

#include <cmath>

#include "climate/generated/generator.h"
#include "climate/generated/random_streams.h"
#include "formulas/numbers.h"
#include "formulas/storms.h"
#include "store/calendar.h"

namespace morvandel {
namespace {

/// The share of a storm's duration, and of its rain, that comes before its peak. It is the same for every storm.
const float before_peak = [] {
    int seed = 8;
    return atri(0.05f, 0.25f, 0.95f, seed);
}();

/// The intensity rises exponentially to a peak and then decays. At both ends it is a hundredth of the peak.
class Storm {
public:
    Storm(float rain, float peak_intensity) : rain_(rain), peak_intensity_(peak_intensity) {
        constexpr float log_of_100 = 4.605f;
        const float rise = before_peak / log_of_100;
        const float fall = (1 - before_peak) / log_of_100;
        const float mean_intensity = peak_intensity * (rise + fall);
        float duration = mean_intensity > 0 ? rain / mean_intensity : INFINITY;  // h
        if (duration > hours_per_day) {
            duration = hours_per_day;
            peak_intensity_ = rain / ((rise + fall) * hours_per_day);
        }
        last_minute_ = std::trunc(minutes_per_hour * duration);
        peak_minute_ = before_peak * duration * minutes_per_hour;
        rise_time_ = rise * duration;
        fall_time_ = fall * duration;
    }

    bool goes_on_after(float minute) const { return minute < last_minute_; }

    /// mm since midnight
    float rain_until(float minute) const {
        const float at_peak = rain_ * before_peak;
        if (minute < std::trunc(peak_minute_)) return at_peak - rain_within(peak_minute_ - minute, rise_time_);
        return at_peak + rain_within(minute - peak_minute_, fall_time_);
    }

private:
    float rain_within(float minutes_from_peak, float time_scale) const {
        return (1 - std::exp(-minutes_from_peak / (minutes_per_hour * time_scale))) * peak_intensity_ * time_scale;
    }

    float rain_;            ///< mm
    float peak_intensity_;  ///< mm/h
    float peak_minute_ = 0;
    float last_minute_ = 0;
    float rise_time_ = 0;  ///< in which the intensity grows by a factor of e, h
    float fall_time_ = 0;  ///< in which it falls by that factor, h
};

/// mm/h, over the HRU's time of concentration
float draw_peak_intensity(Hru& hru, float rain, float amp_r) {
    const float al5 = draw_half_hour_share(rain + 5, amp_r, hru.seed(RandomUse::storm_shape));
    if (hru.tconc <= 0) return relative_peak_intensity(al5) * rain;  // the limit of the law below
    return rain_share_within(hru.tconc, al5) * rain / hru.tconc;
}

}  // namespace

void pgenhr(Hru& hru, float rain, float amp_r, int idt) {
    const Storm storm(rain, draw_peak_intensity(hru, rain, amp_r));
    hru.rainsub.fill(0);
    float fallen = 0;
    int step = 1;
    for (; hru.rainsub.has(step) && storm.goes_on_after(real(step * idt)); ++step) {
        const float total = storm.rain_until(real(step * idt));
        hru.rainsub(step) = total - fallen;
        fallen = total;
    }
    if (hru.rainsub.has(step) && fallen < rain) hru.rainsub(step) = rain - fallen;
}

float tair(Hru& hru, int step, int idt) {
    constexpr int coldest_hour = 3;
    constexpr int warmest_hour = 15;
    const auto reaches = [&](int hour) {
        return (step - 1) * idt < hour * minutes_per_hour && step * idt >= hour * minutes_per_hour;
    };
    if (reaches(coldest_hour)) hru.tmp_lo = hru.tmn;
    if (reaches(warmest_hour)) hru.tmp_hi = hru.tmx;
    const float hour = real(step * idt) / minutes_per_hour;
    const float phase = std::cos(radians_per_hour * (hour - warmest_hour));
    return ((hru.tmp_hi + hru.tmp_lo) + (hru.tmp_hi - hru.tmp_lo) * phase) / 2;
}

}  // namespace morvandel
