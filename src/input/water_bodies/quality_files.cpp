#include "input/water_bodies/quality_files.h"

#include "formulas/numbers.h"
#include "formulas/units.h"

namespace morvandel {
namespace {

/// The names of the records of the routed pesticide, which differ between the two files.
struct PesticideLabels {
    const char* rea;
    const char* vol;
    const char* koc;
    const char* stl;
    const char* rsp;
    const char* mix;
    const char* bed_conc;
    const char* bed_rea;
    const char* bed_bry;
    const char* bed_act;
};

constexpr PesticideLabels stream_labels{"CHPST_REA", "CHPST_VOL",   "CHPST_KOC",  "CHPST_STL",  "CHPST_RSP",
                                        "CHPST_MIX", "SEDPST_CONC", "SEDPST_REA", "SEDPST_BRY", "SEDPST_ACT"};
constexpr PesticideLabels lake_labels{"LKPST_REA", "LKPST_VOL",   "LKPST_KOC",  "LKPST_STL",  "LKPST_RSP",
                                      "LKPST_MIX", "LKSPST_CONC", "LKSPST_REA", "LKSPST_BRY", "LKSPST_ACT"};

/// mg/m3: a tonne in each cubic metre, the mass of the water itself. Far above it the pesticide overflows.
constexpr float most_pesticide = 1e9f;

/// The ten records of the routed pesticide with which both files end. Returns its concentration in the bed, mg/m3.
float read_pesticide(InputFile& file, PesticideRates& rates, const PesticideLabels& labels) {
    rates.rea = given_or(file.optional_real(labels.rea), 0.007f);
    rates.vol = given_or(file.optional_real(labels.vol), 0.01f);
    rates.koc = given_or(file.optional_real(labels.koc), 0);
    rates.stl = given_or(file.optional_real(labels.stl), 1);
    rates.rsp = given_or(file.optional_real(labels.rsp), 0.002f);
    rates.mix = given_or(file.optional_real(labels.mix), 0.001f);
    const float bed_concentration = given_or(file.optional_real(labels.bed_conc, at_most(most_pesticide)), 0);
    rates.bed_rea = given_or(file.optional_real(labels.bed_rea), 0.05f);
    rates.bed_bry = given_or(file.optional_real(labels.bed_bry), 0.002f);
    rates.bed_act = given_or(file.optional_real(labels.bed_act), 0.03f);
    return bed_concentration;
}

}  // namespace

void readswq(InputFile& file, Reach& reach, const Basin& basin) {
    const float periods_per_day = basin.routes_steps() ? hours_per_day : 1;
    const auto rate = [&](std::string_view label, float fallback) {
        return positive_or(file.optional_real(label), fallback) / periods_per_day;
    };
    file.optional_skip(2);
    reach.rs1 = rate("RS1", 1);
    reach.rs2 = rate("RS2", 0.05f);
    reach.rs3 = rate("RS3", 0.5f);
    reach.rs4 = rate("RS4", 0.05f);
    reach.rs5 = rate("RS5", 0.05f);
    file.optional_real("RS6");  // not used
    file.optional_real("RS7");  // not used
    reach.rk1 = rate("RK1", 1.71f);
    reach.rk2 = rate("RK2", 50);
    reach.rk3 = file.optional_real("RK3") / periods_per_day;
    reach.rk4 = rate("RK4", 2);
    file.optional_real("RK5");  // not used
    file.optional_real("RK6");  // not used
    reach.bc1 = rate("BC1", 0.55f);
    reach.bc2 = rate("BC2", 1.1f);
    reach.bc3 = rate("BC3", 0.21f);
    reach.bc4 = rate("BC4", 0.35f);
    file.optional_skip();
    reach.sedpst_conc = read_pesticide(file, reach.chpst, stream_labels);
    // A river bed mixes pesticide through centimetres of it, and far beyond a kilometre the bed's volume overflows.
    require_range(file.location(), "SEDPST_ACT", reach.chpst.bed_act, at_most(1000));
}

void readlwq(InputFile& file, Reservoir& reservoir) {
    const float volume = reservoir.res_vol;
    // A million mg/L is the mass of the water itself.
    const auto kilograms = [&](std::string_view label) {
        return file.optional_real(label, from_to(0, 1e6f)) * volume / mg_l_per_kg_m3;
    };
    file.optional_skip(2);
    reservoir.ires1 = file.optional_integer("IRES1");
    reservoir.ires2 = file.optional_integer("IRES2");
    reservoir.psetlr(1) = file.optional_real("PSETLR1", at_least(0)) / days_per_year;
    reservoir.psetlr(2) = file.optional_real("PSETLR2", at_least(0)) / days_per_year;
    reservoir.nsetlr(1) = file.optional_real("NSETLR1", at_least(0)) / days_per_year;
    reservoir.nsetlr(2) = file.optional_real("NSETLR2", at_least(0)) / days_per_year;
    reservoir.chlar = given_or(file.optional_real("CHLAR"), 1);
    reservoir.seccir = given_or(file.optional_real("SECCIR"), 1);
    reservoir.res_nutrients.orgp = kilograms("RES_ORGP");
    reservoir.res_nutrients.solp = kilograms("RES_SOLP");
    reservoir.res_nutrients.orgn = kilograms("RES_ORGN");
    reservoir.res_nutrients.no3 = kilograms("RES_NO3");
    reservoir.res_nutrients.nh3 = kilograms("RES_NH3");
    reservoir.res_nutrients.no2 = kilograms("RES_NO2");
    file.optional_skip();
    reservoir.lkpst_conc = given_or(file.optional_real("LKPST_CONC", at_most(most_pesticide)), 0);
    reservoir.lkspst_conc = read_pesticide(file, reservoir.lkpst, lake_labels);

    const float hectares = volume > 0 ? reservoir.br(volume) : 0;
    reservoir.lkpst_mass = reservoir.lkpst_conc * volume;
    reservoir.lkspst_mass = reservoir.lkspst_conc * reservoir.lkpst.bed_act * hectares * m2_per_ha;
}

}  // namespace morvandel
