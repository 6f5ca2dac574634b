/*
 * Takes the next line of a subbasin file as eight file names and lets the reader of each fill the
 * same HRU. The septic file is opened only where it has a name; the others follow in a fixed
 * order, in which `readchm` hands its result on to `readsol`. A last check compares the drains
 * with the settings collected by then.
 */
#include "input/hru/hru_files.h"

#include <algorithm>

#include "input/hru/drainage_file.h"
#include "input/hru/general_file.h"
#include "input/hru/groundwater_file.h"
#include "input/hru/septic_file.h"
#include "input/management/management_file.h"
#include "input/management/practice_file.h"
#include "input/soil/chemical_file.h"
#include "input/soil/soil_file.h"
#include "records/text.h"

namespace morvandel {

namespace {

struct HruFileNames {
    FileName general, management, soil, chemical, groundwater, practices, septic, drainage;
};

HruFileNames read_names(InputFile& file) {
    std::string_view rest = file.line("the files of an HRU");
    const auto next = [&] {
        FileName name = file.name_in(rest);
        // A short line runs out early: the cut stops at its end, and the names that remain are
        // taken from empty text.
        rest.remove_prefix(std::min(rest.size(), InputFile::name_width));
        return name;
    };
    // Items in braces are evaluated left to right, so the columns must stand in the order of the
    // members of `HruFileNames`.
    return {next(), next(), next(), next(), next(), next(), next(), next()};
}

bool ever_drained(const Hru& hru) {
    const auto lays_drains = [](const Practice& practice) {
        const float depth = practice.values(2);
        return practice.mgt_ops == Practice::tile_drains && depth > 0;
    };
    return hru.ddrain > 0 || std::ranges::any_of(hru.practices, lays_drains);
}

}  // namespace

// The soil comes after the files that shape its layers: the chemical, the management and the septic file.
void read_hru_files(Parm& parm, const InputFolder& folder, InputFile& subbasin_file, Hru& hru) {
    const HruFileNames names = read_names(subbasin_file);
    if (!names.septic.blank()) {
        InputFile septic = folder.open(names.septic);
        readsepticbz(septic, hru, hru, parm.databases.septic_effluents, parm.options.first_year);
    }
    InputFile file = folder.open_optional(names.drainage);
    readsdr(file, hru, parm.basin);
    file = folder.open(names.general);
    readhru(file, hru, parm.subbasins(hru.hru_sub).sub_km, parm.basin);
    file = folder.open_optional(names.chemical);
    const SoilChemistry chemistry = readchm(file, hru, parm);
    file = folder.open(names.management);
    readmgt(file, hru, parm);
    file = folder.open(names.soil);
    readsol(file, hru, chemistry, parm);
    file = folder.open(names.groundwater);
    readgw(file, hru);
    file = folder.open_optional(names.practices);
    readops(file, hru, parm.databases.crops);

    // Needs the practices, which are read last: an HRU without drains at the start may still get
    // them from a later operation.
    if (parm.basin.itdrn && hru.sdrain <= 0 && ever_drained(hru)) {
        subbasin_file.fail("expected a value above 0 for SDRAIN in the HRU's drainage file or the basin file, found " +
                           to_text(hru.sdrain));
    }
}

}  // namespace morvandel
