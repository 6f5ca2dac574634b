#pragma once

#include <cstddef>
#include <span>

#include "store/hru.h"

// A large basin does not fit into the processor's caches. Asking for an HRU a little before its turn hides the wait for
// memory. This changes no result, so the optimiser would drop any call that is not inlined first.

namespace morvandel {

[[gnu::always_inline]] inline void prefetch(const void* start, const void* end) {
    constexpr std::ptrdiff_t cache_line = 64;
    const auto* const bytes = static_cast<const char*>(start);
    const std::ptrdiff_t size = static_cast<const char*>(end) - bytes;
    for (std::ptrdiff_t offset = 0; offset < size; offset += cache_line) __builtin_prefetch(bytes + offset);
}

/// Asks for the HRUs that follow number `current`: the record of the next but one, and the lists of the next.
[[gnu::always_inline]] inline void prefetch_hrus_after(const Numbered<Hru>& hrus, int current) {
    if (hrus.has(current + 2)) prefetch(&hrus(current + 2), &hrus(current + 2).hruyro);
    if (!hrus.has(current + 1)) return;
    const Hru& next = hrus(current + 1);
    prefetch(next.layers.begin(), next.layers.end());
    prefetch(next.pesticides.begin(), next.pesticides.end());
    if (next.operations.has(next.nop)) __builtin_prefetch(&next.operations(next.nop));
}

/// Asks for what the morning clears and fills with the day's weather in the records of `hrus`.
[[gnu::always_inline]] inline void prefetch_mornings(std::span<const Hru> hrus) {
    for (const Hru& hru : hrus) {
        prefetch(static_cast<const DailyWeather*>(&hru), static_cast<const CurveNumber*>(&hru));
        prefetch(&hru.pesticides, &hru.pesticides + 1);
    }
}

}  // namespace morvandel
