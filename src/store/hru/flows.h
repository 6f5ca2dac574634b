#pragma once

#include "store/types/sediment_classes.h"

namespace morvandel {

/// The results of an HRU's day that are still read after it, by routing units and result tables.
/// Cleared each morning.
struct HruFlows {
    float cnday = 0;        ///< curve number
    float sol_cnsw = 0;     ///< the soil water that gave it, mm
    float surfq = 0;        ///< surface runoff generated, mm
    float latq = 0;         ///< lateral flow, mm
    float sepbtm = 0;       ///< percolation out of the soil, mm
    float qdr = 0;          ///< water yield, mm
    float potsa = 0;        ///< surface of the pothole, ha
    bool irr_flag = false;  ///< a scheduled irrigation fell due

    float sedyld = 0;                ///< sediment yield, t
    SedimentClasses sedyld_classes;  ///< the same by size, t

    float surqno3 = 0;   ///< nitrate in surface runoff, kg N/ha
    float latno3 = 0;    ///< nitrate in lateral flow, kg N/ha
    float tileno3 = 0;   ///< nitrate in tile flow, kg N/ha
    float percn = 0;     ///< nitrate leached, kg N/ha
    float no3gw = 0;     ///< nitrate in groundwater flow, kg N/ha
    float sedorgn = 0;   ///< organic nitrogen, kg/ha
    float surqsolp = 0;  ///< soluble phosphorus in surface runoff, kg/ha
    float minpgw = 0;    ///< soluble phosphorus in groundwater flow, kg/ha
    float percp = 0;     ///< soluble phosphorus leached, kg/ha
    float sedorgp = 0;   ///< organic phosphorus, kg/ha
    float sedminpa = 0;  ///< active mineral phosphorus on sediment, kg/ha
    float sedminps = 0;  ///< stable mineral phosphorus on sediment, kg/ha
    float chl_a = 0;     ///< chlorophyll-a in surface runoff, ug/L
    float cbodu = 0;     ///< its carbonaceous oxygen demand, mg/L
    float doxq = 0;      ///< its dissolved oxygen, mg/L

    float nplnt = 0;    ///< nitrogen taken up or fixed, kg/ha
    float pplnt = 0;    ///< phosphorus taken up, kg/ha
    float strstmp = 1;  ///< share of the growth that the temperature allows
    float strsn = 1;    ///< that the nitrogen allows
    float strsp = 1;    ///< that the phosphorus allows
    float strsa = 1;    ///< that the air in the soil allows
};

}  // namespace morvandel
