#pragma once

#include "store/types/numbered.h"

namespace morvandel {

/// mm over the HRU, unless said otherwise.
struct WaterDay {
    float precipday = 0;  ///< water that reaches the ground
    float snofall = 0;    ///< snowfall
    float snomlt = 0;     ///< snowmelt
    float albday = 0;     ///< albedo, fraction
    float pet_day = 0;    ///< potential evapotranspiration
    float ep_max = 0;     ///< potential transpiration
    float ep_day = 0;     ///< transpiration
    float es_day = 0;     ///< evaporation from soil and snow
    float snoev = 0;      ///< the part of that from snow
    float canev = 0;      ///< evaporation from the canopy
    float etday = 0;      ///< all evapotranspiration

    float al5 = 0;       ///< share of the rain in its wettest half hour
    float qday = 0;      ///< surface runoff that reaches the channel
    float peakr = 0;     ///< its peak rate, m3/s
    float tloss = 0;     ///< what the tributaries lose of it
    float qdfr = 0;      ///< its share of the water yield
    float inflpcp = 0;   ///< infiltration
    float aird = 0;      ///< irrigation that enters the soil
    float qird = 0;      ///< irrigation that runs off, which is part of `surfq`
    float voltot = 0;    ///< volume of the cracks
    float wt_shall = 0;  ///< height of the perched water table above the impervious layer
    float qtile = 0;     ///< tile flow
    float qstemm = 0;    ///< septic effluent that enters the soil
    float bz_perc = 0;   ///< percolation out of the biozone
    float gwseep = 0;    ///< recharge of the deep aquifer
    float revapday = 0;  ///< water that rises from the shallow aquifer and evaporates

    /// Water that left the accounts, or entered them if negative; docs/behaviour.md says where that happens.
    float water_leak = 0;
};

/// kg/ha
struct NutrientDay {
    float fertn = 0;   ///< nitrogen in scheduled fertiliser
    float fertp = 0;   ///< phosphorus in it
    float auton = 0;   ///< nitrogen in automatic fertiliser
    float autop = 0;   ///< phosphorus in it
    float cfertn = 0;  ///< nitrogen in continuous fertiliser
    float cfertp = 0;  ///< phosphorus in it
    float grazn = 0;   ///< nitrogen in the manure of grazing
    float grazp = 0;   ///< phosphorus in it
    float no3pcp = 0;  ///< nitrate in rain
    float fixn = 0;    ///< nitrogen fixed
    float hmntl = 0;   ///< nitrogen mineralised from active humus
    float rwntl = 0;   ///< nitrogen moved from active to stable humus
    float rmn2tl = 0;  ///< nitrogen set free from residue
    float wdntl = 0;   ///< nitrate denitrified
    float hmptl = 0;   ///< phosphorus mineralised from humus
    float rmptl = 0;   ///< phosphorus set free from residue
    float rmp1tl = 0;  ///< phosphorus moved from the soluble to the active pool
    float roctl = 0;   ///< phosphorus moved from the active to the stable pool
    float tilep = 0;   ///< soluble phosphorus removed with tile flow, which joins no load
};

/// One kind of bacteria that leaves the HRU, count/ha.
struct BacteriaLoads {
    float in_runoff = 0;    ///< `bactrop`, `bactrolp`
    float on_sediment = 0;  ///< `bactsedp`, `bactsedlp`
};

/// One day of a pond or a wetland.
struct ImpoundmentDay {
    float flwi = 0;  ///< inflow, m3
    float flwo = 0;  ///< outflow, m3
    float pcp = 0;   ///< rain on its surface, m3
    float ev = 0;    ///< evaporation, m3
    float sep = 0;   ///< seepage, m3
    float sedi = 0;  ///< sediment that enters, t
    float sedo = 0;  ///< sediment that leaves, t
    float sedc = 0;  ///< sediment that settles, t
};

struct PotholeDay {
    float potflwi = 0;   ///< inflow, m3
    float potflwo = 0;   ///< outflow through the tile, mm over the HRU
    float potpcpmm = 0;  ///< rain, mm
    float potevmm = 0;   ///< evaporation, mm over the HRU
    float potsepmm = 0;  ///< seepage, mm over the HRU
    float potsedi = 0;   ///< sediment that enters, t
    float potsedo = 0;   ///< sediment that leaves, t
};

struct HruDayValues : WaterDay, NutrientDay, PotholeDay {
    float sol_rd = 0;      ///< root depth, mm
    float bioday = 0;      ///< growth without stress, kg/ha
    float yield = 0;       ///< harvested, kg/ha
    float usle_ei = 0;     ///< erosivity of the rain
    float usle = 0;        ///< soil loss by the USLE, t/ha
    float enratio = 0;     ///< enrichment of nutrients in the sediment
    float soxy = 0;        ///< oxygen at saturation, mg/L
    BacteriaLoads bactp;   ///< persistent
    BacteriaLoads bactlp;  ///< less persistent
    ImpoundmentDay pnd;    ///< the pond
    ImpoundmentDay wet;    ///< the wetland
};

/// One time step of an HRU.
struct HruStep {
    float precipdt = 0;   ///< water that reaches the ground, mm
    float irmmdt = 0;     ///< water from the retention basins, mm
    float hhqday = 0;     ///< surface runoff, mm
    float hhsedy = 0;     ///< sediment yield, t
    float ubnrunoff = 0;  ///< runoff from the impervious area, mm
    float ubntss = 0;     ///< the solids that it washes off, t
};

/// kg/ha
struct PesticideDay {
    float lat_pst = 0;  ///< in lateral flow
    float pstsol = 0;   ///< leached out of the soil
};

/// What the processes of one HRU hand to one another on one day.
struct HruDay : HruDayValues {
    Numbered<HruStep> steps;            ///< empty in a run with curve-number runoff
    Numbered<PesticideDay> pesticides;  ///< one for each pesticide of the run

    /// Makes it fresh for the next HRU.
    void clear() {
        static_cast<HruDayValues&>(*this) = {};
        steps.fill({});
        pesticides.fill({});
    }
};

}  // namespace morvandel
