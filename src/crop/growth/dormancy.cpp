#include "crop/growth/dormancy.h"

#include "crop/growth/plant_matter.h"
#include "crop/management/log.h"
#include "crop/management/schedule.h"

namespace morvandel {

namespace {

void fall_asleep(Plant& plant) {
    plant.idorm = true;
    plant.strsw = 1;
}

/// A perennial or a tree sheds `dead`, and will start its heat units again in spring. The season counts as a harvest
/// of `counted` kg/ha.
void end_season(const Field& field, const PlantMatter& dead, float counted) {
    Hru& hru = field.hru;
    count_biomass(hru, counted, field.around.calendar);
    if (field.around.calendar.reporting) ++present_crop(hru).ncrops;
    take_off(hru, dead);
    drop_on_ground(hru, dead);
    hru.laiday = field.crop().alai_min;
    hru.phuacc = 0;
    fall_asleep(hru);
}

void meet_short_days(const Field& field) {
    Hru& hru = field.hru;
    const Crop& crop = field.crop();
    switch (crop.idc) {
        case PlantClass::warm_annual_legume:
        case PlantClass::warm_annual:
            operatn(field, /*dorm_flag=*/true);  // it will not ripen any more, so it is harvested as it is
            break;
        case PlantClass::cool_annual_legume:
        case PlantClass::cool_annual:
            if (hru.phuacc < 0.75f) fall_asleep(hru);
            break;
        case PlantClass::perennial_legume:
        case PlantClass::perennial: {
            const PlantMatter dead = whole(hru) * crop.bm_dieoff;
            end_season(field, dead, dead.mass);
            break;
        }
        case PlantClass::tree:
            end_season(field, foliage(hru, crop.bio_leaf * hru.bio_ms), hru.bio_ms);
            hru.laimxfr = 0;
            break;
    }
}

}  // namespace

void dormant(const Field& field) {
    Hru& hru = field.hru;
    const bool short_day = hru.dayl - hru.dormhr < field.around.subbasin.daylmn;
    if (short_day && !hru.idorm) {
        meet_short_days(field);
        log_event(field, "START-DORM", field.crop().cpnm);
    } else if (!short_day && hru.idorm) {
        hru.idorm = false;
        log_event(field, "END-DORM", field.crop().cpnm);
    }
}

}  // namespace morvandel
