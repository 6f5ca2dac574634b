#pragma once

#include "input/urban/structure_file.h"
#include "store/urban_structures.h"

namespace morvandel {

/// The files that a pond file names. One that it does not name is empty.
struct StructureFiles {
    StructureFile dpd;  ///< detention pond
    StructureFile wpd;  ///< wet pond
    StructureFile rib;  ///< retention-irrigation basins
    StructureFile sfb;  ///< sedimentation-filtration systems
};

/// Stores the values as they are given; `bmpinit` completes them.
void read_structures(StructureFiles& files, UrbanStructures& structures);

}  // namespace morvandel
