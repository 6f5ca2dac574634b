#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>

#include "store/hru.h"
#include "store/subbasin.h"

// A large basin does not fit into the processor's caches. Asking for an HRU a little before its turn hides the wait for
// memory. The processor keeps only a few requests in flight, so they are spread out: a burst of them stalls it as
// a miss would. This changes no result, so the optimiser drops any call that is neither inlined nor kept out of its
// sight: a function elsewhere that only asks for memory is forced inline too, or its requests are never made.

namespace morvandel {

/// The record of the next HRU but one and the soil layers of the next are asked for in this many parts, each with a
/// share of both, so that the layers, which are needed first, do not queue behind the whole record.
constexpr int prefetch_parts = 4;

constexpr std::uintptr_t cache_line = 64;

/// The cache lines that hold the bytes from `start` to `end`: a list seldom starts on a line.
struct Lines {
    std::uintptr_t first = 0;  ///< the start of the line that holds `start`
    std::uintptr_t size = 0;   ///< from `first` to `end`, in bytes
};

[[gnu::always_inline]] inline Lines lines_of(const void* start, const void* end) {
    const auto from = reinterpret_cast<std::uintptr_t>(start);
    const auto to = reinterpret_cast<std::uintptr_t>(end);
    if (to <= from) return {};
    const std::uintptr_t first = from / cache_line * cache_line;
    return {first, to - first};
}

/// Asks for the lines of `lines` that start from `from` up to `to` bytes after its first line.
[[gnu::always_inline]] inline void prefetch(Lines lines, std::uintptr_t from, std::uintptr_t to) {
    for (std::uintptr_t offset = from; offset < to; offset += cache_line) {
        // The line may start before the object: only its address is wanted, and nothing is read through it.
        __builtin_prefetch(reinterpret_cast<const void*>(lines.first + offset));  // NOLINT(performance-no-int-to-ptr)
    }
}

/// Asks for the cache lines that hold the bytes from `start` to `end`.
[[gnu::always_inline]] inline void prefetch(const void* start, const void* end) {
    const Lines lines = lines_of(start, end);
    prefetch(lines, 0, lines.size);
}

/// Asks for the lines of a subbasin's record that hold its list of HRUs. The records do not start on a line, so the
/// list may lie on the second, in part or whole.
[[gnu::always_inline]] inline void prefetch_list_of_hrus(const Subbasin& subbasin) {
    prefetch(&subbasin, &subbasin.later_hrus_at_command + 1);
}

/// Asks for part `part`, from 1 to `prefetch_parts`, of the cache lines that hold the bytes from `start` to `end`.
/// Worked out in bytes from the first line, so that for a record that starts on a line it is known when compiled.
[[gnu::always_inline]] inline void prefetch(const void* start, const void* end, int part) {
    const Lines lines = lines_of(start, end);
    const std::uintptr_t count = (lines.size + cache_line - 1) / cache_line;
    const std::uintptr_t piece = (count + prefetch_parts - 1) / prefetch_parts * cache_line;
    const auto share = static_cast<std::uintptr_t>(part);
    prefetch(lines, std::min(lines.size, piece * (share - 1)), std::min(lines.size, piece * share));
}

/// Asks for the parts of `next`'s record beyond its sums of the year that its day reads every day: those of a septic
/// system and of automatic irrigation, where it has them.
[[gnu::always_inline]] inline void prefetch_features_of(const Hru& next) {
    if (next.isep_opt != SepticStatus::none) {
        const BiozoneCoefficients& biozone = next;
        prefetch(&biozone, &biozone + 1);
    }
    if (next.auto_wstr > 0) {
        const IrrigationSettings& irrigation = next;
        prefetch(&irrigation, &irrigation + 1);
    }
}

/// Asks for part `part` of what the HRUs that follow `hru` in `hrus` need: the record of the next but one up to its
/// sums of the year, and the lists of the next (layers, snow bands, pesticides, operation, present crop) and the parts
/// of its record that only some HRUs read every day. The parts are
/// asked for at steps spread over the day of `hru`, so that the requests do not queue in one burst; out of line, so
/// that the steps around the calls stay as they are, and one function for each part, so that its share of the record is
/// worked out when it is compiled.
template <int part>
[[gnu::noipa]] void prefetch_hrus_after(const Numbered<Hru>& hrus, const Hru& hru) {
    static_assert(part >= 1 && part <= prefetch_parts);
    if (!hrus.has(hru.number + 1)) return;
    const Hru& next = hrus(hru.number + 1);
    if (hrus.has(hru.number + 2)) {
        const Hru* const after_next = std::assume_aligned<hru_alignment>(&hrus(hru.number + 2));
        prefetch(after_next, &after_next->hruyro, part);
    }
    prefetch(next.layers.begin(), next.layers.end(), part);
    if constexpr (part == 1) {
        prefetch(next.bands.begin(), next.bands.end());
        prefetch(next.pesticides.begin(), next.pesticides.end());
        if (next.operations.has(next.nop)) __builtin_prefetch(&next.operations(next.nop));
        if (next.rotation.has(next.icr)) __builtin_prefetch(&next.rotation(next.icr));
        prefetch_features_of(next);
    }
}

/// Asks for all parts at once, for an HRU whose day is too short to spread them over.
inline void prefetch_all_hrus_after(const Numbered<Hru>& hrus, const Hru& hru) {
    static_assert(prefetch_parts == 4);
    prefetch_hrus_after<1>(hrus, hru);
    prefetch_hrus_after<2>(hrus, hru);
    prefetch_hrus_after<3>(hrus, hru);
    prefetch_hrus_after<4>(hrus, hru);
}

/// The morning asks for the record of the HRU this many places after the one that it clears, and for the snow bands
/// of the HRU half as far ahead, whose record has come by then.
constexpr int morning_lead = 32;

/// Asks for what the morning clears and fills with the day's weather in the HRUs ahead of number `number`: the first
/// cache lines of their records, up to the end of the list of snow bands, and the bands. Of their records it reads only
/// the list of snow bands of the nearer one, asked for `morning_lead / 2` HRUs before, and of that of `number`
/// nothing, so that it does not wait for memory itself.
[[gnu::always_inline]] inline void prefetch_mornings_after(const Numbered<Hru>& hrus, int number) {
    if (hrus.has(number + morning_lead)) {
        const Hru* const ahead = std::assume_aligned<hru_alignment>(&hrus(number + morning_lead));
        prefetch(ahead, &ahead->sno_hru);
    }
    if (hrus.has(number + morning_lead / 2)) {
        const Hru& halfway = hrus(number + morning_lead / 2);
        prefetch(halfway.bands.begin(), halfway.bands.end());
    }
}

/// Asks for what the morning clears and fills in HRU `number` alone: the first cache lines of its record.
[[gnu::always_inline]] inline void prefetch_morning_of(const Numbered<Hru>& hrus, int number) {
    if (hrus.has(number)) {
        const Hru* const hru = std::assume_aligned<hru_alignment>(&hrus(number));
        prefetch(hru, &hru->sno_hru);
    }
}

/// Asks for the snow bands of HRU `number`, whose record has been asked for before.
[[gnu::always_inline]] inline void prefetch_bands_of(const Numbered<Hru>& hrus, int number) {
    if (hrus.has(number)) prefetch(hrus(number).bands.begin(), hrus(number).bands.end());
}

/// Asks for the state of the weather generator of HRU `first`, which makes its subbasin's weather, and which lies
/// apart from what the morning clears.
[[gnu::always_inline]] inline void prefetch_generator_of(const Numbered<Hru>& hrus, int first) {
    if (hrus.has(first)) {
        const GeneratorState& state = hrus(first);
        prefetch(&state, &state + 1);
    }
}

}  // namespace morvandel
