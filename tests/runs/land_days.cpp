/*
 * Runs a basin's simulation inside the test process and hands its state to a callback while the
 * run is still going. Both entry points share one time loop, which opens and closes the years and
 * days and leaves what comes between to a function it is given. The HRU-day view takes a subbasin
 * apart into its HRUs, while the evening view runs subbasins whole and reports once after the
 * day's last command.
 */
#include "runs/land_days.h"

#include "control/command_walk.h"
#include "control/time_loop.h"
#include "land/hru_sums.h"
#include "land/subbasin.h"
#include "land/subbasin_sums.h"
#include "land/urban/dry_spells.h"

namespace morvandel::test {
namespace {

void observe_subbasin(Run& run, const Command& command, const std::function<void(const ObservedDay&)>& observe) {
    Parm& parm = run.parm;
    Subbasin& subbasin = parm.subbasins(command.inum1);
    if (parm.basin.green_ampt()) sub_subbasin(parm, subbasin);
    const LaterMornings mornings(parm, subbasin);
    for (Hru& hru : parm.hrus_of(subbasin)) {
        mornings.start(hru);
        // Copied, since a reference would follow the changes of simulate_hru; taken after start,
        // so whatever that does counts as earlier.
        const Hru before = hru;
        const Watershed totals_before = parm.watershed;
        simulate_hru(parm, hru, parm.hru_day, run.output);
        // Shown ahead of sumv and virtual_step, so their changes fall outside the day's
        // comparison. An observer must copy what it wants to keep.
        observe({before, hru, parm.hru_day, totals_before, parm});
        if (parm.calendar.reporting) sumv(parm, hru, parm.hru_day);
        virtual_step(parm, hru, parm.hru_day, run.output);
    }
    if (subbasin.hrutot > 0) close_subbasin(parm, command, run.output);
}

/// The time loop, with `walk` in place of the day's commands.
void simulate_with(const ExampleBasin& basin, const std::function<void(Run&)>& walk) {
    // start_up gets no path, so the basin's folder must be current first.
    const CurrentFolder folder(basin.path());
    Run run;
    start_up(run);
    for (int year = 1; year <= run.parm.options.nbyr; ++year) {
        begin_year(run, year);
        for (int day = run.parm.calendar.id1; day <= run.parm.calendar.last_day; ++day) {
            begin_day(run, day);
            walk(run);
            end_day(run);
        }
        end_year(run);
    }
}

}  // namespace

void observe_land_days(const ExampleBasin& basin, const std::function<void(const ObservedDay&)>& observe,
                       Routing routing) {
    simulate_with(basin, [&](Run& run) {
        for (int row = 1; row <= run.parm.commands.size(); ++row) {
            const Command& command = run.parm.commands(row);
            if (command.icode == Command::subbasin) {
                observe_subbasin(run, command, observe);
            } else if (routing == Routing::included) {
                carry_out(run, row);
            }
        }
    });
}

void observe_land_evenings(const ExampleBasin& basin, const std::function<void(const Parm&)>& observe) {
    simulate_with(basin, [&](Run& run) {
        for (const Command& command : run.parm.commands) {
            if (command.icode == Command::subbasin) subbasin(run.parm, command, run.output);
        }
        observe(run.parm);
    });
}

}  // namespace morvandel::test
