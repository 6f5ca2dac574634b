#include "control/start_up/basin_file.h"

#include <gtest/gtest.h>

#include "support/errors.h"
#include "support/example_basin.h"

namespace morvandel {
namespace {

using test::ExampleBasin;

BasinFile parse(const ExampleBasin& basin) {
    InputFile file("basin.bsn", basin.read("basin.bsn"));
    return parse_basin_file(file);
}

TEST(BasinFile, KeepsItsPlaceToTheLastRecord) {
    const BasinFile read = parse(ExampleBasin().set("basin.bsn", "WGLPS", 0.05));
    const Basin& basin = read.basin;
    EXPECT_NEAR(basin.snocov.c1, 1.86528, 1e-4);
    EXPECT_NEAR(basin.snocov.c2, 5.11686, 1e-4);
    EXPECT_EQ(read.esco, 0.95f);
    EXPECT_FLOAT_EQ(basin.less_persistent.sorbed, 0.3f);
    EXPECT_EQ(read.wwqfile.name, "basin.wwq");
    EXPECT_EQ(basin.persistent.in_streams, 0.12f);
    EXPECT_EQ(basin.anion_excl_bsn, 0.3f);
    EXPECT_EQ(basin.uhalpha, 2.5f);
    EXPECT_EQ(basin.sig_g, 1.6f);
    EXPECT_EQ(basin.latksatf_bsn, 1.5f);
    EXPECT_EQ(basin.iabstr, 1);
    EXPECT_TRUE(read.warnings.empty());
}

TEST(BasinFile, MayEndAfterItsRequiredRecords) {
    const BasinFile read = parse(ExampleBasin().keep_lines("basin.bsn", 72));
    EXPECT_EQ(read.basin.depimp_bsn, 6000);
    EXPECT_EQ(read.basin.drain_co_bsn, 10);
    EXPECT_EQ(read.basin.dorm_hr, -1);
    EXPECT_EQ(read.basin.uhalpha, 1);
    EXPECT_TRUE(read.warnings.empty());
    EXPECT_THROW(parse(ExampleBasin().keep_lines("basin.bsn", 71)), Error);
}

TEST(BasinFile, SnowCoverStaysFiniteWhenItsTwoPointsCoincide) {
    EXPECT_NEAR(parse(ExampleBasin().set("basin.bsn", "SNO50COV", 0.95)).basin.snocov(0.95f), 0.95, 0.01);
}

TEST(BasinFile, ListsTheLandTypesThatDoNotDrain) {
    using Names = std::vector<std::string>;
    for (const auto& [line, names] : std::vector<std::pair<std::string, Names>>{
             {"URHD URLD", {"URHD", "URLD"}},
             {"URBANE,  UC", {"URBA", "UC  "}},
             {"URB", {}},
         }) {
        const Basin basin = parse(ExampleBasin().set_line("basin.bsn", 109, line)).basin;
        EXPECT_EQ(basin.lu_nodrain, names) << line;
        EXPECT_EQ(basin.eros_spl, 1.2f) << line;
    }
}

TEST(BasinFile, WarnsOfUnknownMethodsAndGoesOn) {
    ExampleBasin basin;
    basin.set("basin.bsn", "IUH", 3).set("basin.bsn", "BF_FLG", 1.5).set("basin.bsn", "SED_CH", 5);
    InputFile file("basin.bsn", basin.read("basin.bsn"));
    Parm parm = allocate_parms({.mhru = 2});
    testing::internal::CaptureStdout();
    readbsn(parm, file);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              " Check iuh in bsn file: 1:triangu or 2=gamma func\n"
              " The range of BFLO_DIST in bsn file should be 0-1\n"
              " Error in choosing channel erosion model:           \t0-Bagnold, 1-Brownlie, 2-Yang\n"
              " Check *.bsn file to correct the error\n");
    EXPECT_EQ(parm.basin.iuh, UnitHydrographShape::triangular);
    EXPECT_EQ(parm.hrus(2).esco, 0.95f);
}

TEST(BasinFile, RefusesAValueOnlyUnderTheMethodThatCannotUseIt) {
    ExampleBasin sorption;
    EXPECT_EQ(test::error_of([&] { parse(sorption.set("basin.bsn", "PSP", 1)); }),
              "basin.bsn:33: error: expected less than 1 for PSP with SOL_P_MODEL 1, found 1");
    EXPECT_NO_THROW(parse(sorption.set("basin.bsn", "SOL_P_MODEL", 0)));

    ExampleBasin bed;
    EXPECT_NO_THROW(parse(bed.set("basin.bsn", "SED_CH", 1).set("basin.bsn", "SIG_G", 0)));
    EXPECT_THROW(parse(bed.set("basin.bsn", "IEVENT", 3)), Error);
    EXPECT_NO_THROW(parse(bed.set("basin.bsn", "SED_CH", 2)));
    EXPECT_THROW(parse(bed.set("basin.bsn", "CH_D50", 0)), Error);
}

}  // namespace
}  // namespace morvandel
