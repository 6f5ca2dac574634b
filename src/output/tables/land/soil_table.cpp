/*
 * Writes the day's soil state, one line per HRU, to two files with separate options: nutrients
 * under `isol` and the water of each layer under `isto`. Both functions read the present state and
 * the calendar and keep no sums. Each line is finished before it is checked.
 */
#include "output/tables/land/soil_table.h"

#include <array>
#include <string>
#include <string_view>

#include "formulas/numbers.h"
#include "output/tables/layout.h"

namespace morvandel {
namespace {

const Format nutrient_row("('SOL   ',2i4,1x,6f10.2)");
const Format water_labels("(2i5)");
const Format layer_water("(e12.4)");
// One name for each of the eight numbers in `nutrient_row`; the fixed text SOL is not counted.
constexpr std::array<std::string_view, 8> nutrient_names{"DAY", "HRU",   "SOL_RSD", "SOL_P",
                                                         "NO3", "ORG_N", "ORG_P",   "CN"};
constexpr std::array<std::string_view, 2> water_label_names{"DAY", "HRU"};

}  // namespace

void soil_write(const Parm& parm, OutputFiles& files) {
    if (!parm.options.isol) return;
    for (const Hru& hru : parm.hrus) {
        // Residue is that of the first layer alone, and 0 if there are no layers, while the other
        // nutrients are summed over the whole profile.
        const float residue = hru.layers.empty() ? 0 : hru.layers(1).sol_rsd;
        files.output_sol.write(nutrient_row, parm.calendar.iida, hru.number, residue,
                               sum_of(hru.layers, &SoilLayer::sol_solp), sum_of(hru.layers, &SoilLayer::sol_no3),
                               sum_of(hru.layers, &SoilLayer::sol_orgn), sum_of(hru.layers, &SoilLayer::sol_orgp),
                               hru.cnday);
        files.checks.check(files.output_sol, [&](int field) {
            const auto no_more = [](int) { return std::string_view(); };  // the row has no other fields
            return field_of_row(field, nutrient_names, no_more, object_name("HRU", hru.number), this_day(parm));
        });
    }
}

void write_soil_water(const Parm& parm, OutputFiles& files) {
    if (!parm.options.isto) return;
    for (const Hru& hru : parm.hrus) {
        files.soilst_out.write_part(water_labels, parm.calendar.iida, hru.number);
        // Written layer by layer, so the line grows with the HRU's number of layers; the third
        // field is layer 1.
        for (const SoilLayer& layer : hru.layers) files.soilst_out.write_part(layer_water, layer.sol_st);
        files.soilst_out.write_line();
        files.checks.check(files.soilst_out, [&](int field) {
            const auto heading = [](int layer) { return "layer " + std::to_string(layer); };
            return field_of_row(field, water_label_names, heading, object_name("HRU", hru.number), this_day(parm));
        });
    }
}

}  // namespace morvandel
