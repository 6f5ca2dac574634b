#include "land/impoundments/pothole.h"

#include <gtest/gtest.h>

namespace morvandel {
namespace {

/// Half of a flat HRU of 1 ha drains into the pothole, whose water covers all of it. The soil is at field capacity.
struct Potholes : testing::Test {
    Potholes() {
        hru.number = 3;
        hru.hru_ha = 1;
        hru.hru_slp = 1e-4f;
        hru.pot_fr = 0.5f;
        hru.pot_vol = 100;
        hru.pot_volx = 1e6f;
        hru.sol_sw = hru.sol_sumfc = 10;
        for (const float bottom : {10.0f, 50.0f}) {
            SoilLayer& layer = hru.layers.add();
            layer.sol_z = bottom;
            layer.sol_por = 0.5f;
            layer.sol_k = 1;
        }
        options.iwtr = true;
        basin.evlai = 3;
        calendar.iida = 45;
    }

    void run() { pothole(hru, day, {options, basin, calendar, databases, subbasin, watershed}, table); }

    Hru hru;
    HruDay day;
    RunOptions options;
    Basin basin;
    Calendar calendar;
    Databases databases;
    Subbasin subbasin;
    Watershed watershed;
    OutputFile table;
};

TEST_F(Potholes, SettleFineSedimentByDepth) {
    const struct {
        float depth, clay, silt;
    } cases[] = {{10, 0.5f, 0.005f}, {100, 0.95f, 0.05f}, {1000, 0.995f, 0.5f}, {2000, 0.9975f, 0.75f}};
    for (const auto& c : cases) {
        hru.pot_vol = 10 * c.depth;
        hru.pot_classes = {.san = 2, .sil = 1, .cla = 1};
        hru.pot_sed = 8;
        hru.pot_orgn = 1;
        run();
        EXPECT_FLOAT_EQ(hru.pot_classes.cla, c.clay);
        EXPECT_FLOAT_EQ(hru.pot_classes.sil, c.silt);
        EXPECT_FLOAT_EQ(hru.pot_sed, 2 * (c.clay + c.silt));
        EXPECT_FLOAT_EQ(hru.pot_orgn, 0.75f * c.clay);
    }
}

TEST_F(Potholes, SpillAndDrainWithTheirShareOfTheLoads) {
    hru.pot_volx = 100;
    hru.pot_tile = 20;
    hru.pot_sed = 6;  // of no size class
    hru.qdr = 20;
    hru.sedyld = 4;
    hru.surqno3 = 2;
    hru.latno3 = 6;

    run();

    // Half of 200 m3 spills. Half of the 4 t left settle, and the tile takes a fifth of what remains.
    EXPECT_FLOAT_EQ(hru.pot_vol, 80);
    EXPECT_FLOAT_EQ(hru.qdr, 10 + 10 + 2);
    EXPECT_FLOAT_EQ(day.potflwo, 2);
    EXPECT_FLOAT_EQ(day.potsedi, 2);
    EXPECT_FLOAT_EQ(day.potsedo, 4.4f);
    EXPECT_FLOAT_EQ(hru.sedyld, 6.4f);
    EXPECT_FLOAT_EQ(hru.surqno3, 1 + 2 + 0.4f);
    EXPECT_FLOAT_EQ(hru.latno3, 3);
    EXPECT_FLOAT_EQ(hru.pot_no3, 1.6f);
}

TEST_F(Potholes, SeepThroughTheLayersAndReportTheDayOnWhichTheyDry) {
    hru.pot_vol = 250;
    hru.sol_sw = hru.layers(2).sol_st = 4;
    hru.laiday = 1.5f;
    day.pet_day = 4;

    run();

    // 24 mm seep into pores with room for 21; 2 mm could evaporate, but only 1 is left.
    EXPECT_FLOAT_EQ(day.potsepmm, 24);
    EXPECT_FLOAT_EQ(day.potevmm, 1);
    EXPECT_FLOAT_EQ(day.water_leak, 3);
    EXPECT_EQ(table.pending(), "  45   3      0.00      1.00      0.00    240.00     10.00     25.00\n");
}

TEST_F(Potholes, DoNothingWhileReleasedOrEmpty) {
    hru.imp_trig = 1;
    hru.qdr = 20;
    run();
    EXPECT_EQ(hru.qdr, 20);

    hru.imp_trig = 0;
    hru.qdr = hru.pot_vol = 0;
    run();
    EXPECT_EQ(hru.potsa, 0.001f);
    EXPECT_EQ(table.pending(), "");
}

}  // namespace
}  // namespace morvandel
