#pragma once

#include "store/hru.h"
#include "store/hru_day.h"

// What ponds and wetlands do alike. They differ in what enters, and in the rule for what leaves.

namespace morvandel {

/// The passage of one day's or one step's water through a pond or wetland.
struct Passage : ImpoundmentDay {
    float per_day = 1;             ///< how many there are in a day
    float area = 0;                ///< of the water surface at the start, ha
    float sediment_held = 0;       ///< at the start, t
    SedimentClasses classes_held;  ///< at the start and with what enters, t
};

/// Begins one of `per_day` passages, with the seepage and the `rain` and `evaporation`, in mm, on the present surface.
Passage begin_passage(const Impoundment& store, float rain, float evaporation, float per_day = 1);

/// The share of the HRU that drains into the store and is not its own water surface.
float land_share(const Impoundment& store, const Passage& passage, float hru_ha);

/// Diverts the store's share of the day's sediment.
void catch_sediment(Hru& hru, const Impoundment& store, Passage& passage);

/// Takes the share `fr` of the HRU's nutrient loads, and returns it.
ImpoundmentNutrients catch_nutrients(Hru& hru, float fr);

/// Adds the `share` of `inflow` to the pools.
void add_nutrients(Impoundment& store, const ImpoundmentNutrients& inflow, float share = 1);

/// Empties the pools that hold next to nothing.
void drop_traces(ImpoundmentNutrients& pools);

/// Adds inflow and rain, and takes seepage and evaporation. False if that leaves the store dry: it then loses all that
/// it held, and the passage is over.
bool fill(Impoundment& store, Passage& passage);

/// Mixes in the sediment, of which the share `untrapped` gets past the inlet, lets all but the share `suspended` of the
/// excess settle, and lets out `outflow` m3.
void discharge(Impoundment& store, Passage& passage, float outflow, float suspended, float untrapped = 1);

/// Adds the day's outflow and its sediment to the HRU's yields.
void return_outflow(Hru& hru, const Impoundment& store, const Passage& passage);

/// Lets nitrogen and phosphorus settle out.
void settle_nutrients(Impoundment& store, const Passage& passage, int season);

/// Finds chlorophyll-a and clarity from the phosphorus. Both are 0 with no more water than `least_water` m3.
void grow_algae(Impoundment& store, const Passage& passage, float least_water = 0);

/// Adds the nutrients in the outflow to the HRU's loads.
void release_nutrients(Hru& hru, Impoundment& store, const Passage& passage);

/// Sets a negative yield of water or sediment to 0.
inline void clear_negative_yields(HruFlows& flows) {
    if (flows.qdr < 0) flows.qdr = 0;
    if (flows.sedyld < 0) {
        flows.sedyld = 0;
        flows.sedyld_classes = {};
    }
}

}  // namespace morvandel
