#pragma once

#include "store/types/numbered.h"

namespace morvandel {

enum class IrrigationSource : int {
    none = 0,
    reach = 1,
    reservoir = 2,
    shallow_aquifer = 3,
    deep_aquifer = 4,
    outside = 5
};

enum class IrrigationTrigger : int { plant_water_stress = 1, soil_water_deficit = 2 };

/// One line of a management schedule. What the numbers mean depends on the code; see docs/inputs.md.
struct Operation {
    enum Code : int {
        plant = 1,
        irrigate = 2,
        fertilize = 3,
        apply_pesticide = 4,
        harvest_and_kill = 5,
        till = 6,
        harvest = 7,
        kill = 8,
        graze = 9,
        auto_irrigate = 10,
        auto_fertilize = 11,
        sweep_streets = 12,
        release_or_impound = 13,
        continuous_fertilizer = 14,
        continuous_pesticide = 15,
        burn = 16,
        end_of_year = 17,
    };

    Code mgtop{};           ///< which operation it is
    int idop = 0;           ///< its day, counted as in a common year; 0 for none
    float phu_op = 0;       ///< share of the heat units at which it is due; 0 for none
    int mgt1iop = 0;        ///< mostly its crop, product or implement; else days, or a switch
    int mgt2iop = 0;        ///< kind of source of irrigation, manure, or days of spraying
    int mgt3iop = 0;        ///< age of trees in years, or days between applications
    float mgt4op = 0;       ///< mostly its amount in kg/ha or mm; else heat units, or a threshold
    float mgt5op = 0;       ///< efficiency, or kg/ha trampled or applied at most
    float mgt6op = 0;       ///< efficiency, most irrigation in mm, or kg/ha of manure or nitrogen
    float mgt7op = 0;       ///< harvest index to reach, or share of irrigation that runs off
    float mgt8op = 0;       ///< biomass to reach in t/ha, or share of fertiliser in the top layer
    int mgt10iop = 0;       ///< number of the source of irrigation
    int rotation_slot = 0;  ///< of a planting: its crop's place in the rotation
};

struct Schedule {
    Numbered<Operation> operations;  ///< there are `nopmx`
    int nop = 1;                     ///< the next one
    bool yr_skip = false;            ///< this year's are done
    int nrot = 0;                    ///< years in the rotation
    int nmgt = 0;                    ///< a label for the result tables
    float bio_min = 0;               ///< biomass that grazing leaves, kg/ha
    float min_res = 0;               ///< residue that tillage leaves, kg/ha
    float sumix = 0;                 ///< sum of the mixing efficiencies after the skip years
};

/// Where irrigation comes from and how it is given. Read on the days that water is applied, and every day where
/// automatic irrigation is on.
struct IrrigationSettings {
    IrrigationSource irrsc{};  ///< source of the management file, then of the last application
    int irrno = 0;             ///< number of that reach, reservoir or subbasin
    float flowmin = 0;         ///< flow that stays in the reach, m3/s
    float divmax = 0;          ///< largest diversion a day: mm, or if negative 10^4 m3
    float flowfr = 0;          ///< share of the flow that may be diverted

    // The last scheduled application
    IrrigationSource irr_sc{};  ///< kind of source
    int irr_no = 0;             ///< number of the source
    float irramt = 0;           ///< depth, mm
    float irrefm = 1;           ///< efficiency
    float irrsq = 0;            ///< share that runs off

    // Automatic irrigation
    IrrigationSource irr_sca{};    ///< kind of source
    int irr_noa = 0;               ///< number of the source
    IrrigationTrigger wstrs_id{};  ///< what sets it off
    float irr_eff = 0;             ///< efficiency
    float irr_mx = 0;              ///< largest application, mm
    float irr_asq = 0;             ///< share that runs off
};

/// Whether automatic irrigation is on, and the water applied that has not arrived yet.
struct Irrigation {
    float auto_wstr = 0;  ///< threshold of the trigger of automatic irrigation; 0 for none

    float aird = 0;      ///< applied water that waits to enter the soil, mm
    float qird = 0;      ///< applied water that waits to run off, mm
    float shallirr = 0;  ///< pumped from this HRU's shallow aquifer since its last day, mm
    float deepirr = 0;   ///< likewise from its deep aquifer, mm
    float aairr = 0;     ///< water applied after the skip years, mm
    int irn = 0;         ///< applications after the skip years
};

struct AutoFertilization {
    int iafrttyp = 0;        ///< the fertiliser
    float auto_nstrs = -1;   ///< nitrogen stress factor below which it is applied; off unless above 0
    float auto_napp = 0;     ///< most mineral nitrogen at a time, kg/ha
    float auto_nyr = 0;      ///< most mineral nitrogen a year, kg/ha
    float afrt_surface = 0;  ///< share put into the top layer
};

/// Fertiliser or pesticide that is applied at intervals through a period.
struct ContinuousApplication {
    bool running = false;  ///< `icfrt`, `icpst`
    int product = 0;       ///< `cfrt_id`, `cpst_id`: its number in the database
    float amount = 0;      ///< `cfrt_kg`, `cpst_kg`: each time, kg/ha
    int length = 0;        ///< `fert_days`, `pest_days`: of the period, days
    int interval = 0;      ///< `ifrt_freq`, `ipst_freq`: days
    int days_run = 0;      ///< `ndcfrt`, `ndcpst`
    int days_waited = 0;   ///< `iday_fert`, `iday_pest`
};

struct Grazing {
    bool igrz = false;    ///< the herd is on the HRU
    int grz_days = 0;     ///< days that it stays
    int ndeat = 0;        ///< days that it has grazed
    float bio_eat = 0;    ///< eaten, kg/ha a day
    float bio_trmp = 0;   ///< trampled, kg/ha a day
    int manure_id = 0;    ///< its manure in the fertiliser database
    float manure_kg = 0;  ///< dropped, kg/ha a day
};

struct Management : Schedule, Irrigation, AutoFertilization, Grazing {
    ContinuousApplication continuous_fertilizer;
    ContinuousApplication continuous_pesticide;
};

}  // namespace morvandel
