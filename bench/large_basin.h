#pragma once

#include "support/example_basin.h"

namespace morvandel::bench {

constexpr int hrus_per_subbasin = 10;

/// A basin made of copies of the river example's subbasins and HRUs, each with files of its own, on a river that forks
/// at every reach. It has generated weather and prints years.
test::ExampleBasin large_basin(int hrus);

}  // namespace morvandel::bench
