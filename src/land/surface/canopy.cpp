#include "land/surface/canopy.h"

#include <algorithm>

namespace morvandel {

namespace {

/// Returns what falls through once the `store` has been brought to its `capacity`.
float throughfall(float precipitation, float& store, float capacity) {
    const float room = capacity - store;
    if (precipitation < room) {
        store += precipitation;
        return 0;
    }
    store = capacity;
    return precipitation - room;
}

}  // namespace

float canopyint(Hru& hru, HruDay& day, const Crop& crop, const Basin& basin) {
    if (crop.blai < 0.001f) return 0;
    const float capacity = hru.canmx * hru.laiday / crop.blai;
    const float before = hru.canstor;

    if (!basin.rain_by_steps()) {
        day.precipday = throughfall(day.precipday, hru.canstor, capacity);
    } else {
        for (HruStep& step : day.steps) step.precipdt = throughfall(step.precipdt, hru.canstor, capacity);
        const float left = day.precipday - (hru.canstor - before);
        day.precipday = std::max(0.0f, left);
        day.water_leak += left - day.precipday;  // the steps may hold more rain than the day
    }
    return hru.canstor - before;
}

}  // namespace morvandel
