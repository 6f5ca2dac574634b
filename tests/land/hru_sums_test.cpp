#include "land/hru_sums.h"

#include <gtest/gtest.h>

#include <limits>

#include "land/subbasin_sums.h"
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

TEST(SubbasinSums, RunoffCarriesAlgaeAndOxygenDemandAndTheOtherWaterIsSaturated) {
    Parm parm;
    parm.subbasins.add();
    Hru hru;
    hru.hru_sub = 1;
    hru.hru_ha = 100;
    hru.qdr = 10;  // 4000 m3 of runoff and 6000 m3 of other water
    hru.chl_a = 250;
    hru.cbodu = 5;
    hru.doxq = 8;
    HruDay day;
    day.qdfr = 0.4f;
    day.soxy = 9;
    OutputFiles files;

    virtual_step(parm, hru, day, files);

    const Subbasin& sums = parm.subbasins(1);
    EXPECT_FLOAT_EQ(sums.sub_chl, 1);  // kg
    EXPECT_FLOAT_EQ(sums.sub_cbod, 20);
    EXPECT_FLOAT_EQ(sums.sub_dox, 32 + 54);
}

}  // namespace
}  // namespace morvandel
