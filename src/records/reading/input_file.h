#pragma once

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "records/file_name.h"
#include "records/reading/record_reader.h"

namespace morvandel {

/// The values that a real number may take. Outside them a process would make or lose mass, or give no number.
struct Range {
    float lowest = -std::numeric_limits<float>::infinity();
    float highest = std::numeric_limits<float>::infinity();

    bool holds(float value) const { return value >= lowest && value <= highest; }
};

constexpr Range at_least(float lowest) {
    return {lowest, std::numeric_limits<float>::infinity()};
}

constexpr Range at_most(float highest) {
    return {-std::numeric_limits<float>::infinity(), highest};
}

constexpr Range from_to(float lowest, float highest) {
    return {lowest, highest};
}

/// The range that a share takes.
inline constexpr Range any_share = from_to(0, 1);

/// An input file, read record by record. It counts the lines and reports the errors, so that a reader need not.
///
/// A `label` says in a message what was being read, by the name that users know. Targets are numbers, strings, and rows
/// of them. The `optional` reads never fail: at the end of the file the targets keep what they had, and at a bad value
/// so do it and the targets after it, with a warning on standard error. The `probe` reads keep as quiet at a bad value
/// as at the end, for lines that may rightly hold something else, such as headings and comments. The files that one
/// folder opens share their warnings, so that each is given once.
class InputFile {
public:
    /// A file without lines.
    InputFile() : lines_("", Stream{}) {}
    InputFile(LineReader lines, std::shared_ptr<Warnings> warnings)
        : lines_(std::move(lines)), warnings_(std::move(warnings)) {}

    /// A file held in memory.
    InputFile(std::string name, std::string_view text) : lines_(std::move(name), text) {}

    // Whole lines

    void skip_title() { skip(1, "the title"); }
    void skip_heading() { skip(1, "a heading"); }
    void skip(int count, std::string_view label);

    /// Passes over as many of `count` lines as the file has; false if it ends first.
    bool optional_skip(int count = 1);

    /// Valid until the next read.
    std::string_view line(std::string_view label);
    std::optional<std::string_view> optional_line() { return lines_.next(); }

    /// The next read starts on the line last read.
    void step_back() { lines_.step_back(); }
    void rewind() { lines_.rewind(); }
    bool in_memory() const { return lines_.in_memory(); }

    /// Gives back the memory that a file held in memory does not fill, for a file that is kept a while.
    void shrink_to_fit() { lines_.shrink_to_fit(); }
    bool at_end();

    // Free format

    float real(std::string_view label);
    int integer(std::string_view label);

    /// An integer that must lie from `lowest` to `highest`.
    int integer(std::string_view label, int lowest, int highest);

    /// A real number that `range` must hold.
    float real(std::string_view label, Range range);

    template <class... T>
    void list(std::string_view label, T&&... targets) {
        require(read_list(targets...), label);
    }

    template <class... T>
    ReadStatus optional(std::string_view label, T&&... targets) {
        const ReadResult result = read_list(targets...);
        if (result.status == ReadStatus::bad_value) [[unlikely]]
            warn_of_value(result, label, {Target(targets)...});
        return result.status;
    }

    /// Like `optional`, but quiet.
    template <class... T>
    ReadResult probe(T&&... targets) {
        return read_list(targets...);
    }

    /// 0 at the end of the file or at a bad value.
    float optional_real(std::string_view label);

    /// Likewise, but a number that was read must lie in `range`.
    float optional_real(std::string_view label, Range range);
    int optional_integer(std::string_view label);

    /// Like `list`, but false where the file ends.
    template <class... T>
    bool list_unless_ended(std::string_view label, T&&... targets) {
        return require_unless_ended(read_list(targets...), label);
    }

    // Fixed columns

    template <class... T>
    void columns(const Format& format, std::string_view label, T&&... targets) {
        require(read_fixed_columns(lines_, format, {Target(targets)...}), label);
    }

    template <class... T>
    ReadStatus optional_columns(const Format& format, std::string_view label, T&&... targets) {
        const Targets list{Target(targets)...};
        return warn_of_bad_value(read_fixed_columns(lines_, format, list), label, list);
    }

    /// Like `optional_columns`, but quiet.
    template <class... T>
    ReadResult probe_columns(const Format& format, T&&... targets) {
        return read_fixed_columns(lines_, format, {Target(targets)...});
    }

