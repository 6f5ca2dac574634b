#pragma once

#include "input/urban/structure_file.h"
#include "store/run_options.h"
#include "store/subbasin.h"

namespace morvandel {

/// In m.
struct WeirSize {
    float width;
    float depth;
};

/// The rectangular weir, `ratio` times as wide as deep, that passes `flow` m3/s when it is full.
WeirSize est_weirdim(float ratio, float flow, float coefficient);

/// The diameter, m, of the orifice that passes `flow` m3/s when it is just covered.
float est_orfdim(float flow, float coefficient);

/// Fills in the defaults of the detention pond of subbasin `number`, and sizes the outlets that its `file` leaves open.
void complete_detention_pond(Subbasin& subbasin, int number, const RunOptions& options, const StructureFile& file);

/// Fills in the defaults of a wet pond, and checks the sizes that its `file` gives.
void complete_wet_pond(WetPond& pond, const RunOptions& options, const StructureFile& file);

/// Sizes a wet pond for all the land above it, which is known once the configuration has been read.
void design_wet_pond(Subbasin& subbasin);

}  // namespace morvandel
