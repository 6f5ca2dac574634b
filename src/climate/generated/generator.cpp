/*
 * Draws a day's weather from the statistics of its month. `weatgn` carries the residuals of
 * temperature and radiation from day to day, and `tgen` and `slrgen` turn them into values.
 * Temperature, radiation and humidity have separate means for wet and dry days, chosen so that
 * together they give back the month's mean. Random numbers come from seeds kept in the HRU by use,
 * so one variable's draws leave the streams of the others alone.
 */
#include "climate/generated/generator.h"

#include <algorithm>
#include <cmath>

#include "climate/generated/random_streams.h"
#include "formulas/numbers.h"
#include "formulas/physics.h"
#include "store/calendar.h"

namespace morvandel {
namespace {

bool is_wet(const DailyWeather& day) {
    // Any rain counts here, whereas `npcp` goes by `least_wet_day_rain`: a gauge's 0.05 mm is wet
    // here and dry there.
    return day.subp > 0;
}

/// Half of the day's arc of the sun, in radians, with what follows from it.
struct Daylight {
    float hour_angle = 0;
    float sine = 0;
    float hours = 0;
};

Daylight daylight(const SubbasinClimate& site, const Sun& sun) {
    constexpr Daylight polar_night{};
    constexpr Daylight midnight_sun{3.1416f, -7.2399803e-06f, 23.999939f};
    const float cosine = -site.latsin * sun.tangent / site.latcos;
    // Beyond 1 or -1 the sun does not rise or does not set, and `acos` has no result. On the
    // equator the cosine is 0, the angle 1.5708 and the day 12 hours.
    if (cosine > 1) return polar_night;
    if (cosine < -1) return midnight_sun;
    const float hour_angle = std::acos(cosine);
    return {hour_angle, std::sin(hour_angle), daylight_hours_per_radian * hour_angle};
}

/// Cosine of the sun's hour angle in the middle of each hour.
const auto hour_cosines = [] {
    NumberedArray<float, hours_per_day> cosines;
    // Hour 1 is centred 11.5 hours before noon; hours 12 and 13 lie half an hour either side of
    // it.
    for (int hour = 1; hour <= hours_per_day; ++hour) cosines(hour) = std::cos(radians_per_hour * (12.5f - real(hour)));
    return cosines;
}();

/// The sine of the sun's height is `mean` + `swing` x the cosine of its hour angle.
void share_among_hours(Series& frad, float mean, float swing) {
    const auto height = [&](int hour) { return std::max(mean + swing * hour_cosines(hour), 0.0f); };
    float total = 0;
    for (int hour = 1; hour <= hours_per_day; ++hour) total += height(hour);
    // Without sun there is nothing to share, and the division would fail; the shares stay as they
    // were.
    if (total <= 0.001f) return;
    for (int hour = 1; hour <= hours_per_day; ++hour) frad(hour) = height(hour) / total;
}

/// Wet days close nine tenths of the gap to saturation, so dry days lie below the month's mean.
float dry_day_humidity(float mean, float wet_share) {
    const float from_wet_days = 0.9f * wet_share;
    // A mean of 0.7 with 0.3 wet days gives 0.43 / 0.73 = 0.589. `rhgen` then puts wet days at
    // 0.959, and 0.7 x 0.589 + 0.3 x 0.959 is 0.7 again.
    const float dry = from_wet_days == 1 ? 0 : (mean - from_wet_days) / (1 - from_wet_days);
    return dry < 0.05f ? 0.5f * mean : dry;
}

}  // namespace

Sun::Sun(int day) {
    // The declination is 0 on day 82, near the March equinox, and its sine stays within 0.4 either
    // way.
    const float declination = std::asin(0.4f * std::sin(real(day - 82) / days_per_radian));
    sine = std::sin(declination);
    cosine = std::cos(declination);
    tangent = std::tan(declination);
    orbit_factor = 1 + 0.033f * std::cos(real(day) / days_per_radian);
}

float skewed_rain(const RainAndTemperature& month, float deviate) {
    const float sixth = month.pcp_skew / 6;
    const float root = sixth * (deviate - sixth) + 1;
    // The skew must not be 0. With skew 1.2, deviation 5 and mean 6, a deviate of 1.2 gives a root
    // of 1.2 and 12.07 mm.
    return (root * root * root - 1) * 2 / month.pcp_skew * month.pcp_deviation + month.pcp_mean;
}

float humidity_at(float dew_point, const RainAndTemperature& month) {
    const float saturation = ee(month.mean_temperature());
    // Without a usable saturation pressure the air counts as saturated.
    return saturation > 0 && std::isfinite(saturation) ? ee(dew_point) / saturation : 1;
}

void pgen(Hru& hru, const MonthlyClimate& month, const Climate& climate) {
    const float chance = hru.npcp == DayKind::wet ? month.pr_wet_after_wet : month.pr_wet_after_dry;
    // With a chance of 0.3, a draw of 0.45 makes a dry day, and the stream for amounts does not
    // advance.
    if (aunif(hru.seed(RandomUse::wet_or_dry)) > chance) {
        hru.subp = 0;
        return;
    }
    int& seed = hru.seed(RandomUse::rain_amount);
    const float amount = climate.idist ? std::pow(-std::log(aunif(seed)), climate.rexp) * month.pcp_mean * climate.rcor
                                       : skewed_rain(month, next_deviate(hru.rnd3, seed)) * month.pcf;
    // The skewed distribution can fall below 0; the limit keeps a day drawn as wet from counting
    // as dry.
    hru.subp = std::max(least_wet_day_rain, amount);
}

void weatgn(GeneratorState& state) {
    const float e1 = next_deviate(state.rnd8, state.seed(RandomUse::max_temperature));
    const float e2 = next_deviate(state.rnd9, state.seed(RandomUse::min_temperature));
    const float e3 = next_deviate(state.rnd2, state.seed(RandomUse::radiation));
    // A copy of the previous residuals, so that the three new ones are worked out from the same
    // day.
    const auto [high, low, sun] = state.wgncur;
    state.wgncur = {
        .max_temperature = (0.567f * high + 0.086f * low - 0.002f * sun) + 0.781f * e1,
        .min_temperature = (0.253f * high + 0.504f * low - 0.050f * sun) + (0.328f * e1 + 0.637f * e2),
        .radiation = (-0.006f * high - 0.039f * low + 0.244f * sun) + (0.238f * e1 - 0.341f * e2 + 0.873f * e3)};
}

void tgen(Hru& hru, const MonthlyClimate& month) {
    // Wet days are cooler by half the daily range, and dry days make up for them.
    const float cooling = (month.tmpmx - month.tmpmn) / 2;
    // With means of 20 and 10 and 0.4 wet days, dry days get 22 and wet days 17, which average 20.
    const float mean_maximum = month.tmpmx + cooling * month.pr_wet - (is_wet(hru) ? cooling : 0);
    hru.tmx = mean_maximum + month.tmpstdmx * hru.wgncur.max_temperature;
    hru.tmn = month.tmpmn + month.tmpstdmn * hru.wgncur.min_temperature;
    // The absolute value keeps the minimum below the maximum in frost too: -5 gives -6.
    if (hru.tmx < hru.tmn) hru.tmn = hru.tmx - 0.2f * std::abs(hru.tmx);
}

void clgen(Hru& hru, const SubbasinClimate& site, const Sun& sun) {
    const Daylight day = daylight(site, sun);
    const float mean_height = site.latsin * sun.sine;
    const float swing = site.latcos * sun.cosine;
    hru.dayl = day.hours;
    hru.hru_rmx = 30 * sun.orbit_factor * (day.hour_angle * mean_height + swing * day.sine);
    if (!hru.frad.empty()) share_among_hours(hru.frad, mean_height, swing);
}

void slrgen(Hru& hru, const MonthlyClimate& month) {
    // Wet days get half the radiation of dry ones.
    const float mean_over_dry = 1 - 0.5f * month.pr_wet;
    // A mean of 15 with 0.4 wet days gives 18.75 on dry days and 9.375 on wet ones.
    const float dry_mean = mean_over_dry == 0 ? month.solarav : month.solarav / mean_over_dry;
    const float mean = is_wet(hru) ? 0.5f * dry_mean : dry_mean;
    hru.hru_ra = positive_or(mean + hru.wgncur.radiation * (hru.hru_rmx - mean) * 0.25f, 0.05f * hru.hru_rmx);
}

void rhgen(Hru& hru, const MonthlyClimate& month, bool irelh) {
    const float dry = dry_day_humidity(irelh ? month.dewpt : humidity_at(month.dewpt, month), month.pr_wet);
    const float mode = is_wet(hru) ? 0.1f * dry + 0.9f : dry;
    // Both limits stay between 0 and 1 for a mode in that range: a mode of 0.6 gives 0.27 to 0.87.
    const float upper = mode - (mode - 1) * std::exp(mode - 1);
    const float lower = mode * (1 - std::exp(-mode));
    hru.rhd = atri(lower, mode, upper, hru.seed(RandomUse::humidity));
}

void wndgen(Hru& hru, const MonthlyClimate& month) {
    // A draw of 0.5 gives 0.896 of the mean wind; smaller draws give stronger wind.
    hru.u10 = month.wndav * std::pow(-std::log(aunif(hru.seed(RandomUse::wind))), 0.3f);
}

}  // namespace morvandel
