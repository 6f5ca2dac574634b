/*
 * Checks which HRUs draw on a reach or reservoir and how much water they get. Lists of irrigators
 * are built first from the management schedules, and irr_rch and irr_res then serve the HRUs on
 * them, so list_irrigators must run after the schedules are complete. Water is reckoned in m3 at
 * the source and in mm on the HRU, where 1 mm is 500 m3.
 */
#include "routing/irrigation.h"

#include <gtest/gtest.h>

#include "routing/channel/one_reach.h"

namespace morvandel {
namespace {

TEST(Irrigators, AreListedOnceWithEachSourceThatTheirScheduleCanName) {
    OneReach river;
    river.schedule_irrigation(1, 10);
    river.schedule_irrigation(1, 20);
    river.schedule_irrigation(2, 10, IrrigationSource::reservoir);
    // Source 99 leads to no list, and neither does the source kind 3 of the next HRU. HRU 4 names
    // no source and falls to its own reach. HRU 1 has two operations but is listed once.
    river.parm.hrus(2).operations.add({.mgtop = Operation::irrigate, .mgt2iop = 1, .mgt10iop = 99});
    river.parm.hrus(3).operations.add({.mgtop = Operation::irrigate, .mgt2iop = 3});
    river.parm.hrus(4).operations.add({.mgtop = Operation::auto_irrigate});
    list_irrigators(river.parm);

    EXPECT_EQ(river.reach().irrigators, (std::vector{1, 4}));
    EXPECT_EQ(river.parm.reservoirs(1).irrigators, std::vector{2});
    EXPECT_TRUE(river.parm.reaches(1).irrigators.empty());
}

TEST(ReachIrrigation, TakesStorageFirstAndKeepsWithinItsLimits) {
    struct Case {
        const char* name;
        float irramt, irrefm, flowmin, divmax, flowfr;
        float applied, storage, outflow;
    };
    // The reach stores 10000 m3 and gives 100000; one mm on the HRU is 500 m3.
    for (const Case& row : {Case{"from storage", 10, 0, 0, 100, 1, 10, 5000, 1e5f},
                            Case{"then from the outflow", 30, 0.5f, 0, 100, 1, 30, 0, 8e4f},
                            Case{"at the least flow", 10, 1, 1.2f, 100, 1, 0, 1e4f, 1e5f},
                            Case{"a share above the least flow", 50, 1, 1, 100, 0.25f, 11.8f, 4100, 1e5f},
                            Case{"a largest volume", 50, 1, 0, -0.2f, 1, 4, 8000, 1e5f}}) {
        SCOPED_TRACE(row.name);
        OneReach river;
        Hru& hru = river.schedule_irrigation(1, row.irramt);
        hru.irrefm = row.irrefm;
        hru.flowmin = row.flowmin;
        hru.divmax = row.divmax;
        hru.flowfr = row.flowfr;
        hru.aird = 7;  // from another source
        list_irrigators(river.parm);
        river.reach().rchstor = 1e4f;
        river.day().rtwtr = 1e5f;
        river.day().sedrch = 10;

        irr_rch(river.parm, 2, river.day());

        EXPECT_FLOAT_EQ(hru.aird, 7 + row.applied);
        EXPECT_FLOAT_EQ(river.reach().rchstor, row.storage);
        EXPECT_FLOAT_EQ(river.day().rtwtr, row.outflow);
        // Sediment leaves with the water withdrawn, so its concentration stays at 10 t in 1e5 m3.
        EXPECT_FLOAT_EQ(river.day().sedrch, row.outflow / 1e4f);
        EXPECT_EQ(hru.irrsc, row.applied > 0 ? IrrigationSource::reach : IrrigationSource::none);
    }
}

TEST(ReservoirIrrigation, PrefersAutomaticIrrigationAndStopsWhenEmpty) {
    OneReach river;
    Hru& automatic = river.schedule_irrigation(1, 50, IrrigationSource::reservoir);
    automatic.irr_sca = IrrigationSource::reservoir;
    automatic.irr_noa = 1;
    // Stress of 0.5 is below the threshold of 0.9, which sets off automatic irrigation. It
    // replaces the 50 mm that the same HRU has scheduled.
    automatic.wstrs_id = IrrigationTrigger::plant_water_stress;
    automatic.auto_wstr = 0.9f;
    automatic.strsw = 0.5f;
    automatic.irr_mx = 20;
    automatic.irr_asq = 0.2f;
    automatic.irr_eff = 0.8f;
    const Hru& scheduled = river.schedule_irrigation(2, 50, IrrigationSource::reservoir);
    list_irrigators(river.parm);
    river.parm.reservoirs(1).res_vol = 12000;

    irr_res(river.parm, 1);

    // Of the 20 mm withdrawn, an efficiency of 0.8 leaves 16. The 2000 m3 that remain give the
    // second HRU 4 mm of its 50.
    EXPECT_FLOAT_EQ(automatic.aird, 16);  // 10000 m3 are withdrawn for it
    EXPECT_FLOAT_EQ(scheduled.aird, 4);
    EXPECT_EQ(river.parm.reservoirs(1).res_vol, 0);
}

}  // namespace
}  // namespace morvandel
