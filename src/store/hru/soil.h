#pragma once

#include <algorithm>

#include "store/types/cached.h"
#include "store/types/numbered.h"

namespace morvandel {

/// What the soil file says of a layer, and what follows from it.
struct LayerProperties {
    float sol_z = 0;     ///< depth of its bottom, mm
    float sol_bd = 0;    ///< bulk density, Mg/m3
    float sol_awc = 0;   ///< available water capacity, mm/mm
    float sol_k = 0;     ///< saturated conductivity, mm/h
    float sol_clay = 0;  ///< per cent of the mass
    float sol_silt = 0;  ///< per cent of the mass
    float sol_sand = 0;  ///< per cent of the mass
    float sol_rock = 0;  ///< per cent of the mass
    float sol_cal = 0;   ///< calcium carbonate, per cent

    float conv_wt = 0;   ///< mass of the soil, kg/ha
    float sol_wp = 0;    ///< water at wilting point, mm/mm
    float sol_up = 0;    ///< water at field capacity, mm/mm
    float sol_por = 0;   ///< porosity
    float sol_wpmm = 0;  ///< water at wilting point, mm
    float sol_fc = 0;    ///< water above that at field capacity, mm
    float sol_ul = 0;    ///< water above that at saturation, mm
    float crdep = 0;     ///< largest volume of cracks, mm
    float vwt = 0;       ///< rise of the water table per mm of water
};

struct LayerWater {
    float sol_st = 0;   ///< water above wilting point, mm
    float volcr = 0;    ///< volume of cracks, mm
    float sol_tmp = 0;  ///< temperature, deg C
    float sol_prk = 0;  ///< the day's percolation out of it, mm
    float flat = 0;     ///< the day's lateral flow out of it, mm
};

/// The ratio that humus is taken to have where no nitrogen is given.
constexpr float humus_carbon_per_nitrogen = 11;

/// Pools are in kg/ha. Those that the chemical file gives are in mg/kg until `soil_chem` has run.
struct LayerNutrients {
    float sol_no3 = 0;     ///< nitrate
    float sol_nh3 = 0;     ///< ammonium
    float sol_orgn = 0;    ///< nitrogen in stable humus
    float sol_aorgn = 0;   ///< nitrogen in active humus
    float sol_fon = 0;     ///< nitrogen in residue
    float sol_solp = 0;    ///< soluble phosphorus
    float sol_actp = 0;    ///< active mineral phosphorus
    float sol_stap = 0;    ///< stable mineral phosphorus
    float sol_orgp = 0;    ///< phosphorus in humus
    float sol_fop = 0;     ///< phosphorus in residue
    float sol_rsd = 0;     ///< residue
    float sol_cbn = 0;     ///< organic carbon, per cent of the mass
    float pperco_sub = 0;  ///< phosphorus percolation coefficient, 10 m3/Mg

    // The carbon model
    float sol_n = 0;     ///< humus nitrogen, per cent of the mass
    float sol_mc = 0;    ///< carbon in manure
    float sol_mn = 0;    ///< nitrogen in manure
    float sol_mp = 0;    ///< phosphorus in manure
    float tillagef = 0;  ///< depth of soil still loosened by tillage, mm

    // Dynamic phosphorus sorption
    int a_days = 0;       ///< days for which phosphorus has been sorbed
    float psp_store = 0;  ///< yesterday's sorption coefficient
    float ssp_store = 0;  ///< yesterday's ratio of stable to active phosphorus
};

/// Terms of the daily processes that depend only on a layer's properties.
struct LayerTerms {
    Cached<> evaporation;   ///< share of the demand on the soil that is met above `sol_z`
    Cached<> exposure;      ///< how freely ammonia escapes, by the depth of its middle
    Cached<> log_clay;      ///< logarithm of `sol_clay`
    Cached<> humification;  ///< share of decayed carbon that could become humus, by `sol_clay`
};

struct SoilLayer : LayerProperties, LayerWater, LayerNutrients, LayerTerms {
    /// Takes out the water above saturation and returns it, mm.
    float spill() {
        const float surplus = std::max(0.0f, sol_st - sol_ul);
        sol_st = std::min(sol_st, sol_ul);
        return surplus;
    }
};

/// How deep the changes of the surface temperature can reach.
struct DampingLimit {
    float depth = 0;      ///< at the most favourable water content, mm
    float log_ratio = 0;  ///< logarithm of the depth in dry soil over that
};

struct SoilProfile {
    Numbered<SoilLayer> layers;  ///< from the top; there are `sol_nly`

    float sol_zmx = 0;     ///< deepest that roots can go, mm
    float sol_alb = 0;     ///< albedo when moist
    float sol_crk = 0;     ///< largest share of the volume in cracks
    float anion_excl = 0;  ///< share of the pores closed to nitrate
    float esco = 0;        ///< 1 keeps evaporation to the top layers; less lets it reach deeper
    float epco = 0;        ///< 1 lets roots make up for dry layers from deeper ones; 0 does not
    float ffc = 0;         ///< water at the start, share of field capacity
    float rsdin = 0;       ///< residue at the start, kg/ha
    float biomix = 0;      ///< share of the soil that its animals mix each year
    float cf = 0;          ///< carbon model: exponent of the temperature and water factor
    float cfh = 0;         ///< carbon model: factor on humification
    float cfdec = 0;       ///< carbon model: decay rate of humus, 1/year

    float sol_sumwp = 0;    ///< water at wilting point, mm
    float sol_sumfc = 0;    ///< water above that at field capacity, mm
    float sol_sumul = 0;    ///< water above that at saturation, mm
    float sol_avbd = 0;     ///< mean bulk density, Mg/m3
    float sol_sw = 0;       ///< water above wilting point, mm
    float sol_cov = 0;      ///< residue and plants that cover the ground, kg/ha
    float sol_sumno3 = 0;   ///< nitrate and ammonium in the morning, for output.mgt, kg/ha
    float sol_sumsolp = 0;  ///< soluble phosphorus in the morning, for output.mgt, kg/ha
    float cmup_kgh = 0;     ///< carbon in the top layer, kg/ha
    float cmtot_kgh = 0;    ///< carbon in all layers, kg/ha

    Cached<DampingLimit> damping_limit;  ///< by `sol_avbd`

    /// The layer below the thin top one; in a soil of one layer, that layer.
    SoilLayer& second_layer() { return layers(std::min(2, layers.size())); }
    const SoilLayer& second_layer() const { return layers(std::min(2, layers.size())); }

    /// Brings `sol_sw` up to date after the water of the layers has changed.
    void sum_soil_water() {
        sol_sw = 0;
        for (const SoilLayer& layer : layers) sol_sw += layer.sol_st;
    }

    /// Depth of the top of a layer, mm.
    float top_of(int layer) const { return layer == 1 ? 0.0f : layers(layer - 1).sol_z; }

    /// Depth of the middle of a layer, mm.
    float middle_of(int layer) const { return (top_of(layer) + layers(layer).sol_z) / 2; }

    /// mm
    float thickness(int layer) const { return layers(layer).sol_z - top_of(layer); }
};

}  // namespace morvandel
