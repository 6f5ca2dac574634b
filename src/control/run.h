#pragma once

#include <string>

#include "climate/measured/weather_files.h"
#include "output/output_files.h"
#include "records/reading/input_folder.h"
#include "routing/routing_files.h"
#include "store/parm.h"

namespace morvandel {

/// One run of the model: the store, and the files that are open beside it.
struct Run {
    InputFolder folder;
    Parm parm;
    OutputFiles output;
    WeatherFiles weather;
    RoutingFiles routing;
};

/// Names what the result files could not show since the last look, as written `time`. A number that is not finite
/// ends the run in an error, though it goes on to the end.
void check_results(Run& run, const When& time);

/// Reads the inputs, derives the initial state, and opens all files.
void start_up(Run& run);

/// Runs the model in the current folder, from the banner to the completion message. Throws `Error` if it fails.
void run_model();

}  // namespace morvandel
