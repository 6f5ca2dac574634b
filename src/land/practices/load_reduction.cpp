#include "land/practices/load_reduction.h"

#include <algorithm>

namespace morvandel {

void reduce_surface_loads(Hru& hru, HruDay& day, const PassingShares& passing) {
    hru.sedyld *= passing.sediment;
    hru.sedorgn *= passing.organic_n;
    for (float* load : {&hru.sedorgp, &hru.sedminpa, &hru.sedminps}) *load *= passing.particulate_p;
    hru.surqno3 *= passing.nitrate;
    hru.surqsolp *= passing.soluble_p;
    for (HruPesticide& pesticide : hru.pesticides) {
        pesticide.pst_surq *= passing.dissolved_pesticide;
        pesticide.pst_sed *= passing.sorbed_pesticide;
    }
    for (BacteriaLoads* bacteria : {&day.bactp, &day.bactlp}) {
        bacteria->in_runoff *= passing.dissolved_bacteria;
        bacteria->on_sediment *= passing.sorbed_bacteria;
    }
}

float percentage(float removal) {
    return std::clamp(removal, 0.0f, 100.0f);
}

float left_after(float removal) {
    return 1 - percentage(removal) / 100;
}

float sediment_removal(float loading, float runoff_removal) {
    return percentage(79.0f - 1.04f * loading + 0.213f * runoff_removal);
}

}  // namespace morvandel
