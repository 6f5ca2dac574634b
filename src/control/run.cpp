/*
 * Takes the model from its banner to its completion message. One Run carries the store and the
 * open files through all steps: start_up fills it from the inputs and opens the files, and
 * run_passes simulates and writes the summaries once per pass. Later passes go back to a copy of
 * the store made after start-up and reopen the daily series, while the result files stay open. A
 * number that is not finite is only recorded on the way, and becomes an error after the files are
 * closed.
 */
#include "control/run.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <string>

#include "climate/deposition.h"
#include "climate/generated/forecast.h"
#include "climate/generated/statistics.h"
#include "control/start_up/basin_file.h"
#include "control/start_up/configuration.h"
#include "control/start_up/master_file.h"
#include "control/start_up/prescan.h"
#include "control/time_loop.h"
#include "input/databases/column_databases.h"
#include "input/databases/crop_database.h"
#include "input/hru/references.h"
#include "input/initial_state/initial_state.h"
#include "input/watershed/algae_file.h"
#include "input/watershed/land_use_updates.h"
#include "output/final_balance.h"
#include "output/reports/input_summary.h"
#include "output/reports/pesticide_summary.h"
#include "output/roll_up.h"
#include "output/tables/headings.h"
#include "routing/irrigation.h"

namespace morvandel {

namespace {

constexpr const char* banner =
    "                MORV2009               \n"
    "               Rev. 510               \n"
    "      Morvandel    \n"
    "               PC Version             \n"
    " Program reading from file.cio . . . executing\n\n";

// start_up still runs in full, with its summaries and headings; count_passes then gives 0, so no
// day is simulated.
constexpr int stop_after_start_up = 4;  // as a value of `iclb`

/// Fails if this text, or any before it, has not reached the console.
void announce(const char* text) {
    // Without the flush the text could wait in the buffer and the stream would still look good.
    if (!(std::cout << text << std::flush)) throw Error("cannot write to standard output");
}

void read_basin_parameters(Parm& parm, const InputFolder& folder, const InputNames& names) {
    InputFile basin = folder.open(names.bsnfile);
    // readbsn returns the name of this file and replaces `parm.basin` as a whole, so readwwq must
    // come after it or its values would be lost.
    InputFile water_quality = folder.open_optional(readbsn(parm, basin));
    readwwq(water_quality, parm.basin);
    if (parm.options.fcstyr > 0 && parm.options.fcstday > 0) {
        InputFile forecast = folder.open(names.fcstfile);
        readfcst(forecast, parm.climate);
    }
}

void read_databases(Parm& parm, const InputFolder& folder, const InputNames& names) {
    Databases& databases = parm.databases;
    InputFile file = folder.open(names.plantdb);
    readplant(file, databases.crops, parm.basin);
    file = folder.open_optional(names.tilldb);
    readtill(file, databases.implements);
    file = folder.open_optional(names.pestdb);
    readpest(file, databases.pesticides, parm.basin);
    // Checked here because readbsn runs before the pesticides are known; the line kept from that
    // file says where the number stood.
    if (parm.basin.irtpest != 0) require_record(parm.basin.irtpest_line, parm.basin.irtpest, databases.pesticides);
    file = folder.open_optional(names.fertdb);
    readfert(file, databases.fertilizers);
    file = folder.open_optional(names.urbandb);
    readurban(file, databases.urban_lands);
    readseptwq(folder, names.septdb, databases.septic_effluents);
}

void read_watershed(Run& run, const InputNames& names) {
    run.parm.land_use_updates = readlup(run.folder);
    InputFile configuration = run.folder.open(names.figfile);
    readfig(run.parm, run.folder, configuration, run.output.input_std);
    // This and the later calls that are given only the store rely on what readfig and the readers
    // before it have put there.
    set_rain_corrections(run.parm);
    readatmodep(run.parm, run.folder, names.atmofile);
    readinpt(run.parm);
    list_irrigators(run.parm);
    plan_mornings(run.parm);
}

/// Opens the files that are read day by day, at their first records.
void open_series(Run& run) {
    run.weather = {};  // closed first, so that no file is open twice
    // A network reads forward only, so a new pass needs new ones to get back to the first day.
    run.weather = openwth(run.parm, run.folder);
    open_record_files(run.routing, run.parm, run.folder);
}

int count_passes(const RunOptions& options) {
    if (options.iclb == stop_after_start_up) return 0;
    // Two passes win over forecast cycles: with 5 cycles the count is 2 for such a project and 5
    // otherwise. Without cycles, 0 becomes 1.
    return options.isproj == Project::two_passes ? 2 : std::max(options.fcstcycles, 1);
}

/// Every pass starts from the state that start-up produced; only the result files carry on.
void run_passes(Run& run) {
    const int passes = count_passes(run.parm.options);
    const Parm initial_state = passes > 1 ? run.parm : Parm{};
    for (int passes_done = 0; passes_done < passes; ++passes_done) {
        if (passes_done > 0) {
            // The store goes back first, since open_series takes file names and settings from it.
            // The first pass uses the series that start_up opened.
            run.parm = initial_state;
            open_series(run);
        }
        // Set after the store is restored, which would overwrite it.
        run.parm.iscen = passes_done + 1;
        simulate(run);
        finalbal(run.parm);
        writeaa(run.parm, run.output);
        pestw(run.parm, run.output);
        check_results(run, [&] {
            return passes == 1 ? "at the end of the run" : "at the end of pass " + std::to_string(run.parm.iscen);
        });
    }
}

}  // namespace

void start_up(Run& run) {
    Parm& parm = run.parm;
    parm = allocate_parms(getallo(run.folder));
    const InputNames names = readfile(parm, run.folder);
    read_basin_parameters(parm, run.folder, names);
    read_databases(parm, run.folder, names);
    read_watershed(run, names);

    run.folder.close_read_files();
    open_output_files(run.output, parm.options);  // only now is it known that no input bears one of their names
    std1(parm, run.output);
    std2(parm, run.output);
    open_series(run);
    run.folder.close_read_files();
    open_save_files(run.routing, parm);
    headout(parm, run.output);
    check_results(run, [] { return "at the start of the run"; });
}

void check_results(Run& run, const When& time) {
    check_output_files(run.output, time);
    for (auto& [row, file] : run.routing.saves) run.output.checks.check(file, time);
}

void run_model() {
    announce(banner);  // first, since a file would take the place of a closed console and get its lines
    Run run;
    start_up(run);
    run_passes(run);
    close_output_files(run.output);
    close_save_files(run.routing);
    // Thrown only now, so that the result files are complete and closed before the run ends in the
    // error.
    if (const std::optional<Error>& fault = run.output.checks.fault()) throw *fault;
    announce("\n Execution successfully completed \n");
}

}  // namespace morvandel
