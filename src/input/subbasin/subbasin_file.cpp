/*
 * Builds one subbasin from its file and the files named there. The head comes first, then the snow
 * bands and the defaults, then the HRUs one by one, and last the weather generator, pond and water
 * use files that the HRUs share. The order matters: the HRUs take their starting snow and channel
 * length from the head, and the land for irrigation is chosen by slopes and soils that must have
 * been read by then. Counting the HRUs goes through the same head reader, with a temporary
 * subbasin that is thrown away.
 */
#include "input/subbasin/subbasin_file.h"

#include <algorithm>
#include <cmath>

#include "climate/generated/forecast.h"
#include "climate/generated/statistics.h"
#include "formulas/numbers.h"
#include "input/hru/hru_files.h"
#include "input/subbasin/pond_file.h"
#include "input/subbasin/snow_band_file.h"
#include "input/subbasin/subbasin_head.h"
#include "input/subbasin/water_use_file.h"
#include "records/text.h"

namespace morvandel {

namespace {

const Format band_message(
    "('ERROR: Elevation Band Fractions in Subbasin ',i4,' do not add up to 100% of subbasin area!')");

/// The two snow temperatures have no such default: without values of their own the bands keep 0.
void take_basin_defaults(Subbasin& subbasin, const Basin& basin) {
    subbasin.harg_petco = at_least_negligible_or(subbasin.harg_petco, 0.0023f);
    // The subbasin's own coefficient comes first, then the basin's, and 1 stands in when neither
    // is given.
    subbasin.cncoef_sub = given_or(subbasin.cncoef_sub, given_or(basin.cncoef, 1));
    for (ElevationBand& band : subbasin.bands) {
        band.smfmx = at_least_negligible_or(band.smfmx, basin.smfmx);
        band.smfmn = at_least_negligible_or(band.smfmn, basin.smfmn);
        band.timp = at_least_negligible_or(band.timp, basin.timp);
    }
}

// A sum of almost nothing means that no bands are in use, and is not reported. A sum of 0.6 is
// reported, while 0.995 passes as rounding.
bool bands_fall_short(const Subbasin& subbasin) {
    const float covered = sum_of(subbasin.bands, &ElevationBand::elevb_fr);
    return covered > 0.00001f && covered < 0.99f;
}

/// The snow with which each HRU of the subbasin starts.
Snowpack initial_snow(const Subbasin& subbasin, const SubbasinHead& head) {
    Snowpack snow;
    snow.sno_hru = head.sno_hru;
    const auto described = [](const ElevationBand& band) { return band.elevb != 0 || band.elevb_fr != 0; };
    const auto snowy = [](float water) { return water != 0; };
    // The pack has either no bands or all of them. One band with an elevation, a fraction or snow
    // is enough to add an entry for each, which keeps the pack's band numbers equal to the
    // subbasin's.
    if (std::ranges::any_of(subbasin.bands, described) || std::ranges::any_of(head.snoeb, snowy)) {
        for (const float water : head.snoeb) snow.bands.add().snoeb = water;
    }
    return snow;
}

void place_in_subbasin(Hru& hru, const Subbasin& subbasin, int number) {
    hru.hru_sub = number;
    // Counts from 1 within the subbasin: with hru1 at 12, HRU 14 gets 14 - 12 + 1 = 3.
    hru.hru_seq = hru.number - subbasin.hru1 + 1;
    hru.hrugis = subbasin.subgis;
}

bool is_listed(const UrbanLand& land, const std::vector<std::string>& names) {
    return std::ranges::any_of(names, [&](const std::string& name) { return trimmed(name) == trimmed(land.urbname); });
}

// The two sums have separate conditions. Land named in lu_nodrain stays out of the drained area,
// yet its impervious part still counts: 2 km2 with a fimp of 0.4 add 0.8.
void add_urban_area(Subbasin& subbasin, Hru& hru, const UrbanLand& land, const Basin& basin) {
    hru.bmpdrain = !is_listed(land, basin.lu_nodrain);
    if (hru.bmpdrain) subbasin.sub_ha_urb += hru.hru_ha;
    if (hru.iurban != UrbanMethod::none) subbasin.subdr_ickm += hru.hru_km * land.fimp;
}

void read_hrus(Parm& parm, const InputFolder& folder, InputFile& file, int number, const SubbasinHead& head) {
    Subbasin& subbasin = parm.subbasins(number);
    const Snowpack snow = initial_snow(subbasin, head);
    for (Hru& hru : parm.hrus_of(subbasin)) {
        place_in_subbasin(hru, subbasin, number);
        // Assigning through the base type replaces the snow alone and leaves the rest of the HRU
        // as it is.
        static_cast<Snowpack&>(hru) = snow;
        hru.ch_l1 = head.ch_l1;
        // Must come before the sums below, which use the land use, curve number and groundwater
        // values of the HRU.
        read_hru_files(parm, folder, file, hru);

        if (hru.urblu > 0) add_urban_area(subbasin, hru, parm.databases.urban_lands(hru.urblu), parm.basin);
        // Weighted by area: fractions of 0.25 at 60 and 0.75 at 80 give 75.
        subbasin.sub_cn2 += hru.cn2 * hru.hru_fr;
        parm.reaches(number).ch_revap = hru.gw_revap;  // the banks keep that of the last HRU
    }
}

/// Retention basins pump onto urban land that is level and whose soil is deep and open enough to take the water.
void choose_irrigated_land(Subbasin& subbasin, std::span<Hru> hrus, const Database<UrbanLand>& lands) {
    for (Hru& hru : hrus) {
        const UrbanLand& land = lands(hru.urblu);
        const bool suited = hru.layers.last().sol_z > 300 && hru.layers(1).sol_k > 0.76f && hru.hru_slp < 0.1f;
        hru.ri_luflg = suited && hru.urblu > 0 && !is_listed(land, subbasin.ri_nirr);
        // Only the pervious part counts: 2 km2 with a fimp of 0.4 add 1.2.
        if (hru.ri_luflg) subbasin.ri_subkm += (1 - land.fimp) * hru.hru_km;
    }
}

/// The files that also give something to each HRU.
void read_shared_files(Parm& parm, const InputFolder& folder, int number, const SubbasinHead& head) {
    Subbasin& subbasin = parm.subbasins(number);
    const std::span<Hru> hrus = parm.hrus_of(subbasin);

    InputFile file = folder.open(head.weather_generator_file);
    readwgn(file, parm, number);
    // Spreads the rate over the days with rain, so 500 over 100 days becomes 5. It is done after
    // the generator file is read, and a climate without such days gets 0 instead of a division by
    // zero.
    subbasin.plaps = subbasin.pcpdays > 0 ? subbasin.plaps / subbasin.pcpdays : 0;

    file = folder.open_optional(head.pond_file);
    readpnd(parm, folder, file, number);
    // Has to follow readpnd, which also reads the structure files.
    if (!subbasin.retention_basins.empty()) choose_irrigated_land(subbasin, hrus, parm.databases.urban_lands);

    file = folder.open_optional(head.water_use_file);
    readwus(file, hrus, parm.reaches(number));
}

}  // namespace

int count_hrus(InputFile& file) {
    Subbasin subbasin;
    read_subbasin_head(file, subbasin, Project::ordinary);
    file.skip(subbasin.hrutot, "the files of an HRU");
    return subbasin.hrutot;
}

void readsub(Parm& parm, const InputFolder& folder, InputFile& file, int number, int first_hru, OutputFile& input_std) {
    Subbasin& subbasin = parm.subbasins(number);
    const SubbasinHead head = read_subbasin_head(file, subbasin, parm.options.isproj);
    for (const NamedGauge& gauge : head.gauges) require_gauge(parm, gauge.variable, gauge.number, gauge.named_at);
    require_forecast_region(parm, subbasin.fcst_reg, head.forecast_region_at);
    if (!head.snow_band_file.blank()) {
        InputFile snow_file = folder.open(head.snow_band_file);
        readsno(snow_file, subbasin, parm.basin);
    }
    // Follows the snow band file, so that the values given for a band are in place before gaps are
    // filled.
    take_basin_defaults(subbasin, parm.basin);
    if (bands_fall_short(subbasin)) input_std.write(band_message, number);

    // Needed before read_hrus, because the subbasin's HRUs are found by hru1 and hrutot.
    subbasin.hru1 = first_hru;
    subbasin.subdr_km = subbasin.sub_km;
    // Falls slowly as the area grows: 1 km2 gives 0.42 and 256 km2 give 0.21. The cap of 0.9 takes
    // hold only below about 0.0022 km2.
    subbasin.dratio = std::min(0.42f * std::pow(subbasin.sub_km, -0.125f), 0.9f);
    parm.watershed.da_km += subbasin.sub_km;

    read_hrus(parm, folder, file, number, head);
    read_shared_files(parm, folder, number, head);
}

}  // namespace morvandel
