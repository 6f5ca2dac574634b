#include "climate/generated/random_streams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace morvandel {
namespace {

TEST(RandomStreams, FollowTheMinimalStandard) {
    int seed = 1;
    EXPECT_FLOAT_EQ(aunif(seed), 16807 * 4.656612875e-10f);
    EXPECT_EQ(seed, 16807);
    for (int draw = 2; draw <= 10000; ++draw) aunif(seed);
    EXPECT_EQ(seed, 1043618065);  // the published check value
    seed = 748932582;
    EXPECT_NEAR(aunif(seed), 0.422937, 1e-6);
    EXPECT_EQ(seed, 908250607);  // 748932582 x 16807 modulo 2^31 - 1
}

TEST(RandomStreams, TriangularDrawsAreFractionsWhoseMeanIsTheMode) {
    int seed = 748932582;
    float sum = 0;
    for (int draw = 0; draw < 10000; ++draw) sum += atri(0.1f, 0.2f, 0.9f, seed);
    EXPECT_NEAR(sum / 10000, 0.2, 0.003);

    EXPECT_EQ(atri(2, 3, 4, seed), 0.99f);
    EXPECT_EQ(atri(0, 0, 1, seed), 0.001f);
    const int before = seed;
    EXPECT_EQ(atri(0.5f, 0.5f, 0.5f, seed), 0.5f);
    EXPECT_NE(seed, before);
}

TEST(RandomStreams, IgenRedrawsTheSeedsOfTheFirstHruOnly) {
    EXPECT_EQ(start_streams(0, 1).seed(RandomUse::wet_or_dry), 748932582);
    EXPECT_EQ(start_streams(0, 1).seed(RandomUse::storm_shape), 1094585182);

    // Made one by one, the draws that `igen` passes over end on the same seeds.
    int cycler = 64298628;
    std::vector<int> cycled;
    for (int stream = 1; stream <= 9; ++stream) {
        for (int draws = static_cast<int>(300 * aunif(cycler)); draws > 0; --draws) aunif(cycler);
        cycled.push_back(cycler);
    }
    const std::vector standard{748932582,  1985072130, 1631331038, 67377721, 366304404,
                               1094585182, 1767585417, 1980520317, 392682216};
    for (const RandomUse use : {RandomUse::wet_or_dry, RandomUse::erosive_rain, RandomUse::wind, RandomUse::humidity}) {
        const auto stream = std::ranges::find(cycled, start_streams(3, 1).seed(use)) - cycled.begin();
        ASSERT_LT(stream, 9);
        EXPECT_EQ(start_streams(3, 2).seed(use), standard[static_cast<std::size_t>(stream)]);
    }
    EXPECT_GT(start_streams(std::numeric_limits<int>::max(), 1).rnd3, 0);
}

}  // namespace
}  // namespace morvandel
