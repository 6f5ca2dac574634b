#pragma once

#include "records/reading/input_file.h"
#include "store/calendar.h"
#include "store/routing/hydrograph.h"
#include "store/routing/reservoir.h"
#include "store/subbasin.h"

namespace morvandel {

/// What the operator of a reservoir goes by, apart from its own level.
struct ReleaseConditions {
    const Calendar& calendar;
    const Subbasin& subbasin;     ///< the one in which it lies
    InputFile& measured_outflow;  ///< its daily outflow file
};

/// One day's balance of the water and sediment in a reservoir.
void res(Reservoir& reservoir, ReservoirDay& day, const Loads& inflow, const ReleaseConditions& conditions);

/// The same step by step; `day` gets the sums.
void reshr(Reservoir& reservoir, ReservoirDay& day, const Numbered<Loads>& inflow, const ReleaseConditions& conditions);

}  // namespace morvandel
