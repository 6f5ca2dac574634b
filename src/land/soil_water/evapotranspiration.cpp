#include "land/soil_water/evapotranspiration.h"

#include <algorithm>
#include <cmath>

#include "formulas/numbers.h"
#include "formulas/physics.h"
#include "formulas/units.h"
#include "land/surface/albedo.h"
#include "land/surface/snow.h"

namespace morvandel {

namespace {

/// MJ/kg
float latent_heat(float temperature) {
    return 2.501f - 0.002361f * temperature;
}

/// The terms of the energy balance that the combination methods share.
struct Air {
    float latent_heat = 0;    ///< MJ/kg
    float slope = 0;          ///< of the saturation vapour pressure, kPa per deg C
    float psychrometric = 0;  ///< kPa per deg C
    float vpd = 0;            ///< vapour pressure deficit, kPa
    float longwave = 0;       ///< net long-wave radiation, MJ/m2; negative when it is outgoing
    float net_radiation = 0;  ///< on the reference crop, MJ/m2
};

Air air_above(const Hru& hru, float elevation) {
    const float saturation = ee(hru.tmpav);
    const float vapour = saturation * hru.rhd;
    const float pressure = 101.3f - elevation * (0.01152f - 5.44e-7f * elevation);
    const float heat = latent_heat(hru.tmpav);

    const float clear_sky = hru.hru_rmx < 1e-4f ? 0 : 0.9f * hru.hru_ra / hru.hru_rmx + 0.1f;
    const float emissivity = 0.34f - 0.139f * std::sqrt(vapour);
    const float longwave = -emissivity * clear_sky * 4.9e-9f * square(square(hru.tmpav + zero_celsius));
    const float shortwave = hru.hru_ra * (hru.sno_hru <= snow_cover_depth ? 0.77f : 0.2f);
    return {.latent_heat = heat,
            .slope = 4098 * saturation / square(hru.tmpav + 237.3f),
            .psychrometric = 0.001013f * pressure / (0.622f * heat),
            .vpd = saturation - vapour,
            .longwave = longwave,
            .net_radiation = shortwave + longwave};
}

float priestley_taylor(const Air& air) {
    return 1.28f * air.slope / (air.slope + air.psychrometric) * air.net_radiation / air.latent_heat;
}

float hargreaves(const Hru& hru, float coefficient) {
    if (hru.tmx <= hru.tmn) return 0;
    const float extraterrestrial = hru.hru_rmx * 37.59f / 30;
    return coefficient * extraterrestrial / latent_heat(hru.tmpav) * (hru.tmpav + 17.8f) * std::sqrt(hru.tmx - hru.tmn);
}

/// Wind 1.7 m above the ground over wind at 10 m.
constexpr float low_wind_share = 0.7016003f;

/// Resistance, s/m, of the air above a canopy of `height` m.
float aerodynamic_resistance(float height, float u10) {
    constexpr float karman_squared = 0.1681f;
    const float canopy = std::max(1.0f, 100 * height);  // cm, like the lengths below
    const float wind_height = height <= 1 ? 170 : canopy + 100;
    const float wind = u10 * (height <= 1 ? low_wind_share : std::pow(wind_height / 1000, 0.2f));
    const float roughness = canopy <= 200 ? 0.123f * canopy : 0.058f * std::pow(canopy, 1.19f);
    const float above_displacement = wind_height - 0.667f * canopy;
    return std::log(above_displacement / roughness) * std::log(above_displacement / (0.1f * roughness)) /
           (karman_squared * wind);
}

/// Resistance, s/m, of a crop's stomata, which close in dry air.
float canopy_resistance(const Crop& crop, float leaf_area, float vpd, float co2_factor) {
    const float opening = vpd > 1 ? std::max(0.1f, 1 - crop.vpd2 * (vpd - 1)) : 1;
    return 1 / (opening * crop.gsi) / (co2_factor * 0.5f * (leaf_area + 0.01f));
}

/// The potential of the reference crop, and the transpiration that the HRU's own crop could reach.
void penman_monteith(Hru& hru, HruDay& day, const Surroundings& around) {
    const Air air = air_above(hru, around.subbasin.sub_elev);
    const float drying_power = air.psychrometric * (1710 - 6.85f * hru.tmpav) * air.vpd;
    const auto evaporation = [&](float radiation, float of_air, float of_canopy) {
        const float energy = air.slope * radiation + drying_power / of_air;
        return std::max(0.0f, energy / (air.latent_heat * (air.slope + air.psychrometric * (1 + of_canopy / of_air))));
    };
    const float co2_factor = std::max(0.01f, 1.4f - 0.4f * around.subbasin.co2 / 330);  // on the stomata's conductance
    hru.u10 = std::max(0.01f, hru.u10);
    day.pet_day = evaporation(air.net_radiation, 114 / (low_wind_share * hru.u10), 49 / co2_factor);

    const Crop& crop = around.databases.crops(hru.idplt);
    if (!hru.igro || crop.gsi <= 0) return;
    const float transpiration =
        evaporation(hru.hru_ra * (1 - day.albday) + air.longwave, aerodynamic_resistance(hru.cht, hru.u10),
                    canopy_resistance(crop, hru.laiday, air.vpd, co2_factor));
    day.ep_max = std::min(day.pet_day, transpiration);
}

/// Shares `energy` mm between the plants and the ground; may lower `ep_max`, and returns the ground's part.
float ground_demand(const Hru& hru, HruDay& day, float energy) {
    const float exposed = hru.sno_hru >= snow_cover_depth ? 0.5f : bare_share(hru);
    float demand = energy * exposed;
    demand = std::max(0.0f, std::min(demand, demand * energy / (demand + day.ep_max + 1e-10f)));
    if (demand + day.ep_max > day.pet_day) demand = day.pet_day - day.ep_max;

    const float total = demand + day.ep_max;
    if (total <= energy) return demand;
    day.ep_max *= energy / total;
    return demand * (energy / total);
}

/// Water that evaporates from the second layer carries some of its nitrate up into the top one.
void lift_nitrate(Hru& hru, float evaporated, const Surroundings& around) {
    SoilLayer& second = hru.layers(2);
    const float lifted = draw(second.sol_no3, 0.1f * evaporated * second.sol_no3 / (second.sol_st + negligible));
    hru.layers(1).sol_no3 += lifted;
    if (around.calendar.reporting) around.watershed.sno3up += lifted * hru.hru_dafr;
}

/// Meets `demand` mm from the upper layers, half of it from the top 10 mm; returns what they gave.
float evaporate_from_soil(Hru& hru, float demand, const Surroundings& around) {
    constexpr float deepest = 500;  // mm
    constexpr SCurve share_above_depth{2.374f, 0.00713f};
    float unmet = demand;
    float demand_above = 0;
    for (int j = 1; j <= hru.layers.size() && unmet > 0; ++j) {
        if (hru.layers(std::max(1, j - 1)).sol_z >= deepest) break;
        SoilLayer& layer = hru.layers(j);
        const float demand_to_bottom = demand * layer.evaporation.of(layer.sol_z, share_above_depth);
        float wanted = demand_to_bottom - hru.esco * demand_above;
        demand_above = demand_to_bottom;
        if (layer.sol_st < layer.sol_fc) wanted *= expo(2.5f * (layer.sol_st - layer.sol_fc) / layer.sol_fc);

        const float evaporated = draw(unmet, std::max(0.0f, std::min(wanted, 0.8f * layer.sol_st)));
        layer.sol_st = layer.sol_st > 0 ? std::max(negligible, layer.sol_st - evaporated) : 0;
        if (j == 2) lift_nitrate(hru, evaporated, around);
    }
    hru.sum_soil_water();
    return demand - unmet;
}

}  // namespace

void etpot(Hru& hru, HruDay& day, const Surroundings& around, float petmeas) {
    // A negative switch asks for the default method; an unknown positive one gives no potential at all.
    const PetMethod method = static_cast<int>(around.basin.ipet) < 0 ? PetMethod::priestley_taylor : around.basin.ipet;
    switch (method) {
        case PetMethod::priestley_taylor:
            day.pet_day = priestley_taylor(air_above(hru, around.subbasin.sub_elev));
            break;
        case PetMethod::penman_monteith: penman_monteith(hru, day, around); break;
        case PetMethod::hargreaves: day.pet_day = hargreaves(hru, around.subbasin.harg_petco); break;
        case PetMethod::measured: day.pet_day = petmeas; break;
    }
    day.pet_day = std::max(0.0f, day.pet_day);
}

void etact(Hru& hru, HruDay& day, const Surroundings& around) {
    if (hru.canstor > day.pet_day) day.ep_max = 0;
    day.canev = draw(hru.canstor, day.pet_day);
    const float energy = day.pet_day - day.canev;
    if (energy <= negligible) return;

    if (around.basin.ipet != PetMethod::penman_monteith) {
        day.ep_max = hru.laiday < 3 ? std::max(0.0f, energy * hru.laiday / 3) : energy;
    }
    const float demand = ground_demand(hru, day, energy);
    day.snoev = sublimate(hru, around.subbasin, demand);
    day.es_day = day.snoev + evaporate_from_soil(hru, demand - day.snoev, around);
}

}  // namespace morvandel
