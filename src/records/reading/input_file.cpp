/*
 * Turns the results of free-format and fixed-column reads into values, errors or warnings that
 * carry a label and the line last read. A good result passes through; a bad value throws in the
 * required reads, while the optional ones warn of it and go on with what the targets held. Single
 * numbers take the same path as lists, followed by a range check where the caller gives limits.
 * Such a check has to come before the next read, since the error takes its place from the reader's
 * current line.
 */
#include "records/reading/input_file.h"

#include <algorithm>
#include <vector>

#include "records/text.h"

namespace morvandel {
namespace {

std::string as_read(int value) {
    return std::to_string(value);
}

std::string as_read(float value) {
    return to_text(value);
}

std::string as_read(const std::string& text) {
    return in_quotes(trimmed(text));
}

/// The values of `targets` from the one at `first` on, each as a user would write it.
std::vector<std::string> values_from(Targets targets, std::size_t first) {
    std::vector<std::string> values;
    // Counts single values across all targets, not targets: for a row of 3 and then a number,
    // `first` 2 gives the row's last value and the number.
    std::size_t position = 0;
    for (const Target& target : targets) {
        std::visit(
            [&](auto row) {
                for (const auto& value : row) {
                    if (position++ >= first) values.push_back(as_read(value));
                }
            },
            target.content);
    }
    return values;
}

/// What a read that failed at the first of `kept` leaves: that value and those after it, as they were.
std::string what_stays(const std::vector<std::string>& kept) {
    // `kept` must hold at least the failed value, since `front` needs an element.
    if (kept.size() == 1) return "it stays " + kept.front();
    std::string values = kept.front();
    // Equal values are named once: 0, 0, 0 ends in "stay 0", but 0, 1, 0 in "stay 0, 1, 0".
    if (std::ranges::count(kept, kept.front()) < std::ssize(kept)) {
        for (std::size_t n = 1; n < kept.size(); ++n) values += ", " + kept[n];
    }
    return "it and the values after it stay " + values;
}

}  // namespace

void InputFile::skip(int count, std::string_view label) {
    for (int n = 0; n < count; ++n) line(label);
}

bool InputFile::optional_skip(int count) {
    for (int n = 0; n < count; ++n) {
        // Lines already passed stay consumed: asked for 3 with 2 left, it passes both and returns
        // false.
        if (!lines_.next()) return false;
    }
    return true;
}

std::string_view InputFile::line(std::string_view label) {
    const std::optional<std::string_view> text = lines_.next();
    // `require` throws for this status, so the line below has a text to return.
    if (!text) require({ReadStatus::end_of_file, "a line"}, label);
    return *text;
}

// Reads a line and gives it back, so a view from an earlier `line` call no longer holds
// afterwards.
bool InputFile::at_end() {
    if (!lines_.next()) return true;
    lines_.step_back();
    return false;
}

float InputFile::real(std::string_view label) {
    float value = 0;
    list(label, value);
    return value;
}

int InputFile::integer(std::string_view label) {
    int value = 0;
    list(label, value);
    return value;
}

// The place of a value is only made for its error.

int InputFile::integer(std::string_view label, int lowest, int highest) {
    const int value = integer(label);
    if (value >= lowest && value <= highest) return value;
    refuse_outside(location(), label, value, lowest, highest);
}

float InputFile::real(std::string_view label, Range range) {
    const float value = real(label);
    // A NaN fails both comparisons in `holds`, so even a range without limits refuses it.
    if (range.holds(value)) return value;
    refuse_outside(location(), label, value, range);
}

float InputFile::optional_real(std::string_view label) {
    float value = 0;
    optional(label, value);
    return value;
}

float InputFile::optional_real(std::string_view label, Range range) {
    float value = 0;
    // The range binds a number that was read. The 0 left by a bad value or the end of the file is
    // returned even where `range`, say 1 to 5, excludes it.
    if (optional(label, value) != ReadStatus::ok || range.holds(value)) return value;
    refuse_outside(location(), label, value, range);
}

int InputFile::optional_integer(std::string_view label) {
    int value = 0;
    optional(label, value);
    return value;
}

FileName InputFile::name_in(std::string_view field) const {
    // `substr` cuts its length to what is there, so a shorter field is taken whole.
    return {caps(field.substr(0, name_width)), location()};
}

FileName InputFile::name_as_written_in(std::string_view field) const {
    return {std::string(trimmed(field.substr(0, name_width))), location()};
}

void InputFile::fail_to_read(const ReadResult& result, std::string_view label) const {
    fail("expected " + std::string(result.expected) + " for " + std::string(label) + ", found " +
         (result.status == ReadStatus::end_of_file ? "the end of the file" : result.found));
}

void InputFile::warn_of_value(const ReadResult& result, std::string_view label, Targets targets) const {
    // Runs after the read, so the targets from `position` on show the values that the caller goes
    // on with.
    warn("expected " + std::string(result.expected) + " for " + std::string(label) + ", found " + result.found + "; " +
         what_stays(values_from(targets, result.position)));
}

bool InputFile::require_unless_ended(const ReadResult& result, std::string_view label) const {
    // The end is tested first because `require` would throw for it, as it still does for a bad
    // value.
    if (result.status == ReadStatus::end_of_file) return false;
    require(result, label);
    return true;
}

void refuse_outside(const Location& where, std::string_view label, int value, int lowest, int highest) {
    // Limits such as 1 to 0, for a reference into an empty list, hold no number and get their own
    // wording.
    const std::string wanted = highest < lowest ? "no reference, since none exists,"
                                                : std::to_string(lowest) + " to " + std::to_string(highest);
    throw Error(where, "expected " + wanted + " for " + std::string(label) + ", found " + std::to_string(value));
}

void refuse_outside(const Location& where, std::string_view label, float value, Range range) {
    constexpr float unbounded = std::numeric_limits<float>::infinity();
    std::string wanted;
    // With one side open, the message names the other limit alone.
    if (range.highest == unbounded) {
        wanted = "at least " + to_text(range.lowest);
    } else if (range.lowest == -unbounded) {
        wanted = "at most " + to_text(range.highest);
    } else {
        wanted = to_text(range.lowest) + " to " + to_text(range.highest);
    }
    throw Error(where, "expected " + wanted + " for " + std::string(label) + ", found " + to_text(value));
}

void require_each(const Location& where, std::string_view label, std::span<const float> values, Range range,
                  std::string_view field) {
    const auto outside = std::ranges::find_if_not(values, [range](float value) { return range.holds(value); });
    if (outside == values.end()) return;
    // The index counts from 0 and the message from 1, so index 2 is reported as 3.
    const auto n = static_cast<std::size_t>(outside - values.begin());
    refuse_outside(where, std::string(label) + " of " + std::string(field) + " " + std::to_string(n + 1), *outside,
                   range);
}

}  // namespace morvandel
