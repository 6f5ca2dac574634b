#pragma once

#include <string>
#include <vector>

#include "records/errors.h"
#include "store/types/curves.h"

namespace morvandel {

/// `ievent`
enum class TimeStep : int {
    daily = 0,         ///< daily rain, curve-number runoff
    green_ampt = 1,    ///< daily rain spread over the steps, Green & Ampt infiltration
    step_rain = 2,     ///< rain by steps, Green & Ampt infiltration, daily routing
    step_routing = 3,  ///< rain, runoff and routing by steps
};

enum class PetMethod : int { priestley_taylor = 0, penman_monteith = 1, hargreaves = 2, measured = 3 };
enum class RetentionMethod : int { soil_water = 0, plant_et = 1, shallow_soil = 2 };
enum class FlowRouting : int { variable_storage = 0, muskingum = 1 };
enum class StreamQuality : int { mixing_only = 0, kinetics = 1, daily_kinetics = 2 };
enum class StepSedimentMethod : int { bagnold = 0, brownlie = 1, yang = 2 };
enum class UnitHydrographShape : int { triangular = 1, gamma = 2 };
enum class AlgalGrowthLimit : int { product = 1, scarcer_nutrient = 2, harmonic_mean = 3 };

/// How snow falls and melts: in the basin, or in one elevation band.
struct SnowParameters {
    float sftmp = 0;  ///< air temperature below which it snows, deg C
    float smtmp = 0;  ///< temperature above which snow melts, deg C
    float smfmx = 0;  ///< melt factor at midsummer, mm per deg C and day
    float smfmn = 0;  ///< melt factor at midwinter, mm per deg C and day
    float timp = 0;   ///< weight of the day's air temperature in that of the pack
};

struct WaterParameters : SnowParameters {
    float snocovmx = 0;  ///< snow water at which the ground is fully covered, mm
    SCurve snocov;       ///< share covered, by snow water / `snocovmx`

    PetMethod ipet = PetMethod::priestley_taylor;  ///< method of potential evapotranspiration
    float evlai = 0;                               ///< leaf area index at which a pothole stops evaporating
    float ffcb = 0;      ///< soil water at the start, share of field capacity; from the climate if not above 0
    float dorm_hr = -1;  ///< hours above the shortest day at which plants go dormant; from the latitude if negative

    TimeStep ievent = TimeStep::daily;                  ///< what is simulated by time steps
    bool icrk = false;                                  ///< soils crack
    RetentionMethod icn = RetentionMethod::soil_water;  ///< what the daily curve number follows
    float cncoef = 0;                                   ///< weight of plant ET in the retention index
    float cn_froz = 0;                                  ///< frozen-soil coefficient of the retention, 1/mm
    float smxco = 0;                                    ///< cap of the retention index, as a multiple of `smx`
    float surlag = 0;                                   ///< surface runoff lag coefficient
    float adj_pkr = 0;                                  ///< factor on the half-hour share of rain
    bool ised_det = false;                              ///< that share is the month's mean, not a random draw

    UnitHydrographShape iuh = UnitHydrographShape::triangular;  ///< shape of the unit hydrograph
    float uhalpha = 1;                                          ///< shape of the gamma unit hydrograph
    float tb_adj = 0;                                           ///< added to its time base, h
    float bf_flg = 0;  ///< share of the base flow that follows the rain through the day
    float iabstr = 0;  ///< initial abstraction of impervious surfaces, mm

    bool needs_wind() const { return ipet == PetMethod::penman_monteith; }
    bool green_ampt() const { return ievent >= TimeStep::green_ampt; }
    bool rain_by_steps() const { return ievent >= TimeStep::step_rain; }
    bool routes_steps() const { return ievent == TimeStep::step_routing; }
};

/// Methods of tile drainage, and the values for HRUs that give none of their own.
struct DrainageParameters {
    bool itdrn = false;                   ///< tile flow follows the drain equations, not the drain time
    bool iwtdn = false;                   ///< the water table is tracked layer by layer
    float depimp_bsn = 0;                 ///< depth to the impervious layer, mm
    float ddrain_bsn = 0;                 ///< depth of the drains, mm
    float re_bsn = 0;                     ///< their effective radius, mm
    float sdrain_bsn = 0;                 ///< their spacing, mm
    float drain_co_bsn = 0;               ///< largest tile flow, mm/day
    float latksatf_bsn = 0;               ///< lateral over vertical conductivity
    std::vector<std::string> lu_nodrain;  ///< urban land types that do not drain to the urban structures
};

struct ErosionParameters {
    bool icfac = false;     ///< the cover factor comes from residue and canopy, not from the crop's minimum
    float rsd_covco = 0;    ///< residue coefficient of that method
    float eros_spl = 0;     ///< splash erosion coefficient
    float rill_mult = 0;    ///< multiplier of rill erosion
    float eros_expo = 0;    ///< exponent of the shear stress in rill erosion
    float c_factor = 0;     ///< scales the cover factor of erosion by steps
    float res_stlr_co = 0;  ///< settling coefficient of ponds and wetlands
};

struct NutrientParameters {
    int cmorv = 0;             ///< 0 static humus, else the carbon model; 1 also lets tillage speed up decay
    int sol_p_model = 0;       ///< 1 fixed phosphorus sorption, else dynamic
    float rcn_sub_bsn = 0;     ///< nitrate in rain, mg N/L
    float cmn = 0;             ///< rate of humus mineralisation, 1/day
    float n_updis = 0;         ///< how strongly nitrogen uptake favours the top of the soil
    float p_updis = 0;         ///< likewise for phosphorus
    float uobn = 0;            ///< 1 - exp(-`n_updis`)
    float uobp = 0;            ///< 1 - exp(-`p_updis`)
    float nperco = 0;          ///< nitrate concentration of runoff over that of the mobile soil water
    float pperco = 0;          ///< phosphorus percolation coefficient, 10 m3/Mg
    float phoskd = 0;          ///< phosphorus partition coefficient, m3/Mg
    float psp = 0;             ///< share of added phosphorus that stays soluble
    float rsdco = 0;           ///< residue decay rate, 1/day
    float decr_min = 0;        ///< least residue decay rate, 1/day
    float percop = 0;          ///< pesticide concentration of runoff over that of the mobile soil water
    float cdn = 0;             ///< rate coefficient of denitrification
    float sdnco = 0;           ///< wetness from which nitrate is denitrified
    float fixco = 0;           ///< weight of the growth factors in nitrogen fixation
    float nfixmx = 0;          ///< largest fixation, kg N/ha a day
    float anion_excl_bsn = 0;  ///< share of the pores closed to nitrate
    int isubwq = 0;            ///< 1: runoff carries algae, oxygen demand and oxygen

