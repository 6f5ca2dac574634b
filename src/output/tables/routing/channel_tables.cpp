/*
 * Writes channel dimensions to one file, at the start and at year ends, and the day's velocities
 * and depths to two others. The dimensions go down the page, a line per reach, while the daily
 * values go across it, a line per day.
 */
#include "output/tables/routing/channel_tables.h"

#include <algorithm>

namespace morvandel {
namespace {

const Format year_end_title("(/' Year End',i5,' Channel Dimensions ')");
const Format dimensions_row("(i4,3f12.4)");
const Format date("(2i5)");
const Format reach_value("(f12.4)");

/// These tables show as many reaches as there are route commands.
int reaches_shown(const Parm& parm) {
    // The smaller number keeps the loops within the stored reaches even if `nrch` is larger.
    return std::min(parm.nrch, parm.reaches.size());
}

void write_dimensions(OutputFile& file, const Parm& parm) {
    file.write_line(" Reach    Depth (m)  Width (m)  Slope (m/m)");
    for (int number = 1; number <= reaches_shown(parm); ++number) {
        const Reach& reach = parm.reaches(number);
        file.write(dimensions_row, number, reach.ch_d, reach.ch_w, reach.ch_s);
    }
}

// `quantity` picks the member to print, so both daily files share one layout. The parts build up a
// single line, which the last call ends; with no reaches it holds just the date.
void write_day_line(OutputFile& file, const Parm& parm, float Reach::*quantity) {
    file.write_part(date, parm.calendar.iida, parm.calendar.iyr);
    for (int number = 1; number <= reaches_shown(parm); ++number)
        file.write_part(reach_value, parm.reaches(number).*quantity);
    file.write_line();
}

}  // namespace

void write_initial_dimensions(const Parm& parm, OutputFiles& files) {
    files.chan_deg.write_line();
    files.chan_deg.write_line(" Initial Dimen Channel Dimensions ");
    write_dimensions(files.chan_deg, parm);
}

void write_year_end_dimensions(const Parm& parm, OutputFiles& files) {
    if (!parm.basin.channels_cut_down()) return;
    files.chan_deg.write(year_end_title, parm.calendar.iyr);
    write_dimensions(files.chan_deg, parm);
}

void write_velocities_and_depths(const Parm& parm, OutputFiles& files) {
    if (!parm.options.itemp) return;
    write_day_line(files.chanvel_out, parm, &Reach::vel_chan);
    write_day_line(files.watrdep_out, parm, &Reach::dep_chan);
}

}  // namespace morvandel
