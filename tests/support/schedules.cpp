#include "schedules.h"

#include <array>
#include <cstdio>

namespace morvandel::test {

ExampleBasin& set_operations(ExampleBasin& basin, std::string_view files,
                             const std::vector<OperationLine>& operations) {
    constexpr int lines_before_operations = 30;
    basin.set(files, "NROT", 1).keep_lines(files, lines_before_operations);
    for (const OperationLine& line : operations) {
        std::array<char, 128> text{};
        std::snprintf(text.data(), text.size(), " %2d %2d %8.3f %2d %4d %3d %2d %12.5f %6.2f %11.5f %4.2f %6.2f %17d",
                      line.month, line.day, line.heat_units, line.code, line.i1, line.i2, line.i3, line.r4, line.r5,
                      line.r6, line.r7, line.r8, line.i10);
        basin.append(files, text.data());
    }
    return basin;
}

ExampleBasin& add_practice(ExampleBasin& basin, std::string_view files, const PracticeLine& practice) {
    std::array<char, 128> text{};
    std::snprintf(text.data(), text.size(), " %2d %2d     %4d %2d %4d     %6.2f %12.5f %6.2f %11.5f %8.2f %6.2f %5.2f",
                  practice.month, practice.day, practice.year, practice.code, practice.i1, practice.r1, practice.r2,
                  practice.r3, practice.r4, practice.r5, practice.r6, practice.r7);
    return basin.append(files, text.data());
}

}  // namespace morvandel::test
