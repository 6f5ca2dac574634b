// Writes the basins on which tools/compare-builds runs two programs into the folder that the argument names.

#include <iostream>

#include "support/basin_variants.h"

int main(int argc, char** argv) {
    using namespace morvandel::test;
    if (argc != 2) {
        std::cerr << "usage: write_basins FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const auto write = [&](const char* name, const ExampleBasin& basin) {
        std::filesystem::copy(basin.path(), folder / name);
    };
    ExampleBasin by_days = river_by_days();
    ExampleBasin by_steps = river_by_steps();
    write("river", ExampleBasin("river"));
    write("town", ExampleBasin("town"));
    write("everything-by-days", switch_everything_on(by_days));
    write("everything-by-steps", switch_everything_on(by_steps).set("file.cio", "IPRINT", 3));
}
