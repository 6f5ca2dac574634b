#pragma once

#include "store/parm.h"

// Every HRU has a stream of random numbers for each use: `atri(lower, mode, upper, hru.seed(RandomUse::erosive_rain))`.

namespace morvandel {

/// A uniform number between 0 and 1, from the minimal standard generator. Advances `seed`.
float aunif(int& seed);

/// A standard normal deviate made of two uniform numbers.
float dstn1(float rn1, float rn2);

/// A standard normal deviate from the last draw of a stream and a fresh one, which becomes the last.
float next_deviate(float& last_draw, int& seed);

/// A fraction drawn from a triangular distribution, and rescaled so that its mean is `mode`. Advances `seed`.
float atri(float lower, float mode, float upper, int& seed);

/// The share of a day's rain that falls in each half hour if it rains evenly; the wettest half hour has no less.
constexpr float even_half_hour_share = 0.02083f;

/// Draws the share of `rain` mm that falls in its wettest half hour, around the month's mean. The more it rains, the
/// lower is the largest share that can be drawn. `rain` is above 0.
float draw_half_hour_share(float rain, float mean_share, int& seed);

/// The streams with which HRU `number` starts. All HRUs start alike, but for the first when `igen` is not 0.
RandomStreams start_streams(int igen, int number);

/// Gives every HRU the streams with which it starts.
void gcycl(Parm& parm);

}  // namespace morvandel
