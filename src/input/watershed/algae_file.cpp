/*
 * Reads the constants of algae and nutrients in streams, line by line in a fixed order. A value
 * that is not positive gives way to its default, so even an empty file yields a complete set, and
 * a zero in the file cannot switch a process off.
 */
#include "input/watershed/algae_file.h"

#include <string_view>

#include "formulas/numbers.h"
#include "store/calendar.h"
#include "store/types/numbered.h"

namespace morvandel {

void readwwq(InputFile& file, Basin& basin) {
    file.optional_skip();
    // The value is dropped, but its line has to be consumed or IGROPT would be read from it.
    file.optional_integer("LAO");  // not used
    basin.igropt = AlgalGrowthLimit{
        positive_or(file.optional_integer("IGROPT"), static_cast<int>(AlgalGrowthLimit::scarcer_nutrient))};
    basin.ai0 = positive_or(file.optional_real("AI0"), 50.0f);
    basin.ai1 = positive_or(file.optional_real("AI1"), 0.08f);
    basin.ai2 = positive_or(file.optional_real("AI2", at_most(1)), 0.015f);  // a share of the mass
    basin.ai3 = positive_or(file.optional_real("AI3"), 1.6f);
    basin.ai4 = positive_or(file.optional_real("AI4"), 2.0f);
    basin.ai5 = positive_or(file.optional_real("AI5"), 3.5f);
    basin.ai6 = positive_or(file.optional_real("AI6"), 1.07f);
    basin.mumax = positive_or(file.optional_real("MUMAX"), 2.0f);
    basin.rhoq = positive_or(file.optional_real("RHOQ"), 0.3f);
    basin.tfact = positive_or(file.optional_real("TFACT"), 0.3f);
    // The default is converted too: 0.75 becomes 0.045 MJ/m2 an hour.
    basin.k_l = positive_or(file.optional_real("K_L"), 0.75f) * 0.001f * 60;  // from kJ/m2 a minute
    basin.k_n = positive_or(file.optional_real("K_N"), 0.02f);
    basin.k_p = positive_or(file.optional_real("K_P"), 0.025f);
    basin.lambda0 = positive_or(file.optional_real("LAMBDA0"), 1.0f);
    basin.lambda1 = positive_or(file.optional_real("LAMBDA1"), 0.03f);
    basin.lambda2 = positive_or(file.optional_real("LAMBDA2"), 0.054f);
    basin.p_n = positive_or(file.optional_real("P_N"), 0.5f);

    // Daily rates become hourly ones, defaults included, which is why this follows the reads: 2.0
    // a day becomes about 0.083.
    if (basin.routes_steps()) {
        basin.mumax /= hours_per_day;
        basin.rhoq /= hours_per_day;
    }
}

}  // namespace morvandel
