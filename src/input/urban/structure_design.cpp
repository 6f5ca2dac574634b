#include "input/urban/structure_design.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "formulas/numbers.h"
#include "formulas/precision.h"
#include "formulas/units.h"
#include "input/urban/pond_design.h"
#include "land/structures/outlets.h"
#include "land/structures/parcel.h"

// The design rules work in feet and inches.

namespace morvandel {

namespace {

constexpr float m3_per_cubic_foot = 0.028317f;
constexpr float m2_per_square_foot = 0.093f;
constexpr float mm_per_foot = 304.8f;
constexpr float basin_depth = 1.5f;  // m

/// The water-quality volume, ft3, for `share` of the urban runoff: half an inch, and a tenth more for every tenth of
/// the subbasin beyond two that is urban.
float quality_volume(const Subbasin& subbasin, float share) {
    constexpr float square_feet_per_ha = 107639.1f;
    const float inches = subbasin.sub_ha_urb / (ha_per_km2 * subbasin.sub_km) + 0.5f - 0.2f;
    return inches / 12 * subbasin.sub_ha_urb * share * square_feet_per_ha;
}

/// The diameter, mm, of the pipe that empties a basin of `area` m2 in two days.
float pipe_diameter(float area) {
    return std::sqrt(8 * std::max(0.0f, area) * 1.2247449f / 459010.97f / narrow(rounded_pi)) * mm_per_m;
}

/// A month outside 1 to 12 means January, and a year from 0 to 999 the first year of the run.
void complete_start(StartOfService& start, const RunOptions& options) {
    if (start.month <= 0 || start.month > 12) start.month = 1;
    if (start.year >= 0 && start.year < 1000) start.year = real(options.first_year);
}

void complete_retention_basin(RetentionBasin& basin, float volume, const RunOptions& options) {
    const bool designed = basin.ri_dim == 0;
    if (designed || basin.ri_sa < 1 || basin.ri_vol < 1) {
        basin.ri_vol = m3_per_cubic_foot * volume;
        basin.ri_sa = basin.ri_vol / basin_depth;
    }
    basin.ri_dd = designed ? 60 : positive_or(basin.ri_dd, 72.0f);
    basin.ri_k = designed ? 2.5f : positive_or(basin.ri_k, 2.5f);
    basin.ri_evrsv = designed ? 0.6f : positive_or(basin.ri_evrsv, 0.1f);

    const float pumping_minutes = (basin.ri_dd - 12) * 60;  // the pump waits for 12 hours after the rain
    basin.ri_pumpv = basin.ri_vol / std::max(1.0f, pumping_minutes / real(options.idt));
    basin.ri_pmpvol.resize(options.nstep);
    complete_start(basin.ri_start, options);
}

void size_basin(SedimentationBasin& basin, float volume) {
    basin.sp_pvol = m3_per_cubic_foot * volume;
    basin.sp_sa = basin.sp_pvol / basin_depth;
}

/// The share of a filter's surface that is sand. Without a basin ahead of it, most of it serves as one.
float media_share(const FilterSystem& system) {
    return system.sf_typ == FilterSystem::basin_and_filter ? 1 : 1 / (system.ft_h * 1.33f / mm_per_foot + 4);
}

void design_system(FilterSystem& system, float volume) {
    if (system.sf_typ == FilterSystem::basin_and_filter) {
        size_basin(system, volume);
        system.sp_pd = pipe_diameter(system.sp_sa);
        system.ft_sa = volume / 16.32f * m2_per_square_foot;
        system.ft_fsa = 1;
    } else {
        if (system.has_basin() && system.sp_sa < 1) size_basin(system, volume);
        system.ft_sa = m3_per_cubic_foot * volume;
    }
    system.ft_pd = 1524;
    system.ft_dep = 420;
    system.ft_h = 1200;
}

void fill_gaps_of_system(FilterSystem& system, float volume) {
    if (system.sf_typ > FilterSystem::basin_only) system.sf_typ = FilterSystem::basin_and_filter;
    if (system.sp_sa < 1) size_basin(system, volume);
    if (system.sp_pd < 0.1f) system.sp_pd = 152.4f;
    if (system.ft_h < 5) system.ft_h = 1200;
    if (system.ft_sa < 1) {
        system.ft_sa = system.sf_typ == FilterSystem::basin_and_filter
                           ? volume / (system.ft_h * 2.33f / mm_per_foot + 7) * m2_per_square_foot
                           : m3_per_cubic_foot * volume;
        system.ft_fsa = media_share(system);
    }
    system.ft_dep = std::max(system.ft_dep, 100.0f);
}

void size_pipes(FilterSystem& system) {
    constexpr float widest = 254;  // mm
    if (system.sp_qfg == 0) system.sp_pd = pipe_diameter(system.sp_sa);
    if (system.ft_qfg == 0) system.ft_pd = pipe_diameter(system.ft_sa);
    system.sp_pd = std::clamp(system.sp_pd, 10.0f, widest);
    system.ft_pd = std::min(system.ft_pd, widest);
    if (system.sf_typ == FilterSystem::basin_and_filter) system.sf_ptp = false;
}

void complete_media(SandFilter& filter) {
    filter.ft_k = std::max(filter.ft_k, 1.0f);
    if (filter.ft_dp < 0.0001f) filter.ft_dp = 0.02f;
    if (filter.ft_dc < 0.01f) filter.ft_dc = 0.762f;
    if (filter.ft_por < 0.1f) filter.ft_por = 0.45f;
    filter.tss_den = std::max(filter.tss_den, 0.5f);
    filter.ft_alp = std::max(filter.ft_alp, 0.1f);
}

void complete_system(FilterSystem& system, float volume, const RunOptions& options) {
    if (system.sf_dim == 0) {
        design_system(system, volume);
    } else {
        fill_gaps_of_system(system, volume);
    }
    system.ft_fsa = positive_or(system.ft_fsa, media_share(system));
    size_pipes(system);
    complete_media(system);
    complete_start(system.sf_start, options);
}

/// What the basins and systems of a subbasin take of its runoff and its land.
class Claims {
public:
    explicit Claims(const Subbasin& subbasin) : subbasin_(subbasin) {}