    bool runoff_quality() const { return isubwq == 1; }
    bool carbon_model() const { return cmorv != 0; }
    bool tillage_speeds_decay() const { return cmorv == 1; }
    bool fixed_p_sorption() const { return sol_p_model == 1; }
};

/// Share of the humus nitrogen that is active.
constexpr float nactfr = 0.02f;

/// How one kind of bacteria dies off. Rates are net of growth, per day at 20 deg C.
struct BacteriaRates {
    float in_solution = 0;  ///< `wpq20`, `wlpq20`
    float sorbed = 0;       ///< `wps20`, `wlps20`
    float on_foliage = 0;   ///< `wp20p_plt`, `wp20lp_plt`
    float in_streams = 0;   ///< `wdprch`, `wdlprch`
    float bactmin = 0;      ///< further daily loss of every pool, count/m2
    float wof = 0;          ///< share that a rain washes off the foliage
};

struct BacteriaParameters {
    BacteriaRates persistent;
    BacteriaRates less_persistent;
    float thbact = 0;    ///< temperature factor of the rates
    float bactkdq = 0;   ///< partition between soil and runoff, m3/Mg
    float bactmx = 0;    ///< percolation coefficient
    float bact_swf = 0;  ///< share of the bacteria in manure that are active
};

struct ChannelParameters {
    FlowRouting irte = FlowRouting::variable_storage;  ///< method of routing water
    float msk_co1 = 0;                                 ///< Muskingum weight of the storage time at bankfull
    float msk_co2 = 0;                                 ///< and of that at a tenth of the depth
    float msk_x = 0;                                   ///< Muskingum weight of the inflow
    float trnsrch = 0;                                 ///< share of the transmission loss that reaches the deep aquifer
    float evrch = 0;                                   ///< evaporation from a reach over potential ET

    int ideg = 0;     ///< 1: channels cut down
    float prf = 0;    ///< peak over mean flow rate
    float spcon = 0;  ///< coefficient of the transport capacity
    float spexp = 0;  ///< its exponent
    float vcrit = 0;  ///< velocity below which the bed neither gains nor loses, m/s
    StepSedimentMethod sed_ch = StepSedimentMethod::bagnold;  ///< transport capacity when steps are routed
    float ch_d50 = 0;                                         ///< median size of the bed material, mm
    float sig_g = 0;                                          ///< geometric standard deviation of its sizes
    float ch_onco_bsn = 0;                                    ///< organic nitrogen in channel material, mg/kg
    float ch_opco_bsn = 0;                                    ///< organic phosphorus in channel material, mg/kg

    StreamQuality iwq = StreamQuality::mixing_only;  ///< method of in-stream quality
    int irtpest = 0;        ///< the pesticide that is routed: its database number as read, then its number in the run
    Location irtpest_line;  ///< where the basin file names it
    float pest_sol = 0;     ///< its solubility, mg/m3

    bool channels_cut_down() const { return ideg == 1; }
};

/// Algae and light in streams, from the watershed water-quality file.
struct AlgaeParameters {
    AlgalGrowthLimit igropt =
        AlgalGrowthLimit::scarcer_nutrient;  ///< how nitrogen and phosphorus together limit growth
    float ai0 = 0;                           ///< chlorophyll-a in algae, ug/mg
    float ai1 = 0;                           ///< nitrogen in algae, mg/mg
    float ai2 = 0;                           ///< phosphorus in algae, mg/mg
    float ai3 = 0;                           ///< oxygen made by growth, mg/mg
    float ai4 = 0;                           ///< oxygen used by respiration, mg/mg
    float ai5 = 0;                           ///< oxygen used to oxidise ammonium, mg/mg N
    float ai6 = 0;                           ///< oxygen used to oxidise nitrite, mg/mg N
    float mumax = 0;                         ///< largest growth rate, 1/day; 1/h when steps are routed
    float rhoq = 0;                          ///< respiration rate, likewise
    float tfact = 0;                         ///< share of the radiation that algae can use
    float k_l = 0;                           ///< light at half the largest growth, MJ/(m2 h)
    float k_n = 0;                           ///< nitrogen at half the largest growth, mg/L
    float k_p = 0;                           ///< phosphorus at half the largest growth, mg/L
    float lambda0 = 0;                       ///< light extinction without algae, 1/m
    float lambda1 = 0;                       ///< linear self-shading, 1/m per ug/L
    float lambda2 = 0;                       ///< non-linear self-shading
    float p_n = 0;                           ///< preference for ammonium over nitrate
};

/// Methods and parameters that hold for the whole watershed. The run never changes them.
struct Basin : WaterParameters,
               DrainageParameters,
               ErosionParameters,
               NutrientParameters,
               BacteriaParameters,
               ChannelParameters,
               AlgaeParameters {};

}  // namespace morvandel
