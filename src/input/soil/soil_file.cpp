#include "input/soil/soil_file.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "formulas/hru_properties.h"
#include "formulas/numbers.h"
#include "formulas/units.h"
#include "records/text.h"

namespace morvandel {

namespace {

const Format name_format("(12x,a16)");
const Format group_format("(24x,a1)");
const Format root_depth_format("(28x,f12.2)");
const Format anion_format("(51x,f5.3)");
const Format crack_format("(33x,f5.3)");

constexpr float no_depth = 0.001f;  // mm
constexpr float most_depth = 1e6f;  // mm

void require_rising_depths(const Location& line, const SoilProfile& soil, const std::string& label) {
    for (int layer = 2; layer <= soil.layers.size(); ++layer) {
        if (soil.thickness(layer) > 0) continue;
        throw Error(line, "expected rising depths for " + label + ", found " + to_text(soil.layers(layer).sol_z) +
                              " after " + to_text(soil.top_of(layer)));
    }
}

/// Makes a layer for each depth up to the first blank one.
void read_depths(InputFile& file, SoilProfile& soil) {
    std::array<float, max_layers + 1> depths{};
    file.columns(layer_format, "SOL_Z", depths);
    const auto end = std::find_if(depths.begin(), depths.end(), [](float depth) { return depth <= no_depth; });
    const int count =
        require_range(file, "the number of layers in SOL_Z", static_cast<int>(end - depths.begin()), 1, max_layers);
    // A kilometre is deeper than any soil; far below it the water and the chemicals of a layer overflow.
    require_each(file, "SOL_Z", std::span(depths.begin(), end), at_most(most_depth), "layer");
    soil.layers.reserve(count + 1);  // with the thin one on top
    for (const float depth : std::span(depths.begin(), end)) soil.layers.add().sol_z = depth;
    require_rising_depths(file.location(), soil, "SOL_Z");
}

void assign(SoilProfile& soil, float SoilLayer::*property, const LayerValues& values) {
    for (int layer = 1; layer <= soil.layers.size(); ++layer) soil.layers(layer).*property = values(layer);
}

std::span<float> fields_for(const SoilProfile& soil, LayerValues& values) {
    return {values.begin(), static_cast<std::size_t>(soil.layers.size())};
}

void read_property(InputFile& file, std::string_view label, SoilProfile& soil, float SoilLayer::*property,
                   Range range = {}) {
    LayerValues values;
    file.columns(layer_format, label, fields_for(soil, values));
    require_each(file, label, fields_for(soil, values), range, "layer");
    assign(soil, property, values);
}

void read_properties(InputFile& file, Hru& hru) {
    read_property(file, "SOL_BD", hru, &SoilLayer::sol_bd);
    read_property(file, "SOL_AWC", hru, &SoilLayer::sol_awc);
    read_property(file, "SOL_K", hru, &SoilLayer::sol_k);
    read_property(file, "SOL_CBN", hru, &SoilLayer::sol_cbn, at_least(0));  // below 0 the carbon cycle gives no number
    read_property(file, "SOL_CLAY", hru, &SoilLayer::sol_clay);
    read_property(file, "SOL_SILT", hru, &SoilLayer::sol_silt);
    read_property(file, "SOL_SAND", hru, &SoilLayer::sol_sand);
    read_property(file, "SOL_ROCK", hru, &SoilLayer::sol_rock);
    file.columns(layer_format, "SOL_ALB", hru.sol_alb);
    file.columns(layer_format, "USLE_K", hru.usle_k);
    // Below 0 the soil loss is below none; the most erodible soils have about 0.7.
    require_range(file, "USLE_K", hru.usle_k, from_to(0, 1));

    // The file may end from here on. No process uses the salinity before the carbonate, nor the pH after it.
    LayerValues carbonate;
    file.optional_skip();
    file.optional_columns(layer_format, "SOL_CAL", fields_for(hru, carbonate));
    assign(hru, &SoilLayer::sol_cal, carbonate);
}

void add_chemistry(SoilProfile& soil, const SoilChemistry& chemistry) {
    assign(soil, &SoilLayer::sol_no3, chemistry.sol_no3);
    assign(soil, &SoilLayer::sol_orgn, chemistry.sol_orgn);
    assign(soil, &SoilLayer::sol_solp, chemistry.sol_solp);
    assign(soil, &SoilLayer::sol_orgp, chemistry.sol_orgp);
    assign(soil, &SoilLayer::pperco_sub, chemistry.pperco_sub);
}

/// Saturated conductivity, mm/h, from the per cent of clay.
float estimate_ksat(float clay) {
    const float coarse = 100 - clay;
    return 12.7f * coarse / (coarse + std::exp(11.45f - 0.097f * coarse)) + 1;
}

/// Saturated conductivity, mm/h, that is typical of a hydrologic soil group.
float typical_ksat(std::string_view group) {
    if (group == "A") return 50;
    if (group == "B") return 20;
    if (group == "C") return 5;
    if (group == "D") return 2;
    return 10;
}

void complete_layers(SoilProfile& soil, const std::string& hydgrp, Project project) {
    for (SoilLayer& layer : soil.layers) {
        layer.sol_rock = std::min(layer.sol_rock, 98.0f);
        layer.sol_awc = std::clamp(layer.sol_awc, 0.01f, 0.8f);
        layer.sol_n = layer.sol_cbn / humus_carbon_per_nitrogen;
        if (project == Project::adjusted_input) layer.sol_k = estimate_ksat(layer.sol_clay);
        if (layer.sol_k <= 0) layer.sol_k = typical_ksat(hydgrp);
        layer.sol_bd = std::min(given_or(layer.sol_bd, 1.3f), 2.0f);
        layer.sol_cal = given_or(layer.sol_cal, 2.8f);
    }
}

/// Cuts a layer in two of the same soil; the upper one ends at `depth`.
void cut_layer(SoilProfile& soil, int layer, float depth) {
    soil.layers.insert(layer, soil.layers(layer));
    soil.layers(layer).sol_z = depth;
}

/// Roots stop at the soil's limit or at the crop's, whichever comes first.
void limit_root_depth(SoilProfile& soil, const Crop& crop) {
    if (soil.sol_zmx <= no_depth) soil.sol_zmx = soil.layers.last().sol_z;
    const float crop_limit = crop.idc > PlantClass{} ? mm_per_m * crop.rdmx : 0;
    const bool both_given = soil.sol_zmx > 1 && crop_limit > 1;
    soil.sol_zmx = both_given ? std::min(soil.sol_zmx, crop_limit) : std::max(soil.sol_zmx, crop_limit);
}

/// Puts a boundary at `depth`, below the top layer: by moving one that is near, or else by cutting a layer.
/// Returns the layer that ends there, or the number after the last if the soil does not reach so deep.
int layersplit(SoilProfile& soil, float depth) {
    int layer = 2;
    for (; layer <= soil.layers.size(); ++layer) {
        float& bottom = soil.layers(layer).sol_z;
        if (std::abs(depth - bottom) < thin_layer) {
            bottom = depth;
            break;
        }
        if (depth < bottom) {
            cut_layer(soil, layer, depth);
            break;
        }
    }
    return layer;
}

/// Makes the biozone a layer. One that lies too deep is moved up into the soil, or added below a very shallow soil.
void make_biozone(const Location& depths_line, Hru& hru) {
    float& bottom = hru.layers.last().sol_z;
    if (hru.bz_z + hru.bz_thk > bottom) {
        const bool fits = bottom > hru.bz_thk + thin_layer;
        hru.bz_z = fits ? bottom - hru.bz_thk : bottom;
        if (!fits) bottom += hru.bz_thk;
    }
    layersplit(hru, hru.bz_z);
    hru.i_sep = layersplit(hru, hru.bz_z + hru.bz_thk);

    const std::string soil = "SOL_Z with the septic biozone of HRU " + std::to_string(hru.number);
    require_rising_depths(depths_line, hru, soil);
    if (!hru.layers.has(hru.i_sep)) {
        throw Error(depths_line, "expected a layer below the top one for " + soil + ", found none");
    }
}

}  // namespace

void readsol(InputFile& file, Hru& hru, const SoilChemistry& chemistry, const Parm& parm) {
    file.skip_title();
    file.columns(name_format, "SNAM", hru.snam);
    file.columns(group_format, "HYDGRP", hru.hydgrp);
    file.columns(root_depth_format, "SOL_ZMX", hru.sol_zmx);
    file.columns(anion_format, "ANION_EXCL", hru.anion_excl);
    file.columns(crack_format, "SOL_CRK", hru.sol_crk);
    file.skip_heading();
    read_depths(file, hru);
    const Location depths_line = file.location();
    read_properties(file, hru);

    add_chemistry(hru, chemistry);
    complete_layers(hru, hru.hydgrp, parm.options.isproj);
    if (hru.layers(1).sol_z > 10.1f) cut_layer(hru, 1, thin_layer);
    limit_root_depth(hru, parm.databases.crops(hru.idplt));
    if (hru.isep_opt != SepticStatus::none) make_biozone(depths_line, hru);

    hru.sol_alb = std::max(hru.sol_alb, 0.1f);
    hru.anion_excl = given_or(hru.anion_excl, parm.basin.anion_excl_bsn);
    if (hru.anion_excl >= 1) hru.anion_excl = 0.99f;
    if (hru.rsdin > 0) hru.layers(1).sol_rsd = hru.rsdin;
}

}  // namespace morvandel
