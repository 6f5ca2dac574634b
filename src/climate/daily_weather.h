#pragma once

#include <array>

#include "climate/generated/generator.h"
#include "climate/measured/weather_files.h"
#include "records/writing/output_file.h"
#include "store/parm.h"

namespace morvandel {

/// Reads the values of the calendar's day at every station. Rain steps that carry the wrong date are reported in
/// `input_std`. Not for a run whose climate has no weather.
void read_measurements(Parm& parm, WeatherFiles& files, OutputFile& input_std);

/// Gives the HRUs of `subbasin` the weather of the calendar's day, which starts cleared, from the measurements of that
/// day and the `sun` of it; only the first, where the subbasin's command gives the others theirs
/// (`later_hrus_at_command`). Not for a run whose climate has no weather.
void clicon(Parm& parm, const Sun& sun, const Subbasin& subbasin, const WeatherFiles& files);

/// The day's weather of a subbasin's first HRU, which the others share. It is kept apart from the first HRU, so that
/// they can be given it while the first HRU's day goes on; the first HRU's weather through the day, which its day
/// leaves as it is, is read where it lies.
class SharedWeather {
public:
    explicit SharedWeather(const Hru& first);

    /// Copies it into the cleared weather of `hru`.
    void give_to(Hru& hru) const;

private:
    DailyWeather day_;
    std::array<BandWeather, band_count> bands_;
    int band_count_;
    const WeatherSeries& series_;
};

}  // namespace morvandel
