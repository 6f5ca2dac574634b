/*
 * Runs readgw over short texts and checks where a groundwater file may end, what is derived from
 * its values and which line an error names.
 */
#include "input/hru/groundwater_file.h"

#include <gtest/gtest.h>

#include "support/errors.h"

namespace morvandel {
namespace {

Aquifer read(const std::string& text) {
    InputFile file("a.gw", text);
    Aquifer aquifer;
    readgw(file, aquifer);
    return aquifer;
}

const std::string required = "title\n1000\n0\n0\n0.05\n10\n0.02\n20\n0.1\n";

TEST(GroundwaterFile, MayEndAfterItsRequiredRecords) {
    const Aquifer aquifer = read(required);
    EXPECT_EQ(aquifer.deepst, 1000);
    EXPECT_EQ(aquifer.delay, 0.1f);
    // exp(-0.05), the recession over one day.
    EXPECT_NEAR(aquifer.alpha_bfe, 0.951229, 1e-6);
    EXPECT_NEAR(aquifer.gw_nloss, 0.998103, 1e-6);  // a half-life of a year
}

TEST(GroundwaterFile, ReadsOnAfterAHeadingInItsTail) {
    const Aquifer aquifer = read(required + "Water table\n0.003\n2\n");
    EXPECT_FLOAT_EQ(aquifer.shallst_n, 20);  // 2 mg/L in 1000 mm
}

TEST(GroundwaterFile, NamesTheLineOfABadValue) {
    EXPECT_EQ(test::error_of([] { read("title\n1000\n0\n3l.0\n"); }),
              "a.gw:4: error: expected a number for DELAY, found \"3l.0\"");
}

}  // namespace
}  // namespace morvandel
