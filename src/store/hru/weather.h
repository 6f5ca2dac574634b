#pragma once

#include "store/types/numbered.h"

namespace morvandel {

/// Cleared each morning.
struct DailyWeather {
    float subp = 0;     ///< precipitation, mm
    float tmx = 0;      ///< maximum air temperature, deg C
    float tmn = 0;      ///< minimum air temperature, deg C
    float tmpav = 0;    ///< mean air temperature, deg C
    float hru_ra = 0;   ///< solar radiation, MJ/m2
    float hru_rmx = 0;  ///< solar radiation under a clear sky, MJ/m2
    float rhd = 0;      ///< relative humidity, fraction
    float u10 = 0;      ///< wind speed, m/s
    float dayl = 0;     ///< day length, h
};

/// The weather through the day; empty in a run with curve-number runoff.
struct WeatherSeries {
    Series rainsub;  ///< precipitation of each step, mm
    Series frad;     ///< share of the radiation in each hour; empty unless steps are routed
};

/// What each random stream is used for.
enum class RandomUse : int {
    wet_or_dry = 1,
    radiation,
    rain_amount,
    erosive_rain,
    wind,
    half_hour_rain,
    humidity,
    max_temperature,
    min_temperature,
    storm_shape
};

struct RandomStreams {
    NumberedArray<int, 10> rndseed;  ///< seed of the stream that serves each `RandomUse`
    float rnd2 = 0;                  ///< last draw for the radiation
    float rnd3 = 0;                  ///< last draw for the amount of rain
    float rnd8 = 0;                  ///< last draw for the maximum temperature
    float rnd9 = 0;                  ///< last draw for the minimum temperature

    int& seed(RandomUse use) { return rndseed(static_cast<int>(use)); }
};

enum class DayKind : int { dry = 1, wet = 2 };

/// How far a day lies from the month's means, in standard deviations.
struct Residuals {
    float max_temperature = 0;
    float min_temperature = 0;
    float radiation = 0;
};

/// What the weather generator carries from day to day.
struct GeneratorState : RandomStreams {
    Residuals wgncur;             ///< of the day last generated
    DayKind npcp = DayKind::dry;  ///< what yesterday was
    float tmp_hi = 0;             ///< maximum of the running temperature curve, deg C
    float tmp_lo = 0;             ///< its minimum, deg C
};

/// The day's weather in one elevation band. Cleared each morning.
struct BandWeather {
    float pcpband = 0;  ///< precipitation, mm
    float tavband = 0;  ///< mean air temperature, deg C
    float tmxband = 0;  ///< maximum air temperature, deg C
};

struct SnowBand : BandWeather {
    float snoeb = 0;     ///< snow water, mm
    float snotmpeb = 0;  ///< temperature of the pack, deg C
};

/// The list of bands comes first, so that it ends the four cache lines of the record that the morning clears and fills.
struct Snowpack {
    Numbered<SnowBand> bands;  ///< all ten, or none when the subbasin file leaves the bands and their snow at 0
    float sno_hru = 0;         ///< snow water, mm
    float snotmp = 0;          ///< temperature of the pack, deg C
};

}  // namespace morvandel
