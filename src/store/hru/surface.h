#pragma once

#include "store/types/curves.h"
#include "store/types/numbered.h"
#include "store/types/sediment_classes.h"

namespace morvandel {

struct CurveNumber {
    float cn1 = 0;  ///< for dry soil
    float cn2 = 0;  ///< for average moisture
    float cn3 = 0;  ///< for wet soil
    float smx = 0;  ///< largest retention, mm
    SCurve wrt;     ///< share of that which is used up, by the soil water in mm
    float sci = 0;  ///< retention index of the plant-ET method, mm
};

/// Surface runoff that has not reached the channel yet, and what it carries.
struct SurfaceLag {
    float water = 0;          ///< mm
    float sediment = 0;       ///< t
    SedimentClasses classes;  ///< the same by size, t
    float organic_n = 0;      ///< kg/ha
    float organic_p = 0;      ///< kg/ha
    float nitrate = 0;        ///< kg N/ha
    float soluble_p = 0;      ///< kg/ha
    float active_p = 0;       ///< mineral phosphorus on sediment, kg/ha
    float stable_p = 0;       ///< likewise, kg/ha
};

/// The same after the last time step of the day, in a run that routes steps.
struct StepLag {
    float water = 0;     ///< mm
    float sediment = 0;  ///< t
};

struct Surface {
    float canmx = 0;     ///< water that a full canopy holds, mm
    float canstor = 0;   ///< water in the canopy, mm
    float wfsh = 0;      ///< suction at the wetting front, mm
    bool swtrg = false;  ///< yesterday's storm goes on
    float newrti = 0;    ///< infiltration rate at its end, mm/h
    float ovrlnd = 0;    ///< overland flow that a reach has put on the HRU, mm
    Series ovrlnd_dt;    ///< the same in each step
    float brt = 0;       ///< share of the lagged runoff that arrives in a day, or in a step
    SurfaceLag surf_bs;  ///< on its way to the channel
    StepLag hhsurf_bs;   ///< likewise when steps are routed
};

struct Erosion {
    float usle_k = 0;       ///< soil erodibility factor
    float usle_ls = 0;      ///< slope factor
    float usle_p = 0;       ///< support practice factor
    float rock_factor = 0;  ///< coarse fragment factor of the top layer
    float usle_mult = 0;    ///< 11.8 times these four
    SedimentClasses det;    ///< shares of the sizes in detached soil
    float dr_sub = 0;       ///< sediment delivery ratio
    float lat_sed = 0;      ///< sediment in lateral and groundwater flow, g/L
    float erorgn = 0;       ///< enrichment of organic nitrogen in sediment; computed daily if not above 0
    float erorgp = 0;       ///< likewise for phosphorus
};

enum class UrbanMethod : int { none = 0, regression = 1, build_up_wash_off = 2 };

struct UrbanArea {
    int urblu = 0;                           ///< urban land type; 0 for none
    UrbanMethod iurban = UrbanMethod::none;  ///< how the loads of paved land are found
    float twash = 0;                         ///< days over which dirt has built up
    float sweepeff = 0;                      ///< share of it that street sweeping removes
    bool bmpdrain = false;                   ///< its runoff goes to the subbasin's urban structures
    bool ri_luflg = false;                   ///< it gets water from the retention basins
};

}  // namespace morvandel
