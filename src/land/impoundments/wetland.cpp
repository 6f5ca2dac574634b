#include "land/impoundments/wetland.h"

#include "formulas/numbers.h"
#include "formulas/units.h"
#include "formulas/water_bodies/standing_water.h"
#include "land/impoundments/passage.h"

namespace morvandel {

namespace {

/// m3: all above the highest level, or else a tenth of what stands above the normal one.
float outflow(const Wetland& wetland) {
    if (wetland.vol <= wetland.nvol) return 0;
    return wetland.vol <= wetland.mxvol ? (wetland.vol - wetland.nvol) / 10 : wetland.vol - wetland.mxvol;
}

void pass_through_wetland(Hru& hru, HruDay& day, int month) {
    Wetland& wetland = hru.wet;
    const float m3_per_mm = m3_per_mm_ha * hru.hru_ha;
    Passage passage = begin_passage(wetland, hru.subp, wetland.evaporation * day.pet_day);

    // The yield of the land under the water surface reaches neither the wetland nor the channel.
    const float entering = hru.qdr * land_share(wetland, passage, hru.hru_ha);
    passage.flwi = entering * m3_per_mm;
    day.water_leak += wetland.fr * hru.qdr - entering;
    hru.qdr *= 1 - wetland.fr;
    catch_sediment(hru, wetland, passage);
    add_nutrients(wetland, catch_nutrients(hru, wetland.fr));

    if (fill(wetland, passage)) {
        hru.sed_stl = zero_below(hru.sed_stl);
        discharge(wetland, passage, outflow(wetland), hru.sed_stl);
        return_outflow(hru, wetland, passage);
        settle_nutrients(wetland, passage, settling_season(month, hru.ipnd1, hru.ipnd2));
        wetland.vol = zero_below(wetland.vol);
        drop_traces(wetland.nutrients);
        grow_algae(wetland, passage);
        release_nutrients(hru, wetland, passage);
    }
    hru.rchrg_src += passage.sep / m3_per_mm;
    day.wet = static_cast<const ImpoundmentDay&>(passage);
}

}  // namespace

void wetlan(Hru& hru, HruDay& day, int month) {
    if (hru.wet.fr > 0) pass_through_wetland(hru, day, month);
    clear_negative_yields(hru);
}

}  // namespace morvandel
