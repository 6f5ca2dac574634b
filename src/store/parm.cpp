/*
 * Builds the store in two stages: the counts size the lists of objects, then the run's time step
 * decides which of those objects also get series.
 */
#include "store/parm.h"

#include "store/calendar.h"

namespace morvandel {

namespace {

void allocate_rain_steps(Parm& parm, int nstep) {
    for (Hru& hru : parm.hrus) {
        hru.rainsub.resize(nstep);
        hru.ovrlnd_dt.resize(nstep);
    }
    // One day record serves the HRUs in turn, so it is sized once, outside the loop.
    parm.hru_day.steps.resize(nstep);
}

void allocate_routing_steps(Parm& parm, int nstep) {
    // Hourly shares, so the length does not follow `nstep`.
    for (Hru& hru : parm.hrus) hru.frad.resize(hours_per_day);
    for (Subbasin& subbasin : parm.subbasins) {
        subbasin.steps.resize(nstep);
        subbasin.ri_totpvol.resize(nstep);
        subbasin.in_treatment.resize(nstep);
        subbasin.treated.resize(nstep);
    }
    for (Hydrograph& hydrograph : parm.hydrographs) hydrograph.hhvaroute.resize(nstep);
    for (Reach& reach : parm.reaches) reach.rchhr.resize(nstep);
    parm.reach_day.steps.resize(nstep);
}

}  // namespace

Parm allocate_parms(const Counts& counts) {
    Parm parm;
    parm.hrus.resize(counts.mhru);
    parm.subbasins.resize(counts.subtot);
    // Reach n belongs to subbasin n, hence the shared count.
    parm.reaches.resize(counts.subtot);
    parm.reservoirs.resize(counts.nres);
    parm.routing_units.resize(counts.rutot);
    parm.hydrographs.resize(counts.mhyd);

    // Numbers start at 1: `mhru` = 3 gives 1, 2, 3.
    for (int number = 1; number <= counts.mhru; ++number) parm.hrus(number).number = number;
    // Must follow the resizing above, because the helpers loop over existing elements and would
    // find none in empty lists.
    if (counts.ievent >= TimeStep::green_ampt) allocate_rain_steps(parm, counts.nstep);
    if (counts.ievent == TimeStep::step_routing) allocate_routing_steps(parm, counts.nstep);
    return parm;
}

}  // namespace morvandel