    /// Returns the water-quality volume of `share`.
    float runoff(float share, const StructureFile& file, const char* label, const std::string& name) {
        if (share < 0) file.refuse(label, "0 or more", share, name);
        taken_ += share;
        if (taken_ > 1.001f) file.refuse(label, "a sum of at most 1, with the other basins and systems,", taken_, name);
        return quality_volume(subbasin_, share);
    }

    void land(float area, const StructureFile& file, const char* label, const std::string& name) const {
        // In single precision, so that the subbasin's own area counts as too much however it was rounded.
        if (area >= narrow(area_in_m2(subbasin_))) file.refuse(label, "less than the subbasin's area", area, name);
    }

private:
    const Subbasin& subbasin_;
    float taken_ = 0;
};

}  // namespace

void bmpinit(Subbasin& subbasin, int number, const RunOptions& options, const StructureFiles& files) {
    if (subbasin.dtp_onoff) complete_detention_pond(subbasin, number, options, files.dpd);
    if (subbasin.wtp_onoff) complete_wet_pond(subbasin, options, files.wpd);

    Claims claims(subbasin);
    for (int k = 1; k <= subbasin.retention_basins.size(); ++k) {
        RetentionBasin& basin = subbasin.retention_basins(k);
        if (basin.ri_fr == 0) continue;
        const std::string name = "basin " + std::to_string(k);
        complete_retention_basin(basin, claims.runoff(basin.ri_fr, files.rib, "RI_FR", name), options);
        claims.land(basin.ri_sa, files.rib, "RI_SA", name);
    }
    for (int k = 1; k <= subbasin.filter_systems.size(); ++k) {
        FilterSystem& system = subbasin.filter_systems(k);
        const std::string name = "system " + std::to_string(k);
        complete_system(system, claims.runoff(system.sf_fr, files.sfb, "SF_FR", name), options);
        if (system.has_basin()) {
            claims.land(system.sp_sa, files.sfb, "SP_SA", name);
            // Below 0 the basin's bottom would give water.
            if (system.sp_k < 0) files.sfb.refuse("SP_K", "0 or more", system.sp_k, name);
        }
        if (!system.has_filter()) continue;
        claims.land(system.ft_sa, files.sfb, "FT_SA", name);
        if (system.ft_por > 1) files.sfb.refuse("FT_POR", "at most 1", system.ft_por, name);
    }
}

}  // namespace morvandel
