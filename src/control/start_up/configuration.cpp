/*
 * Fills the store in one pass down the commands: for each it reads the object's files, hands the
 * drainage area on to the command's location, and moves the command into the table. The order
 * matters, as HRU numbers run on from one subbasin to the next and areas build on those of
 * locations further up. Once all are read, the transport equations are checked, and a run with
 * adjusted input has its values changed last.
 */
#include "control/start_up/configuration.h"

#include <utility>

#include "control/start_up/command_lines.h"
#include "input/subbasin/subbasin_file.h"
#include "input/water_bodies/quality_files.h"
#include "input/water_bodies/reach_file.h"
#include "input/water_bodies/reservoir_file.h"
#include "input/watershed/point_source_tables.h"
#include "input/watershed/routing_unit_file.h"
#include "routing/channel/route.h"

namespace morvandel {
namespace {

/// Reads the files that the commands name, in the order of the commands, which is also that of the HRUs.
class ObjectReader {
public:
    ObjectReader(Parm& parm, InputFolder& folder, OutputFile& input_std)
        : parm_(parm), folder_(folder), input_std_(input_std) {}

    // Takes the lines as mutable, since file names and record tables are written into the command,
    // which `readfig` then moves into the store.
    void read(CommandLines& lines) {
        switch (lines.command.icode) {
            case Command::subbasin: subbasin(lines); break;
            case Command::route: reach(lines); break;
            case Command::reservoir: reservoir(lines); break;
            case Command::routing_unit: routing_unit(lines); break;
            case Command::monthly_records:
            case Command::annual_records:
            case Command::constant_loads: point_source(lines); break;
            case Command::step_records:
            case Command::daily_records:
            case Command::odal_records:
            case Command::save:
            case Command::save_concentrations: lines.command.file = lines.file; break;
            default: break;
        }
    }

private:
    void subbasin(const CommandLines& lines) {
        const Command& command = lines.command;
        Subbasin& subbasin = parm_.subbasins(command.inum1);
        subbasin.subgis = command.inum4;
        subbasin.subdr_ickm = 0;  // a route command further up may have set it
        parm_.hydrographs(command.ihout).subed = command.inum4;
        InputFile file = folder_.open_again(lines.file);
        // Passes the number of the subbasin's first HRU. If the first two subbasins have 3 and 2
        // HRUs, they start at 1 and 4, and the third starts at 6.
        readsub(parm_, folder_, file, command.inum1, nhru_ + 1, input_std_);
        nhru_ += subbasin.hrutot;
    }

    void reach(const CommandLines& lines) {
        Reach& reach = parm_.reaches(lines.command.inum1);
        InputFile file = folder_.open(lines.file);
        readrte(file, reach, parm_.basin);
        InputFile quality_file = folder_.open_optional(lines.quality_file);
        readswq(quality_file, reach, parm_.basin);
        ++parm_.nrch;
    }

    void reservoir(const CommandLines& lines) {
        InputFile file = folder_.open(lines.file);
        readres(parm_, folder_, file, lines.command.inum1);
        Reservoir& reservoir = parm_.reservoirs(lines.command.inum1);
        // The name comes out of the reservoir file, so it can be tested only after `readres`.
        folder_.require_not_reserved(reservoir.daily_outflow_file);
        InputFile quality_file = folder_.open_optional(lines.quality_file);
        readlwq(quality_file, reservoir);
    }

    void routing_unit(const CommandLines& lines) {
        const Command& command = lines.command;
        InputFile file = folder_.open(lines.file);
        RoutingUnit& unit = parm_.routing_units(command.inum1);
        unit.subbasin = command.inum2;
        unit.daru_km = command.rnum1;
        // The unit's file is read against the HRU count of its subbasin, whose command stands
        // further up, as `check_commands` requires.
        unit.hru_rufr = readru(file, parm_.subbasins(unit.subbasin).hrutot);
    }

    void point_source(CommandLines& lines) {
        Command& command = lines.command;
        Hydrograph& location = parm_.hydrographs(command.ihout);
        command.file = lines.file;
        InputFile file = folder_.open(lines.file);
        if (command.icode == Command::monthly_records) {
            command.table = readmon(file, parm_.options);
            location.recmonps = lines.stem;
        } else if (command.icode == Command::annual_records) {
            command.table = readyr(file, parm_.options);
        } else {
            // Constant loads make a table of a single row, which `adjust_inputs` later reaches as
            // row 1.
            command.table.add(readcnst(file));
            location.reccnstps = lines.stem;
        }
    }

