/*
 * Expresses the areas of subbasins and HRUs as shares of the watershed, then follows the routing
 * commands to find the area that drains to each location. The shares come first, because the area
 * at a subbasin's outlet is computed from its share. The areas of point sources are set before the
 * pass downstream, which adds them in where flows join.
 */
#include "input/watershed/areas.h"

#include "formulas/numbers.h"
#include "formulas/units.h"

namespace morvandel {
namespace {

// Both conditions have to hold: a cover marked as open water that still grows biomass counts as
// land.
bool is_open_water(const Crop& cover) {
    return cover.open_water && cover.bio_e <= negligible;
}

/// A point source or inflow states the area that it drains.
void assign_inflow_areas(Parm& parm) {
    for (const Command& command : parm.commands) {
        switch (command.icode) {
            case Command::step_records:
            case Command::daily_records:
            case Command::monthly_records:
            case Command::annual_records:
            case Command::constant_loads: parm.hydrographs(command.ihout).hyd_dakm = command.rnum1; break;
            default: break;
        }
    }
}

// One pass is enough only if each command comes after those that fill the locations it reads.
// Joining 12 and 8 km2 gives 20.
void pass_areas_downstream(Parm& parm) {
    const auto area = [&](int location) -> float& { return parm.hydrographs(location).hyd_dakm; };
    for (const Command& command : parm.commands) {
        switch (command.icode) {
            case Command::subbasin:
                area(command.ihout) = parm.watershed.da_km * parm.subbasins(command.inum1).sub_fr;
                parm.reaches(command.inum1).rch_dakm = area(command.ihout);
                break;
            // Here inum1 is the reach and inum2 the location that flows into it. The reach's area,
            // first set by its own subbasin, is replaced by all that arrives.
            case Command::route:
                area(command.ihout) = area(command.inum2);
                parm.reaches(command.inum1).rch_dakm = area(command.ihout);
                break;
            case Command::reservoir: area(command.ihout) = area(command.inum2); break;
            case Command::structure: area(command.ihout) = area(command.inum1); break;
            case Command::add: area(command.ihout) = area(command.inum1) + area(command.inum2); break;
            default: break;
        }
    }
}

}  // namespace

void rteinit(Parm& parm) {
    Watershed& watershed = parm.watershed;
    watershed.da_ha = ha_per_km2 * watershed.da_km;
    for (Subbasin& subbasin : parm.subbasins) subbasin.sub_fr = subbasin.sub_km / watershed.da_km;
    for (Hru& hru : parm.hrus) hru.counts_as_land = !is_open_water(parm.databases.crops(hru.idplt));
    share_watershed_among_hrus(parm);
    assign_inflow_areas(parm);
    pass_areas_downstream(parm);
}

void share_watershed_among_hrus(Parm& parm) {
    // The sums are rebuilt from zero, because this runs again after each land use update.
    for (Subbasin& subbasin : parm.subbasins) subbasin.subfr_nowtr = 0;
    for (Hru& hru : parm.hrus) {
        hru.hru_dafr = hru.hru_km / parm.watershed.da_km;
        if (hru.counts_as_land) parm.subbasins(hru.hru_sub).subfr_nowtr += hru.hru_dafr;
    }
}

}  // namespace morvandel
