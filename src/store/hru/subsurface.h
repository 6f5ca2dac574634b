#pragma once

#include "store/types/numbered.h"

namespace morvandel {

/// Lateral and tile flow that has not reached the channel yet.
struct SubsurfaceLag {
    float lateral_water = 0;    ///< mm
    float lateral_nitrate = 0;  ///< kg N/ha
    float tile_water = 0;       ///< mm
    float tile_nitrate = 0;     ///< kg N/ha
};

/// Lateral flow, tile drains, and the water table perched in the soil.
struct Drainage {
    float lat_ttime = 0;   ///< travel time of lateral flow in days as read; then the share that arrives in a day
    float tile_ttime = 0;  ///< share of the lagged tile flow that arrives in a day; 0 for no lag
    SubsurfaceLag bss;     ///< on its way to the channel

    float dep_imp = 0;   ///< depth of the impervious layer, mm
    float ddrain = 0;    ///< depth of the drains, mm; 0 for none
    int ldrain = 0;      ///< the layer that holds them; 0 for none
    float tdrain = 0;    ///< time in which they drain the soil to field capacity, h
    float gdrain = 0;    ///< their lag, h
    float re = 0;        ///< their effective radius, mm
    float sdrain = 0;    ///< their spacing, mm
    float drain_co = 0;  ///< their largest flow, mm/day
    float latksatf = 0;  ///< lateral over vertical conductivity

    float wat_tbl = 0;    ///< depth of the water table that is tracked layer by layer, mm
    float sol_swpwt = 0;  ///< soil water when that was last moved, mm

    float wtab = 0.8f;                   ///< depth of the water table by the balance of the last 30 days, m
    NumberedArray<float, 30> eo_30d;     ///< potential ET of each of those days, mm
    NumberedArray<float, 30> rfqeo_30d;  ///< their precipitation less runoff and potential ET, mm
};

/// The shallow and deep aquifers beneath an HRU.
struct Aquifer {
    float shallst = 0;    ///< water in the shallow aquifer, mm
    float deepst = 0;     ///< water in the deep aquifer, mm
    float rchrg = 0;      ///< the day's recharge, mm
    float gw_q = 0;       ///< the day's return flow, mm
    float gwq_ru = 0;     ///< groundwater from a routing unit upslope that waits to enter, mm
    float rchrg_src = 0;  ///< wetland seepage and added water that wait to enter, mm

    float delay = 0;      ///< delay of recharge, days
    float gw_delaye = 0;  ///< share of yesterday's recharge that persists
    float alpha_bf = 0;   ///< recession constant of return flow, 1/day
    float alpha_bfe = 0;  ///< share of yesterday's return flow that persists
    float gwqmn = 0;      ///< storage needed for return flow, mm
    float gw_revap = 0;   ///< revap over potential ET
    float revapmn = 0;    ///< storage needed for revap, mm
    float rchrg_dp = 0;   ///< share of the recharge that goes to the deep aquifer

    float shallst_n = 0;  ///< nitrate in the shallow aquifer, kg N/ha
    float rchrg_n = 0;    ///< nitrate in the day's recharge, kg N/ha
    float gw_nloss = 0;   ///< share of the nitrate that survives a day
    float gwminp = 0;     ///< soluble phosphorus in return flow, mg/L
    float lat_orgn = 0;   ///< organic nitrogen in lateral and return flow, mg/L
    float lat_orgp = 0;   ///< organic phosphorus in them, mg/L
};

/// The HRU's share of its subbasin's withdrawals, 10^4 m3/day. A negative one adds water.
struct WaterUse {
    Monthly<float> wupnd;   ///< from the pond
    Monthly<float> wushal;  ///< from the shallow aquifer
    Monthly<float> wudeep;  ///< from the deep aquifer
};

}  // namespace morvandel
