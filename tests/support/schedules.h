#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "example_basin.h"

// Management operations and conservation practices, with their fields named as in docs/inputs.md.
//
//     set_operations(basin, "s1_corn.mgt", {{.month = 6, .day = 1, .code = 2, .i2 = 5, .r4 = 40}});

namespace morvandel::test {

struct OperationLine {
    int month = 0;
    int day = 0;
    double heat_units = 0;
    int code = 0;
    int i1 = 0, i2 = 0, i3 = 0;
    double r4 = 0, r5 = 0, r6 = 0, r7 = 0, r8 = 0;
    int i10 = 0;
};

struct PracticeLine {
    int month = 1;
    int day = 1;
    int year = 2001;  ///< the first of the examples
    int code = 0;
    int i1 = 0;
    double r1 = 0, r2 = 0, r3 = 0, r4 = 0, r5 = 0, r6 = 0, r7 = 0;
};

/// Replaces the operations of management files.
ExampleBasin& set_operations(ExampleBasin& basin, std::string_view files, const std::vector<OperationLine>& operations);

/// Adds a line to practice files.
ExampleBasin& add_practice(ExampleBasin& basin, std::string_view files, const PracticeLine& practice);

}  // namespace morvandel::test
