#pragma once

#include "input/urban/structure_readers.h"
#include "store/run_options.h"
#include "store/subbasin.h"

namespace morvandel {

/// Fills in the defaults of the urban structures of subbasin `number`, whose HRUs must have been read, sizes what their
/// `files` leave open, and checks the outcome. Only a wet pond's size has to wait, for `design_wet_pond`.
void bmpinit(Subbasin& subbasin, int number, const RunOptions& options, const StructureFiles& files);

}  // namespace morvandel
