#include "control/start_up/configuration.h"

#include <gtest/gtest.h>

#include "control/start_up/basin_file.h"
#include "control/start_up/master_file.h"
#include "control/start_up/prescan.h"
#include "input/databases/column_databases.h"
#include "input/databases/crop_database.h"
#include "support/errors.h"
#include "support/example_basin.h"

namespace morvandel {
namespace {

using test::ExampleBasin;

Counts prescan(const ExampleBasin& basin) {
    InputFolder folder(basin.path().string());
    return getallo(folder);
}

/// Start-up as far as the configuration.
Parm configure(const ExampleBasin& basin) {
    InputFolder folder(basin.path().string());
    Parm parm = allocate_parms(getallo(folder));
    const InputNames names = readfile(parm, folder);
    InputFile file = folder.open(names.bsnfile);
    readbsn(parm, file);
    readplant(file = folder.open(names.plantdb), parm.databases.crops, parm.basin);
    readtill(file = folder.open_optional(names.tilldb), parm.databases.implements);
    readpest(file = folder.open_optional(names.pestdb), parm.databases.pesticides, parm.basin);
    readfert(file = folder.open_optional(names.fertdb), parm.databases.fertilizers);
    readurban(file = folder.open_optional(names.urbandb), parm.databases.urban_lands);
    readseptwq(folder, names.septdb, parm.databases.septic_effluents);
    OutputFile input_std;
    readfig(parm, folder, file = folder.open(names.figfile), input_std);
    return parm;
}

/// The river example with more commands, from line 42 on.
ExampleBasin river_with(const std::string& commands) {
    ExampleBasin basin;
    basin.replace("basin.fig", "finish         0", commands);
    return basin;
}

TEST(Prescan, CountsTheObjectsOfTheExamples) {
    const Counts river = prescan(river_with("transfer       4     1     1     0\n             1  12   6"));
    EXPECT_EQ(river.mhru, 17);
    EXPECT_EQ(river.subtot, 5);
    EXPECT_EQ(river.nres, 1);
    EXPECT_EQ(river.mhyd, 19);

    const Counts town = prescan(ExampleBasin("town"));
    EXPECT_EQ(town.mhru, 4);
    EXPECT_EQ(town.nstep, 96);
    EXPECT_EQ(town.ievent, TimeStep::step_routing);
}

TEST(Prescan, RefusesACommandThatCannotBeCarriedOut) {
    for (const auto& [commands, error] : std::vector<std::pair<std::string, std::string>>{
             {"add            5    1x", ":42: error: expected a whole number for a command, found \"1x\""},
             {"add            5     0     1     2", "for the location of the command, found 0"},
             {"add            5999999     1     2", "for the location of the command, found 999999"},
             {"add            5    18     1    20", "expected 1 to 19 for the second location to add, found 20"},
             {"structure     12    18    -1", "for the inflow location, found -1"},
             {"subbasin       1    18     2\n          s2.sub", "subbasin 2 already has a command"},
             {"routres        3    18     3     1\n          lake.res", "expected 1 to 2 for the reservoir, found 3"},
             {"route          2    18     6     1\n          s1.rte", "expected 1 to 5 for the reach, found 6"},
             {"route          2    18     1     1         1.5\n          s1.rte",
              "expected 0 to 1 for the overland share"},
             {"transfer       4     2     2\n", "expected 1 to 1 for the source reservoir, found 2"},
             {"transfer       4     2     1     1     6\n", "expected 1 to 5 for the destination reach, found 6"},
             {"transfer       4     1     1\n             1  12",
              ":43: error: expected 1 to 19 for the location of the source"},
             {"rechour        6    18     1\n          a.dat", "needs an IDT"},
             {"unit          17    18     1     6\n          a.ru", "a subbasin further up"},
             {"landscape     18    18     1     1", "for the routing unit, found 1"},
             {"unit          17    18     1     1\n          a.ru\nunit          17    19     1     2\n          a.ru",
              "already lies in subbasin 1"},
             {"unit          17    18     1     1\n          a.ru\nunit          17    19     1     1\n          a.ru\n"
              "landscape     18    20     2    18",
              "no command defines routing unit 2"},
         }) {
        EXPECT_PRED_FORMAT2(testing::IsSubstring, error,
                            test::error_of([basin = river_with(commands)] { prescan(basin); }));
    }
    EXPECT_THROW(prescan(ExampleBasin().write("basin.fig", "* no commands\n")), Error);
}

TEST(Prescan, RefusesATransferIntoAReachThatNoCommandRoutes) {
    const auto into_reach = [](int reach) {
        return "transfer       4     2     1     1     " + std::to_string(reach) + "\n             1  12   0\n";
    };
    const std::string last_route = "route          2    17     5    16\n          s5.rte       s5.swq\n";
    ExampleBasin unrouted;
    unrouted.replace("basin.fig", last_route, into_reach(5));
    EXPECT_EQ(test::error_of([&] { prescan(unrouted); }),
              "basin.fig:40: error: no route command routes reach 5, to which this transfer sends water");

    ExampleBasin routed_later;  // on the same day
    routed_later.replace("basin.fig", "route          2    10", into_reach(3) + "route          2    10");
    EXPECT_NO_THROW(prescan(routed_later));
    EXPECT_NO_THROW(prescan(river_with(into_reach(3) + "finish         0")));  // on the next day
}

TEST(Prescan, ASaveFileStaysInTheFolderAndReplacesNoOtherFile) {
    const auto saving_to = [](const std::string& name, const std::string& number = " 1") {
        return river_with("save           9    17    " + number + "\n          " + name);
    };
    for (const char* name :
         {"", "../a.out", "/tmp/a.out", "x/../../a", "FILE.CIO", "./basin.bsn", "s1.swq", "works.pnt", "output.rch"}) {
        EXPECT_THROW(prescan(saving_to(name)), Error) << name;
    }
    EXPECT_THROW(configure(saving_to("s1_corn.hru")), Error);
    EXPECT_EQ(configure(saving_to("A.out")).commands.last().file.name, "a.out");
    EXPECT_TRUE(configure(saving_to("file.cio", "11")).commands.last().file.blank());
}

TEST(Prescan, RoutingMethodsMustExistOnlyIfAReachIsRouted) {
    ExampleBasin basin;
    EXPECT_EQ(test::error_of([&] { prescan(basin.set("basin.bsn", "IWQ", 3)); }),
              "basin.bsn:63: error: expected 0 to 2 for IWQ, found 3");
    EXPECT_NO_THROW(prescan(basin.keep_lines("basin.fig", 19)));

    EXPECT_THROW(prescan(ExampleBasin().set("basin.bsn", "IRTE", 2)), Error);
    EXPECT_THROW(prescan(ExampleBasin().set("basin.bsn", "IRTE", 1).set("basin.bsn", "MSK_CO1", -1)), Error);
    EXPECT_NO_THROW(configure(ExampleBasin().set("s1.rte", "CH_EQN", 5)));  // a headwater reach
    EXPECT_THROW(configure(ExampleBasin().set("s3.rte", "CH_EQN", 5)), Error);
}

TEST(Prescan, SubDailyRunsNeedAStepLength) {
    EXPECT_EQ(test::error_of([] { prescan(ExampleBasin().set("basin.bsn", "IEVENT", 1)); }),
              "file.cio:15: error: expected 1 to 1440 for IDT with IEVENT above 0, found 0");
}

TEST(Configuration, NumbersTheHrusAndPassesTheAreasDownstream) {
    const Parm parm = configure(river_with("unknown       -3\n\nadd            5    -1"));
    EXPECT_EQ(parm.commands.size(), 18);
    EXPECT_EQ(parm.nrch, 5);
    EXPECT_EQ(parm.subbasins(2).hru1, 5);
    EXPECT_EQ(parm.hydrographs(2).subed, 102);
    EXPECT_EQ(parm.hydrographs(13).reccnstps, "works     ");
    EXPECT_EQ(parm.hydrographs(12).subdr_km, parm.subbasins(4).sub_km);  // below the reservoir
    EXPECT_FLOAT_EQ(parm.subbasins(5).subdr_km, 90);
    EXPECT_GT(parm.subbasins(5).subdr_ickm, 0);

    EXPECT_GT(configure(ExampleBasin("town")).reaches(3).ch_l2, 0);
}

TEST(Configuration, KeepsTheAreasOfLocationsApartFromThoseOfSubbasins) {
    ExampleBasin basin;
    basin.set("s1.sub", "SUB_KM", 250).set("s2.sub", "SUB_KM", 100).set("lake.res", "RES_SUB", 2);
    basin.write("basin.fig",
                "subbasin       1     7     2\n"
                "          s2.sub\n"
                "subbasin       1     3     1\n"
                "          s1.sub\n"
                "add            5     5     3     7\n"
                "routres        3     1     1     5\n"
                "          lake.res     lake.lwq\n"
                "route          2     2     1     1\n"
                "          s1.rte       s1.swq\n");
    const Parm parm = configure(basin);
    EXPECT_EQ(parm.subbasins(1).subdr_km, 350);
    EXPECT_EQ(parm.subbasins(2).subdr_km, 100);
    EXPECT_EQ(parm.hydrographs(1).subdr_km, 350);
    EXPECT_EQ(parm.hydrographs(3).subdr_km, 250);
    EXPECT_EQ(parm.hydrographs(4).subdr_km, 0);
}

TEST(Configuration, TheAdjustedProjectHasItsOwnColumnsAndFactors) {
    ExampleBasin basin = river_with("structure     12    18    17     0    0      20");
    EXPECT_EQ(configure(basin).commands.last().rnum1, 0.2f);

    const Parm parm = configure(basin.set("file.cio", "ISPROJ", 2));
    EXPECT_EQ(parm.commands.last().rnum1, 20);
    EXPECT_EQ(parm.reaches(1).ch_cov2, 0.5f);
    const Loads& works = parm.commands(13).table(1);
    EXPECT_EQ(works[Load::water], 900);
    EXPECT_EQ(works[Load::organic_n], 1.125f);
    EXPECT_EQ(works[Load::nitrate], 12);
    EXPECT_EQ(works[Load::metal1], 0.04f);
}

}  // namespace
}  // namespace morvandel
