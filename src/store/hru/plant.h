#pragma once

#include "store/types/numbered.h"

namespace morvandel {

/// Days of stress since planting.
struct StressDays {
    float strsw_sum = 0;    ///< water
    float strstmp_sum = 0;  ///< temperature
    float strsn_sum = 0;    ///< nitrogen
    float strsp_sum = 0;    ///< phosphorus
    float strsa_sum = 0;    ///< aeration
};

/// How far a crop has come since planting, which clears it.
struct Season : StressDays {
    float phuacc = 0;    ///< share of the heat units to maturity reached
    float rwt = 0;       ///< share of the biomass in roots
    float olai = 0;      ///< leaf area index when the leaves stopped growing
    float laimxfr = 0;   ///< share of the largest leaf area due at this stage
    float hvstiadj = 0;  ///< harvest index at this stage
    float plantn = 0;    ///< nitrogen in the biomass, kg/ha
    float plantp = 0;    ///< phosphorus in the biomass, kg/ha
    float plt_et = 0;    ///< evapotranspiration in the second half of the season, mm
    float plt_pet = 0;   ///< potential evapotranspiration in it, mm
};

/// The plants that stand on an HRU.
struct Plant : Season {
    int idplt = 0;       ///< the land cover; 0 for none
    bool igro = false;   ///< it is growing
    bool idorm = false;  ///< it is dormant
    float dormhr = 0;    ///< hours above the shortest day at which it goes dormant
    int curyr_mat = 0;   ///< age of trees, years
    int phu_plt = 0;     ///< heat units to maturity
    float phubase = 0;   ///< share of the year's heat units above 0 deg C reached
    float hi_targ = 0;   ///< harvest index to reach; 0 for none
    float bio_targ = 0;  ///< biomass to reach, kg/ha; 0 for none

    float bio_ms = 0;    ///< biomass, kg/ha
    float stsol_rd = 0;  ///< root depth, mm
    float cht = 0;       ///< canopy height, m
    float laiday = 0;    ///< leaf area index
    float pltfr_n = 0;   ///< best share of nitrogen at this stage, kg/kg
    float pltfr_p = 0;   ///< best share of phosphorus at this stage, kg/kg
    float strsw = 1;     ///< share of the growth that the water allows
};

/// One crop of a rotation, and what it has given since the skip years.
struct RotationCrop {
    int idplrot = 1;   ///< the land cover
    int ncrops = 0;    ///< harvests
    float bio_hv = 0;  ///< biomass at those harvests, kg/ha
    float yldkg = 0;   ///< yield, kg/ha
};

/// Cleared each year.
struct CropYear {
    float yldanu = 0;    ///< yield, t/ha
    float bio_yrms = 0;  ///< biomass removed, t/ha
    float lai_yrmx = 0;  ///< largest leaf area index
    float anano3 = 0;    ///< mineral nitrogen applied automatically, kg/ha
};

/// Sums of the years after the skip years.
struct CropTotals {
    float yldaa = 0;     ///< of `yldanu`, t/ha
    float bio_aams = 0;  ///< of `bio_yrms`, t/ha
    float lai_aamx = 0;  ///< of `lai_yrmx`
};

struct Rotation : CropYear, CropTotals {
    Numbered<RotationCrop> rotation{1};  ///< the crop at the start, then each planting; never empty
    int mcrhru = 0;                      ///< crops in the rotation; 0 leaves one slot that holds none
    int icr = 0;                         ///< the slot of the present crop
};

}  // namespace morvandel
