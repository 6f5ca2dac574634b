/*
 * Checks the structures that hold back and clean urban runoff: sedimentation basins, sand filters,
 * retention basins, and the detention and wet ponds that treat the loads of a subbasin. Helpers
 * build a subbasin, a storm or pulse, and a structure. The structure's function overwrites the
 * water and solids of the steps with what it lets through and keeps the rest in its own state.
 * Balance checks therefore add what left to what is still stored and compare the sum with what
 * came in, while others trace a single flow by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "formulas/precision.h"
#include "land/structures/detention_pond.h"
#include "land/structures/outlets.h"
#include "land/structures/parcel.h"
#include "land/structures/retention_basin.h"
#include "land/structures/runoff_treatment.h"
#include "land/structures/sand_filter.h"
#include "land/structures/sedimentation_basin.h"
#include "land/structures/wet_pond.h"
#include "store/calendar.h"

namespace morvandel {
namespace {

const Calendar today{.iyr = 2001, .iida = 160, .i_mo = 6};

/// 1 km2, on which 1 mm is 1000 m3, just after rain.
Subbasin town(int nstep) {
    Subbasin subbasin;
    subbasin.sub_km = 1;
    subbasin.hrnopcp = 0;
    subbasin.steps = Numbered<SubbasinStep>(nstep, {.sub_hhwtmp = 20});
    subbasin.ri_totpvol.resize(nstep);
    subbasin.in_treatment.resize(nstep);
    subbasin.treated.resize(nstep);
    return subbasin;
}

/// 24 steps with 4 mm and 0.4 t in all.
Numbered<UrbanRunoff> storm() {
    Numbered<UrbanRunoff> runoff(24);
    runoff(3) = {1, 0.2f};
    runoff(4) = {3, 0.2f};
    return runoff;
}

/// What `runoff` comes to on `area` m2.
Parcel sum_of(const Numbered<UrbanRunoff>& runoff, double area) {
    // One mm on 1 m2 is a litre, hence the division by 1000 to get m3. The sums run in double so
    // that adding up the steps does not blur the balance.
    Parcel sum;
    for (const UrbanRunoff& step : runoff) {
        EXPECT_GE(step.water, 0);
        EXPECT_GE(step.solids, 0);
        sum = {sum.water + wide(step.water) * area / 1000, sum.sediment + wide(step.solids)};
    }
    return sum;
}

/// A day of `nstep` steps, the first of which brings `water` m3 at 100 mg/L.
Numbered<Loads> pulse(int nstep, float water) {
    Numbered<Loads> steps(nstep);
    steps(1)[Load::water] = water;
    steps(1)[Load::sediment] = water * 1e-4f;
    return steps;
}

float total(const Numbered<Loads>& steps, Load load) {
    float sum = 0;
    for (const Loads& step : steps) sum += step[load];
    return sum;
}

TEST(Structures, FormulasGiveTheirWorkedValues) {
    // This is 0.6 x the area of a 100 mm pipe x sqrt(19.6 x 0.5 m), in m3/s.
    EXPECT_NEAR(pipeflow(100, 500), 0.014752, 1e-6);
    EXPECT_NEAR(sand_suction(0.4), 4.921, 0.001);
    EXPECT_NEAR(sand_suction(0.45), 4.153, 0.001);

    // With intercept 1, exponent 2 and coefficients 3, 4 and 5, the linear form gives 3 x 2 + 1 =
    // 7 and the power form 3 x 2^2 + 1 = 13. Forms 0 and 6 lie outside the five known ones and
    // give no flow.
    const double at_two_metres[] = {0, 3 * std::exp(4) + 1, 7, 3 * std::log(2) + 1, 24 + 16 + 10 + 1, 13, 0};
    for (int form = 0; form <= 6; ++form)
        EXPECT_NEAR(discharge({StageDischarge::Form{form}, 1, 2, 3, 4, 5}, 2), at_two_metres[form], 1e-9);
}

TEST(SedimentationBasin, KeepsItsWaterWhateverItsOutlets) {
    const struct { float orifice, weir, start; } cases[] = {{100, 5, 0}, {254, 0, 0}, {254, 500, 9000}};
    for (const auto& [orifice, weir, start] : cases) {
        SedimentationBasin basin{.sp_sa = 200, .sp_pvol = 300, .sp_pd = orifice, .sp_bpw = weir, .sp_qi = start};
        Numbered<UrbanRunoff> runoff = storm();
        sed_pond(basin, runoff, town(24), 60);
        const Parcel out = sum_of(runoff, 1e6);
        // The basin's own 200 m2 bring it no runoff, so 1 mm is 999.8 m3 and not 1000.
        EXPECT_NEAR(out.water + wide(basin.sp_qi), 4 * 999.8 + wide(start), 0.01);
        EXPECT_LE(out.sediment, 0.40001);
    }
}

TEST(SedimentationBasin, DrainsByItsOrificeWhileTheSolidsSettle) {
    SedimentationBasin basin{
        .sp_sa = 1000, .sp_pvol = 2000, .sp_pd = 100, .sp_dp = 5e4f, .sp_sede = 10, .sp_qi = 550, .sp_sedi = 110};
    Numbered<UrbanRunoff> runoff(1);
    sed_pond(basin, runoff, town(1), 60);
    // 550 m3 on 1000 m2 stand 0.55 m deep, which is 0.5 m above the middle of the orifice. Its
    // 0.014752 m3/s run for 3600 s and make 0.0531 mm on 1 km2.
    EXPECT_NEAR(runoff(1).water, 0.014752 * 3.6, 1e-5);
    EXPECT_NEAR(basin.sp_sedi, 10 + 100 * std::exp(-50 * 0.007667), 0.001);
}

SandFilter sand_bed(float conductivity) {
    return {.ft_sa = 1000,
            .ft_fsa = 0.5f,
            .ft_pd = 20,
            .ft_dep = 500,
            .ft_k = conductivity,
            .ft_dc = 0.7f,
            .ft_h = 1000,
            .ft_dp = 0.02f,
            .tss_den = 1.8f,
            .ft_alp = 0.1f};
}

/// One hour; returns the outflow, and leaves the console line in `line`.
Parcel filter_for_an_hour(SandFilter& filter, UrbanRunoff inflow, std::string& line) {
    Numbered<UrbanRunoff> runoff(1, inflow);
    testing::internal::CaptureStdout();
    sand_filter(filter, runoff, town(1), today, 60);
    line = testing::internal::GetCapturedStdout();
    // The filter covers 1000 m2 of the 1 km2, and its outflow in mm refers to the remaining 999000
    // m2.
    return sum_of(runoff, 999000);
}

TEST(SandFilter, BalancesInEveryStep) {
    for (const bool underdrain : {false, true}) {
        for (const float conductivity : {5.0f, 60.0f, 5000.0f}) {
            SandFilter filter = sand_bed(conductivity);
            filter.sf_ptp = underdrain;
            std::string line;
            for (const UrbanRunoff& inflow : storm()) {
                // Running the storm one hour per call makes it possible to compare the state
                // before and after a step; the filter itself carries water and solids over to the
                // next call.
                const SandFilter before = filter;
                const Parcel out = filter_for_an_hour(filter, inflow, line);
                const float gain = filter.ft_qpnd + filter.ft_qsw - before.ft_qpnd - before.ft_qsw;
                EXPECT_NEAR(gain, 999 * wide(inflow.water) - out.water, 0.0015) << line;
                EXPECT_GE(std::min(filter.ft_qpnd, filter.ft_qsw), 0) << line;
                // This is an upper bound, since solids caught in the sand appear on neither side.
                EXPECT_LE(out.sediment + wide(filter.ft_sedpnd), wide(inflow.solids + before.ft_sedpnd) + 1e-6);
            }
        }
    }
}

TEST(SandFilter, SaturatedFollowsDarcyAndCatchesSolids) {
    SandFilter filter = sand_bed(20);
    filter.ft_qsw = filter.ft_qpnd = 100;  // full pores under 100 mm
    filter.ft_sedpnd = 0.02f;
    // So coarse a grain lets some solids through. With the 0.7 of sand_bed the exponent below
    // would be about -64 instead of -0.89, and nothing measurable would leave.
    filter.ft_dc = 50;
    std::string line;
    const Parcel out = filter_for_an_hour(filter, {}, line);
    EXPECT_EQ(line, " 2001  160    1  0.000  0.000 12.000  0.000200.000188.000 88.000100.000  0.000\n");
    // The gradient is (500 + 100) / 500 = 1.2, and half of the 1000 m2 is filter, so 20 mm/h move
    // 12 m3.
    EXPECT_NEAR(out.water, 20 * 1.2 * 0.5, 1e-4);
    // So slow a flow has the highest collector efficiency.
    EXPECT_NEAR(out.sediment, 12 * 1e-4 * std::exp(-1.5 * 0.99 * 0.6 * 0.1 * 10), 1e-8);
}

RetentionBasin& add_retention_basin(Subbasin& subbasin, float water) {
    RetentionBasin& basin = subbasin.retention_basins.add();
    basin.ri_fr = 0.5f;
    basin.ri_sa = 1000;
    basin.ri_vol = 1500;
    basin.ri_pumpv = 10;
    basin.ri_qi = water;
    basin.ri_pmpvol.resize(24);
    return basin;
}

TEST(RetentionBasin, PumpsFromTheThirteenthDryHourToTheFourthDayAndNoMoreThanItHas) {
    for (const float start : {100.0f, 1500.0f, 4000.0f}) {
        Subbasin subbasin = town(24);
        const RetentionBasin& basin = add_retention_basin(subbasin, start);
        float pumped = 0;
        float overflow = 0;
        for (int day = 1; day <= 10; ++day) {
            // Assigning a fresh step wipes the overflow that the day before left in it, which
            // would otherwise flow in again. The count of dry hours is kept in the subbasin and
            // runs on through the ten days.
            for (SubbasinStep& step : subbasin.steps) step = {.hrnopcp = ++subbasin.hrnopcp};
            plan_pumping(subbasin, today);
            distributed_bmps(subbasin, today, 60);
            for (const float volume : subbasin.ri_totpvol) pumped += volume;
            for (const SubbasinStep& step : subbasin.steps) overflow += 999 * step.sub_ubnrunoff;
        }
        // Hours 13 to 72 at 10 m3 make 600 m3, but the first basin has just 100 to give.
        EXPECT_EQ(pumped, std::min(start, 10.0f * (72 - 12)));
        EXPECT_NEAR(pumped + overflow + basin.ri_qi, start, 0.01);
    }
}

TEST(RunoffTreatment, TakesOnlyTheSharesOfStructuresThatWork) {
    Subbasin subbasin = town(24);
    add_retention_basin(subbasin, 0);
    // It starts in July, a month after `today`, so its share stays untreated, like that of the
    // filter system without an area below.
    add_retention_basin(subbasin, 0).ri_start = {.month = 7, .year = 2001};
    subbasin.retention_basins(2).ri_fr = 0.2f;
    FilterSystem& without_area = subbasin.filter_systems.add();
    without_area.sf_typ = FilterSystem::basin_and_filter;
    without_area.sf_fr = 0.3f;
    subbasin.steps(1) = {.sub_ubnrunoff = 4, .sub_ubntss = 1};

    distributed_bmps(subbasin, today, 60);
    // The first basin gets 1998 m3 and spills 498 of them.
    EXPECT_NEAR(subbasin.steps(1).sub_ubnrunoff, 2 + 498.0 / 999, 1e-5);
    // The half that bypasses the basin keeps its 0.5 t; of the other half, the spill carries
    // solids in proportion to its water.
    EXPECT_NEAR(subbasin.steps(1).sub_ubntss, 0.5 + 0.5 * 498 / 1998, 1e-5);
}

/// It holds 104.72 m3 times the cube of its depth. Over an orifice of 0.2 m there is a weir from 0.7 to 1.2 m.
Subbasin with_detention_pond(int nstep) {
    Subbasin subbasin = town(nstep);
    subbasin.dtp_parm = 1;
    subbasin.dtp_numweir = 1;
    subbasin.dtp_totwrwid = 2;
    subbasin.dtp_stages.add({.dtp_weirtype = OutletStage::circular, .dtp_depweir = 0.2f, .dtp_diaweir = 0.2f});
    subbasin.dtp_stages.add(
        {.dtp_weirtype = OutletStage::rectangular, .dtp_depweir = 1, .dtp_wrwid = 0.5f, .dtp_addon = 0.5f});
    return subbasin;
}

Reach valley(float slope = 0.01f) {
    Reach reach;
    reach.ch_s = slope;
    return reach;
}

TEST(DetentionPond, ReleasesByOrificeWeirAndSpillway) {
    const double orifice = 0.6 * 0.0314159;
    // The orifice's middle lies at 0.1 m and the weir's crest at 0.7 m. At 1.1 m the weir flows
    // freely under 0.4 m of water. At 2.2 m it is drowned and flows like an orifice under 1.5 m,
    // while 1 m of water passes over the spillway, which is 2 m wide.
    const std::pair<double, double> flow_at_depth[] = {
        {0.5, orifice * std::sqrt(19.6 * 0.4)},
        {1.1, orifice * std::sqrt(19.6 * 1.0) + 1.84 * 0.5 * std::pow(0.4, 1.5)},
        {2.2, orifice * std::sqrt(19.6 * 2.1) + 0.6 * 0.5 * std::sqrt(19.6 * 1.5) + 1.84 * 2}};
    for (const auto& [depth, flow] : flow_at_depth) {
        Subbasin subbasin = with_detention_pond(1);
        Numbered<Loads> steps = pulse(1, narrow(104.72 * std::pow(depth, 3)));
        det_pond(subbasin, valley(), steps, today, 1);
        EXPECT_NEAR(steps(1)[Load::water], 60 * flow, 0.01) << depth;
    }
}

TEST(DetentionPond, ConservesWaterAndSediment) {
    for (const float slope : {0.0001f, 0.01f, 2.0f}) {
        for (const bool by_relation : {false, true}) {
            Subbasin subbasin = with_detention_pond(96);
            subbasin.dtp_stagdis = by_relation;
            // This relation turns negative below 5 m, where the pond must not take water back from
            // the reach.
            subbasin.dtp_relation = {.form = StageDischarge::linear, .intercept = -5, .coef1 = 1};
            Numbered<Loads> steps = pulse(96, 5000);
            det_pond(subbasin, valley(slope), steps, today, 15);
            for (const Loads& step : steps) EXPECT_GE(step[Load::water], 0);
            EXPECT_NEAR(total(steps, Load::water) + subbasin.dtp_ivol, 5000, 0.01);
            EXPECT_NEAR(total(steps, Load::sediment) + subbasin.dtp_ised, 0.5, 1e-6);
        }
    }
}

/// At its brim it holds 5585 m3 and covers 3011 m2.
Subbasin with_wet_pond(int nstep) {
    Subbasin subbasin = town(nstep);
    subbasin.wtp_qi = subbasin.wtp_pvol = 3000;
    subbasin.wtp_pdepth = subbasin.wtp_lenwdth = 2;
    subbasin.wtp_sdslope = 4;
    subbasin.wtp_extdepth = 1;
    subbasin.wtp_pdia = 0.3f;
    return subbasin;
}

TEST(WetPond, FindsItsBottomAndItsDepth) {
    const PondShape shape = shape_of(with_wet_pond(1));
    // A bottom of 21.264 by 42.528 m, with sides that run out 4 m per m of height, holds 3000 m3
    // at a depth of 2 m.
    EXPECT_NEAR(shape.width, 21.264, 0.001);
    EXPECT_NEAR(wpnd_depth(3000, shape), 2, 1e-4);
    // The terms are 2 w^2 h, 12 w h^2 and 64/3 h^3 for a width of 1e4 m and a depth of 10 m. The
    // last is about a hundred-thousandth of the volume, so a loss of precision would show.
    EXPECT_NEAR(wpnd_depth(2e9 + 12e6 + 64.0 / 3 * 1e3, {.width = 1e4, .slope = 4, .aspect = 2}), 10, 1e-6);
}

TEST(WetPond, ConservesWaterAndSettlesByItsOverflowRate) {
    for (const float start : {0.0f, 3000.0f, 9000.0f}) {
        Subbasin subbasin = with_wet_pond(24);
        subbasin.wtp_qi = start;
        Numbered<Loads> steps = pulse(24, 4000);
        wet_pond(subbasin, steps, today, 60);
        EXPECT_NEAR(total(steps, Load::water) + subbasin.wtp_qi, start + 4000, 0.01);
        EXPECT_NEAR(total(steps, Load::sediment) + subbasin.wtp_qi * subbasin.wtp_sedi / 1e6f, 0.4, 1e-5);
    }

    // 0.1 m3/s leave a full pond, or 0.00332 cm/s; particles of 0.01 mm sink at 0.00593 cm/s.
    Subbasin subbasin = with_wet_pond(1);
    subbasin.wtp_qi = 5585;
    subbasin.wtp_sedi = 100;
    subbasin.wtp_dp = 0.01f;
    subbasin.wtp_hydeff = 1;
    subbasin.wtp_stagdis = true;
    // With no coefficient set, the linear form releases the same 0.1 m3/s at any depth.
    subbasin.wtp_relation = {.form = StageDischarge::linear, .intercept = 0.1f};
    Numbered<Loads> steps(1);
    wet_pond(subbasin, steps, today, 60);
    EXPECT_NEAR(subbasin.wtp_sedi, 100 / (1 + 0.005928 / 0.003321), 0.05);
}

TEST(OutletPonds, EvaporateTheSameWhateverTheStep) {
    for (const int idt : {15, 60}) {
        const int nstep = minutes_per_day / idt;
        Numbered<Loads> steps(nstep);
        Subbasin wet = with_wet_pond(nstep);
        Subbasin dammed = with_detention_pond(nstep);
        wet.sub_pet = dammed.sub_pet = 5;
        wet.wtp_evrsv = dammed.dtp_evrsv = 0.8f;
        // This lifts the orifice out of the water's reach, so that evaporation is the pond's sole
        // loss. The wet pond starts at its permanent volume and releases nothing either.
        dammed.dtp_stages(1).dtp_depweir = dammed.dtp_stages(1).dtp_addon = 2;
        dammed.dtp_ivol = 104.72f;  // 1 m deep, on 157 m2

        wet_pond(wet, steps, today, idt);
        det_pond(dammed, valley(), steps, today, idt);
        // 0.8 x 5 mm are 4 mm for the whole day, whether it is split into 96 steps or 24.
        EXPECT_NEAR(3000 - wet.wtp_qi, 0.004 * 3011, 0.01);
        EXPECT_NEAR(104.72f - dammed.dtp_ivol, 0.004 * 157, 0.005);
    }
}

}  // namespace
}  // namespace morvandel
