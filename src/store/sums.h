#pragma once

#include "store/types/slots.h"

namespace morvandel {

// The slots of the accumulators. Processes add to those of the day or the month; the output rolls months into years
// and years into the average. Units are those of one day's value.

enum class HruSum {
    // water, mm
    precipitation,
    snowfall,
    snowmelt,
    surface_runoff,  ///< reaching the channel, plus the transmission loss
    generated_runoff,
    transmission_loss,
    lateral_flow,
    tile_flow,
    groundwater_flow,
    water_yield,
    percolation,
    recharge,
    revap,
    deep_seepage,
    potential_et,
    evapotranspiration,
    transpiration,
    soil_evaporation,
    irrigation,
    shallow_irrigation,
    deep_irrigation,
    curve_number_soil_water,
    curve_number,  ///< no unit
    // weather: deg C and MJ/m2
    max_temperature,
    min_temperature,
    mean_temperature,
    soil_temperature,
    solar_radiation,
    // erosion, t/ha
    sediment_yield,
    usle_soil_loss,
    // stress, days
    water_stress,
    temperature_stress,
    nitrogen_stress,
    phosphorus_stress,
    // nutrients that enter the soil, kg/ha
    fertilizer_n,
    fertilizer_p,
    auto_fertilizer_n,
    auto_fertilizer_p,
    continuous_fertilizer_n,
    continuous_fertilizer_p,
    grazing_n,
    grazing_p,
    rain_nitrate,
    fixed_n,
    // nutrients that move within it, kg/ha
    fresh_to_mineral_n,
    active_to_mineral_n,
    active_to_stable_n,
    fresh_to_mineral_p,
    humus_to_mineral_p,
    soluble_to_active_p,
    active_to_stable_p,
    // nutrients that leave it, kg/ha
    denitrification,
    n_uptake,
    p_uptake,
    organic_n,
    organic_p,
    sediment_p,
    runoff_nitrate,
    lateral_nitrate,
    tile_nitrate,
    leached_nitrate,
    groundwater_nitrate,
    runoff_soluble_p,
    groundwater_soluble_p,
    // bacteria, count/ha
    persistent_bacteria,
    less_persistent_bacteria,
    count
};

/// Water in mm and sediment in t/ha, both over the HRU.
enum class ImpoundmentSum {
    pond_rain,
    pond_inflow,
    pond_evaporation,
    pond_seepage,
    pond_outflow,
    pond_sediment_in,
    pond_sediment_out,
    wetland_rain,
    wetland_inflow,
    wetland_evaporation,
    wetland_seepage,
    wetland_outflow,
    wetland_sediment_in,
    wetland_sediment_out,
    pothole_rain,
    pothole_inflow,
    pothole_evaporation,
    pothole_seepage,
    pothole_outflow,
    pothole_sediment_in,
    pothole_sediment_out,
    count
};

enum class HruPesticideSum {
    dissolved,  ///< in surface runoff, mg
    sorbed,     ///< on sediment, mg
    lateral,    ///< in lateral flow, mg
    count
};

enum class WatershedPesticideSum {
    dissolved,  ///< in surface runoff, mg/ha
    sorbed,     ///< on sediment, mg/ha
    leached,    ///< out of the soil, kg/ha
    lateral,    ///< in lateral flow, kg/ha
    count
};

enum class SubbasinSum {
    // mm
    precipitation,
    snowmelt,
    potential_et,
    evapotranspiration,
    percolation,
    surface_runoff,
    lateral_flow,
    groundwater_flow,
    water_yield,
    // t/ha
    sediment_yield,
    // kg/ha
    organic_n,
    organic_p,
    sediment_p,
    soluble_p,
    runoff_nitrate,
    lateral_nitrate,
    groundwater_nitrate,
    tile_nitrate,
    count
};

enum class ReachSum {
    // m3/s
    flow_in,
    flow_out,
    evaporation,
    transmission_loss,
    // t
    sediment_in,
    sediment_out,
    sand_in,
    sand_out,
    silt_in,
    silt_out,
    clay_in,
    clay_out,
    small_aggregates_in,
    small_aggregates_out,
    large_aggregates_in,
    large_aggregates_out,
    gravel_in,
    gravel_out,
    bank_erosion,
    bed_erosion,
    channel_deposition,
    floodplain_deposition,
    // mg/L
    sediment_concentration,
    suspended_solids,
    // kg
    organic_n_in,
    organic_n_out,
    organic_p_in,
    organic_p_out,
    nitrate_in,
    nitrate_out,
    ammonium_in,
    ammonium_out,
    nitrite_in,
    nitrite_out,
    soluble_p_in,
    soluble_p_out,
    chlorophyll_in,
    chlorophyll_out,
    cbod_in,
    cbod_out,
    oxygen_in,
    oxygen_out,
    metal1_out,
    metal2_out,
    metal3_out,
    // mg
    soluble_pesticide_in,
    soluble_pesticide_out,
    sorbed_pesticide_in,
    sorbed_pesticide_out,
    pesticide_reacted,
    pesticide_volatilized,
    pesticide_settled,
    pesticide_resuspended,
    pesticide_diffused,  ///< from the water into the bed
    pesticide_reacted_in_bed,
    pesticide_buried,
    pesticide_in_bed,  ///< a store: only the day's value has a meaning
    // count per m3
    persistent_bacteria_out,
    less_persistent_bacteria_out,
    count
};

enum class ReservoirSum {
    // m3/s
    flow_in,
    flow_out,
    // m3
    volume_in,
    volume_out,
    precipitation,
    evaporation,
    seepage,
    // t
    sediment_in,
    sediment_out,
    // kg
    organic_n_in,
    organic_n_out,
    organic_p_in,
    organic_p_out,
    nitrate_in,
    nitrate_out,
    nitrite_in,
    nitrite_out,
    ammonium_in,
    ammonium_out,
    soluble_p_in,
    soluble_p_out,
    chlorophyll_in,
    chlorophyll_out,
    // mg/L
    sediment_concentration,
    organic_n_concentration,
    organic_p_concentration,
    nitrate_concentration,
    nitrite_concentration,
    ammonium_concentration,
    soluble_p_concentration,
    // mg
    pesticide_in,
    pesticide_out,
    pesticide_reacted,
    pesticide_volatilized,
    pesticide_settled,
    pesticide_resuspended,
    pesticide_diffused,  ///< from the water into the bed
    pesticide_reacted_in_bed,
    pesticide_buried,
    // mg/m3
    pesticide_water_concentration,
    pesticide_bed_concentration,
    count
};

enum class WatershedSum {
    // mm over the watershed
    precipitation,
    snowfall,
    snowmelt,
    sublimation,
    surface_runoff,  ///< reaching the channel, plus the transmission loss
    transmission_loss,
    lateral_flow,
    tile_flow,
    groundwater_flow,
    water_yield,
    percolation,
    recharge,
    revap,
    deep_seepage,
    potential_et,
    evapotranspiration,
    soil_water,
    // t on the day; t/ha once the day has been written
    sediment_yield,
    // kg/ha
    organic_n,
    organic_p,
    runoff_nitrate,
    runoff_soluble_p,
    lateral_nitrate,
    tile_nitrate,
    leached_nitrate,
    groundwater_nitrate,
    n_uptake,
    // m3
    pond_rain,
    pond_inflow,
    pond_evaporation,
    pond_seepage,
    pond_outflow,
    pond_water_kept,       ///< inflow less outflow
    reservoir_water_kept,  ///< inflow less outflow
    // t
    pond_sediment_in,
    pond_sediment_out,
    pond_sediment_settled,
    reservoir_sediment_settled,
    count
};

/// mm over the watershed, in the order in which they are printed.
enum class ForecastSum {
    precipitation,
    snowfall,
    snowmelt,
    sublimation,
    surface_runoff,
    lateral_flow,
    tile_flow,
    groundwater_flow,
    revap,
    deep_seepage,
    recharge,
    water_yield,
    percolation,
    evapotranspiration,
    potential_et,
    transmission_loss,
    count
};

}  // namespace morvandel
