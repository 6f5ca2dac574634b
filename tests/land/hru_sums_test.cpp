#include "land/hru_sums.h"

#include <gtest/gtest.h>

#include <limits>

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

}  // namespace
}  // namespace morvandel
