#pragma once

#include "store/basin.h"
#include "store/climate.h"
#include "store/routing/hydrograph.h"
#include "store/sums.h"
#include "store/types/numbered.h"
#include "store/types/sediment_classes.h"
#include "store/urban_structures.h"

namespace morvandel {

constexpr int band_count = 10;

struct ElevationBand : SnowParameters {
    float elevb = 0;     ///< elevation, m
    float elevb_fr = 0;  ///< share of the subbasin
};

/// The channels that bring the runoff of the HRUs to the reach.
struct Tributary {
    float ch_w = 0;  ///< width, m
    float ch_s = 0;  ///< slope, m/m
    float ch_n = 0;  ///< Manning's n
    float ch_k = 0;  ///< conductivity of the bed, mm/h
};

struct SubbasinGeography : DrainageArea {
    int subgis = 0;                      ///< GIS code
    int hru1 = 0;                        ///< its first HRU; the others follow
    int hrutot = 0;                      ///< number of its HRUs
    bool later_hrus_at_command = false;  ///< its HRUs after the first start the day at its command, not in the morning
    float sub_km = 0;                    ///< area, km2
    float sub_fr = 0;                    ///< share of the watershed
    float subfr_nowtr = 0;               ///< share of the watershed in its HRUs that are not open water
    float sub_lat = 0;                   ///< latitude, degrees
    float sub_elev = 0;                  ///< elevation, m
    Tributary tributary;
    float sub_tc = 0;      ///< time of concentration, h
    float dratio = 0;      ///< sediment delivery ratio
    float sub_cn2 = 0;     ///< mean curve number
    float cncoef_sub = 0;  ///< weight of plant ET in the retention index
};

/// A scenario's change to the weather of one month.
struct ClimateShift {
    float rfinc = 0;   ///< rain, per cent
    float tmpinc = 0;  ///< temperature, deg C
    float radinc = 0;  ///< radiation, MJ/m2
    float huminc = 0;  ///< relative humidity, fraction
};

struct SubbasinClimate {
    int irgage = 0;    ///< rain gauge
    int itgage = 0;    ///< temperature gauge
    int isgage = 0;    ///< radiation gauge
    int ihgage = 0;    ///< humidity gauge
    int iwgage = 0;    ///< wind gauge
    int fcst_reg = 0;  ///< forecast region

    Monthly<MonthlyClimate> statistics;  ///< of the weather generator
    Monthly<ClimateShift> shifts;
    bool irelh = true;     ///< `dewpt` holds relative humidities, not dew points
    float welev = 0;       ///< elevation of the station of the statistics, m
    float pcpdays = 0;     ///< wet days a year
    float phutot = 0;      ///< heat units above 0 deg C a year
    float tmp_an = 0;      ///< mean air temperature, deg C
    int ireg = 1;          ///< rainfall class of the urban load regressions, 1 to 3
    float latsin = 0;      ///< sine of the latitude
    float latcos = 0;      ///< its cosine
    float daylmn = 0;      ///< shortest day, h
    float co2 = 0;         ///< carbon dioxide in the air, ppmv
    float harg_petco = 0;  ///< coefficient of the Hargreaves equation

    NumberedArray<ElevationBand, band_count> bands;
    float plaps = 0;  ///< rise of precipitation, mm/km: a year as read, a wet day after start-up
    float tlaps = 0;  ///< rise of temperature, deg C/km

    float rammo_sub = 0;   ///< ammonium in rain, mg N/L
    float rcn_sub = 0;     ///< nitrate in rain, mg N/L
    float drydep_nh4 = 0;  ///< dry deposition of ammonium, kg N/ha a year
    float drydep_no3 = 0;  ///< dry deposition of nitrate, kg N/ha a year

    /// Replaces the rain and temperature of the statistics.
    void adopt(const Monthly<RainAndTemperature>& months) {
        for (int month = 1; month <= 12; ++month) static_cast<RainAndTemperature&>(statistics(month)) = months(month);
    }
};

/// The day's sums over the HRUs. Cleared each morning; complete once the subbasin's command has run.
struct SubbasinDay {
    float sub_subp = 0;                ///< precipitation, mm
    float sub_pet = 0;                 ///< potential evapotranspiration, mm
    float sub_etday = 0;               ///< evapotranspiration, mm
    float sub_snom = 0;                ///< snowmelt, mm
    float sub_sw = 0;                  ///< soil water, mm
    float sub_sumfc = 0;               ///< soil water at field capacity, mm
    float sub_sep = 0;                 ///< percolation, mm
    float sub_qd = 0;                  ///< surface runoff, mm
    float sub_latq = 0;                ///< lateral flow, mm
    float sub_gwq = 0;                 ///< groundwater flow, mm
    float sub_wyld = 0;                ///< water yield, mm
    float sub_wtmp = 0;                ///< its temperature, deg C
    float sub_sedy = 0;                ///< sediment yield, t
    SedimentClasses sub_sedy_classes;  ///< the same by size, t
    float sub_yorgn = 0;               ///< organic nitrogen, kg/ha
    float sub_yorgp = 0;               ///< organic phosphorus, kg/ha
    float sub_sedpa = 0;               ///< active mineral phosphorus on sediment, kg/ha
    float sub_sedps = 0;               ///< stable mineral phosphorus on sediment, kg/ha
    float sub_no3 = 0;                 ///< nitrate in surface runoff, kg N/ha
    float sub_latno3 = 0;              ///< nitrate in lateral flow, kg N/ha
    float sub_tileno3 = 0;             ///< nitrate in tile flow, kg N/ha
    float sub_gwno3 = 0;               ///< nitrate in groundwater flow, kg N/ha
    float sub_solp = 0;                ///< soluble phosphorus in surface runoff, kg/ha
    float sub_gwsolp = 0;              ///< soluble phosphorus in groundwater flow, kg/ha
    float sub_solpst = 0;              ///< routed pesticide in solution, mg
    float sub_sorpst = 0;              ///< routed pesticide on sediment, mg
    float sub_chl = 0;                 ///< chlorophyll-a, kg
    float sub_cbod = 0;                ///< carbonaceous oxygen demand, kg
    float sub_dox = 0;                 ///< dissolved oxygen, kg
    float sub_bactp = 0;               ///< persistent bacteria, count/ha
    float sub_bactlp = 0;              ///< less persistent bacteria, count/ha
};

/// The same for one time step.
struct SubbasinStep {
    float sub_subp_dt = 0;    ///< precipitation, mm
    float sub_hhwtmp = 0;     ///< temperature of the runoff, deg C
    float sub_hhqd = 0;       ///< surface runoff, mm
    float sub_hhsedy = 0;     ///< sediment, t
    float sub_ubnrunoff = 0;  ///< runoff that drains to the urban structures, mm
    float sub_ubntss = 0;     ///< the solids in it, t
    float hrnopcp = 0;        ///< hours without rain at its end
};

struct UnitHydrograph {
    Numbered<float> uh;       ///< share of a step's runoff that arrives in each step from then on; there are `itb`
    Numbered<float> hqdsave;  ///< runoff of earlier days still to arrive in each step, mm
    Numbered<float> hsdsave;  ///< likewise sediment, t
};

struct Subbasin : SubbasinGeography, SubbasinClimate, SubbasinDay, UnitHydrograph, UrbanStructures {
    Numbered<SubbasinStep> steps;                ///< empty unless the run routes steps
    Slots<SubbasinSum> submono, subyro, subaao;  ///< month, year, run
};

}  // namespace morvandel
