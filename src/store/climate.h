#pragma once

#include <map>

#include "records/file_name.h"
#include "store/types/numbered.h"

namespace morvandel {

/// Any other value leaves the variable without a source.
enum class WeatherSource : int { measured = 1, generated = 2 };

/// The statistics of one month that a forecast replaces.
struct RainAndTemperature {
    float tmpmx = 0;             ///< mean daily maximum temperature, deg C
    float tmpmn = 0;             ///< mean daily minimum temperature, deg C
    float tmpstdmx = 0;          ///< standard deviation of the maximum, deg C
    float tmpstdmn = 0;          ///< standard deviation of the minimum, deg C
    float pcp_mean = 0;          ///< mean rain of a wet day, mm
    float pcp_deviation = 0;     ///< its standard deviation, mm
    float pcp_skew = 0;          ///< its skew
    float pr_wet_after_dry = 0;  ///< probability that a wet day follows a dry one
    float pr_wet_after_wet = 0;  ///< probability that a wet day follows a wet one
    float pr_wet = 0;            ///< share of the days that are wet

    float mean_temperature() const { return (tmpmx + tmpmn) / 2; }
};

/// What the weather generator knows of one month.
struct MonthlyClimate : RainAndTemperature {
    float solarav = 0;  ///< mean solar radiation, MJ/m2 a day
    float dewpt = 0;    ///< mean dew point, deg C, or relative humidity; see `irelh`
    float wndav = 0;    ///< mean wind speed, m/s
    float amp_r = 0;    ///< share of a day's rain that falls in its wettest half hour
    float pcf = 1;      ///< correction of the generated rain
};

using ForecastRegion = Monthly<RainAndTemperature>;

/// The measured files of rain or of temperature.
struct GaugeFiles {
    Numbered<FileName> names;  ///< `rfile`, `tfile`: the first `nrgage` or `ntgage`
    int total = 0;             ///< `nrtot`, `nttot`: gauges in all files
    int per_file = 0;          ///< `nrgfil`, `ntgfil`
};

/// Where the weather comes from.
struct Climate {
    WeatherSource pcpsim{};  ///< of precipitation
    WeatherSource tmpsim{};  ///< of temperature
    WeatherSource slrsim{};  ///< of solar radiation
    WeatherSource rhsim{};   ///< of relative humidity
    WeatherSource wndsim{};  ///< of wind speed

    GaugeFiles rain_files;
    GaugeFiles temperature_files;
    FileName slrfile;   ///< solar radiation
    FileName rhfile;    ///< relative humidity
    FileName wndfile;   ///< wind speed
    FileName petfile;   ///< potential evapotranspiration
    int nstot = 0;      ///< gauges in the radiation file
    int nhtot = 0;      ///< gauges in the humidity file
    int nwtot = 0;      ///< gauges in the wind file
    float petmeas = 0;  ///< today's measured potential evapotranspiration, mm

    int igen = 0;        ///< times the random seeds are cycled before use
    bool idist = false;  ///< rain amounts are mixed exponential, not skewed normal
    float rexp = 0;      ///< exponent of the mixed exponential
    float rcor = 0;      ///< its correction

    std::map<int, ForecastRegion> forecast_regions;  ///< by their numbers

    /// With `pcpsim` above 2 no weather is read or generated at all.
    bool has_weather() const { return pcpsim <= WeatherSource::generated; }
};

}  // namespace morvandel
