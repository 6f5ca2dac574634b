/*
 * Changes the sizes of HRUs during a run. The list of updates is read once into numerical order;
 * on each day the dated ones are looked up, and their files give every HRU a new share of its
 * subbasin. What is tied to an HRU's area is scaled with it, and then the shares of the watershed
 * are derived anew.
 */
#include "input/watershed/land_use_updates.h"

#include <map>
#include <string>

#include "formulas/hru_properties.h"
#include "input/management/schedule.h"
#include "input/watershed/areas.h"

namespace morvandel {
namespace {

const Format number_columns("(i5)");
// Skips the five columns of the number, which number_columns has already read from the same line.
const Format update_columns("(5x,3i5,1x,a13)");

/// The number of the next update, whose line is then still to be read; 0 at the end of the list.
int next_update_number(InputFile& file) {
    int number = 0;
    ReadStatus status = ReadStatus::bad_value;  // such a line is a comment
    while (status == ReadStatus::bad_value) status = file.probe_columns(number_columns, number).status;
    if (number < 0) file.fail("expected 0 or more for the number of an update, found " + std::to_string(number));
    // Gives the line back, so that read_update can take the date and name from it.
    if (number > 0) file.step_back();
    return number;
}

LandUseUpdate read_update(InputFile& file) {
    int month = 0;
    int day = 0;
    int year = 0;
    std::string name;
    file.columns(update_columns, "the date of an update", month, day, year, name);
    require_range(file.location(), "the month of an update", month, 0, 12);
    return {day_of_year(file.location(), month, day), year, file.name_as_written_in(name)};
}

Numbered<float> read_shares(InputFile& file, const Numbered<Hru>& hrus) {
    file.skip_title();
    Numbered<float> shares;
    // Records are matched to HRUs by their order alone; the identifier is read past and not
    // compared.
    for (const Hru& hru : hrus) {
        float identifier = 0;
        float share = hru.hru_fr;
        const std::string label = "the HRU_FR of HRU " + std::to_string(hru.number);
        file.list(label, identifier, share);
        shares.add(require_range(file.location(), label, share, at_most(1)));  // of the subbasin; 0 or less is 1e-7
    }
    return shares;
}

/// Withdrawals, ponds and wetlands belong to the subbasin, and each HRU holds its share of them.
void resize(Hru& hru, float share, float sub_km) {
    // Has to be kept before set_share overwrites it. The growth is then taken from the share as
    // stored, not as passed in, since the two may differ: from 0.2 to 0.3 it is 1.5, and ponds and
    // wetlands grow by half.
    const float earlier_share = hru.hru_fr;
    set_share(hru, share, sub_km);
    const float growth = hru.hru_fr / earlier_share;
    scale_water_use(hru, growth);
    scale_size(hru.pnd, growth);
    scale_size(hru.wet, growth);
}

}  // namespace

std::vector<LandUseUpdate> readlup(const InputFolder& folder) {
    InputFile file = folder.open_optional({"lup.dat"});
    // The map sorts the updates by number, and a number that occurs twice keeps its last entry.
    std::map<int, LandUseUpdate> by_number;
    while (const int number = next_update_number(file)) by_number[number] = read_update(file);

    std::vector<LandUseUpdate> updates;
    for (const auto& [number, update] : by_number) {
        folder.require_not_reserved(update.fname);
        updates.push_back(update);
    }
    return updates;
}

void resetlu(Parm& parm, InputFile& file) {
    // All shares are read and checked before the first HRU changes, so a bad record cannot leave
    // the subbasins half updated.
    const Numbered<float> shares = read_shares(file, parm.hrus);
    for (Hru& hru : parm.hrus) resize(hru, shares(hru.number), parm.subbasins(hru.hru_sub).sub_km);
    share_watershed_among_hrus(parm);
}

void apply_land_use_updates(Parm& parm, const InputFolder& folder) {
    for (const LandUseUpdate& update : parm.land_use_updates) {
        // Updates with the same date are applied in list order, so the shares of the last one
        // stand.
        if (update.iyr_lup != parm.calendar.iyr || update.ida_lup != parm.calendar.iida) continue;
        InputFile file = folder.open(update.fname);
        resetlu(parm, file);
    }
}

}  // namespace morvandel
