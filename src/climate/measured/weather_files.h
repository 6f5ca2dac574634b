#pragma once

#include "climate/measured/gauge_network.h"
#include "records/reading/input_folder.h"
#include "store/parm.h"

namespace morvandel {

enum class WeatherVariable { rain, temperature, radiation, humidity, wind };

/// The files of measured weather, open for one pass. A variable that is not measured has none.
struct WeatherFiles {
    GaugeNetwork rain;
    GaugeNetwork temperature;
    GaugeNetwork radiation;
    GaugeNetwork humidity;
    GaugeNetwork wind;
    GaugeNetwork pet;
};

/// Opens the weather files and reads their headings. Each pass calls it anew.
WeatherFiles openwth(const Parm& parm, const InputFolder& folder);

/// Fails at `where` if `variable` is measured and no named file holds `gauge`.
void require_gauge(const Parm& parm, WeatherVariable variable, int gauge, const Location& where);

}  // namespace morvandel
