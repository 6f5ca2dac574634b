/*
 * Reads a management file section by section in the fixed order of its lines, then hands over to
 * read_schedule if NROT is above 0. The sections build on each other through the Hru: the general
 * one sets the curve number that the urban one blends, and the land cover and the schedule both
 * add crops to the rotation. The land cover's line is kept so that the last check, made once the
 * crop is settled, can still name it.
 */
#include "input/management/management_file.h"

#include <algorithm>
#include <cmath>

#include "formulas/numbers.h"
#include "input/hru/references.h"
#include "input/management/schedule.h"
#include "records/text.h"

namespace morvandel {

namespace {

/// Returns the line that names the land cover.
Location read_land_cover(InputFile& file, Hru& hru, const Database<Crop>& crops) {
    file.skip_heading();
    hru.igro = file.integer("IGRO") == 1;
    hru.idplt = file.integer("IDPLT");
    Location cover_line = file.location();
    hru.laiday = file.real("LAIDAY", at_least(0));
    hru.bio_ms = file.real("BIO_MS", at_least(0));
    hru.phu_plt = file.integer("PHU_PLT");
    // A crop that is already growing enters the rotation here, ahead of those that read_schedule
    // plants.
    if (hru.igro) {
        hru.curyr_mat = require_crop(cover_line, hru.idplt, crops).mat_yrs;
        hru.phuacc = 0.1f;
        hru.icr = add_to_rotation(hru, hru.idplt);
    }
    return cover_line;
}

void rate_filter_strip(FilterStrip& strip) {
    strip.fsred = 1;
    if (strip.filterw <= 0) return;
    // A width of 10 gives fsred 1 - 57 / 100 = 0.43 and trapeff about 0.73. From a width of about
    // 19.6 on, the clamp holds fsred at 0.
    strip.fsred = std::clamp(1 - (12 + 4.5f * strip.filterw) / 100, 0.0f, 1.0f);
    strip.trapeff = std::min(0.367f * std::pow(strip.filterw, 0.2967f), 1.0f);
}

void read_general_management(InputFile& file, Hru& hru) {
    file.skip_heading();
    // A share of the topsoil: above 1 the animals would stir up more than there is, leaving layers less than nothing.
    hru.biomix = positive_or(file.real("BIOMIX", at_most(1)), 0.2f);
    hru.cn2 = std::clamp(file.real("CN2"), 35.0f, 98.0f);
    hru.usle_p = std::clamp(file.real("USLE_P"), 0.0f, 1.0f);
    hru.bio_min = file.real("BIO_MIN");
    hru.filterw = file.real("FILTERW");
    rate_filter_strip(hru);
}

/// The curve number of paved and unpaved land together. Where little is paved, the part that drains over the unpaved
/// land counts for less.
float composite_curve_number(float pervious, const UrbanLand& land) {
    const float rise = land.fimp * (land.urbcn2 - pervious);
    // With pervious 70, urbcn2 98, fimp 0.2 and fcimp 0.1 the rise is 5.6, of which 1 - 0.1 / 0.4
    // = 0.75 counts, giving 74.2. A fimp of 0 must leave here, as the next line divides by it.
    if (land.fimp >= 0.3f || land.fimp == 0) return pervious + rise;
    return pervious + rise * (1 - (land.fimp - land.fcimp) / (2 * land.fimp));
}

void read_urban_land(InputFile& file, Hru& hru, const Database<UrbanLand>& lands) {
    file.skip_heading();
    const int method = file.integer("IURBAN");
    hru.urblu = file.integer("URBLU");
    if (hru.urblu == 0) return;
    const UrbanLand& land = require_record(file.location(), hru.urblu, lands);
    // The land type is checked even when no method is chosen, but then the curve number stays as
    // the general section set it.
    if (method <= 0) return;
    hru.iurban = static_cast<UrbanMethod>(method);
    hru.cn2 = composite_curve_number(hru.cn2, land);
    // The limits of 35 and 98 were applied before the blend, so a low urbcn2 can still pull the
    // result under them.
    if (hru.cn2 <= negligible) {
        file.fail("expected a curve number above 0 from the land type URBLU, found " + to_text(hru.cn2));
    }
}

void read_irrigation(InputFile& file, Hru& hru) {
    file.skip_heading();
    const int source = file.integer("IRRSC");
    hru.irrsc = source > 0 ? static_cast<IrrigationSource>(source) : IrrigationSource::outside;
    // Needs hru_sub to be set already: without a number of its own the source is in the HRU's
    // subbasin.
    hru.irrno = positive_or(file.integer("IRRNO"), hru.hru_sub);
    hru.flowmin = file.real("FLOWMIN");
    hru.divmax = file.real("DIVMAX");
    hru.flowfr = positive_or(file.real("FLOWFR"), 1.0f);
}

void read_drains(InputFile& file, Drainage& drains, const Basin& basin) {
    constexpr float least = 0.001f;
    file.skip_heading();
    drains.ddrain = file.real("DDRAIN");
    drains.tdrain = file.real("TDRAIN");
    drains.gdrain = file.real("GDRAIN");
    // The basin's depth is filled in before the test, so an HRU can have drains by that default
    // alone. Without a depth the two times stay as read.
    drains.ddrain = at_least_negligible_or(drains.ddrain, basin.ddrain_bsn);
    if (drains.ddrain <= least) return;
    if (drains.tdrain <= least) drains.tdrain = 24;
    if (drains.gdrain <= least) drains.gdrain = 96;
}

}  // namespace

void readmgt(InputFile& file, Hru& hru, Parm& parm) {
    const Database<Crop>& crops = parm.databases.crops;
    file.skip_title();
    hru.nmgt = file.integer("NMGT");
    const Location cover_line = read_land_cover(file, hru, crops);
    read_general_management(file, hru);
    read_urban_land(file, hru, parm.databases.urban_lands);
    read_irrigation(file, hru);
    read_drains(file, hru, parm.basin);
    file.skip_heading();
    hru.nrot = file.integer("NROT");
    file.skip_heading();
    if (hru.nrot > 0) read_schedule(file, hru, parm);

    // Bare land starts as it will be left when the rotation has gone round: after its last crop.
    if (!hru.igro && hru.mcrhru > 0) hru.idplt = hru.rotation.last().idplrot;
    // Waits until the schedule is read, because the line above may replace idplt. A 0 left here
    // means bare land with no crop in the rotation, which needs no record.
    if (hru.idplt != 0) require_record(cover_line, hru.idplt, crops);
}

}  // namespace morvandel
