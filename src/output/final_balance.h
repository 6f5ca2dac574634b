#pragma once

#include <optional>

#include "store/parm.h"

namespace morvandel {

/// Water in m3 and sediment in t.
struct WaterAndSediment {
    float water = 0;
    float sediment = 0;
};

/// What all ponds, or all reservoirs, held, gained and lost in a pass.
struct ImpoundmentBudget {
    WaterAndSediment at_start, inflow, outflow, at_end;
    float rain = 0;         ///< m3
    float evaporation = 0;  ///< m3
    float seepage = 0;      ///< m3
    float settled = 0;      ///< t
};

/// What a budget leaves unexplained, over the area that it serves.
struct Imbalance {
    float water = 0;     ///< mm
    float sediment = 0;  ///< t/ha
};

struct FinalBalance {
    float soil_water = 0;  ///< mm; see `swbl`
    std::optional<Imbalance> ponds;
    std::optional<Imbalance> reservoirs;
};

/// The budget of all ponds since the skip years.
ImpoundmentBudget pond_budget(const Parm& parm);

/// Likewise that of all reservoirs. It leaves out what settled in them.
ImpoundmentBudget reservoir_budget(const Parm& parm);

/// What the watershed's soil water budget leaves over, mm, given the snow at the end and the irrigation of the pass.
/// It knows nothing of tile flow and of water on its way to the channel, so it is not 0 even when no water is lost.
float swbl(const Watershed& watershed, float snow, float irrigation);

/// The imbalance of a budget over `area`, ha.
Imbalance vbl(const ImpoundmentBudget& budget, float area);

/// The closing balances of a pass. No result file shows them.
FinalBalance finalbal(const Parm& parm);

}  // namespace morvandel
