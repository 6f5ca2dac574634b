#include "climate/deposition.h"

namespace morvandel {
namespace {

const Format deposition_record("(8x,4f10.3)");

}  // namespace

void readatmodep(Parm& parm, const InputFolder& folder, const FileName& atmofile) {
    for (Subbasin& subbasin : parm.subbasins) subbasin.rcn_sub = parm.basin.rcn_sub_bsn;
    if (atmofile.blank()) return;

    InputFile file = folder.open(atmofile);
    file.optional_skip(5);
    for (Subbasin& subbasin : parm.subbasins) {
        if (file.at_end()) break;
        file.columns(deposition_record, "the deposition", subbasin.rammo_sub, subbasin.rcn_sub, subbasin.drydep_nh4,
                     subbasin.drydep_no3);
    }
}

}  // namespace morvandel
