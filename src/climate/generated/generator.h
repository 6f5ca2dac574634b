#pragma once

#include "store/hru.h"
#include "store/subbasin.h"

// The weather generator. Each function draws one variable of one day from the statistics of its month. All but the
// wind depend on whether the HRU has rain, so that comes first.

namespace morvandel {

/// A day with less rain, mm, counts as dry.
constexpr float least_wet_day_rain = 0.1f;

/// Rain, mm, that is too little to be spread over steps or to change with elevation.
constexpr float trace_of_rain = 0.01f;

/// How fast the earth turns.
constexpr float radians_per_hour = 0.2618f;

/// Day length over the hour angle of sunrise.
constexpr float daylight_hours_per_radian = 7.6394f;

/// Where the sun stands on a day of the year.
struct Sun {
    explicit Sun(int day);

    float sine = 0;          ///< of its declination
    float cosine = 0;        ///< of its declination
    float tangent = 0;       ///< of its declination
    float orbit_factor = 0;  ///< radiation over that at the mean distance
};

/// The rain of a wet day, mm, that a standard normal deviate stands for in the month's skewed distribution.
float skewed_rain(const RainAndTemperature& month, float deviate);

/// The relative humidity of air at the month's mean temperature that has this dew point.
float humidity_at(float dew_point, const RainAndTemperature& month);

/// Precipitation: a Markov chain decides whether the day is wet, and a second draw how wet.
void pgen(Hru& hru, const MonthlyClimate& month, const Climate& climate);

/// The residuals of temperature and radiation, which are correlated with each other and with yesterday's.
void weatgn(GeneratorState& state);

/// Maximum and minimum temperature, after `weatgn`.
void tgen(Hru& hru, const MonthlyClimate& month);

/// Day length, clear-sky radiation and, in a run that keeps them, its hourly shares. Nothing here is random.
void clgen(Hru& hru, const SubbasinClimate& site, const Sun& sun);

/// Solar radiation, after `weatgn` and `clgen`.
void slrgen(Hru& hru, const MonthlyClimate& month);

/// Relative humidity. `irelh` says that the month's `dewpt` is a humidity already.
void rhgen(Hru& hru, const MonthlyClimate& month, bool irelh);

/// Wind speed.
void wndgen(Hru& hru, const MonthlyClimate& month);

}  // namespace morvandel
