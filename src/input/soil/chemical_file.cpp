#include "input/soil/chemical_file.h"

#include <algorithm>

#include "formulas/numbers.h"
#include "input/hru/references.h"

namespace morvandel {

namespace {

void read_pesticides(InputFile& file, Contaminants& hru, Parm& parm) {
    while (true) {
        int number = 0;
        float on_plants = 0;  // kg/ha
        float in_soil = 0;    // mg/kg
        float enrichment = 0;
        if (file.optional("a pesticide", number, on_plants, in_soil, enrichment) == ReadStatus::end_of_file) return;
        if (number <= 0) continue;

        const int sequence = number_pesticide(file.location(), number, parm.databases.pesticides, parm.watershed);
        hru.hrupest = true;
        hru.pesticides.resize(std::max(sequence, hru.pesticides.size()));
        HruPesticide& pesticide = hru.pesticides(sequence);
        pesticide.plt_pst = on_plants;
        pesticide.pst_enr = enrichment;
        pesticide.layers = Numbered<LayerPesticide>(1, {.sol_pst = in_soil});
    }
}

}  // namespace

SoilChemistry readchm(InputFile& file, Contaminants& hru, Parm& parm) {
    SoilChemistry chemistry;
    file.optional_skip(3);
    file.optional_columns(layer_format, "SOL_NO3", chemistry.sol_no3);
    file.optional_columns(layer_format, "SOL_ORGN", chemistry.sol_orgn);
    file.optional_columns(layer_format, "SOL_SOLP", chemistry.sol_solp);
    file.optional_columns(layer_format, "SOL_ORGP", chemistry.sol_orgp);
    file.optional_columns(layer_format, "PPERCO_SUB", chemistry.pperco_sub);
    file.optional_skip(4);
    read_pesticides(file, hru, parm);

    for (float& coefficient : chemistry.pperco_sub) coefficient = given_or(coefficient, parm.basin.pperco);
    return chemistry;
}

}  // namespace morvandel
