#pragma once

#include <algorithm>
#include <cstddef>
#include <span>

#include "store/hru.h"

// A large basin does not fit into the processor's caches. Asking for an HRU a little before its turn hides the wait for
// memory. This changes no result, so the optimiser would drop any call that is not inlined first.

namespace morvandel {

/// The record of the next HRU but one and the soil layers of the next are asked for in turns of this many parts, so
/// that the layers, which are needed first, do not queue behind the whole record.
constexpr int prefetch_parts = 4;

constexpr std::ptrdiff_t cache_line = 64;

/// Asks for the cache lines from `start` to `end`.
[[gnu::always_inline]] inline void prefetch(const void* start, const void* end) {
    const auto* const bytes = static_cast<const char*>(start);
    const std::ptrdiff_t size = static_cast<const char*>(end) - bytes;
    for (std::ptrdiff_t offset = 0; offset < size; offset += cache_line) __builtin_prefetch(bytes + offset);
}

/// Asks for part `part`, from 1 to `prefetch_parts`, of the cache lines from `start` to `end`.
[[gnu::always_inline]] inline void prefetch(const void* start, const void* end, int part) {
    const auto* const bytes = static_cast<const char*>(start);
    const std::ptrdiff_t size = static_cast<const char*>(end) - bytes;
    const std::ptrdiff_t lines = (size + cache_line - 1) / cache_line;
    const std::ptrdiff_t piece = (lines + prefetch_parts - 1) / prefetch_parts * cache_line;
    prefetch(bytes + std::min(size, piece * (part - 1)), bytes + std::min(size, piece * part));
}

/// Asks for what the HRUs that follow number `current` need: the record of the next but one up to its sums of the
/// year, and the lists of the next.
[[gnu::always_inline]] inline void prefetch_hrus_after(const Numbered<Hru>& hrus, int current) {
    if (!hrus.has(current + 1)) return;
    const Hru& next = hrus(current + 1);
    const Hru* const after_next = hrus.has(current + 2) ? &hrus(current + 2) : nullptr;
    for (int part = 1; part <= prefetch_parts; ++part) {
        if (after_next != nullptr) prefetch(after_next, &after_next->hruyro, part);
        prefetch(next.layers.begin(), next.layers.end(), part);
    }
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
