/*
 * Gives the subbasins their nitrogen from the air, matching the lines of the file to the subbasins
 * by order alone.
 */
#include "climate/deposition.h"

#include <utility>

namespace morvandel {
namespace {

const Format deposition_record("(8x,4f10.3)");

}  // namespace

void readatmodep(Parm& parm, const InputFolder& folder, const FileName& atmofile) {
    // Set ahead of the file, so that subbasins without a line keep the basin's value.
    for (Subbasin& subbasin : parm.subbasins) subbasin.rcn_sub = parm.basin.rcn_sub_bsn;
    if (atmofile.blank()) return;

    InputFile file = folder.open(atmofile);
    file.optional_skip(5);
    for (Subbasin& subbasin : parm.subbasins) {
        // A short file is accepted: with 3 lines for 5 subbasins, the last two keep what they had.
        if (file.at_end()) break;
        file.columns(deposition_record, "the deposition", subbasin.rammo_sub, subbasin.rcn_sub, subbasin.drydep_nh4,
                     subbasin.drydep_no3);
        // A negative deposit would take nitrogen from the soil; a million mg/L is the mass of the rain itself.
        for (const auto& [label, amount] : {std::pair{"the ammonium in rain", subbasin.rammo_sub},
                                            {"the nitrate in rain", subbasin.rcn_sub},
                                            {"the dry ammonium", subbasin.drydep_nh4},
                                            {"the dry nitrate", subbasin.drydep_no3}}) {
            // Checked line by line, while the file's location still points to the culprit.
            require_range(file.location(), label, amount, from_to(0, 1e6f));
        }
    }
}

}  // namespace morvandel
