#pragma once

#include <span>

#include "store/hru.h"
#include "store/routing/reach_day.h"
#include "store/surroundings.h"

// The water that enters or leaves a reach other than along its channel. `hrus` are those of its subbasin.

namespace morvandel {

/// Spreads a `share` of the inflow, with its nutrients, over the HRUs. Its other loads are lost.
void rtover(const Hydrograph& inflow, float share, std::span<Hru> hrus, const Surroundings& around);

/// A canal keeps what would flow out of it.
void hold_back_outflow(ReachWater& reach, ReachDay& day);

/// The transmission loss fills the banks and the deep aquifers; the banks evaporate and feed the outflow.
void exchange_with_banks(ReachWater& reach, ReachDay& day, std::span<Hru> hrus, const Surroundings& around);

/// Takes the month's consumptive use from the outflow.
void rchuse(const ReachWater& reach, ReachDay& day, int month);

/// Water that is withdrawn from the outflow takes its share of the sediment with it.
void withdraw_sediment(ReachDay& day, float outflow_before);

}  // namespace morvandel
