#include "input/initial_state/initial_state.h"

#include "input/initial_state/hydrology.h"
#include "input/initial_state/impoundments.h"
#include "input/initial_state/soil_chemistry.h"
#include "input/initial_state/soil_physics.h"
#include "input/urban/pond_design.h"
#include "input/watershed/areas.h"

namespace morvandel {

void readinpt(Parm& parm) {
    parm.basin.irtpest = parm.databases.pesticides(parm.basin.irtpest).nope;
    parm.hru_day.pesticides.resize(parm.watershed.pesticides.size());
    for (Hru& hru : parm.hrus) {
        soil_chem(hru, parm.basin, parm.databases.pesticides, parm.watershed);
        soil_phys(hru, parm.basin, parm.watershed);
        h2omgt_init(hru);
    }
    rteinit(parm);
    hydroinit(parm);
    impnd_init(parm);
    for (Subbasin& subbasin : parm.subbasins) {
        if (parm.basin.routes_steps() && subbasin.wtp_onoff && subbasin.wtp_dim == 0) design_wet_pond(subbasin);
    }
}

}  // namespace morvandel
