#include "output/tables/land/soil_table.h"

#include "formulas/numbers.h"

namespace morvandel {
namespace {

const Format nutrient_row("('SOL   ',2i4,1x,6f10.2)");
const Format water_labels("(2i5)");
const Format layer_water("(e12.4)");

}  // namespace

void soil_write(const Parm& parm, OutputFiles& files) {
    if (!parm.options.isol) return;
    for (const Hru& hru : parm.hrus) {
        const float residue = hru.layers.empty() ? 0 : hru.layers(1).sol_rsd;
        files.output_sol.write(nutrient_row, parm.calendar.iida, hru.number, residue,
                               sum_of(hru.layers, &SoilLayer::sol_solp), sum_of(hru.layers, &SoilLayer::sol_no3),
                               sum_of(hru.layers, &SoilLayer::sol_orgn), sum_of(hru.layers, &SoilLayer::sol_orgp),
                               hru.cnday);
    }
}

void write_soil_water(const Parm& parm, OutputFiles& files) {
    if (!parm.options.isto) return;
    for (const Hru& hru : parm.hrus) {
        files.soilst_out.write_part(water_labels, parm.calendar.iida, hru.number);
        for (const SoilLayer& layer : hru.layers) files.soilst_out.write_part(layer_water, layer.sol_st);
        files.soilst_out.write_line();
    }
}

}  // namespace morvandel
