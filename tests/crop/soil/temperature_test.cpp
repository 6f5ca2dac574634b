/*
 * Checks the daily soil temperature against the weather, snow, depth of soil and septic effluent.
 * The fixture starts each layer at the annual mean, so a change comes from the day's surface, and
 * solt updates the layers in place from their previous values.
 */
#include "crop/soil/temperature.h"

#include "loam.h"

namespace morvandel {
namespace {

struct SoilTemperature : Loam {
    SoilTemperature() {
        hru.sol_avbd = 1.4f;
        hru.sol_sw = 100;
        hru.tmx = 26;
        hru.tmn = 14;
        hru.tmpav = 20;
        hru.hru_ra = 25;
        day.albday = 0.2f;
        subbasin.tmp_an = 10;
        for (SoilLayer& layer : hru.layers) layer.sol_tmp = 10;
    }
};

TEST_F(SoilTemperature, FollowsTheSurfaceLessWithDepth) {
    solt(hru, day, around);
    // The rises of 2.350, 2.062 and 1.264 above 10 shrink with depth.
    EXPECT_NEAR(top().sol_tmp, 12.350, 1e-3);
    EXPECT_NEAR(middle().sol_tmp, 12.062, 1e-3);
    EXPECT_NEAR(bottom().sol_tmp, 11.264, 1e-3);
}

TEST_F(SoilTemperature, DeepSnowHalvesTheWarming) {
    hru.sno_hru = 121;
    solt(hru, day, around);
    EXPECT_NEAR(top().sol_tmp, 10 + 2.350 / 2, 1e-3);
}

TEST_F(SoilTemperature, ASoilOfOneLayerIsInsulatedByItsOwnWarmth) {
    // 10 mm that are far wetter than a deep profile damp little: the middle lies 5 mm down in 557.84 mm.
    hru.layers.resize(1);
    hru.sno_hru = 121;
    solt(hru, day, around);
    EXPECT_NEAR(top().sol_tmp, 11.1549, 1e-3);
}

TEST_F(SoilTemperature, EffluentWarmsTheBiozoneAndBelowOnceTheSystemRuns) {
    // Without weather and with a mean of zero, nothing but effluent can warm the soil, as the year
    // before the system starts confirms.
    static_cast<DailyWeather&>(hru) = {};
    subbasin.tmp_an = 0;
    for (SoilLayer& layer : hru.layers) layer.sol_tmp = 0;
    hru.isep_opt = SepticStatus::failing;
    hru.i_sep = 2;
    hru.isep_iyr = 2001;

    calendar.iyr = 2000;
    solt(hru, day, around);
    EXPECT_EQ(middle().sol_tmp, 0);

    calendar.iyr = 2001;
    solt(hru, day, around);
    EXPECT_EQ(top().sol_tmp, 0);
    // Warming starts at layer i_sep, so the top stays at 0; a failing system warms the soil too.
    EXPECT_FLOAT_EQ(middle().sol_tmp, 9);
    EXPECT_FLOAT_EQ(bottom().sol_tmp, 9);
}

}  // namespace
}  // namespace morvandel
