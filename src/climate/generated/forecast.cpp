/*
 * Reads monthly statistics by forecast region and switches the run to them on the forecast day.
 * `require_forecast_region` checks a subbasin's region beforehand, so that the lookup on the day
 * itself finds it.
 */
#include "climate/generated/forecast.h"

#include <algorithm>
#include <cstdint>

#include "climate/generated/random_streams.h"
#include "climate/generated/statistics.h"
#include "formulas/run_period.h"

namespace morvandel {
namespace {

const Format number_record("(i6)");

int read_number(InputFile& file, std::string_view label) {
    int number = 0;
    file.columns(number_record, label, number);
    return number;
}

/// A region numbered below 1 is the first.
int region_number(int as_read) {
    return std::max(as_read, 1);
}

bool reaches_forecast_day(const RunOptions& options) {
    return options.fcstyr > 0 && simulated_days(options, options.fcstyr).contains(options.fcstday);
}

}  // namespace

void readfcst(InputFile& file, Climate& climate) {
    file.skip_title();
    for (int left = read_number(file, "the number of regions"); left > 0; --left) {
        file.skip(1, "the title of a region");
        const int region = region_number(read_number(file, "the number of a region"));
        // A repeated number replaces the earlier region; 0 and 1 are the same region here.
        climate.forecast_regions[region] = read_rain_and_temperature(file).months;
    }
}

void require_forecast_region(const Parm& parm, int region, const Location& where) {
    // A missing region matters only if the run reaches the forecast day.
    if (!reaches_forecast_day(parm.options) || parm.climate.forecast_regions.contains(region_number(region))) return;
    throw Error(where, "expected a region of the forecast file for FCST_REG, found " + std::to_string(region));
}

void start_forecast_if_due(Parm& parm) {
    if (parm.calendar.iyr != parm.options.fcstyr || parm.calendar.iida != parm.options.fcstday) return;
    if (!reaches_forecast_day(parm.options)) return;  // a year of 0 or less means no forecast, even in such a year
    Climate& climate = parm.climate;
    parm.calendar.ffcst = true;
    // From now on no gauge is read or used for these five, as `read_measurements` and `clicon`
    // test the same sources.
    climate.pcpsim = climate.tmpsim = climate.slrsim = climate.rhsim = climate.wndsim = WeatherSource::generated;
    // The sum is taken in 64 bits because an `int` must not overflow: 2147483647 + 1 becomes
    // -2147483648.
    climate.igen = static_cast<int>(std::int64_t{climate.igen} + parm.iscen);  // the largest wraps round
    gcycl(parm);
    for (Subbasin& subbasin : parm.subbasins)
        subbasin.adopt(climate.forecast_regions.at(region_number(subbasin.fcst_reg)));
}

}  // namespace morvandel
