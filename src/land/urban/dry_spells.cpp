/*
 * Walks through the day's steps in order, carrying the dry hours and the surface storage in
 * `subbasin` from each step to the next and into the next day. The rain of the first HRU stands
 * for the whole subbasin.
 */
#include "land/urban/dry_spells.h"

#include <algorithm>

#include "formulas/numbers.h"
#include "land/structures/retention_basin.h"

namespace morvandel {

void sub_subbasin(Parm& parm, Subbasin& subbasin) {
    constexpr float drizzle = 0.017f;  // mm a minute; a step with no more than this is dry
    const float minutes = real(parm.options.idt);
    const int nstep = parm.options.nstep;

    for (int k = 1; k <= nstep; ++k) {
        const float rain = subbasin.hrutot > 0 ? parm.hrus(subbasin.hru1).rainsub(k) : 0;
        // With steps of 10 minutes, 0.2 mm is wet (0.02 a minute) and 0.1 mm is dry.
        if (rain / minutes > drizzle) {
            subbasin.hrnopcp = 0;
            subbasin.abstinit = std::max(0.0f, subbasin.abstinit - rain);
        } else {
            subbasin.hrnopcp += minutes / 60;
            // Each dry step gives back an equal share of a day's evaporation, up to `iabstr`.
            subbasin.abstinit = std::min(parm.basin.iabstr, subbasin.abstinit + subbasin.pet_yesterday / real(nstep));
        }
        if (parm.basin.routes_steps()) subbasin.steps(k).hrnopcp = subbasin.hrnopcp;
    }
    if (parm.basin.routes_steps()) plan_pumping(subbasin, parm.calendar);
}

}  // namespace morvandel
