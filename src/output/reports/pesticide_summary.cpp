/*
 * Adds to the standard report, for each pesticide, the average yearly amounts applied, decayed and
 * lost, and then what is left on plants and in the soil. The averages come from the watershed's
 * sums for the run and the final amounts from the HRUs as they stand, so `pestw` belongs after the
 * last year has been added to the run. It writes nothing if the pass has no standard report.
 */
#include "output/reports/pesticide_summary.h"

#include "formulas/areas.h"
#include "formulas/units.h"
#include "output/reports/standard_report.h"

namespace morvandel {
namespace {

const Format average_fate(
    "(/'AVERAGE ANNUAL PESTICIDE SUMMARY DATA, PESTICIDE #',i3,': ',a16,/"
    "t20,'APPLIED = ',f15.4,' mg/ha',/"
    "t20,'DECAYED = ',f15.4,' mg/ha',/"
    "t20,'IN SURFACE RUNOFF ENTERING STREAM (DISSOLVED) = ',f15.4,' mg/ha',/"
    "t20,'IN SURFACE RUNOFF ENTERING STREAM (SORBED) = ',f15.4,' mg/ha',/"
    "t20,'LEACHED OUT OF SOIL PROFILE = ',f15.4,' mg/ha',/"
    "t20,'IN LATERAL FLOW ENTERING STREAM = ',f15.4,' mg/ha')");
const Format final_amounts(
    "(/t20,'FINAL AMOUNT OF PESTICIDE ON PLANT = ',f15.4,' mg/ha',/"
    "t20,'FINAL AMOUNT OF PESTICIDE IN GROUND = ',f15.4,' mg/ha')");

/// A pass that has no average year shows its totals.
void write_average_fate(OutputFile& report, const Parm& parm, const RunPesticide& pesticide) {
    using enum WatershedPesticideSum;
    // A divisor of 1 leaves the sums as they are and avoids dividing by zero. With 2.5 years, a
    // dissolved sum of 10 is printed as 4.
    const float years = parm.reported.years > 0 && has_land(parm.watershed) ? parm.reported.years : 1;
    const Slots<WatershedPesticideSum>& run = pesticide.wpstaao;
    // The sums are kept in mixed units: `dissolved` and `sorbed` are printed without a factor,
    // while the others need `mg_per_kg` to reach the mg/ha of the text.
    report.write(average_fate, pesticide.npno, parm.databases.pesticides(pesticide.npno).pname,
                 pesticide.wshd_pstap / years * mg_per_kg, pesticide.wshd_pstdg / years * mg_per_kg,
                 run[dissolved] / years, run[sorbed] / years, run[leached] / years * mg_per_kg,
                 run[lateral] / years * mg_per_kg);
}

void write_final_amounts(OutputFile& report, const Parm& parm, int number) {
    float on_plants = 0;
    float in_soil = 0;
    for (const Hru& hru : parm.hrus) {
        if (!hru.hrupest) continue;
        const HruPesticide& pesticide = hru.pesticides(number);
        // Each HRU counts by its `hru_dafr`: an amount of 4 at a weight of 0.25 adds 1. The layers
        // of the soil are weighted in the same way.
        on_plants += pesticide.plt_pst * hru.hru_dafr;
        for (const LayerPesticide& layer : pesticide.layers) in_soil += layer.sol_pst * hru.hru_dafr;
    }
    report.write(final_amounts, on_plants * mg_per_kg, in_soil * mg_per_kg);
}

}  // namespace

void pestw(const Parm& parm, OutputFiles& files) {
    OutputFile* const report = standard_report(parm, files);
    if (!report) return;
    // One number picks the pesticide both here and in the lists of the HRUs, so these must share
    // one order. `npno` is another number, that of the pesticide in the database.
    for (int number = 1; number <= parm.watershed.pesticides.size(); ++number) {
        write_average_fate(*report, parm, parm.watershed.pesticides(number));
        write_final_amounts(*report, parm, number);
    }
}

}  // namespace morvandel
