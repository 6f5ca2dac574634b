#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "example_basin.h"

// Each function writes a file of measured weather into a basin and switches its variable to measured. The file covers
// the years that the master file asks for at the time of the call.
//
//     measure_rain(basin, [](Reading at) { return at.day % 7 == 0 ? 30 : 0; });

namespace morvandel::test {

/// When and where a value is measured.
struct Reading {
    int year = 0;
    int day = 0;    ///< of the year
    int gauge = 1;  ///< every subbasin of the examples starts on gauge 1
    int step = 0;   ///< of the day, from 1; 0 in a daily file
};

using Readings = std::function<double(Reading)>;

/// Marks a gap, which the generator fills.
constexpr double missing = -99;

/// The elevation of each gauge, m.
using Gauges = std::vector<int>;

/// Writes "rain.pcp", in mm a day.
ExampleBasin& measure_rain(ExampleBasin& basin, const Readings& rain, const Gauges& gauges = {0});

/// Writes "rain.pcp", in mm a step, and sets IDT. IEVENT must be set to 2 or 3 as well.
ExampleBasin& measure_rain_by_steps(ExampleBasin& basin, int minutes, const Readings& rain, const Gauges& gauges = {0});

/// Writes "air.tmp". A maximum and a minimum that sum to 0 are a gap.
ExampleBasin& measure_temperature(ExampleBasin& basin, const Readings& maximum, const Readings& minimum,
                                  const Gauges& gauges = {0});

/// Writes "sun.slr".
ExampleBasin& measure_radiation(ExampleBasin& basin, const Readings& radiation, int gauges = 1);

/// Writes "air.hmd".
ExampleBasin& measure_humidity(ExampleBasin& basin, const Readings& humidity, int gauges = 1);

/// Writes "air.wnd", which is read only when IPET is 1.
ExampleBasin& measure_wind(ExampleBasin& basin, const Readings& wind, int gauges = 1);

/// Writes "pan.pet" and sets IPET to 3.
ExampleBasin& measure_pet(ExampleBasin& basin, const Readings& pet);

/// The same value everywhere and always.
inline Readings always(double value) {
    return [value](Reading) { return value; };
}

}  // namespace morvandel::test
