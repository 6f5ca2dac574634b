#pragma once

#include "records/writing/output_file.h"
#include "store/parm.h"

namespace morvandel {

/// An HRU as those who farm it see it: what plant growth and the management operations share.
struct Field {
    Hru& hru;
    HruDay& day;
    Surroundings around;
    OutputFile& log;  ///< output.mgt

    // Wells may draw on the aquifers of any subbasin.
    const Numbered<Subbasin>& subbasins;
    Numbered<Hru>& hrus;

    /// The land cover; a blank row if there is none.
    const Crop& crop() const { return around.databases.crops(hru.idplt); }
};

/// For the drivers: the field of `hru`, which is one of the store's.
inline Field field_of(Parm& parm, Hru& hru, HruDay& day, OutputFile& output_mgt) {
    return {hru, day, parm.surroundings(hru.hru_sub), output_mgt, parm.subbasins, parm.hrus};
}

}  // namespace morvandel
