#pragma once

#include <string>
#include <vector>

#include "example_basin.h"

// The river example, changed so that a run goes where the example itself does not.

namespace morvandel::test {

/// The first year of the river example.
ExampleBasin river_by_days();

/// The same, routed by hours from late April to early June: sowing, spraying and the start of grazing.
ExampleBasin river_by_steps();

/// Lines of the river's configuration that use commands the example lacks, and the files that they name.
struct ExtraCommand {
    std::string name;
    ExampleBasin& (*add_to)(ExampleBasin&);
};

/// Together with the example's own, these are all commands. They can be combined.
const std::vector<ExtraCommand>& extra_commands();

/// Forecasts from 20 May of the first year on, in two passes.
ExampleBasin& add_forecast(ExampleBasin& basin);

/// Switches on every feature, operation, practice, command and result file of a river basin, with the more elaborate
/// of two methods and a different channel equation in each reach. Period, time step and weather stay as they are.
ExampleBasin& switch_everything_on(ExampleBasin& basin);

}  // namespace morvandel::test
