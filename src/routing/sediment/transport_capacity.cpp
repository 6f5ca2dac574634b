/*
 * Estimates the sediment that a m3 of flowing water can hold, from its velocity, depth, slope and
 * bed grain size. The formulas differ in what they yield: a weight share, parts per million, or
 * tons a day per metre of width. by_volume turns the weight shares of molinas_wu_capacity and
 * yang_capacity into t/m3. step_capacity chooses by sed_ch, and for Brownlie and Yang it first
 * derives the viscosity from the water temperature. No state is kept between calls.
 */
#include "routing/sediment/transport_capacity.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "formulas/numbers.h"
#include "formulas/physics.h"
#include "formulas/units.h"

namespace morvandel {

namespace {

constexpr float gravity = 9.81f;                 // m/s2
// This is 1.65 times gravity, the product that yang_step_capacity writes out, so the two have to
// change together.
constexpr float submerged_gravity = 16.186502f;  // on a grain under water, m/s2
constexpr float largest_sand = 2;                // mm

/// m
float diameter(const StreamFlow& flow) {
    return flow.grain_size / mm_per_m;
}

/// Stokes' law at the usual temperature of a stream, m/s.
float usual_fall_velocity(const StreamFlow& flow) {
    // The formula takes the grain size in mm and gives m/h, hence the division: 0.1 mm falls at
    // 4.11 / 3600 = 0.0011 m/s.
    return 411 * square(flow.grain_size) / seconds_per_hour;
}

/// Tons per m3 of a mixture in which sediment has the given share of the weight.
float by_volume(float weight_share) {
    // A share of 1 gives particle_density itself, and a very small share comes out almost
    // unchanged.
    return particle_density * weight_share / ((1 - weight_share) * particle_density + weight_share);
}

/// m2/s
float kinematic_viscosity(float temperature) {
    return (1.7517f - 0.0469f * temperature + 0.0006f * square(temperature) -
            3e-6f * square(temperature) * temperature) *
           1e-6f;
}

/// The velocity at which grains start to move, over their fall velocity.
float critical_velocity_ratio(float shear_reynolds) {
    if (shear_reynolds >= 70) return 2.05f;
    if (shear_reynolds >= 1.2f) return 2.5f / (std::log10(shear_reynolds) - 0.06f) + 0.66f;
    // The value of the formula above at 1.2, so the curve has no jump there. Further down its
    // denominator would reach 0, near a Reynolds number of 1.15.
    return 130.99553f;
}

/// The sediment's share of the weight of the mixture, after Yang.
float yang_weight_share(const StreamFlow& flow, float fall_velocity, float viscosity) {
    const float shear_velocity = std::sqrt(gravity * flow.radius * flow.slope);
    const float critical_ratio = critical_velocity_ratio(shear_velocity * diameter(flow) / viscosity);
    // Both terms are relative to the fall velocity, so this is the unit stream power beyond the
    // one at which grains start to move.
    const float excess_power = flow.velocity * flow.slope / fall_velocity - critical_ratio * flow.slope;

    const float a = std::log10(fall_velocity * diameter(flow) / viscosity);
    const float b = std::log10(shear_velocity / fall_velocity);
    // The logarithm needs a positive number. A flow too weak to move grains gets 1e-6, that is e =
    // -6, and so a tiny share instead of none.
    const float e = std::log10(positive_or(excess_power, 1e-6f));
    const float log_ppm = flow.grain_size <= largest_sand
                              ? 5.435f - 0.286f * a - 0.457f * b + (1.799f - 0.409f * a - 0.314f * b) * e
                              : 6.681f - 0.633f * a - 4.816f * b + (2.784f - 0.305f * a - 0.282f * b) * e;
    // A log_ppm of 3 means 1000 ppm, a share of 0.001. The limit of 6 stands for pure sediment and
    // keeps the share at 1 or less, as by_volume needs.
    return std::pow(10.0f, std::min(log_ppm, 6.0f)) / 1e6f;
}

float yang_step_capacity(const StreamFlow& flow, float viscosity) {
    // Written as a negated isgreater so that a viscosity that is not a number is caught too. A
    // negative product would have no square root for the shear velocity.
    if (!std::isgreater(viscosity, 0.0f) || flow.radius * flow.slope < 0) {
        std::cout << "Error in implementing Yang erosion model\n";
        return 0;
    }
    // Without this the shear velocity would be 0 and its logarithm minus infinity.
    if (flow.radius == 0) return 0;
    const float fall_velocity = gravity * 1.65f * square(diameter(flow)) / (18 * viscosity);
    return yang_weight_share(flow, fall_velocity, viscosity);
}

/// `size_spread` is the geometric standard deviation of the grain sizes.
float brownlie_capacity(const StreamFlow& flow, float viscosity, float size_spread) {
    if (flow.radius <= 0 || viscosity <= 0) return 0;
    const float d = diameter(flow);
    const float grain_reynolds = 1.2845232f * std::sqrt(gravity * d * d * d) / viscosity;
    const float y = std::pow(grain_reynolds, -0.6f);
    const float critical_shields = 0.22f * y + 0.06f * std::pow(10.0f, -7.7f * y);
    const float critical_froude =
        4.596f * std::pow(critical_shields, 0.5293f) * std::pow(flow.slope, -0.1405f) * std::pow(size_spread, -0.1606f);
    const float grain_froude = flow.velocity / std::sqrt(submerged_gravity * d);
    // Besides meaning that no grain moves, this keeps the base of the power below positive. A
    // slope of 0 also ends here, because its negative exponent makes critical_froude infinite.
    if (grain_froude <= critical_froude) return 0;
    return 9021.82f * std::pow(grain_froude - critical_froude, 1.978f) * std::pow(flow.slope, 0.6601f) *
           std::pow(flow.radius / d, -0.3301f) * 1e-6f;
}

/// Tons a day for each metre of width: a coefficient times powers of velocity, depth and slope.
struct PowerLaw {
    float coefficient, of_velocity, of_depth, of_slope;
};

PowerLaw kodatie_law(float grain_size) {
    if (grain_size <= 0.05f) return {281.4f, 2.622f, 0.182f, 0};             // silt
    if (grain_size <= 0.25f) return {2829.6f, 3.646f, 0.406f, 0.412f};       // fine sand
    if (grain_size <= largest_sand) return {2123.4f, 3.3f, 0.468f, 0.613f};  // coarser sand
    return {431884.8f, 1, 1, 2};                                             // gravel
}

}  // namespace

float bagnold_capacity(float velocity, const Basin& basin) {
    return basin.spcon * std::pow(velocity, basin.spexp);
}

float kodatie_capacity(const StreamFlow& flow, float width, float volume) {
    const PowerLaw law = kodatie_law(flow.grain_size);
    // Tons a day per metre, times width, over m3 a day gives t/m3. Silt at 1 m/s and 1 m depth, 10
    // m wide with 1e6 m3, yields 281.4 * 10 / 1e6 = 0.0028. Slope has no effect for silt, whose
    // exponent is 0.
    return law.coefficient * std::pow(flow.velocity, law.of_velocity) * std::pow(flow.depth, law.of_depth) *
           std::pow(flow.slope, law.of_slope) * width / volume;
}

float molinas_wu_capacity(const StreamFlow& flow) {
    const float resistance =
        submerged_gravity * usual_fall_velocity(flow) * flow.depth * square(std::log10(flow.depth / diameter(flow)));
    // A depth equal to the grain diameter makes the logarithm 0. The division below would then
    // fail, so the upper limit of the capacity is returned.
    if (resistance == 0) return by_volume(1);
    const float power = square(flow.velocity) * flow.velocity / resistance;
    const float root = std::sqrt(power);
    // A power of 1 gives 1430e-6 * 1.86 / 1.016 = 0.0026 as the weight share. Very strong flows
    // are held at 1.
    return by_volume(std::min(1.0f, 1430e-6f * (0.86f + root) * root * (power / (0.016f + power))));
}

float yang_capacity(const StreamFlow& flow) {
    constexpr float viscosity = 1.16e-6f;  // m2/s
    return by_volume(yang_weight_share(flow, usual_fall_velocity(flow), viscosity));
}

float step_capacity(const StreamFlow& flow, float temperature, const Basin& basin) {
    switch (basin.sed_ch) {
        case StepSedimentMethod::bagnold: return bagnold_capacity(flow.velocity, basin);
        case StepSedimentMethod::brownlie:
            return brownlie_capacity(flow, kinematic_viscosity(temperature), basin.sig_g);
        case StepSedimentMethod::yang: return yang_step_capacity(flow, kinematic_viscosity(temperature));
    }
    // Reached only if sed_ch holds a number that is none of the three methods.
    return 0;
}

}  // namespace morvandel
