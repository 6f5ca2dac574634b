#include "land/hru_sums.h"

#include <gtest/gtest.h>

#include <limits>

#include "land/plot.h"
#include "land/subbasin_sums.h"
#include "land/surface/runoff_quality.h"
#include "output/output_files.h"
#include "store/parm.h"

namespace morvandel {
namespace {

TEST(WatershedSums, LeaveOutATermThatIsNotANumberAndKeepTheRest) {
    Parm parm;
    Hru faulty;
    faulty.layers.add();  // its monthly sums read the soil
    faulty.hru_dafr = 0.5f;
    faulty.subp = 10;
    HruDay faulty_day;
    faulty_day.etday = std::numeric_limits<float>::quiet_NaN();
    faulty_day.pet_day = 4;
    Hru sound = faulty;
    HruDay sound_day;
    sound_day.etday = 3;
    sound_day.pet_day = 4;

    sumv(parm, sound, sound_day);
    sumv(parm, faulty, faulty_day);

    const Slots<WatershedSum>& sums = parm.watershed.wshddayo;
    EXPECT_FLOAT_EQ(sums[WatershedSum::evapotranspiration], 1.5f) << "the sound HRU's share stays";
    EXPECT_FLOAT_EQ(sums[WatershedSum::precipitation], 10);
    EXPECT_FLOAT_EQ(sums[WatershedSum::potential_et], 4);
}

/// A storm's lagged runoff reaches the channel on a day when the HRU itself makes next to none.
TEST(SubbasinSums, AlgaeAndOxygenDemandGoWithTheRunoffOfTheDayAndOxygenWithTheWaterYield) {
    Plot plot;  // 1 km2 at 20 deg C, which saturates at 9.0925 mg/L
    Hru& hru = plot.hru;
    plot.basin.isubwq = 1;
    hru.hru_sub = 1;
    hru.surfq = 0.0864f;  // 86.4 m3, 0.001 m3/s
    hru.surqno3 = hru.surqsolp = 1;
    hru.sedyld = 0.0864f;
    hru.layers(1).sol_cbn = 1;
    plot.day.enratio = 2;  // 1.728 kg of organic carbon
    hru.t_ov = 0.1f;
    subwq(hru, plot.day, plot.basin);

    hru.qdr = 10;  // 4000 m3 of lagged runoff and 6000 m3 of other water
    plot.day.qdfr = 0.4f;
    Parm parm;
    parm.subbasins.add();
    OutputFiles files;
    virtual_step(parm, hru, plot.day, files);

    const Subbasin& sums = parm.subbasins(1);
    EXPECT_NEAR(sums.sub_chl, 21.65129, 2e-5);  // 250593.65 ug/L in 86.4 m3
    EXPECT_NEAR(sums.sub_cbod, 4.6656, 1e-4);   // 2.7 times the carbon, 54 mg/L
    // 9.0925 - 1.047 * 54 * 0.1 / 24 = 8.8569 mg/L in the lagged runoff
    EXPECT_NEAR(sums.sub_dox, 4 * 8.8569 + 6 * 9.0925, 1e-3);
}

}  // namespace
}  // namespace morvandel
