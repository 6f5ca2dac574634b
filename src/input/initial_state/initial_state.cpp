/*
 * Runs the steps that turn input into starting state, in an order that matters. The routed
 * pesticide gets its run number first; then each HRU's soil and irrigation are prepared, the areas
 * are set, and the steps that depend on those shares follow. Wet ponds without given dimensions
 * are designed last.
 */
#include "input/initial_state/initial_state.h"

#include <string>

#include "input/initial_state/hydrology.h"
#include "input/initial_state/impoundments.h"
#include "input/initial_state/soil_chemistry.h"
#include "input/initial_state/soil_physics.h"
#include "input/urban/pond_design.h"
#include "input/watershed/areas.h"
#include "records/text.h"

namespace morvandel {
namespace {

/// The reaches carry the routed pesticide by its number in the run, which it has only if some HRU applies it.
void number_routed_pesticide(Basin& basin, const Database<Pesticide>& pesticides) {
    if (basin.irtpest == 0) return;
    const Pesticide& routed = pesticides(basin.irtpest);
    if (routed.nope == 0) {
        warn(basin.irtpest_line, "no HRU applies pesticide " + std::to_string(basin.irtpest) + " (" +
                                     std::string(trimmed(routed.pname)) + "), so the reaches carry none of it");
    }
    // From here on `irtpest` is a run number, no longer a database number: 12 becomes 2 if
    // pesticide 12 was the second to be named. A second pass would look up the wrong row.
    basin.irtpest = routed.nope;
}

}  // namespace

void readinpt(Parm& parm) {
    number_routed_pesticide(parm.basin, parm.databases.pesticides);
    parm.hru_day.pesticides.resize(parm.watershed.pesticides.size());
    for (Hru& hru : parm.hrus) {
        soil_chem(hru, parm.basin, parm.databases.pesticides, parm.watershed);
        soil_phys(hru, parm.basin, parm.watershed);
        h2omgt_init(hru);
    }
    // `hydroinit` divides by the subbasin's share of the watershed, so the areas must be set
    // before it.
    rteinit(parm);
    hydroinit(parm);
    impnd_init(parm);
    for (Subbasin& subbasin : parm.subbasins) {
        if (parm.basin.routes_steps() && subbasin.wtp_onoff && subbasin.wtp_dim == 0) design_wet_pond(subbasin);
    }
}

}  // namespace morvandel
