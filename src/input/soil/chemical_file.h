#pragma once

#include "input/soil/layer_records.h"
#include "records/reading/input_file.h"
#include "store/parm.h"

namespace morvandel {

/// What the chemical file says of each layer of the soil file.
struct SoilChemistry {
    LayerValues sol_no3;     ///< nitrate, mg N/kg
    LayerValues sol_orgn;    ///< organic nitrogen, mg/kg
    LayerValues sol_solp;    ///< soluble phosphorus, mg/kg
    LayerValues sol_orgp;    ///< organic phosphorus, mg/kg
    LayerValues pperco_sub;  ///< phosphorus percolation coefficient, 10 m3/Mg
};

/// Reads an HRU's soil chemical file (.chm), which may end anywhere. The pesticides are numbered and go to the HRU;
/// the nutrients wait for the layers that `readsol` makes.
SoilChemistry readchm(InputFile& file, Contaminants& hru, Parm& parm);

}  // namespace morvandel
