/*
 * Tests how much water an irrigation brings and what the aquifers give up for it. order()
 * irrigates at once through perform(), while automate() only sets the rules that autoirr() follows
 * once its trigger is met. Both send 0.3 of the water to runoff. The HRUs of the subbasin share an
 * aquifer by area: 25 ha x 100 mm and 75 ha x 200 mm make 17500 in all.
 */
#include "crop/applications/irrigation.h"

#include "crop/farm.h"
#include "crop/management/operations.h"

namespace morvandel {
namespace {

class Irrigating : public Farm {
protected:
    Irrigating() {
        hru.shallst = hru.deepst = 100;
        neighbour.shallst = neighbour.deepst = 200;
    }

    void order(IrrigationSource source, float depth, float efficiency = 0) {
        perform({.mgtop = Operation::irrigate,
                 .mgt2iop = static_cast<int>(source),
                 .mgt4op = depth,
                 .mgt6op = efficiency,
                 .mgt7op = 0.3f},
                field());
    }

    /// Up to 50 mm from the deep aquifer.
    void automate(int trigger, float threshold, float efficiency) {
        perform({.mgtop = Operation::auto_irrigate,
                 .mgt1iop = trigger,
                 .mgt2iop = 4,
                 .mgt4op = threshold,
                 .mgt5op = efficiency,
                 .mgt6op = 50,
                 .mgt7op = 0.3f},
                field());
    }

    Hru& neighbour = parm.hrus(2);
};

TEST_F(Irrigating, TheAquifersOfTheSubbasinGiveWhatEntersTheSoil) {
    order(IrrigationSource::shallow_aquifer, 50, 0.8f);

    // 35 mm on 25 ha are a twentieth of what the two aquifers hold.
    EXPECT_FLOAT_EQ(hru.aird, 35);
    // The runoff part, 50 x 0.3, is not drawn from the store: 35 x 25 = 875 of 17500 lowers both
    // HRUs by 5 %.
    EXPECT_FLOAT_EQ(hru.qird, 15);
    EXPECT_FLOAT_EQ(hru.shallst, 95);
    EXPECT_FLOAT_EQ(neighbour.shallst, 190);
    EXPECT_FLOAT_EQ(neighbour.shallirr, 10);
    EXPECT_EQ(hru.deepst, 100);
}

TEST_F(Irrigating, IsLimitedByTheSourceAndTheSoilAndAddsUp) {
    hru.shallst = neighbour.shallst = 0;
    order(IrrigationSource::shallow_aquifer, 50);
    // An order from a reach brings no water at this point, so irn stays 0.
    order(IrrigationSource::reach, 50);
    EXPECT_EQ(hru.irn, 0);

    hru.shallst = 20;
    // The efficiency cuts what the store can offer, 20 mm x 0.5. In the test above the store was
    // large enough for 0.8 to change nothing.
    order(IrrigationSource::shallow_aquifer, 50, 0.5f);  // 10 mm
    // A depth of 0 asks for the 150 mm of sol_sumfc, and 400 is cut to the same amount.
    order(IrrigationSource::outside, 0);                 // 150 mm
    order(IrrigationSource::outside, 400);               // 150 mm
    EXPECT_FLOAT_EQ(hru.aird + hru.qird, 310);
    EXPECT_FLOAT_EQ(hru.aairr, 217);
}

TEST_F(Irrigating, AutomaticallyPumpsItsLossesToo) {
    automate(1, 0.9f, 0.5f);
    hru.strsw = 0.9f;
    autoirr(field());
    EXPECT_TRUE(rows().empty());

    hru.strsw = 0.85f;
    autoirr(field());
    // 35 mm at an efficiency of 0.5 need 70 mm pumped, 1750 of 17500, so both stores lose a tenth.
    EXPECT_FLOAT_EQ(hru.deepst, 90);
    EXPECT_FLOAT_EQ(neighbour.deepirr, 20);
    EXPECT_TRUE(rows().at(0).ends_with("35.00" + std::string(79, ' ') + "4" + std::string(19, ' ') + "1"));
}

TEST_F(Irrigating, ASoilWaterDeficitTriggersAndANegativeEfficiencyCountsAsOne) {
    automate(2, 60, -0.2f);
    // 150 - 90 equals the threshold of 60, which has to be exceeded.
    hru.sol_sw = 90;
    EXPECT_FALSE(needs_irrigation(hru));
    hru.sol_sw = 89;
    autoirr(field());
    // 35 mm pumped without loss are a twentieth of the store.
    EXPECT_FLOAT_EQ(hru.deepst, 95);
}

}  // namespace
}  // namespace morvandel
