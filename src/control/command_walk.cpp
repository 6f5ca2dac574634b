#include "control/command_walk.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "formulas/dates.h"
#include "land/structures/detention_pond.h"
#include "land/structures/wet_pond.h"
#include "land/subbasin.h"
#include "land/subbasin_sums.h"
#include "routing/channel/route.h"
#include "routing/hydrographs.h"
#include "routing/landscape.h"
#include "routing/reservoir/routres.h"
#include "routing/save_files.h"
#include "routing/transfer.h"
#include "store/hru/prefetch.h"

namespace morvandel {
namespace {

/// The ponds below a reach are those of the subbasin with its number.
void pass_outlet_ponds(Parm& parm, const Command& command) {
    if (!parm.basin.routes_steps()) return;
    Subbasin& subbasin = parm.subbasins(command.inum1);
    Numbered<Loads>& steps = parm.hydrographs(command.ihout).hhvaroute;
    if (subbasin.dtp_onoff) det_pond(subbasin, parm.reaches(command.inum1), steps, parm.calendar, parm.options.idt);
    if (subbasin.wtp_onoff) wet_pond(subbasin, steps, parm.calendar, parm.options.idt);
}

/// Hands the command to the routine of its code. `row` is its place in the configuration, which the files of records
/// and saves are kept by.
void dispatch(Run& run, const Command& command, int row) {
    Parm& parm = run.parm;
    RoutingFiles& files = run.routing;
    const Calendar& today = parm.calendar;
    const auto location = [&]() -> Hydrograph& { return parm.hydrographs(command.ihout); };

    switch (command.icode) {
        case Command::subbasin: return subbasin(parm, command, run.output);
        case Command::route: route(parm, command, run.output); return pass_outlet_ponds(parm, command);
        case Command::reservoir: return routres(parm, command, files.reservoir_outflows(command.inum1), run.output);
        case Command::transfer: return transfer(parm, command);
        case Command::add: return addh(parm.hydrographs, command);
        case Command::structure: return structure(parm.hydrographs, command);
        case Command::step_records: return files.records.at(row).rechour(location(), today);
        case Command::daily_records: return files.records.at(row).recday(location(), today);
        case Command::odal_records: return files.records.at(row).odal_day(location(), today);
        case Command::monthly_records: return recmon(location(), command, today);
        case Command::annual_records: return recyear(location(), command, today);
        case Command::constant_loads: return reccnst(location(), command);
        case Command::routing_unit: return routeunit(parm, command);
        case Command::landscape_routing: return routels(parm, command);
        case Command::save:
            if (!command.file.blank()) save(files.saves.at(row), location(), command, today, parm.options.idt);
            return;
        case Command::save_concentrations:
            if (!command.file.blank()) saveconc(files.saves.at(row), location(), command, today, parm.options.idt);
            return;
        case Command::finish: return;
    }
}

/// The commands whose location gets run totals. A subbasin sees to its own.
bool is_totalled(const Command& command) {
    return command.is_one_of({Command::route, Command::reservoir, Command::add, Command::step_records,
                              Command::daily_records, Command::monthly_records, Command::annual_records,
                              Command::constant_loads});
}

/// The commands whose location has rows in hourq.out.
bool is_printed(const Command& command) {
    return command.is_one_of({Command::subbasin, Command::route, Command::add, Command::step_records});
}

/// The commands that leave a routing record at their location, to be checked and passed on.
bool writes_location(const Command& command) {
    return is_totalled(command) || command.is_one_of({Command::subbasin, Command::structure, Command::odal_records,
                                                      Command::routing_unit, Command::landscape_routing});
}

bool is_finite(const Loads& loads) {
    return std::ranges::all_of(loads.values, [](float value) { return std::isfinite(value); });
}

/// Names what a command routes, for a message.
std::string object_of(const Command& command) {
    const std::string number = std::to_string(command.inum1);
    switch (command.icode) {
        case Command::subbasin: return "subbasin " + number;
        case Command::route: return "reach " + number;
        case Command::reservoir: return "reservoir " + number;
        case Command::routing_unit:
        case Command::landscape_routing: return "routing unit " + number;
        default: return "location " + std::to_string(command.ihout);
    }
}

/// Keeps the first outflow that is not a finite number, so that the run can end in an error that says where.
void watch_for_faults(Run& run, const Command& command, const Hydrograph& out) {
    ResultChecks& checks = run.output.checks;
    if (checks.fault() || (is_finite(out.varoute) && std::ranges::all_of(out.hhvaroute, is_finite))) return;
    const Calendar& today = run.parm.calendar;
    checks.fail(Error(command.line, "the outflow of " + object_of(command) + " is not a finite number on " +
                                        day_text(today) + "; check its inputs, and use no result from that day on"));
}

/// Asks for the lines that hold a command's code and numbers, which the walk reads: a command seldom starts on a line,
/// so they may take two.
[[gnu::always_inline]] inline void prefetch_command(const Command& command) {
    prefetch(&command, &command.source_routed_later + 1);
}

/// Asks for what the command writes and what it reads first: its location, and the list of HRUs of its subbasin or
/// the record of its reach. In a large basin they are no longer in the cache when its turn comes. The locations that
/// it takes from are as a rule the work of the commands just before, and still there.
[[gnu::always_inline]] inline void prefetch_objects_of(const Parm& parm, const Command& command) {
    if (parm.hydrographs.has(command.ihout)) {
        const Hydrograph& location = parm.hydrographs(command.ihout);
        prefetch(&location, &location.recmonps);  // the names of its point sources are for the report at the end
    }
    if (command.icode == Command::subbasin && parm.subbasins.has(command.inum1)) {
        prefetch_list_of_hrus(parm.subbasins(command.inum1));
    } else if (command.icode == Command::route && parm.reaches.has(command.inum1)) {
        const Reach& reach = parm.reaches(command.inum1);
        prefetch(&reach, &reach.rchyro);  // its sums of the year and the run wait for the year's end
    }
}

}  // namespace

void carry_out(Run& run, int row) {
    Parm& parm = run.parm;
    const Command& command = parm.commands(row);
    dispatch(run, command, row);
    if (!writes_location(command)) return;

    Hydrograph& out = parm.hydrographs(command.ihout);
    if (is_totalled(command)) sumhyd(out);
    if (parm.options.iphr && is_printed(command)) print_hyd(run.output.hourq_out, out, command.ihout, parm.calendar);
    watch_for_faults(run, command, out);
}

void command(Run& run) {
    const Numbered<Command>& commands = run.parm.commands;
    clear_routing_unit_locations(run.parm);
    for (int row = 1; row <= commands.size(); ++row) {
        if (commands.has(row + 2)) prefetch_command(commands(row + 2));
        if (commands.has(row + 1)) prefetch_objects_of(run.parm, commands(row + 1));
        carry_out(run, row);
    }
}

}  // namespace morvandel
