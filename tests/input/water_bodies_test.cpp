/*
 * Reads channel, stream quality and reservoir files and checks defaults, limits, unit conversions
 * and errors. Input comes either from an example basin with single values changed or from a few
 * lines of text. Several tests read a second time into an object that is already filled, which
 * shows that a reader must set its defaults again and may not rely on a fresh object.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "input/water_bodies/quality_files.h"
#include "input/water_bodies/reach_file.h"
#include "input/water_bodies/reservoir_file.h"
#include "support/errors.h"
#include "support/example_basin.h"

namespace morvandel {
namespace {

using test::error_of;
using test::ExampleBasin;

InputFile open(const ExampleBasin& basin, const std::string& name) {
    return InputFolder(basin.path().string()).open({name});
}

// Takes the reach by value, so a test can pass one that is already filled and still keep it. The
// basin's 30 is the ch_opco expected when the file gives none.
Reach reach_of(InputFile file, Reach reach = {}) {
    Basin basin;
    basin.ch_opco_bsn = 30;
    readrte(file, reach, basin);
    return reach;
}

TEST(ReachFile, MayEndAfterItsRequiredRecordsAndThenKeepsNothingOfAnEarlierFile) {
    const Reach full = reach_of(open(ExampleBasin().set("s1.rte", "CH_EQN", 2).set("s1.rte", "CH_COV1", 30), "s1.rte"));
    EXPECT_EQ(full.ch_eqn, TransportEquation::kodatie);
    EXPECT_EQ(full.ch_erodmo(12), 25);
    EXPECT_EQ(full.ch_bnk.kd, 0.02f);
    EXPECT_EQ(full.ch_bed.tc, 4);

    // Only the first records are there. Limits apply to them: the 0.9 is held at 0.7 for ch_n, and
    // ch_si becomes 0.0001 instead of 0. The rest must come from defaults and not from full, whose
    // ch_erodmo(12) was 25.
    const Reach reach = reach_of({"a.rte", "title\n10\n1\n0\n0\n0.9\n1\n1.7\n"}, full);
    EXPECT_EQ(reach.ch_n, 0.7f);
    EXPECT_EQ(reach.ch_si, 0.0001f);
    EXPECT_EQ(reach.ch_erodmo(12), 1);
    EXPECT_EQ(reach.ch_cov2, 0);
    EXPECT_EQ(reach.ch_opco, 30);
    EXPECT_EQ(reach.ch_bnk.fractions.sil, 0.65f);
    EXPECT_EQ(reach.ch_bed.fractions.san, 0.65f);
    EXPECT_NEAR(reach.ch_bed.kd, 6.3246, 1e-4);
}

TEST(ReachFile, ClassesItsMaterialByTheMedianSize) {
    using Classes = SedimentClasses;
    // The upper bounds belong to the finer class: 2000 is still sand and 2001 is gravel. The class
    // of the median size gets 0.65, and the others share the remaining 0.35.
    ExampleBasin basin;
    for (const auto& [d50, size] :
         {std::pair{5, &Classes::cla}, {50, &Classes::sil}, {2000, &Classes::san}, {2001, &Classes::gra}}) {
        const ChannelMaterial bed = reach_of(open(basin.set("s1.rte", "CH_BED_D50", d50), "s1.rte")).ch_bed;
        EXPECT_EQ(bed.fractions.*size, 0.65f) << d50;
        EXPECT_FLOAT_EQ(bed.fractions.total(), 1);
    }
}

TEST(ReachFile, NeedsAChannel) {
    EXPECT_EQ(error_of([] {
                  reach_of({"a.rte", "title\n10\n0\n"});
              }),
              "a.rte:3: error: expected a number above 0 for CH_D, found 0");
}

TEST(StreamQualityFile, GivesHourlyRatesWhenStepsAreRouted) {
    Basin basin;
    basin.ievent = TimeStep::step_routing;
    Reach reach;
    // The temporary example ends with this statement, so the file has to hold by itself what
    // readswq needs afterwards.
    InputFile file = open(
        ExampleBasin().set("s1.swq", "RK2", -1).set("s1.swq", "BC4", 0.48).set("s1.swq", "SEDPST_ACT", 0.07), "s1.swq");
    readswq(file, reach, basin);
    // The -1 gives way to the default of 50 a day, and 50 / 24 = 2.0833 an hour; likewise 0.48 /
    // 24 = 0.02. SEDPST_ACT is no rate and stays 0.07.
    EXPECT_FLOAT_EQ(reach.rk2, 2.0833333f);
    EXPECT_FLOAT_EQ(reach.bc4, 0.02f);
    EXPECT_EQ(reach.chpst.bed_act, 0.07f);

    // An empty file and a default basin bring back the daily values, also over those set above.
    readswq(file = {}, reach, {});
    EXPECT_EQ(reach.rk2, 50);
    EXPECT_EQ(reach.rk3, 0);
    EXPECT_EQ(reach.chpst.bed_act, 0.03f);
}

struct ReservoirFile : testing::Test {
    const Reservoir& read() {
        // The largest int shows that a long run alone does not decide how much is allocated;
        // res_out grows with its file.
        parm.options.nbyr = 2147483647;
        InputFile file = open(basin, "lake.res");
        readres(parm, InputFolder(basin.path().string()), file, 1);
        // Has to follow readres, as the pesticide mass in the lake bed depends on the volume and
        // the area curve that it sets.
        readlwq(file = open(basin, "lake.lwq"), parm.reservoirs(1));
        return parm.reservoirs(1);
    }

    ExampleBasin basin;
    Parm parm = allocate_parms({.subtot = 5, .nres = 1});
};

TEST_F(ReservoirFile, MayBeEmpty) {
    basin.write("lake.res", "").write("lake.lwq", "");
    const Reservoir& reservoir = read();
    EXPECT_EQ(reservoir.res_sub, 1);
    EXPECT_EQ(reservoir.ndtargr, 15);
    EXPECT_FLOAT_EQ(reservoir.res_evol, 6.66e8f);
    EXPECT_FLOAT_EQ(reservoir.starg_fps, 6e8f);
    EXPECT_NEAR(reservoir.sed_stlr, 0.15882, 1e-5);
    EXPECT_EQ(reservoir.br.exponent, 0.9f);
    EXPECT_NEAR(reservoir.br.coefficient, std::pow(4800 / 6e8, 0.9), 1e-9);
    EXPECT_EQ(reservoir.chlar, 1);
}

TEST_F(ReservoirFile, ConvertsToTheUnitsOfTheBalance) {
    basin.set("lake.res", "RES_PVOL", 100).set("lake.res", "RES_EVOL", 200).set("lake.res", "RES_VOL", 300);
    basin.set("lake.res", "RES_PSA", 10).set("lake.res", "RES_ESA", 15).set("lake.res", "RES_D50", 20);
    basin.set("lake.res", "WURESN", {1, 2, 3, 4, 5, 6, 7, 8}).set("lake.res", "OFLOWMN_FPS", 0.01);
    basin.set("lake.lwq", "LKSPST_CONC", 2).set("lake.lwq", "LKSPST_ACT", 0);
    const Reservoir& reservoir = read();
    // The 300 given would be 3e6 m3, but the start is held at 1.1 times the principal volume of
    // 1e6.
    EXPECT_FLOAT_EQ(reservoir.res_vol, 1.1e6f);
    // log(15 / 10) / log(200 / 100) = 0.58496, and below it (15 / 2e6)^0.58496 = 0.0010049.
    EXPECT_NEAR(reservoir.br.exponent, 0.58496, 1e-5);
    EXPECT_NEAR(reservoir.br.coefficient, 0.0010049, 1e-7);
    // 20 micrometres are 0.02 mm, and 411 x 0.02^2 x 24 = 3.9456.
    EXPECT_NEAR(reservoir.velsetlr, 3.9456, 1e-4);
    EXPECT_FLOAT_EQ(reservoir.res_rr, 77760);
    EXPECT_EQ(reservoir.wuresn(8), 80000);
    // The limit is given as a share of the principal volume: 0.01 x 1e6.
    EXPECT_FLOAT_EQ(reservoir.oflowmn_fps, 10000);
    EXPECT_FLOAT_EQ(parm.watershed.wshd_ressed, 22);
    EXPECT_FLOAT_EQ(reservoir.nsetlr(2), 3.5f / 365);
    EXPECT_FLOAT_EQ(reservoir.res_nutrients.no3, 990);
    // An LKSPST_ACT of 0 is replaced by 0.03, the third factor being 10000 m2 in a hectare.
    EXPECT_FLOAT_EQ(reservoir.lkspst_mass, 2 * 0.03f * 10000 * reservoir.br(1.1e6f));
}

TEST_F(ReservoirFile, ReadsMonthlyOutflowsAsFarAsTheyGo) {
    // Twelve values make a year. The second stops after two, so its other months stay 0, and the
    // file is found although the case of its name differs.
    basin.set("lake.res", "IRESCO", 1).set("lake.res", "RESMONO", "Flows.txt").write("flows.txt", "title\n12*1\n2 3\n");
    const Reservoir& reservoir = read();
    ASSERT_EQ(reservoir.res_out.size(), 2);
    EXPECT_EQ(reservoir.res_out(1)(12), 86400);
    EXPECT_EQ(reservoir.res_out(2)(2), 3 * 86400);
    EXPECT_EQ(reservoir.res_out(2)(3), 0);

    // The error names the record of lake.res that asks for the file.
    basin.remove("flows.txt");
    EXPECT_EQ(error_of([&] { read(); }), "lake.res:24: error: cannot open \"flows.txt\": No such file or directory");
}

TEST_F(ReservoirFile, MustLieInASubbasin) {
    // One more than the 5 subbasins allocated in the fixture.
    basin.set("lake.res", "RES_SUB", 6);
    EXPECT_EQ(error_of([&] { read(); }), "lake.res:2: error: expected 1 to 5 for RES_SUB, found 6");
}

TEST_F(ReservoirFile, ReturnsNoMoreThanItWithdraws) {
    // WURTNF is the share of the withdrawn water that returns, so it cannot exceed 1.
    basin.set("lake.res", "WURTNF", 1.5);
    EXPECT_EQ(error_of([&] { read(); }), "lake.res:37: error: expected 0 to 1 for WURTNF, found 1.5");
}

}  // namespace
}  // namespace morvandel
