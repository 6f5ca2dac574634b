/*
 * Turns the records of one reservoir into sizes, sediment constants, outflow rules and withdrawals
 * in the model's units. The records carry no keys, so the order of the reads is the file format,
 * and a read that is moved or dropped shifts every later value. The sizes come first because the
 * sediment mass and the flows given as shares of the principal volume are computed from them. A
 * second file, with monthly outflows, is opened at the end if the outflow method calls for it.
 */
#include "input/water_bodies/reservoir_file.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "formulas/numbers.h"
#include "formulas/units.h"
#include "formulas/water_bodies/area_law.h"
#include "input/water_bodies/stored_water.h"

namespace morvandel {
namespace {

/// mm/h. Clean gravel, the most permeable of natural beds, conducts at most some 3.6e6 mm/h (1 m/s); far beyond it
/// the seepage of a day overflows.
constexpr float most_permeable_bottom = 1e7f;

/// The areas, ha, and the volumes at the emergency and the principal spillway, and the volume at the start.
void read_size(InputFile& file, ReservoirWater& reservoir) {
    float esa = file.optional_real("RES_ESA");
    float evol = file.optional_real("RES_EVOL");
    float psa = file.optional_real("RES_PSA");
    float pvol = file.optional_real("RES_PVOL");
    const float vol = file.optional_real("RES_VOL", at_least(0));

    // Holds references to the four locals, so the estimates made through it change psa, pvol, esa
    // and evol themselves, which the lines below then read.
    const Levels spillways{{psa, pvol}, {esa, evol}};
    // The estimates need one volume to start from. With no positive size given, pvol becomes
    // 60000, and from it follow evol 66600, psa 4800 ha and esa 7200 ha.
    if (!spillways.hold_water()) pvol = positive_or(pvol, 60000.0f);
    estimate_missing_sizes(spillways);
    // Has to follow the estimates, because the cap uses both volumes: with 60000 and 66600 the
    // reservoir starts with at most 60660.
    reservoir.res_vol = std::min(vol, largest_initial_volume(spillways)) * m3_per_volume_unit;
    reservoir.res_pvol = pvol * m3_per_volume_unit;
    reservoir.res_evol = evol * m3_per_volume_unit;
    // The law gets its volumes in m3, so both have to be converted before this call; the areas
    // stay in ha.
    reservoir.br = spillway_area_law({psa, reservoir.res_pvol}, {esa, reservoir.res_evol});
}

void read_sediment(InputFile& file, ReservoirSediment& reservoir, int steps_per_day) {
    reservoir.res_sed = file.optional_real("RES_SED", at_least(0)) * t_m3_per_mg_l;
    reservoir.res_nsed = file.optional_real("RES_NSED", at_least(0)) * t_m3_per_mg_l;
    const float size = positive_or(file.optional_real("RES_D50"), 10.0f);  // micrometres
    reservoir.velsetlr = settling_velocity(size);
    // The exponent is divided among the steps so that a day's factors multiply to the daily one.
    // For 10 micrometres that is exp(-1.84), about 0.16 a day, or about 0.93 for each of 24 steps.
    reservoir.sed_stlr = std::exp(-0.184f * size / real(steps_per_day));
}

/// Two half years, each under a heading.
Monthly<float> read_months(InputFile& file, std::string_view label, float factor, Range range = {}) {
    Monthly<float> months;
    for (const int first : {1, 7}) {
        file.optional_skip();
        // Fills six months in place, starting at January or July; the span relies on the months
        // lying next to each other.
        file.optional(label, std::span(&months(first), 6));
        for (int month = first; month < first + 6; ++month) require_range(file.location(), label, months(month), range);
    }
    // Scaling waits until both halves are checked, so that the range and its error message refer
    // to values as the file gives them.
    for (float& value : months) value *= factor;
    return months;
}

FileName optional_name(InputFile& file) {
    return file.name_in(file.optional_line().value_or(""));
}

// Stops at the end of the run or of the file, whichever comes first, so the result may hold fewer
// than `nbyr` years.
Numbered<Monthly<float>> read_monthly_outflows(InputFile file, int nbyr) {
    Numbered<Monthly<float>> years;
    file.skip_title();
    while (years.size() < nbyr && !file.at_end()) {
        Monthly<float>& months = years.add();
        file.optional("the monthly outflows", months);
        for (float& outflow : months) outflow *= seconds_per_day;
    }
    return years;
}

/// Returns the name of the monthly outflow file.
FileName read_outflow_rules(InputFile& file, ReservoirWater& reservoir) {
    const int method = file.optional_integer("IRESCO");
    // The number is checked before the result is used as a method, so a value outside 0 to 4 does
    // not reach the code that chooses by method.
    reservoir.iresco = static_cast<OutflowMethod>(require_range(file.location(), "IRESCO", method, 0, 4));
    reservoir.oflowmx = read_months(file, "OFLOWMX", seconds_per_day);
    reservoir.oflowmn = read_months(file, "OFLOWMN", seconds_per_day);
    reservoir.res_rr = file.optional_real("RES_RR") * seconds_per_day;
    FileName monthly_outflow_file = optional_name(file);
    reservoir.iflod1r = file.optional_integer("IFLOD1R");
    reservoir.iflod2r = file.optional_integer("IFLOD2R");
    reservoir.ndtargr = positive_or(file.optional_integer("NDTARGR"), 15);
    reservoir.starg = read_months(file, "STARG", m3_per_volume_unit);
    reservoir.daily_outflow_file = optional_name(file);
    return monthly_outflow_file;
}

}  // namespace

// The basin, the run options and the list of subbasins have to be filled beforehand. Call it once
// for each reservoir, since the watershed totals are added to, not set.
void readres(Parm& parm, const InputFolder& folder, InputFile& file, int number) {
    Reservoir& reservoir = parm.reservoirs(number);
    file.optional_skip();  // the file may end anywhere
    // Anything below 1 becomes subbasin 1, so the check that follows can fail only for a number
    // above the last subbasin.
    reservoir.res_sub = std::max(file.optional_integer("RES_SUB"), 1);
    require_range(file.location(), "RES_SUB", reservoir.res_sub, 1, parm.subbasins.size());
    reservoir.mores = file.optional_integer("MORES");
    reservoir.iyres = file.optional_integer("IYRES");
    read_size(file, reservoir);
    read_sediment(file, reservoir, parm.basin.routes_steps() ? parm.options.nstep : 1);
    reservoir.res_k = file.optional_real("RES_K", from_to(0, most_permeable_bottom));
    const FileName monthly_outflow_file = read_outflow_rules(file, reservoir);
    reservoir.wuresn = read_months(file, "WURESN", m3_per_volume_unit, at_least(0));
    reservoir.wurtnf = file.optional_real("WURTNF", any_share);  // more than 1 would return water never withdrawn
    // A thousand times the potential evaporation is far beyond any lake; above it the evaporation overflows.
    reservoir.evrsv = positive_or(file.optional_real("EVRSV", at_most(1000)), 0.6f);
    // The file gives this flow as a share of the principal volume: 0.01 of 6e8 m3 is 6e6 m3. It
    // therefore depends on read_size having run.
    reservoir.oflowmn_fps = file.optional_real("OFLOWMN_FPS") * reservoir.res_pvol;
    const float target_share = file.optional_real("STARG_FPS");
    reservoir.starg_fps = at_least_negligible_or(target_share, 1) * reservoir.res_pvol;

    // Under any other method the name is read but its file is not opened.
    if (reservoir.iresco == OutflowMethod::measured_monthly) {
        reservoir.res_out = read_monthly_outflows(folder.open(monthly_outflow_file), parm.options.nbyr);
    }
    parm.watershed.wshd_resfr += 1;
    parm.watershed.wshd_resv += reservoir.res_vol;
    parm.watershed.wshd_ressed += reservoir.res_vol * reservoir.res_sed;
}

}  // namespace morvandel
