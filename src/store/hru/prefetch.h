#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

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

/// Some of a run of lines, counted from its first.
struct LineRange {
    std::uintptr_t first = 0;  ///< the first line asked for
    std::uintptr_t last = 0;   ///< the line after the last one asked for
};

/// Part `part`, from 1 to `parts`, of `count` lines cut into pieces of count / parts lines, rounded up: the last
/// pieces are shorter, or empty.
constexpr LineRange part_of_lines(std::uintptr_t count, int part, int parts) {
    const auto piece = (count + static_cast<std::uintptr_t>(parts) - 1) / static_cast<std::uintptr_t>(parts);
    const auto share = static_cast<std::uintptr_t>(part);
    return {std::min(count, piece * (share - 1)), std::min(count, piece * share)};
}

/// Asks for part `part`, from 1 to `prefetch_parts`, of the cache lines that hold the bytes from `start` to `end`.
[[gnu::always_inline]] inline void prefetch(const void* start, const void* end, int part) {
    const Lines lines = lines_of(start, end);
    const LineRange range = part_of_lines((lines.size + cache_line - 1) / cache_line, part, prefetch_parts);
    prefetch(lines, range.first * cache_line, range.last * cache_line);
}

// A record built of several bases is not of standard layout, and the language leaves the offset of its members to the
// compiler. The compiler gives it, since the record has no virtual base, and it is the same at every use.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
/// What the morning clears and fills in an HRU's record, in bytes from its start.
constexpr std::size_t morning_bytes = offsetof(Hru, sno_hru);
/// What the day of an HRU reads of its record, up to its sums of the year, in bytes from its start.
constexpr std::size_t day_bytes = offsetof(Hru, hruyro);
#pragma GCC diagnostic pop

/// Asks for part `part`, from 1 to `parts`, of the first `bytes` of `record`, which starts on a cache line. Since the
/// count of lines is known when compiled, the requests are made one after the other, without a loop around them.
template <std::size_t bytes, int part = 1, int parts = 1, class Record>
[[gnu::always_inline]] inline void prefetch_start_of(const Record& record) {
    static_assert(alignof(Record) % cache_line == 0 && part >= 1 && part <= parts);
    constexpr LineRange range = part_of_lines((bytes + cache_line - 1) / cache_line, part, parts);
    const char* const start = reinterpret_cast<const char*>(&record);
#pragma GCC unroll 64
    for (std::uintptr_t line = range.first; line < range.last; ++line) __builtin_prefetch(start + line * cache_line);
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
        prefetch_start_of<day_bytes, part, prefetch_parts>(hrus(hru.number + 2));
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
        prefetch_start_of<morning_bytes>(hrus(number + morning_lead));
    }
    if (hrus.has(number + morning_lead / 2)) {
        const Hru& halfway = hrus(number + morning_lead / 2);
        prefetch(halfway.bands.begin(), halfway.bands.end());
    }
}

/// Asks for what the morning clears and fills in HRU `number` alone: the first cache lines of its record.
[[gnu::always_inline]] inline void prefetch_morning_of(const Numbered<Hru>& hrus, int number) {
    if (hrus.has(number)) prefetch_start_of<morning_bytes>(hrus(number));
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