    /// Like `columns`, but false where the file ends.
    template <class... T>
    bool columns_unless_ended(const Format& format, std::string_view label, T&&... targets) {
        return require_unless_ended(read_fixed_columns(lines_, format, {Target(targets)...}), label);
    }

    // File names

    static constexpr std::size_t name_width = 13;

    /// The name at the start of the next line, in its `caps` form.
    FileName file_name(std::string_view label) { return name_in(line(label)); }

    /// The name at the start of `field`, which is part of the line last read, in its `caps` form.
    FileName name_in(std::string_view field) const;

    /// Likewise, but with its capitals kept.
    FileName name_as_written_in(std::string_view field) const;

    /// As it was opened; empty for a file that was not named.
    const std::string& name() const { return lines_.name(); }

    // Errors

    /// The line last read.
    Location location() const { return lines_.location(); }
    int line_number() const { return lines_.line_number(); }

    [[noreturn]] void fail(const std::string& message) const { throw Error(location(), message); }

    /// On standard error, at the line last read, unless a file of the same folder gave it already.
    void warn(const std::string& message) const { warnings_->warn(location(), message); }

    /// Likewise, at a line read earlier.
    void warn(const Location& where, const std::string& message) const { warnings_->warn(where, message); }

private:
    template <class... T>
    ReadResult read_list(T&... targets) {
        return read_free_format(lines_, {Target(targets)...});
    }
    ReadResult read_list(int& target) { return read_free_format(lines_, target); }
    ReadResult read_list(float& target) { return read_free_format(lines_, target); }

    /// Inline, so that a read that succeeds, as nearly all do, costs one test.
    void require(const ReadResult& result, std::string_view label) const {
        if (result.status != ReadStatus::ok) [[unlikely]]
            fail_to_read(result, label);
    }
    [[noreturn]] void fail_to_read(const ReadResult& result, std::string_view label) const;
    bool require_unless_ended(const ReadResult& result, std::string_view label) const;
    ReadStatus warn_of_bad_value(const ReadResult& result, std::string_view label, Targets targets) const {
        if (result.status == ReadStatus::bad_value) [[unlikely]]
            warn_of_value(result, label, targets);
        return result.status;
    }

    /// The warning of a bad value, kept apart from the reads that meet none.
    void warn_of_value(const ReadResult& result, std::string_view label, Targets targets) const;

    LineReader lines_;
    std::shared_ptr<Warnings> warnings_ = std::make_shared<Warnings>();
};

/// Fails at `where` for a `value` that does not lie from `lowest` to `highest`.
[[noreturn]] void refuse_outside(const Location& where, std::string_view label, int value, int lowest, int highest);

/// Fails at `where` for a `value` that `range` does not hold.
[[noreturn]] void refuse_outside(const Location& where, std::string_view label, float value, Range range);

/// Returns `value`, or fails at `where` if it does not lie from `lowest` to `highest`.
inline int require_range(const Location& where, std::string_view label, int value, int lowest, int highest) {
    if (value < lowest || value > highest) [[unlikely]]
        refuse_outside(where, label, value, lowest, highest);
    return value;
}

/// Returns `value`, or fails at `where` if `range` does not hold it.
inline float require_range(const Location& where, std::string_view label, float value, Range range) {
    if (!range.holds(value)) [[unlikely]]
        refuse_outside(where, label, value, range);
    return value;
}

/// Fails at `where` at the first of `values`, the fields of a row, that `range` does not hold: "SNOEB of band 3".
void require_each(const Location& where, std::string_view label, std::span<const float> values, Range range,
                  std::string_view field);

// The same at the line last read of `file`, whose place is only made for the error.

inline int require_range(const InputFile& file, std::string_view label, int value, int lowest, int highest) {
    if (value < lowest || value > highest) [[unlikely]]
        refuse_outside(file.location(), label, value, lowest, highest);
    return value;
}

inline float require_range(const InputFile& file, std::string_view label, float value, Range range) {
    if (!range.holds(value)) [[unlikely]]
        refuse_outside(file.location(), label, value, range);
    return value;
}

inline void require_each(const InputFile& file, std::string_view label, std::span<const float> values, Range range,
                         std::string_view field) {
    const auto held = [range](float value) { return range.holds(value); };
    if (!std::ranges::all_of(values, held)) require_each(file.location(), label, values, range, field);
}

}  // namespace morvandel
