/*
 * Writes totals of a pass that have files of their own: the loads at the location of each command,
 * the forecast's water budget and the first failures of septic systems. `start_command_totals` has
 * to run before `write_command_totals`, whose rows belong under its heading.
 */
#include "output/reports/pass_totals.h"

#include "records/text.h"

namespace morvandel {
namespace {

// Must stay equal to the width of the `a10` fields in `command_labels`.
constexpr std::size_t stem_width = 10;

const Format command_heading(
    "('  icode',t11,'ic',t14,'inum1',t20,'inum2',t26,'inum3',t34,'subed',t41,'recmonps',t50,'reccnstps',"
    "t61,'flow(m^3)',t73,'sed(t)',t85,'orgn(kg)',t97,'orgp(kg)',t109,'nitrate(kg)',t121,'sol.p(kg)',"
    "t133,'sol.pst(mg)',t145,'sor.pst(mg)')");
const Format command_labels("(6(i8,1x),2(a10,1x))");
const Format command_total("(e12.4)");
const Format forecast_line("(i12,16es16.7)");
const Format failure_heading("(a50,//a5,a7)");
const Format failure("(i5,f7.3)");
const Format no_failure("(i5,'No Fail')");

}  // namespace

void start_command_totals(OutputFiles& files) {
    files.hyd_out.write(command_heading);
}

void write_command_totals(const Parm& parm, OutputFiles& files) {
    // Stands in for the location of a command that has none, so that its row still has all the
    // columns.
    const Hydrograph nowhere;
    for (const Command& command : parm.commands) {
        // The list ends at the first command with the code `finish` or a lower one; entries after
        // it are not printed.
        if (command.icode <= Command::finish) break;
        const bool located = command.names_location() && parm.hydrographs.has(command.ihout);
        const Hydrograph& location = located ? parm.hydrographs(command.ihout) : nowhere;
        // A Fortran `a10` sets shorter text at the right of its field, so the names are padded to
        // the full width first.
        files.hyd_out.write_part(command_labels, static_cast<int>(command.icode), command.ihout, command.inum1,
                                 command.inum2, command.inum3, location.subed, padded(location.recmonps, stem_width),
                                 padded(location.reccnstps, stem_width));
        for (const Load load : totalled_loads) files.hyd_out.write_part(command_total, location.shyd[load]);
        files.hyd_out.write_line();
    }
}

void write_forecast_totals(const Parm& parm, OutputFiles& files) {
    if (parm.reported.fcstcnt > 0) files.morv_qst.write(forecast_line, parm.iscen, parm.watershed.fcstaao.values);
}

void write_septic_failures(const Parm& parm, OutputFiles& files) {
    files.septic_out.write(failure_heading, "Year the first failure occured", "HRU", "Failyr");
    for (const Hru& hru : parm.hrus) {
        if (hru.isep_opt == SepticStatus::none) continue;
        // A year of 0 means that no failure was recorded, and is printed in words instead of as a
        // number.
        if (hru.failyr == 0) {
            files.septic_out.write(no_failure, hru.number);
        } else {
            files.septic_out.write(failure, hru.number, hru.failyr);
        }
    }
}

}  // namespace morvandel
