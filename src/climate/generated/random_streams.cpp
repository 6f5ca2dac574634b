/*
 * Produces uniform, normal and triangular random numbers, and lays out the streams they are drawn
 * from. The only state is the integer seed that callers pass by reference: aunif moves it on one
 * step, and next_deviate, atri and draw_half_hour_share all draw through aunif. start_streams
 * builds a set of starting seeds, which gcycl copies into the HRUs.
 */
#include "climate/generated/random_streams.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <utility>

#include "formulas/numbers.h"

namespace morvandel {
namespace {

constexpr std::int64_t multiplier = 16807;
constexpr std::int64_t modulus = 2147483647;

constexpr int stream_count = 9;
using PerStream = NumberedArray<int, stream_count>;

/// Moves `seed` on by `draws` without making them, by repeated squaring.
void skip_ahead(int& seed, std::int64_t draws) {
    // Each set bit of `draws` multiplies in its own power of the multiplier: 5 draws take the
    // first and the fourth power. Seed and factor stay below 2^31, so their product fits in 64
    // bits.
    for (std::int64_t factor = multiplier; draws > 0; draws /= 2, factor = factor * factor % modulus) {
        if (draws % 2 == 1) seed = static_cast<int>(seed * factor % modulus);
    }
}

PerStream standard_seeds() {
    constexpr std::array values{748932582,  1985072130, 1631331038, 67377721, 366304404,
                                1094585182, 1767585417, 1980520317, 392682216};
    PerStream seeds;
    std::ranges::copy(values, seeds.begin());
    return seeds;
}

// Each seed lies a random number of draws beyond the one before, up to 100 times `igen`. `cycler`
// ends at the last seed, and the shuffle goes on from there.
PerStream cycled_seeds(int igen, int& cycler) {
    const auto stride = static_cast<float>(std::int64_t{100} * igen);
    PerStream seeds;
    for (int& seed : seeds) {
        const auto draws = static_cast<std::int64_t>(stride * aunif(cycler));
        skip_ahead(cycler, draws);
        seed = cycler;
    }
    return seeds;
}

void shuffle(PerStream& idg, int& cycler) {
    for (int last = stream_count; last >= 1; --last) {
        const auto other = static_cast<int>(1 + real(last) * aunif(cycler));
        std::swap(idg(last), idg(std::min(other, last)));  // a draw can round up to 1
    }
}

/// The value below which the share `probability` of a triangular distribution lies.
float triangular_quantile(float lower, float mode, float upper, float probability) {
    const float height = 2 / (upper - lower);
    const float scaled = probability / height;
    const float rise = mode - lower;
    // With lower 0, mode 1 and upper 4, the height is 0.5 and the rise holds a quarter of the
    // area. Probability 0.25 gives 1; probability 2/3 gives 4 - sqrt(9 - 5) = 2.
    if (probability <= height * rise / 2) return lower + std::sqrt(std::max(2 * scaled * rise, 0.0f));
    const float fall = upper - mode;
    return upper - std::sqrt(std::max(fall * fall - 2 * fall * (scaled - 0.5f * rise), 0.0f));
}

}  // namespace

float aunif(int& seed) {
    // The modulus is prime, so a seed from 1 to modulus - 1 stays in that range. A seed of 0 would
    // stay 0.
    seed = static_cast<int>(seed * multiplier % modulus);
    return static_cast<float>(seed * 4.656612875e-10);
}

float dstn1(float rn1, float rn2) {
    return std::sqrt(-2 * std::log(rn1)) * std::cos(6.283185f * rn2);
}

float next_deviate(float& last_draw, int& seed) {
    const float fresh = aunif(seed);
    return dstn1(std::exchange(last_draw, fresh), fresh);
}

float atri(float lower, float mode, float upper, int& seed) {
    constexpr float least = 0.001f;
    constexpr float most = 0.99f;
    // Drawn before the early return, so the stream moves on by one whatever the bounds.
    const float probability = aunif(seed);
    const float mean = (upper + mode + lower) / 3;
    if (upper == lower || mean == 0 || std::isinf(mean)) return std::clamp(mode, least, most);

    const float fraction = triangular_quantile(lower, mode, upper, probability) * mode / mean;
    return fraction >= 1 ? most : positive_or(fraction, least);
}

float draw_half_hour_share(float rain, float mean_share, int& seed) {
    return atri(even_half_hour_share, mean_share, 1 - expo(-125 / rain), seed);
}

RandomStreams start_streams(int igen, int number) {
    PerStream seeds = standard_seeds();
    PerStream idg;  // the stream that serves each use
    std::iota(idg.begin(), idg.end(), 1);
    if (igen != 0) {
        int cycler = 64298628;
        // Needed for every `number`, since it moves `cycler` to where the shuffle starts. All HRUs
        // thus get the same shuffle, though only the first takes the cycled seeds.
        const PerStream cycled = cycled_seeds(igen, cycler);
        if (number == 1) seeds = cycled;
        shuffle(idg, cycler);
    }

    RandomStreams streams;
    for (int use = 1; use <= stream_count; ++use) streams.rndseed(use) = seeds(idg(use));
    streams.seed(RandomUse::storm_shape) = streams.seed(RandomUse::half_hour_rain);
    // Each of these takes the first draw of its stream, so the seed that is kept is already one
    // step on.
    streams.rnd2 = aunif(streams.seed(RandomUse::radiation));
    streams.rnd3 = aunif(streams.seed(RandomUse::rain_amount));
    streams.rnd8 = aunif(streams.seed(RandomUse::max_temperature));
    streams.rnd9 = aunif(streams.seed(RandomUse::min_temperature));
    return streams;
}

void gcycl(Parm& parm) {
    const RandomStreams shared = start_streams(parm.climate.igen, 2);
    for (RandomStreams& streams : parm.hrus) streams = shared;
    if (!parm.hrus.empty()) static_cast<RandomStreams&>(parm.hrus(1)) = start_streams(parm.climate.igen, 1);
}

}  // namespace morvandel
