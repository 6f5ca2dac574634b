#include "control/start_up/master_file.h"

#include <gtest/gtest.h>

#include "support/errors.h"
#include "support/example_basin.h"

namespace morvandel {
namespace {

using test::ExampleBasin;

MasterFile parse(const ExampleBasin& basin) {
    return parse_master_file(InputFolder(basin.path().string()));
}

Parm read(const ExampleBasin& basin) {
    Parm parm = allocate_parms({.mhru = 3});
    readfile(parm, InputFolder(basin.path().string()));
    return parm;
}

TEST(MasterFile, GivesTheExamplesTheirOptionsAndNames) {
    const MasterFile river = parse(ExampleBasin().set("file.cio", "IWTR", 1).set("file.cio", "BSNFILE", "  Big.BSN"));
    EXPECT_EQ(river.options.title[2].size(), 80u);
    EXPECT_EQ(river.options.first_year, 2001);
    EXPECT_EQ(river.options.nstep, 0);
    EXPECT_EQ(river.names.bsnfile.name, "big.bsn");
    EXPECT_EQ(river.names.bsnfile.named_at.line, 47);
    EXPECT_EQ(river.names.septdb.name, "septic.dat");
    EXPECT_TRUE(river.options.iwtr);
    EXPECT_FALSE(river.options.imgt);
    EXPECT_FALSE(parse(ExampleBasin().set("file.cio", "ILOG", -1)).options.ilog);
    EXPECT_TRUE(parse(ExampleBasin().set("file.cio", "ILOG", 2)).options.ilog);

    const MasterFile town = parse(ExampleBasin("town"));
    EXPECT_EQ(town.options.nstep, 96);
    ASSERT_EQ(town.climate.rain_files.names.size(), 1);
    EXPECT_EQ(town.climate.rain_files.names(1).name, "rain.pcp");
}

TEST(MasterFile, MayEndAfterTheSelections) {
    EXPECT_TRUE(parse(ExampleBasin().keep_lines("file.cio", 71)).names.septdb.blank());
    EXPECT_THROW(parse(ExampleBasin().keep_lines("file.cio", 70)), Error);
}

TEST(MasterFile, DefaultsTheGaugeCountsAndTheForecast) {
    ExampleBasin basin;
    basin.set("file.cio", "NRGAGE", 8).set("file.cio", "NRGFIL", 0).set_line("file.cio", 36, "             P8.pcp");
    basin.set("file.cio", "FCSTYR", 2005).set("file.cio", "FCSTCYCLES", 5);
    const MasterFile without_day = parse(basin);
    EXPECT_EQ(without_day.climate.rain_files.total, 80);
    EXPECT_EQ(without_day.climate.rain_files.names(8).name, "p8.pcp");
    EXPECT_EQ(without_day.options.fcstcycles, 1);

    const MasterFile without_file = parse(basin.set("file.cio", "FCSTDAY", 100));
    EXPECT_EQ(without_file.options.fcstyr, 0);
    EXPECT_EQ(without_file.options.fcstcycles, 5);
}

TEST(MasterFile, SelectionsDropTheirGaps) {
    const Parm parm = read(ExampleBasin()
                               .set("file.cio", "IPDVAR", {5, 0, 7, -1, 2})
                               .set("file.cio", "IPDVAB", {0, 5, 99})
                               .set("file.cio", "IPDHRU", {3, 0, 1, 500}));
    EXPECT_EQ(parm.options.ipdvar, (std::vector{5, 7, 2}));
    EXPECT_EQ(parm.options.ipdvab.size(), 22u);
    EXPECT_TRUE(parm.hrus(1).printed);
    EXPECT_FALSE(parm.hrus(2).printed);
}

TEST(MasterFile, CorrectsMixedExponentialRain) {
    ExampleBasin basin;
    basin.set("file.cio", "IDIST", 2);
    EXPECT_NEAR(read(basin.set("file.cio", "REXP", 0)).climate.rcor, 0.87494, 1e-5);
    EXPECT_NEAR(read(basin.set("file.cio", "REXP", 1)).climate.rcor, 1.01722, 1e-5);
}

TEST(MasterFile, RefusesNumbersBeyondItsTables) {
    EXPECT_EQ(test::error_of([] { parse(ExampleBasin().set("file.cio", "NTGAGE", 19)); }),
              "file.cio:22: error: expected 0 to 18 for NTGAGE, found 19");
    EXPECT_EQ(test::error_of([] {
                  parse(ExampleBasin().set("file.cio", "IPDVAS", {1, 77}));
              }),
              "file.cio:69: error: expected 1 to 76 for IPDVAS, found 77");
    for (const char* label : {"NBYR", "IYR", "NRGFIL", "NSTOT", "FCSTCYCLES"}) {
        EXPECT_THROW(parse(ExampleBasin().set("file.cio", label, "2147483647")), Error) << label;
    }
}

}  // namespace
}  // namespace morvandel
