#pragma once

#include <string_view>
#include <vector>

#include "support/example_basin.h"

namespace morvandel::test {

/// The simulated days of a run's only year.
struct Period {
    int first = 1;
    int last = 365;
};

/// A sound basin to be damaged. Between them the subjects hold every kind of input file and use every command.
struct Subject {
    std::string_view name;
    ExampleBasin (*make)(Period);
    Period brief;    ///< a few weeks or days in which much happens
    Period lengthy;  ///< the whole year, unless the basin runs in time steps
};

const std::vector<Subject>& subjects();

}  // namespace morvandel::test
