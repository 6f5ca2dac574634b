/*
 * Feeds two readers text held in memory and checks how they treat gaps: readwwq fills in values,
 * while readru throws.
 */
#include <gtest/gtest.h>

#include "input/watershed/algae_file.h"
#include "input/watershed/routing_unit_file.h"

namespace morvandel {
namespace {

TEST(AlgaeFile, FillsWhatIsMissingAndConvertsItsUnits) {
    // Values of -1 and 0 count as missing. With routing by steps mumax turns from a daily into an
    // hourly rate, 1.2 / 24 = 0.05; k_l is multiplied by 0.06.
    InputFile file("a.wwq", "title\n1\n3\nheading\n-1\n0\n0\n0\n0\n0\n1.2\n0\n0\n2.0\n");
    Basin basin;
    basin.ievent = TimeStep::step_routing;
    readwwq(file, basin);
    EXPECT_EQ(basin.igropt, AlgalGrowthLimit::harmonic_mean);
    EXPECT_EQ(basin.ai0, 50);
    EXPECT_EQ(basin.ai1, 0.08f);
    EXPECT_FLOAT_EQ(basin.mumax, 0.05f);
    EXPECT_FLOAT_EQ(basin.k_l, 0.12f);
    EXPECT_EQ(basin.p_n, 0.5f);

    InputFile empty;
    basin.ievent = TimeStep::step_rain;
    readwwq(empty, basin);
    EXPECT_EQ(basin.mumax, 2);
    EXPECT_FLOAT_EQ(basin.k_l, 0.045f);
}

TEST(RoutingUnitFile, NeedsALineForEachHru) {
    InputFile file("a.ru", "title\n1\n2\nheading\n4\n5\n6\n7\n8\n9\n7 0.5\n3 0.3\n");
    const Numbered<float> shares = readru(file, 2);
    EXPECT_EQ(shares(1), 0.5f);
    EXPECT_EQ(shares(2), 0.3f);

    // The first call has consumed the lines, so the second needs a fresh start.
    file.rewind();
    EXPECT_THROW(readru(file, 3), Error);
}

}  // namespace
}  // namespace morvandel
