/*
 * Writes the watershed's average year into the final summary, as labelled lines with a number and
 * a unit. The public functions set up a Lines object with the column, number field and unit of
 * their section, and helpers send their values through it. Totals of the pass become yearly means
 * on the way, by one of two divisors: land_years for the sums in wshdaao, which stand still in a
 * forecast period, and years for the other totals. Soil pools are stocks and are not divided at
 * all.
 */
#include "output/reports/basin_budgets.h"

#include <string>

#include "formulas/units.h"
#include "output/final_balance.h"

namespace morvandel {
namespace {

/// The width and decimals of a number.
struct NumberField {
    // The width includes the decimal point and a minus sign: {8, 2} has room for 99999.99 but only
    // for -9999.99.
    int width = 0;
    int decimals = 0;
};

/// Writes lines of a label, a number and a unit.
struct Lines {
    // Only a reference, so the report must outlive the Lines object. It also lets the const
    // methods write.
    OutputFile& report;
    // Counted from 1, as in a Fortran format.
    int column;  ///< where the label starts
    NumberField usual;
    // Not a copy: the text must live as long as this object, as the string literals used here do.
    // The space before the unit is part of it.
    std::string_view unit;

    void title(std::string_view text) const { report.write_line(indent().append(text)); }

    // The shorter overloads fill in the usual field and unit and end in the last one, which does
    // the writing.
    void operator()(std::string_view label, float value) const { (*this)(label, value, usual); }
    void operator()(std::string_view label, float value, NumberField field) const {
        (*this)(label, value, field, unit);
    }

    void operator()(std::string_view label, float value, NumberField field, std::string_view own_unit) const {
        // The layout is built anew for each line: {8, 3} gives (2a,f8.3,a), where 2a takes the
        // indent and the label.
        const Format layout("(2a,f" + std::to_string(field.width) + "." + std::to_string(field.decimals) + ",a)");
        report.write(layout, indent(), label, value, own_unit);
    }

    // Column 20 gives 19 spaces. A column below 1 would turn into a huge unsigned length.
    std::string indent() const { return std::string(static_cast<std::size_t>(column - 1), ' '); }
};

/// The land's sums in the average year. They get nothing in a forecast period, which therefore does not count.
Slots<WatershedSum> land_average(const Parm& parm) {
    // Without a land year the division is skipped and an empty set of sums is returned.
    if (parm.reported.land_years <= 0) return {};
    // A copy, because the division works in place and the run's sums must stay whole for other
    // users.
    Slots<WatershedSum> run = parm.watershed.wshdaao;
    return run /= parm.reported.land_years;
}

/// Turns totals of the pass into amounts over the watershed in the average year.
struct Spread {
    float years;
    float area;  ///< ha