    Parm& parm_;
    InputFolder& folder_;
    OutputFile& input_std_;
    int nhru_ = 0;  ///< HRUs read so far
};

DrainageArea joined(const DrainageArea& first, const DrainageArea& second) {
    return {first.subdr_km + second.subdr_km, first.subdr_ickm + second.subdr_ickm};
}

/// A subbasin starts with its own area, and takes over all that drains to its reach, for the ponds at its outlet.
void pass_drainage_area(Parm& parm, const Command& command) {
    // Both return references to the area part alone, so an assignment through them copies the two
    // area fields and leaves the rest of the hydrograph or subbasin as it was.
    const auto above = [&](int location) -> DrainageArea& { return parm.hydrographs(location); };
    const auto of_subbasin = [&](int number) -> DrainageArea& { return parm.subbasins(number); };
    switch (command.icode) {
        case Command::subbasin: above(command.ihout) = of_subbasin(command.inum1); break;
        case Command::route:
            above(command.ihout) = above(command.inum2);
            // Say subbasins 1 and 2 have areas of 10 and 5. Routing the first through its reach
            // keeps 10, adding the second gives 15, and routing that sum through reach 2 sets the
            // area of subbasin 2 to 15. An inflow without area, such as one from a point source
            // alone, leaves the subbasin its own.
            if (above(command.inum2).subdr_km != 0) of_subbasin(command.inum1) = above(command.inum2);
            break;
        case Command::reservoir: above(command.ihout) = above(command.inum2); break;
        case Command::structure: above(command.ihout) = above(command.inum1); break;
        case Command::add: above(command.ihout) = joined(above(command.inum1), above(command.inum2)); break;
        // The other commands leave the area at their location unchanged.
        default: break;
    }
}

/// Only a reach that routes its sediment by the day needs a transport equation.
void check_transport_equation(const Parm& parm, const Command& route) {
    if (passes_sediment_through(route, parm.options) || parm.basin.routes_steps()) return;
    const auto ch_eqn = static_cast<int>(parm.reaches(route.inum1).ch_eqn);
    // The value comes from the reach file, but the error points at the route command that makes it
    // matter.
    require_range(route.line, "CH_EQN in the reach file", ch_eqn, 0, static_cast<int>(TransportEquation::yang));
}

/// The share of a constant point source's load that is kept when `isproj` is 2.
float adjustment_of(Load load) {
    // Of a load of 8, organic nitrogen keeps 2, nitrate 6, a metal all 8, and any other load 4.
    switch (load) {
        case Load::organic_n: return 0.25f;
        case Load::nitrate: return 0.75f;
        case Load::metal1:
        case Load::metal2:
        case Load::metal3: return 1;
        default: return 0.5f;
    }
}

/// The fixed changes of a run with adjusted input: a channel cover factor of 0.5, and reduced constant point sources.
void adjust_inputs(Parm& parm) {
    // Applies to each reach in the store, and has to follow the reading of the reach files so that
    // this value is the one that stands.
    for (Reach& reach : parm.reaches) reach.ch_cov2 = 0.5f;
    for (Command& command : parm.commands) {
        if (command.icode != Command::constant_loads) continue;
        // Scales the stored row in place, so a second call would reduce the loads again: a factor
        // of 0.5 would become 0.25.
        for (const Load load : point_source_fields) command.table(1)[load] *= adjustment_of(load);
    }
}

}  // namespace

void readfig(Parm& parm, InputFolder& folder, InputFile& file, OutputFile& input_std) {
    ObjectReader objects(parm, folder, input_std);
    for (CommandLines& lines : parse_command_lines(file, parm.options.isproj)) {
        // Reading comes first because a subbasin's area must be in the store before it is passed
        // on. The move comes last because it may leave `lines.command` without its table and
        // names.
        objects.read(lines);
        pass_drainage_area(parm, lines.command);
        parm.commands.add(std::move(lines.command));
    }
    for (const Command& command : parm.commands) {
        if (command.icode == Command::route) check_transport_equation(parm, command);
    }
    if (parm.options.isproj == Project::adjusted_input) adjust_inputs(parm);
}

}  // namespace morvandel
