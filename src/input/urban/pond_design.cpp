/*
 * Completes the data of detention ponds and wet ponds: fills in defaults, refuses numbers that the
 * formulas cannot take, and works out sizes that were not given. In a detention pond the design
 * flows are first shared out among the stages, because each opening is then sized for its own
 * share. A wet pond can also be designed from its drainage area alone; its pool volume follows
 * from the paved share, and the design storm is then run through it in steps of five minutes to
 * find the greatest depth.
 */
#include "input/urban/pond_design.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <string>

#include "formulas/numbers.h"
#include "formulas/precision.h"
#include "land/structures/outlets.h"
#include "land/structures/wet_pond.h"
#include "records/text.h"

namespace morvandel {

namespace {

/// Inches of rain up to each five minutes of the storm that a wet pond is designed to hold.
constexpr std::array cumrain{0.0,   0.006, 0.012, 0.019, 0.026, 0.034, 0.043, 0.053, 0.064, 0.077,
                             0.092, 0.11,  0.134, 0.166, 0.212, 0.287, 0.384, 0.542, 0.802, 1.262,
                             1.462, 1.587, 1.688, 1.746, 1.784, 1.811, 1.832, 1.849, 1.863, 1.875,
                             1.885, 1.894, 1.902, 1.91,  1.917, 1.924, 1.93,  1.93,  1.93,  1.93};

/// A month below 1 means January, and a year up to 1000 the first year of the run.
void complete_start(StartOfService& start, const RunOptions& options) {
    start.month = std::max(start.month, 1.0f);
    if (start.year <= 1000) start.year = real(options.first_year);
}

/// A missing design flow is half the design rain of one step. Each stage then carries what the lower ones leave.
void share_design_flows(Subbasin& subbasin, int number, int idt) {
    Numbered<OutletStage>& stages = subbasin.dtp_stages;
    for (OutletStage& stage : stages) {
        if (stage.dtp_flowrate > 0) continue;
        // One mm on one km2 is 1000 m3, so 500 takes half of it, and the step in minutes is turned
        // into seconds. A rain of 20 mm on 2 km2 in steps of 10 minutes gives 20000 / 600, about
        // 33.3 m3/s.
        stage.dtp_flowrate = stage.dtp_pcpret * 500 * subbasin.sub_km / (real(idt) * 60);
        if (stage.dtp_flowrate < 0) {
            std::cout << " Error.. Could not estimate emergency spillway volume\n"
                      << " Please enter necessary data in *.pnd input file\n"
                      << " for subbasin : " << std::setw(12) << number << '\n';
        }
    }
    // With one weir, total flows of 2, 5 and 9 become shares of 2, 3 and 4. The totals are
    // overwritten by the shares, so a second pass over the same stages would subtract again.
    float below = 0;
    for (int k = 2; k <= stages.size(); ++k) {
        below += stages(k - 1).dtp_flowrate;
        stages(k).dtp_flowrate = (stages(k).dtp_flowrate - below) / real(subbasin.dtp_numweir);
    }
}

void design_opening(OutletStage& stage, const std::string& name, const StructureFile& file) {
    // A negative flow has no real root in the sizing formulas, and the coefficient is a divisor
    // there, so both are checked before a size is worked out.
    if (stage.dtp_flowrate < 0)
        file.refuse("DTP_FLOWRATE", "0 or more, net of the stages below,", stage.dtp_flowrate, name);
    if (stage.dtp_cdis <= 0) file.refuse("DTP_CDIS", "a number above 0", stage.dtp_cdis, name);
    if (stage.dtp_weirtype == OutletStage::circular) {
        stage.dtp_diaweir = est_orfdim(stage.dtp_flowrate, stage.dtp_cdis);
        return;
    }
    // Checked only here, since a circular opening needs no ratio of width to depth.
    if (stage.dtp_wdratio <= 0) file.refuse("DTP_WDRATIO", "a number above 0", stage.dtp_wdratio, name);
    const WeirSize weir = est_weirdim(stage.dtp_wdratio, stage.dtp_flowrate, stage.dtp_cdis);
    stage.dtp_wrwid = weir.width;
    stage.dtp_depweir = weir.depth;
}

void size_opening(OutletStage& stage, const std::string& name, const StructureFile& file) {
    // A dtp_weirdim of 0 asks for the size to be designed from the flow. Otherwise the given size
    // stands, and a rectangular weir gets its width from the ratio: 3 times a depth of 0.5 is 1.5.
    if (stage.dtp_weirdim == 0) {
        design_opening(stage, name, file);
    } else if (stage.dtp_weirtype == OutletStage::rectangular) {
        stage.dtp_wrwid = stage.dtp_wdratio * stage.dtp_depweir;
    }
    if (stage.dtp_weirtype == OutletStage::circular) {  // until it is covered, it acts as a weir of this size
        stage.dtp_depweir = stage.dtp_addon + stage.dtp_diaweir;
        stage.dtp_wrwid = 0.667f * stage.dtp_diaweir;
    }
}

/// The inches by which the design storm fills the pond, once `rain` inches have fallen.
double design_runoff(double rain, double curve_number) {
    if (curve_number <= 0) return 0;
    const double retention = 1000 / curve_number - 10;
    // Rain fills a fifth of the retention before anything counts: at a curve number of 80 the
    // retention is 2.5 inches, and the first 0.5 inch yields 0.
    const double excess = rain - 0.2 * retention;
    return excess > 0 && retention > 0 ? retention * excess / (excess + retention) : 0;
}

/// The greatest depth, m, to which the design storm fills the storage above the permanent pool. Works in feet.
float ext_dpth(const Subbasin& subbasin) {
    constexpr double seconds = 300;
    const double pool = 35.31338 * wide(subbasin.wtp_pvol);
    // The width is the larger root of w^2 + 140.3 w + 5828.2 - 0.072 pool = 0. It is above 0 only
    // for pools of more than about 2292 m3; the smallest pool from design_wet_pond, 3000 m3, gives
    // about 11.8 feet.
    const PondShape shape{.width = (std::sqrt(19684.092 - 4 * (5828.2 - 0.072 * pool)) - 140.3) / 2,
                          .slope = wide(subbasin.wtp_sdslope),
                          .aspect = wide(subbasin.wtp_lenwdth)};
    double stored = 0;
    double runoff_so_far = 0;
    double deepest = 0;
    for (const double rain : cumrain) {
        const double runoff = design_runoff(rain, wide(subbasin.sub_cn2));
        // The storm is given as running totals, so only the increase since the last step flows in.
        // An inch on one km2 is about 897000 cubic feet.
        stored += (runoff - runoff_so_far) * wide(subbasin.subdr_km) * 897000;
        runoff_so_far = runoff;
        // Measured after the inflow and before the outflow of the step, when the pond is at its
        // fullest.
        const double depth = wpnd_depth(stored, shape);
        deepest = std::max(deepest, depth);
        const double flow = full_pipe_flow(subbasin, std::max(0.0, depth), wide(subbasin.wtp_plen) * feet_per_metre);
        // No more can leave than is stored, so the storage does not fall below 0.
        stored -= std::min(stored, seconds * flow);
    }
    return narrow(deepest / feet_per_metre);
}

}  // namespace

WeirSize est_weirdim(float ratio, float flow, float coefficient) {
    // Solves flow = 1.84 coefficient width depth^1.5 with depth = width / ratio, which makes the
    // flow grow with width^2.5; hence the power 0.4. A ratio of 4, a flow of 7.36 and a
    // coefficient of 1 give a width of 4 and a depth of 1.
    const double width = std::pow(std::pow(wide(ratio), 1.5) * wide(flow) / (1.84 * wide(coefficient)), 0.4);
    return {narrow(width), narrow(width / wide(ratio))};
}

float est_orfdim(float flow, float coefficient) {
    constexpr double root_of_gravity = 3.132092;
    // Solves for the diameter of a full circle with the water level at its top, so that the head
    // above its centre is half the diameter. The flow then grows with the diameter to the power
    // 2.5, and twice the flow needs a diameter only 1.32 times as large.
    return narrow(std::pow(4 * wide(flow) / (0.6 * wide(coefficient) * rounded_pi * root_of_gravity), 0.4));
}

void complete_detention_pond(Subbasin& subbasin, int number, const RunOptions& options, const StructureFile& file) {
    complete_start(subbasin.dtp_start, options);
    subbasin.dtp_evrsv = positive_or(subbasin.dtp_evrsv, 0.1f);
    // Must be settled before the flows are shared out, which divides by it.
    subbasin.dtp_numweir = positive_or(subbasin.dtp_numweir, 1);
    if (subbasin.dtp_stages.empty()) subbasin.dtp_stages.resize(2);

    const StageDischarge::Form form = subbasin.dtp_relation.form;
    // The form of the relation matters only if dtp_stagdis is set, so it is not checked otherwise.
    if (subbasin.dtp_stagdis && (form < StageDischarge::exponential || form > StageDischarge::power))
        file.refuse("DTP_RELTYPE", "1 to 5", real(form));

    share_design_flows(subbasin, number, options.idt);
    for (int k = 1; k <= subbasin.dtp_stages.size(); ++k)
        size_opening(subbasin.dtp_stages(k), "stage " + std::to_string(k), file);
}

void complete_wet_pond(WetPond& pond, const RunOptions& options, const StructureFile& file) {
    complete_start(pond.wtp_start, options);
    pond.wtp_k = positive_or(pond.wtp_k, 0.01f);
    // Ends up above 0 and at most 1: 1.5 becomes 0.99 and -1 becomes 0.01, while exactly 1 stands.
    pond.wtp_evrsv = pond.wtp_evrsv > 1 ? 0.99f : positive_or(pond.wtp_evrsv, 0.01f);
    pond.wtp_sdslope = std::max(pond.wtp_sdslope, 3.0f);
    pond.wtp_lenwdth = std::max(pond.wtp_lenwdth, 2.0f);
    pond.wtp_pdia = positive_or(pond.wtp_pdia, 0.1524f);
    pond.wtp_plen = std::max(pond.wtp_plen, 2.0f);
    pond.wtp_pmann = positive_or(pond.wtp_pmann, 0.012f);
    pond.wtp_ploss = std::max(pond.wtp_ploss, 0.0f);
    // A kilogram of sediment in each litre is more than any pond keeps. Far above it the loads overflow.
    constexpr float most_sediment = 1e6f;  // mg/L
    if (pond.wtp_sede > most_sediment) file.refuse("WTP_SEDE", "at most " + to_text(most_sediment), pond.wtp_sede);
    // The checks below concern the given dimensions of the pool, and do not apply when wtp_dim is
    // 0.
    if (pond.wtp_dim == 0) return;

    if (pond.wtp_pdepth <= 0) file.refuse("WTP_PDEPTH", "a number above 0", pond.wtp_pdepth);
    // The volume at which sides of this slope meet in a point at the given depth. A slope of 3 and
    // a depth of 2 give 4/3 x 9 x 8 = 96 m3, so the pool must hold more than that.
    const double pyramid = 4.0 / 3 * std::pow(wide(pond.wtp_sdslope), 2) * std::pow(wide(pond.wtp_pdepth), 3);
    if (wide(pond.wtp_pvol) <= pyramid) {
        const std::string expected = "more than " + to_text(narrow(pyramid)) + ", which leaves the pool no bottom,";
        file.refuse("WTP_PVOL", expected, pond.wtp_pvol);
    }
}

void design_wet_pond(Subbasin& subbasin) {
    constexpr float acres_per_km2 = 247.11f;
    constexpr float m3_per_acre_foot = 1233.4f;
    // Without a drainage area the paved share is 0, which avoids a division by zero.
    const float paved = subbasin.subdr_km > 0 ? subbasin.subdr_ickm / subbasin.subdr_km : 0;
    const float runoff = (0.0296f + 0.328f * paved + 0.5463f * square(paved)) * 0.162f;  // feet
    // Feet of runoff times acres give acre-feet, which are then turned into m3. Half paved, 1 km2
    // gives about 16300 m3; 0.1 km2 would give 1630 and is raised to 3000.
    subbasin.wtp_pvol = std::max(3000.0f, runoff * (subbasin.subdr_km * acres_per_km2) * m3_per_acre_foot);
    subbasin.wtp_pdepth = 2;
    subbasin.wtp_sdslope = 4;
    subbasin.wtp_lenwdth = 2;
    subbasin.wtp_pdia = 0.1524f;
    subbasin.wtp_plen = 5;
    subbasin.wtp_pmann = 0.012f;
    subbasin.wtp_ploss = 0.1f;
    // Comes last, because the storm is run through the volume, slopes and pipe set above.
    subbasin.wtp_extdepth = ext_dpth(subbasin);
}

}  // namespace morvandel