    // For example, 600 t in 3 years on 100 ha give 2 t/ha a year. No years give 0, but the area
    // has no such guard and must be above 0.
    float per_hectare(float total) const { return years > 0 ? total / years / area : 0; }
    // For example, 600000 m3 in 3 years on 100 ha are 2000 m3/ha, and at 10 m3 to a mm on a
    // hectare that is 200 mm.
    float depth(float volume) const { return per_hectare(volume) / m3_per_mm_ha; }
};

// The labels differ in their spacing before the number, which shifts the number, so evening them
// out changes the report's columns.
void write_land_water(OutputFile& report, const Parm& parm) {
    using enum WatershedSum;
    const Slots<WatershedSum> mean = land_average(parm);
    const Lines line{report, 15, {8, 2}, " MM"};
    line("PRECIP = ", mean[precipitation], {8, 1});
    line("SNOW FALL =", mean[snowfall]);
    line("SNOW MELT = ", mean[snowmelt]);
    line("SUBLIMATION = ", mean[sublimation]);
    line("SURFACE RUNOFF Q = ", mean[surface_runoff]);
    line("LATERAL SOIL Q =", mean[lateral_flow]);
    line("TILE Q = ", mean[tile_flow]);
    line("GROUNDWATER (SHAL AQ) Q = ", mean[groundwater_flow]);
    line("REVAP (SHAL AQ => SOIL/PLANTS) =", mean[revap]);
    line("DEEP AQ RECHARGE = ", mean[deep_seepage]);
    line("TOTAL AQ RECHARGE =", mean[recharge]);
    line("TOTAL WATER YLD = ", mean[water_yield]);
    line("PERCOLATION OUT OF SOIL =", mean[percolation]);
    line("ET = ", mean[evapotranspiration], {8, 1});
    line("PET = ", mean[potential_et], {8, 1}, "MM");
    line("TRANSMISSION LOSSES = ", mean[transmission_loss]);
    // This total is no slot of wshdaao, so land_average does not cover it, and it is divided by
    // all reported years.
    line("SEPTIC INFLOW = ", parm.watershed.wshd_sepmm / parm.reported.years, {10, 2});
    line("TOTAL SEDIMENT LOADING =  ", mean[sediment_yield], {8, 3}, " T/HA");
}

// Only the flows are shown. The contents at the start and the end, and what settled, are left to
// the balance in vbl. The rain label is a parameter because ponds and reservoirs word it
// differently.
void write_impoundment_budget(OutputFile& report, std::string_view rain_label, const ImpoundmentBudget& budget,
                              Spread spread) {
    const Lines line{report, 20, {8, 3}, " MM"};
    // Set 5 columns further in, so that water and sediment stand under the title of their flow.
    const Lines detail{report, 25, {8, 3}, " MM"};
    const auto write_flow = [&](std::string_view title, const WaterAndSediment& flow) {
        line.title(title);
        detail("WATER = ", spread.depth(flow.water));
        detail("SEDIMENT = ", spread.per_hectare(flow.sediment), {8, 3}, " T/HA");
    };
    line("EVAPORATION = ", spread.depth(budget.evaporation));
    line("SEEPAGE = ", spread.depth(budget.seepage));
    line(rain_label, spread.depth(budget.rain));
    write_flow("INFLOW", budget.inflow);
    write_flow("OUTFLOW", budget.outflow);
}

// The closing slash leaves an empty line below the title.
const Format water_title("(t10,'AVE ANNUAL BASIN VALUES',/)");
const Format pond_title("(t15,'POND BUDGET')");
const Format reservoir_title("(t15,'RESERVOIR BUDGET')");
const Format yield_losses(
    "(t15,'YIELD LOSS FROM PONDS',/t20,'WATER = ',f7.3,' MM',/t20,'SEDIMENT = ',f7.3,' T/HA',/"
    "t15,'YIELD LOSS FROM RESERVOIRS',/t20,'WATER = ',f8.3,' MM',/t20,'SEDIMENT = ',f7.3,' T/HA')");
// The three slashes end the first line and leave two empty ones before the second title.
const Format nutrient_title("(t15,'AVE ANNUAL BASIN VALUES',///t15,'NUTRIENTS')");

void write_nutrient_losses(const Lines& line, const Parm& parm) {
    using enum WatershedSum;
    const Slots<WatershedSum> mean = land_average(parm);
    line("ORGANIC N =  ", mean[organic_n]);
    line("ORGANIC P =  ", mean[organic_p]);
    line("NO3 YIELD (SQ) =  ", mean[runoff_nitrate]);
    line("NO3 YIELD (LAT) = ", mean[lateral_nitrate]);
    line("NO3 YIELD (TILE) = ", mean[tile_nitrate]);
    line("SOL P YIELD = ", mean[runoff_soluble_p]);
    line("NO3 LEACHED =  ", mean[leached_nitrate]);
    // Leached and taken up phosphorus are separate totals, not slots of the land's sums, and so
    // have the other divisor.
    line("P LEACHED =  ", parm.watershed.wshd_plch / parm.reported.years);
    line("N UPTAKE =  ", mean[n_uptake]);
    line("P UPTAKE = ", parm.watershed.wshd_pup / parm.reported.years);
    line("NO3 YIELD (GWQ) =  ", mean[groundwater_nitrate]);
}

// The totals are already per hectare, so only the years are divided out. They must not be 0.
void write_nutrient_cycles(const Lines& line, const NutrientTotals& run, float years) {
    line("ACTIVE TO SOLUTION P FLOW =  ", run.wshd_pal / years, {12, 3});
    line("ACTIVE TO STABLE P FLOW =  ", run.wshd_pas / years, {12, 3});
    line("N FERTILIZER APPLIED = ", run.wshd_ftotn / years, {9, 3});
    line("P FERTILIZER APPLIED = ", run.wshd_ftotp / years, {9, 3});
    line("N FIXATION = ", run.wshd_fixn / years, {9, 3});
    line("DENITRIFICATION = ", run.wshd_dnit / years, {9, 3});
    line("HUMUS MIN ON ACTIVE ORG N =  ", run.wshd_hmn / years);
    line("ACTIVE TO STABLE ORG N =  ", run.wshd_rwn / years);
    line("HUMUS MIN ON ACTIVE ORG P = ", run.wshd_hmp / years);
    line("MIN FROM FRESH ORG N = ", run.wshd_rmn / years);
    line("MIN FROM FRESH ORG P = ", run.wshd_rmp / years);
    line("NO3 IN RAINFALL =  ", run.wshd_raino3 / years);
}

/// kg/ha
struct SoilPools {
    float nitrate = 0;
    float organic_n = 0;
    float mineral_p = 0;
    float organic_p = 0;
};

// The carbon model swaps one part of organic N and adds one to organic P. With sol_orgn 1000,
// sol_fon 20, sol_mn 30 and sol_aorgn 400, organic N is 1050 with the model and 1420 without it.
SoilPools pools_of(const SoilProfile& soil, bool carbon_model) {
    SoilPools pools;
    for (const SoilLayer& layer : soil.layers) {
        pools.nitrate += layer.sol_no3;
        pools.organic_n += layer.sol_orgn + layer.sol_fon + (carbon_model ? layer.sol_mn : layer.sol_aorgn);
        pools.mineral_p += layer.sol_solp + layer.sol_actp + layer.sol_stap;
        pools.organic_p += layer.sol_fop + layer.sol_orgp + (carbon_model ? layer.sol_mp : 0);
    }
    return pools;
}

void write_soil_pools(const Lines& line, const Parm& parm) {
    SoilPools at_end;
    for (const Hru& hru : parm.hrus) {
        const SoilPools pools = pools_of(hru, parm.basin.carbon_model());
        // Weighted by share of the watershed: 60 kg/ha on 0.25 of it and 40 kg/ha on 0.75 make 15
        // + 30 = 45 kg/ha.
        at_end.nitrate += pools.nitrate * hru.hru_dafr;
        at_end.organic_n += pools.organic_n * hru.hru_dafr;
        at_end.mineral_p += pools.mineral_p * hru.hru_dafr;
        at_end.organic_p += pools.organic_p * hru.hru_dafr;
    }
    // The pools at the start were stored earlier, while those at the end are added up here from
    // the present soil layers. This must therefore run while the soil still has its final state.
    const InitialStores& at_start = parm.watershed;
    line("INITIAL NO3 IN SOIL =  ", at_start.basno3i, {10, 3});
    line("FINAL NO3 IN SOIL =  ", at_end.nitrate, {12, 3});
    line("INITIAL ORG N IN SOIL =  ", at_start.basorgni, {10, 3});
    line("FINAL ORG N IN SOIL =  ", at_end.organic_n, {12, 3});
    line("INITIAL MIN P IN SOIL =  ", at_start.basminpi, {10, 3});
    line("FINAL MIN P IN SOIL =  ", at_end.mineral_p, {12, 3});
    line("INITIAL ORG P IN SOIL =  ", at_start.basorgpi, {10, 3});
    line("FINAL ORG P IN SOIL =  ", at_end.organic_p, {10, 3});
}

void write_fertilizer_balance(const Lines& line, const NutrientTotals& run, float years) {
    line("NO3 IN FERT =  ", run.wshd_fno3 / years);
    line("AMMONIA IN FERT =  ", run.wshd_fnh3 / years);
    line("ORG N IN FERT =  ", run.wshd_forgn / years);
    line("MINERAL P IN FERT =  ", run.wshd_fminp / years);
    line("ORG P IN FERT =  ", run.wshd_forgp / years);
    line("N REMOVED IN YIELD =  ", run.wshd_yldn / years);
    line("P REMOVED IN YIELD =  ", run.wshd_yldp / years);
    line("AMMONIA VOLATILIZATION =  ", run.wshd_voln / years);
    line("AMMONIA NITRIFICATION = ", run.wshd_nitn / years, {10, 3});
    line("NO3 EVAP-LAYER 2 TO 1 = ", run.sno3up / years, {8, 3}, "");
}

}  // namespace

void write_water_budgets(OutputFile& report, const Parm& parm) {
    using enum WatershedSum;
    const Slots<WatershedSum>& run = parm.watershed.wshdaao;
    // Pond flows are among the land's sums and take land_years, while reservoirs keep their own
    // sums and take all reported years. Both are spread over the whole watershed, not over the
    // area they serve as in finalbal.
    const Spread ponds{parm.reported.land_years, parm.watershed.da_ha};
    const Spread reservoirs{parm.reported.years, parm.watershed.da_ha};
    report.write(water_title);
    write_land_water(report, parm);
    report.write(pond_title);
    write_impoundment_budget(report, "RAINFALL ON POOL =", pond_budget(parm), ponds);
    report.write(reservoir_title);
    write_impoundment_budget(report, "RAINFALL ON RESERVOIR = ", reservoir_budget(parm), reservoirs);
    // The values must follow the order of the four fields: water, then sediment, first for ponds
    // and then for reservoirs.
    report.write(yield_losses, ponds.depth(run[pond_water_kept]), ponds.per_hectare(run[pond_sediment_settled]),
                 reservoirs.depth(run[reservoir_water_kept]), reservoirs.per_hectare(run[reservoir_sediment_settled]));
}

void write_nutrient_budgets(OutputFile& report, const Parm& parm) {
    const Lines line{report, 20, {8, 3}, " (KG/HA)"};
    report.write(nutrient_title);
    write_nutrient_losses(line, parm);
    // The watershed is passed as its NutrientTotals part, so the helper sees nothing else of it.
    write_nutrient_cycles(line, parm.watershed, parm.reported.years);
    write_soil_pools(line, parm);
    write_fertilizer_balance(line, parm.watershed, parm.reported.years);
}

void write_bacteria_budget(OutputFile& report, const Parm& parm) {
    // Both kinds have the same set of totals, and the lines alternate between them, persistent
    // first.
    const BacteriaTotals& persistent = parm.watershed.persistent_bacteria;
    const BacteriaTotals& less_persistent = parm.watershed.less_persistent_bacteria;
    const float years = parm.reported.years;
    const Lines line{report, 20, {8, 1}, " (No/HA)"};
    report.write_line();
    line("DIE-GRO P Q =  ", persistent.sdiegroq / years);
    line("DIE-GRO LP Q =  ", less_persistent.sdiegroq / years);
    line("DIE-GRO P SED = ", persistent.sdiegros / years);
    line("DIE-GRO LP SED = ", less_persistent.sdiegros / years);
    line("BACT P RUNOFF = ", persistent.sbactro / years);
    line("BACT LP RUNOFF = ", less_persistent.sbactro / years);
    line("BACT P SEDIMENT = ", persistent.sbactsed / years);
    line("BACT LP SEDIMENT = ", less_persistent.sbactsed / years);
    line("BACT P INCORP = ", persistent.sbactlch / years);
    line("BACT LP INCORP = ", less_persistent.sbactlch / years);
    report.write_line();
}

void write_septic_budget(OutputFile& report, const Parm& parm) {
    const SepticTotals& run = parm.watershed;
    const float years = parm.reported.years;
    const Lines line{report, 20, {12, 2}, " (kg/ha)"};
    line("NITRATE SEPTIC = ", run.wshd_sepno3 / years);
    line("AMMONIA SEPTIC = ", run.wshd_sepnh3 / years);
    line("ORG N SEPTIC = ", run.wshd_seporgn / years);
    line("FRESH ORGN SEPTIC = ", run.wshd_sepfon / years);
    line("ORG P SEPTIC = ", run.wshd_seporgp / years);
    line("FRESH ORGP SEPTIC = ", run.wshd_sepfop / years);
    line("SOL P SEPTIC = ", run.wshd_sepsolp / years);
    line("BOD SEPTIC = ", run.wshd_sepbod / years);
}

}  // namespace morvandel
