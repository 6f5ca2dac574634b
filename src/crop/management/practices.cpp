/*
 * Works through an HRU's dated list of conservation practices and changes the HRU on the day that
 * each falls due. The position in the list is kept in the HRU, so each day goes on where the last
 * one stopped. Practices read their values by position, with a meaning that depends on the kind.
 * The changes stay in the HRU, and some build on what earlier practices left, so the order of the
 * list counts.
 */
#include "crop/management/practices.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "formulas/curve_number.h"
#include "formulas/hru_properties.h"
#include "formulas/numbers.h"
#include "formulas/water_bodies/hydraulics.h"
#include "records/text.h"

namespace morvandel {

namespace {

[[noreturn]] void reject(const Practice& practice, const std::string& expected, float found) {
    throw Error(practice.line, "expected " + expected + ", found " + to_text(found));
}

/// Terraces shorten the slope to their spacing.
void build_terraces(Hru& hru, const Practice& practice) {
    const float terr_p = practice.values(2);
    const float terr_cn = practice.values(3);
    const float terr_sl = practice.values(4);
    if (terr_sl < 0) reject(practice, "0 or more for the spacing of the terraces", terr_sl);
    // The slope factor comes first, so that the multiplier is worked out from an HRU that already
    // has the terraces. The multiplier is computed anew here, not scaled as for contours and
    // strips.
    hru.usle_ls = slope_factor(terr_sl, hru.hru_slp);
    hru.usle_mult = erosion_multiplier(hru, terr_p);
    curno(terr_cn, hru, hru);
}

void lay_drains(Hru& hru, const Practice& practice) {
    hru.ddrain = practice.values(2);
    hru.tdrain = practice.values(3);
    hru.gdrain = practice.values(4);
    hru.dep_imp = practice.values(5);
    place_drains(hru, hru);
}

/// Puts a practice's factor in the place of `usle_p`. That itself stays, so a second practice compounds the first.
void change_support_factor(Erosion& erosion, float factor) {
    // With `usle_p` 1 and a multiplier of 2, contours of 0.6 give 1.2, and strips of 0.5 after
    // them give 0.6. A `usle_p` of 0 cannot be divided out, so the multiplier is then computed
    // anew and nothing compounds.
    erosion.usle_mult =
        erosion.usle_p == 0 ? erosion_multiplier(erosion, factor) : erosion.usle_mult * factor / erosion.usle_p;
}

void follow_contours(Hru& hru, const Practice& practice) {
    const float cont_cn = practice.values(2);
    const float cont_p = practice.values(3);
    change_support_factor(hru, cont_p);
    curno(cont_cn, hru, hru);
}

void sow_filter_strip(FilterStrip& strip, const Practice& practice) {
    strip.vfsi = real(practice.choice);
    strip.vfsratio = std::clamp(practice.values(1), 0.0f, 300.0f);
    // The default is put in before the limits: 0 becomes 0.5, while 0.05 becomes 0.1. The other
    // way round, a missing value would end up as 0.1.
    strip.vfscon = std::clamp(positive_or(practice.values(2), 0.5f), 0.1f, 0.95f);
    strip.vfsch = std::clamp(practice.values(3), 0.0f, 0.95f);
}

/// The overland flow time of the strips takes the place of the HRU's own.
void crop_in_strips(Hru& hru, const Practice& practice) {
    const float strip_n = practice.values(2);
    const float strip_cn = practice.values(3);
    const float strip_p = practice.values(5);
    if (strip_n < 0) reject(practice, "0 or more for the roughness of the strips", strip_n);
    curno(strip_cn, hru, hru);
    change_support_factor(hru, strip_p);
    // Smooth strips that are laid out again and again must not bring the time down to nothing.
    hru.tconc = positive_or(hru.tconc + overland_time(hru, strip_n) - hru.t_ov, hru.tconc);
}

void shape_waterway(Hru& hru, const Practice& practice) {
    constexpr float side_slope = 8;
    hru.grwat_i = practice.switched_on();
    hru.grwat_n = practice.values(1);
    hru.grwat_spcon = practice.values(2);
    hru.grwat_d = practice.values(3);
    const float width = practice.values(4);
    hru.grwat_l = practice.values(5);
    hru.grwat_s = practice.values(6);
    // A waterway that is switched off may lack a width. Its other values are stored by then, but
    // the travel time and `wat_phi` keep their old values, as both are worked out below.
    if (width <= negligible) {
        if (hru.grwat_i) reject(practice, "more than 0 for the width of the waterway", width);
        return;
    }

    // The time over land plus that along the waterway, which grows with length and roughness and
    // falls with area and slope.
    hru.tc_gwat = hru.t_ov + 0.62f * hru.grwat_l * std::pow(hru.grwat_n, 0.6f) /
                                 (std::pow(hru.hru_km, 0.125f) * std::pow(hru.grwat_s, 0.375f));
    // Where the banks would meet, the waterway is made shallow enough for a bottom of a quarter of its width.
    if (width - 2 * side_slope * hru.grwat_d <= 0) hru.grwat_d = 0.75f * width / (2 * side_slope);
    // The depth must be final before it goes into the shape. A width of 10 with a depth of 1 would
    // need 16 for the banks alone, so the depth becomes 0.46875; the banks then take 7.5 and leave
    // 2.5 for the bottom.
    ChannelShape shape{.ch_w = width,
                       .ch_d = hru.grwat_d,
                       .chside = side_slope,
                       .ch_s = hru.grwat_s,
                       .ch_n = hru.grwat_n,
                       .ch_l2 = hru.grwat_l};
    hru.wat_phi = ttcoef(shape);
}

void update_crop(Database<Crop>& crops, const Practice& practice) {
    // A number that the database does not have is passed over without an error.
    if (!crops.has(practice.choice)) return;
    Crop& crop = crops.edit(practice.choice);
    crop.hvsti = practice.values(2);
    crop.blai = practice.values(3);
}

void manage_residue(Schedule& schedule, const Practice& practice) {
    schedule.min_res = practice.switched_on() ? practice.values(2) : 0;
}

void set_fixed_removal(FixedRemoval& removal, const Practice& practice) {
    // Cleared first, so that switching the removal off also drops the old shares.
    removal = {};
    if (!practice.switched_on()) return;
    removal = {.bmp_flag = true,
               .bmp_sed = practice.values(1),
               .bmp_pp = practice.values(2),
               .bmp_sp = practice.values(3),
               .bmp_pn = practice.values(5),
               .bmp_sn = practice.values(6),
               .bmp_bac = practice.values(7)};
}

void install(const Practice& practice, Hru& hru, Database<Crop>& crops) {
    switch (practice.mgt_ops) {
        case Practice::terraces: return build_terraces(hru, practice);
        case Practice::tile_drains: return lay_drains(hru, practice);
        case Practice::contouring: return follow_contours(hru, practice);
        case Practice::filter_strip: return sow_filter_strip(hru, practice);
        case Practice::strip_cropping: return crop_in_strips(hru, practice);
        case Practice::fire: return curno(practice.values(2), hru, hru);
        case Practice::grassed_waterway: return shape_waterway(hru, practice);
        case Practice::crop_update: return update_crop(crops, practice);
        case Practice::residue_management: return manage_residue(hru, practice);
        case Practice::fixed_removal: return set_fixed_removal(hru, practice);
    }
}

}  // namespace

void schedule_ops(Hru& hru, const Calendar& calendar, Database<Crop>& crops) {
    const std::pair today{calendar.iyr, calendar.iida};
    // Pairs compare by year and then by day, so day 300 of one year comes before day 5 of the
    // next. The list must be in order of date: the first later date ends the search, and an
    // earlier one behind it would not be reached in time. Practices that share a day are installed
    // in the order of the list.
    for (; hru.practices.has(hru.ioper); ++hru.ioper) {
        const Practice& practice = hru.practices(hru.ioper);
        const std::pair date{practice.iopyr, practice.iopday};
        if (date > today) return;
        if (date == today) install(practice, hru, crops);  // one whose day has passed is left out
    }
}

}  // namespace morvandel
