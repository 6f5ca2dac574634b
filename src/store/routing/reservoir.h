#pragma once

#include <vector>

#include "records/file_name.h"
#include "store/routing/reach.h"
#include "store/sums.h"
#include "store/types/curves.h"
#include "store/types/numbered.h"
#include "store/types/sediment_classes.h"

namespace morvandel {

enum class OutflowMethod : int {
    uncontrolled = 0,
    measured_monthly = 1,
    target_storage = 2,
    measured_daily = 3,
    share_of_principal = 4
};

struct ReservoirWater {
    int res_sub = 0;     ///< the subbasin in which it lies
    int iyres = 0;       ///< year in which it starts to operate
    int mores = 0;       ///< month in which it does
    float res_pvol = 0;  ///< volume at the principal spillway, m3
    float res_evol = 0;  ///< volume at the emergency spillway, m3
    AreaLaw br;          ///< its surface, by its volume
    float res_k = 0;     ///< conductivity of the bottom, mm/h
    float evrsv = 0;     ///< evaporation over potential ET
    float res_vol = 0;   ///< water stored, m3

    OutflowMethod iresco = OutflowMethod::uncontrolled;  ///< what decides the outflow
    float res_rr = 0;                                    ///< release of the principal spillway, m3/day
    Numbered<Monthly<float>> res_out;  ///< measured outflow by year of the run, m3/day; 0 in years beyond these
    FileName daily_outflow_file;       ///< read when that is measured daily
    Monthly<float> oflowmx;            ///< largest outflow, m3/day
    Monthly<float> oflowmn;            ///< least outflow, m3/day
    int iflod1r = 0;                   ///< the months between this one
    int iflod2r = 0;                   ///< and this one aim at the emergency volume
    int ndtargr = 0;                   ///< days in which the target is reached
    Monthly<float> starg;              ///< target storage, m3; 0 for none
    float starg_fps = 0;               ///< target storage as set by a share of the principal volume, m3
    float oflowmn_fps = 0;             ///< least outflow as set by such a share, m3/day
    Monthly<float> wuresn;             ///< withdrawal, m3/day
    float wurtnf = 0;                  ///< share of that which returns to the outflow

    bool operates_in(int year, int month) const { return iyres < year || (iyres == year && mores <= month); }
};

struct ReservoirSediment {
    float res_sed = 0;   ///< in the water, t/m3
    float res_nsed = 0;  ///< the concentration to which it settles, t/m3
    float sed_stlr = 0;  ///< share of the excess that is still suspended after a day, or after a step
    float velsetlr = 0;  ///< settling velocity of the inflowing sediment, m/day
};

/// kg
struct ReservoirNutrients {
    float orgn = 0;  ///< organic nitrogen
    float orgp = 0;  ///< organic phosphorus
    float no3 = 0;   ///< nitrate
    float no2 = 0;   ///< nitrite
    float nh3 = 0;   ///< ammonium
    float solp = 0;  ///< soluble phosphorus
};

struct ReservoirQuality {
    ReservoirNutrients res_nutrients;  ///< in the water
    int ires1 = 0;                     ///< first month of the first settling season
    int ires2 = 0;                     ///< its last month
    NumberedArray<float, 2> psetlr;    ///< settling of phosphorus in each season, m/day
    NumberedArray<float, 2> nsetlr;    ///< settling of nitrogen in each season, m/day
    float chlar = 0;                   ///< coefficient of chlorophyll production
    float seccir = 0;                  ///< coefficient of clarity
    float res_seci = 0;                ///< Secchi depth, m

    PesticideRates lkpst;   ///< of the routed pesticide
    float lkpst_mass = 0;   ///< pesticide in the water, mg
    float lkpst_conc = 0;   ///< the same, mg/m3
    float lkspst_mass = 0;  ///< pesticide in the bed, mg
    float lkspst_conc = 0;  ///< the same, mg/m3
};

struct Reservoir : ReservoirWater, ReservoirSediment, ReservoirQuality {
    std::vector<int> irrigators;                    ///< the HRUs that may draw on it, in order
    Slots<ReservoirSum> resoutm, resouty, resouta;  ///< month, year, run
};

/// What the routines of one reservoir hand to one another on one day.
struct ReservoirDay : PesticideFate {
    float pet_day = 0;                 ///< potential evapotranspiration, mm
    float ressa = 0;                   ///< surface area, ha
    float resflwi = 0;                 ///< inflow, m3
    float resflwo = 0;                 ///< outflow, m3
    float respcp = 0;                  ///< rain on the surface, m3
    float resev = 0;                   ///< evaporation, m3
    float ressep = 0;                  ///< seepage, m3
    float ressedi = 0;                 ///< sediment that enters, t
    float ressedo = 0;                 ///< sediment that leaves, t
    float ressedc = 0;                 ///< sediment that settles, t
    ReservoirNutrients nutrients_out;  ///< those that leave
    float reschlao = 0;                ///< chlorophyll-a that leaves, kg
    float respesti = 0;                ///< pesticide that enters, mg
    float solpesto = 0;                ///< soluble pesticide that leaves, mg
    float sorpesto = 0;                ///< sorbed pesticide that leaves, mg
};

}  // namespace morvandel
