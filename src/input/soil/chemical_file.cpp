/*
 * Reads the concentrations in an HRU's soil, then its pesticides, from a file that may stop at any
 * point. The nutrient lines come in a fixed order and return to the caller as arrays by layer,
 * while each pesticide goes straight into the HRU at its sequence number in the run.
 */
#include "input/soil/chemical_file.h"

#include <algorithm>

#include "formulas/numbers.h"
#include "input/hru/references.h"

namespace morvandel {

namespace {

/// A million mg/kg is the whole soil; far beyond it the masses of a layer overflow and give no number. Below 0 a
/// nutrient takes its default, but a pesticide has none.
constexpr Range concentration = at_most(1e6f);
constexpr Range pesticide_concentration = from_to(0, 1e6f);

void read_concentrations(InputFile& file, std::string_view label, LayerValues& values) {
    // At the end of the file there is nothing to check, and the caller carries on to the later
    // reads, which end the same way.
    if (file.optional_columns(layer_format, label, values) == ReadStatus::end_of_file) return;
    require_each(file, label, values, concentration, "layer");
}

void read_pesticides(InputFile& file, Contaminants& hru, Parm& parm) {
    while (true) {
        int number = 0;
        float on_plants = 0;  // kg/ha
        float in_soil = 0;    // mg/kg
        float enrichment = 0;
        if (file.optional("a pesticide", number, on_plants, in_soil, enrichment) == ReadStatus::end_of_file) return;
        // A line without a pesticide number is passed over; only the end of the file stops the
        // loop.
        if (number <= 0) continue;
        require_range(file, "the pesticide on the plants", on_plants, at_least(0));
        require_range(file, "the pesticide in the soil", in_soil, pesticide_concentration);

        const int sequence = number_pesticide(file.location(), number, parm.databases.pesticides, parm.watershed);
        hru.hrupest = true;
        // Grows the list but never shrinks it: sequence 3 in a list of 1 makes it 3 long, and
        // sequence 1 after that leaves it at 3.
        hru.pesticides.resize(std::max(sequence, hru.pesticides.size()));
        HruPesticide& pesticide = hru.pesticides(sequence);
        pesticide.plt_pst = on_plants;
        pesticide.pst_enr = enrichment;
        // The file gives one concentration, so just the first layer gets a record. Assigning
        // replaces what an earlier line set for the same pesticide.
        pesticide.layers = Numbered<LayerPesticide>(1, {.sol_pst = in_soil});
    }
}

}  // namespace

SoilChemistry readchm(InputFile& file, Contaminants& hru, Parm& parm) {
    SoilChemistry chemistry;
    file.optional_skip(3);
    read_concentrations(file, "SOL_NO3", chemistry.sol_no3);
    read_concentrations(file, "SOL_ORGN", chemistry.sol_orgn);
    read_concentrations(file, "SOL_SOLP", chemistry.sol_solp);
    read_concentrations(file, "SOL_ORGP", chemistry.sol_orgp);
    file.optional_columns(layer_format, "PPERCO_SUB", chemistry.pperco_sub);
    file.optional_skip(4);
    read_pesticides(file, hru, parm);

    // Covers all max_layers entries, because the number of layers is not known here.
    for (float& coefficient : chemistry.pperco_sub) coefficient = given_or(coefficient, parm.basin.pperco);
    return chemistry;
}

}  // namespace morvandel
