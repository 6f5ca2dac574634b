#include "input/watershed/algae_file.h"

#include <string_view>

#include "formulas/numbers.h"
#include "store/numbered.h"

namespace morvandel {
namespace {

/// The next record, or `fallback` if it is missing, unreadable or not above 0.
template <class Number>
Number next_or(InputFile& file, std::string_view label, Number fallback) {
    Number value = 0;
    file.optional(label, value);
    return positive_or(value, fallback);
}

}  // namespace

void readwwq(InputFile& file, Basin& basin) {
    file.optional_skip();
    file.optional_integer("LAO");  // not used
    basin.igropt = AlgalGrowthLimit{next_or(file, "IGROPT", static_cast<int>(AlgalGrowthLimit::scarcer_nutrient))};
    basin.ai0 = next_or(file, "AI0", 50.0f);
    basin.ai1 = next_or(file, "AI1", 0.08f);
    basin.ai2 = next_or(file, "AI2", 0.015f);
    basin.ai3 = next_or(file, "AI3", 1.6f);
    basin.ai4 = next_or(file, "AI4", 2.0f);
    basin.ai5 = next_or(file, "AI5", 3.5f);
    basin.ai6 = next_or(file, "AI6", 1.07f);
    basin.mumax = next_or(file, "MUMAX", 2.0f);
    basin.rhoq = next_or(file, "RHOQ", 0.3f);
    basin.tfact = next_or(file, "TFACT", 0.3f);
    basin.k_l = next_or(file, "K_L", 0.75f) * 0.001f * 60;  // from kJ/m2 a minute
    basin.k_n = next_or(file, "K_N", 0.02f);
    basin.k_p = next_or(file, "K_P", 0.025f);
    basin.lambda0 = next_or(file, "LAMBDA0", 1.0f);
    basin.lambda1 = next_or(file, "LAMBDA1", 0.03f);
    basin.lambda2 = next_or(file, "LAMBDA2", 0.054f);
    basin.p_n = next_or(file, "P_N", 0.5f);

    if (basin.routes_steps()) {
        basin.mumax /= hours_per_day;
        basin.rhoq /= hours_per_day;
    }
}

}  // namespace morvandel
