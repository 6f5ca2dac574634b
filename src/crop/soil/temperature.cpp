#include "crop/soil/temperature.h"

#include <algorithm>
#include <cmath>

#include "formulas/numbers.h"

namespace morvandel {

namespace {

/// Weight of yesterday's temperature in today's.
constexpr float lag = 0.8f;

constexpr SCurve insulation_by_cover{7.563f, 1.297e-4f};    ///< by kg/ha
constexpr SCurve insulation_by_snow{6.055f, 0.3002f};       ///< by mm of water
constexpr SCurve weight_of_annual_mean{-0.8669f, 2.0775f};  ///< by depth over damping depth

DampingLimit damping_limit(float bulk_density) {
    const float depth = 1000 + 2500 * bulk_density / (bulk_density + 686 * std::exp(-5.63f * bulk_density));
    return {depth, std::log(500 / depth)};
}

/// The depth, mm, at which the temperature hardly follows that of the surface any more.
float damping_depth(SoilProfile& soil) {
    const DampingLimit& limit = soil.damping_limit.of(soil.sol_avbd, damping_limit);
    const float wetness = soil.sol_sw / ((0.356f - 0.144f * soil.sol_avbd) * soil.layers.last().sol_z);
    return limit.depth * std::exp(limit.log_ratio * square((1 - wetness) / (1 + wetness)));
}

/// From 0 for bare ground to 1 under deep snow.
float insulation(const Hru& hru) {
    if (hru.sno_hru > 120) return 1;
    const float by_cover = insulation_by_cover(hru.sol_cov);
    return hru.sno_hru == 0 ? by_cover : std::max(by_cover, insulation_by_snow(hru.sno_hru));
}

float surface_temperature(const Hru& hru, float albedo) {
    const float bare = hru.tmpav + (hru.tmx - hru.tmn) / 2 * (((1 - albedo) * hru.hru_ra - 14) / 20);
    const float cover = insulation(hru);
    const float covered = cover * hru.second_layer().sol_tmp + (1 - cover) * bare;
    return (bare + covered) / 2;
}

/// Effluent keeps the biozone and the layers below it close to 10 deg C in winter.
void warm_by_effluent(Hru& hru) {
    for (int j = hru.i_sep; j <= hru.layers.size(); ++j) {
        float& temperature = hru.layers(j).sol_tmp;
        if (temperature < 10) temperature = 10 - (10 - temperature) * 0.1f;
    }
}

}  // namespace

void solt(Hru& hru, const HruDay& day, const Surroundings& around) {
    const float damping = damping_depth(hru);
    const float surface = surface_temperature(hru, day.albday);
    for (int j = 1; j <= hru.layers.size(); ++j) {
        const float weight = weight_of_annual_mean(hru.middle_of(j) / damping);
        const float target = weight * (around.subbasin.tmp_an - surface) + surface;
        hru.layers(j).sol_tmp = lag * hru.layers(j).sol_tmp + (1 - lag) * target;
    }
    if (hru.septic_in_service(around.calendar.iyr)) warm_by_effluent(hru);
}

}  // namespace morvandel
