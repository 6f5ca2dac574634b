#pragma once

#include "store/sums.h"
#include "store/types/numbered.h"

namespace morvandel {

/// One pesticide in one soil layer.
struct LayerPesticide {
    float sol_pst = 0;  ///< kg/ha; in the top layer mg/kg until `soil_chem` has run
    float sol_kp = 0;   ///< sorption coefficient, mg/kg per mg/L
};

/// Cleared when the HRU's day begins.
struct PesticideLoads {
    float pst_surq = 0;              ///< dissolved in surface runoff, kg/ha
    float pst_sed = 0;               ///< on sediment, kg/ha
    Slots<HruPesticideSum> hrupstd;  ///< what reaches the channel, for the results
};

/// Pesticide that has not reached the channel yet, kg/ha.
struct PesticideLag {
    float dissolved = 0;  ///< in surface runoff
    float sorbed = 0;     ///< on sediment
    float lateral = 0;    ///< in lateral flow
};

/// One pesticide on one HRU.
struct HruPesticide : PesticideLoads {
    float plt_pst = 0;                                 ///< on the foliage, kg/ha
    Numbered<LayerPesticide> layers;                   ///< as many as the soil has
    float pst_enr = 0;                                 ///< enrichment in sediment; computed daily if not above 0
    float zdb = 0;                                     ///< water that would hold all of it in the top layer, mm
    PesticideLag pst_lag;                              ///< on its way to the channel
    Slots<HruPesticideSum> hrupstm, hrupsty, hrupsta;  ///< month, year, run
};

/// One kind of bacteria on an HRU, count/m2.
struct BacteriaPools {
    float on_foliage = 0;   ///< `bactp_plt`, `bactlp_plt`
    float in_solution = 0;  ///< `bactpq`, `bactlpq`
    float sorbed = 0;       ///< `bactps`, `bactlps`
};

struct Contaminants {
    bool hrupest = false;               ///< it holds or receives a pesticide
    Numbered<HruPesticide> pesticides;  ///< if so, one for each pesticide of the run; else none
    BacteriaPools bactp;                ///< persistent
    BacteriaPools bactlp;               ///< less persistent
};

}  // namespace morvandel
