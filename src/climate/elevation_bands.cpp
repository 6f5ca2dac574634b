/*
 * Moves the station's weather to the elevation bands and rebuilds the HRU's own values as the
 * weighted sum.
 */
#include "climate/elevation_bands.h"

#include <algorithm>

#include "climate/generated/generator.h"
#include "formulas/units.h"

namespace morvandel {

float spread_over_bands(Hru& hru, const SubbasinClimate& site, const StationElevations& stations) {
    // A copy, because the HRU's fields are cleared and then summed up while the station's values
    // are still needed.
    const DailyWeather station = hru;
    hru.subp = hru.tmx = hru.tmn = hru.tmpav = 0;
    float mean_added_rain = 0;

    // A negative share ends the list of bands.
    for (int number = 1; number <= band_count && site.bands(number).elevb_fr >= 0; ++number) {
        const ElevationBand& band = site.bands(number);
        // With a lapse rate of -6 per km, a band 500 m above the station is 3 degrees cooler.
        const float warming = (band.elevb - stations.temperature) * site.tlaps / m_per_km;
        const float added_rain = (band.elevb - stations.rain) * site.plaps / m_per_km;
        const BandWeather weather{
            .pcpband = station.subp > trace_of_rain ? std::max(station.subp + added_rain, 0.0f) : 0,
            .tavband = station.tmpav + warming,
            .tmxband = station.tmx + warming};
        if (hru.bands.has(number)) static_cast<BandWeather&>(hru.bands(number)) = weather;

        hru.subp += weather.pcpband * band.elevb_fr;
        hru.tmpav += weather.tavband * band.elevb_fr;
        hru.tmx += weather.tmxband * band.elevb_fr;
        hru.tmn += (station.tmn + warming) * band.elevb_fr;
        mean_added_rain += added_rain * band.elevb_fr;
    }
    // 10 mm at the station and 2 mm added on average give 1.2. Rain below a trace gives 1, which
    // also avoids dividing by 0.
    return station.subp < trace_of_rain ? 1 : 1 + mean_added_rain / station.subp;
}

}  // namespace morvandel
