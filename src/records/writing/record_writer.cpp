/*
 * Turns values into lines of text or binary records in one growing buffer. For text, a `FieldWalk`
 * pairs each value with the next field of the format, carries out the literals, skips, tabs and
 * line ends between fields, and has the number written straight into space from `claim`. The walk
 * lives for one call, while `position_` (where the next character goes), `end_` (the end of what
 * is written) and the line and field counts stay in the writer, so a part of a line can be
 * continued by a later call. Numbers that do not show properly are noted as misprints.
 */
#include "records/writing/record_writer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "records/number_fields.h"

namespace morvandel {
namespace {

// `write_unformatted` copies numbers as they lie in memory, so the byte order of the machine
// becomes that of the file.
static_assert(std::endian::native == std::endian::little, "unformatted records are little-endian");

template <class T>
std::string_view bytes_of(std::span<const T> values) {
    return {reinterpret_cast<const char*>(values.data()), values.size_bytes()};
}

// For a lone number. A row goes to the more specialized overload above, which gives the bytes of
// its numbers and not those of the span. Both return views, so the value has to outlive the
// result.
template <class T>
std::string_view bytes_of(const T& value) {
    return bytes_of(std::span<const T>(&value, 1));
}

std::string_view bytes_of(std::string_view text) {
    return text;
}

std::string_view bytes_of(const Value& value) {
    return std::visit([](const auto& content) { return bytes_of(content); }, value.content);
}

/// The real numbers of a value.
std::span<const float> reals_of(const Value& value) {
    if (const auto* numbers = std::get_if<std::span<const float>>(&value.content)) return *numbers;
    if (const auto* number = std::get_if<float>(&value.content)) return {number, 1};
    return {};
}

/// How many numbers a value holds; a text counts as one.
int numbers_in(const Value& value) {
    if (const auto* numbers = std::get_if<std::span<const int>>(&value.content))
        return static_cast<int>(numbers->size());
    if (const auto* numbers = std::get_if<std::span<const float>>(&value.content))
        return static_cast<int>(numbers->size());
    return 1;
}

[[noreturn]] void mismatch() {
    throw std::logic_error("a value does not fit the kind of its field");
}

/// Fills the field of `number` as `field` says; false if it could not show it.
bool write_real(const Edit& field, char* at, float number) {
    switch (field.kind) {
        case Edit::Kind::fixed: return write_fixed(at, field.width, field.digits, number);
        case Edit::Kind::exponential: return write_exponential(at, field.width, field.digits, number);
        case Edit::Kind::scientific: return write_scientific(at, field.width, field.digits, number);
        default: mismatch();
    }
}

/// Fills the fields of `numbers` as `field` says; false if one of them could not show its number.
bool write_reals(const Edit& field, char* fields, std::span<const float> numbers) {
    switch (field.kind) {
        case Edit::Kind::fixed: return write_fixed(fields, field.width, field.digits, numbers);
        case Edit::Kind::exponential: return write_exponential(fields, field.width, field.digits, numbers);
        case Edit::Kind::scientific: return write_scientific(fields, field.width, field.digits, numbers);
        default: mismatch();
    }
}

}  // namespace

/// Takes the values one by one through the fields of a format.
class RecordWriter::FieldWalk {
public:
    // Starts at the first edit with no field in use, so each call begins its format afresh even in
    // the middle of a line.
    FieldWalk(RecordWriter& writer, const Format& format) : writer_(writer), format_(format), edits_(format.edits()) {}

    /// Real numbers, alone or in rows, are the commonest values, and are looked for first.
    void take(const Value& value) {
        if (const float* number = std::get_if<float>(&value.content)) return (*this)(*number);
        if (const auto* numbers = std::get_if<std::span<const float>>(&value.content)) return (*this)(*numbers);
        std::visit(*this, value.content);
    }

    void operator()(int number) {
        const Edit& field = next_field();
        if (field.kind != Edit::Kind::integer) mismatch();
        // Counted only after `next_field`, which may end the line and set the count back to 0.
        const int place = ++writer_.fields_on_line_;
        char* const at = claim(field);
        if (!write_integer(at, field.width, field.digits, number)) [[unlikely]] {
            writer_.note(Misprint::Kind::too_wide, number, place, at);
        }
    }

    void operator()(float number) {
        const Edit& field = next_field();
        char* const at = claim(field);
        if (!write_real(field, at, number)) [[unlikely]] {
            note_each(at, field.width, std::span(&number, 1));
        }
        // Raised after `note_each`, which takes the count as that of the fields before this one.
        ++writer_.fields_on_line_;
    }

    /// As many at a time as one edit serves. Out of line, so that the loop along a long row keeps its registers.
    [[gnu::noinline]] void operator()(std::span<const float> numbers) {
        while (!numbers.empty()) {
            const Edit& field = next_field();
            // `next_field` has already taken one use, hence the + 1. With a field repeated 5 times
            // and a row of 8, it leaves 4 uses, so 5 numbers go at once and 0 uses remain; the
            // next round finds a field for the other 3.
            const std::size_t count = std::min(numbers.size(), static_cast<std::size_t>(uses_left_) + 1);
            uses_left_ -= static_cast<int>(count) - 1;
            char* const fields = claim(field, count);
            if (!write_reals(field, fields, numbers.first(count))) [[unlikely]] {
                note_each(fields, field.width, numbers.first(count));
            }
            writer_.fields_on_line_ += static_cast<int>(count);
            numbers = numbers.subspan(count);
        }
    }

    /// Shorter text is right-aligned, longer text is cut.
    void operator()(std::string_view text) {
        const Edit& field = next_field();
        if (field.kind != Edit::Kind::text) mismatch();
        ++writer_.fields_on_line_;
        // Width 0 stands for a field as long as its text, which may then hold line ends that
        // `put_text` has to count.
        if (field.width == 0) return writer_.put_text(text);
        const auto width = static_cast<std::size_t>(field.width);
        text = text.substr(0, width);
        // `fill_n` returns the place after the blanks, where the text goes: `abc` in a field of 6
        // gets 3 blanks first.
        std::copy(text.begin(), text.end(), std::fill_n(claim(field), width - text.size(), ' '));
    }

    void operator()(std::span<const int> numbers) {
        for (const int number : numbers) (*this)(number);
    }

    void finish() {
        // Literals after the last value still belong to the line, up to the next field that takes
        // a value. If the current field has uses left, the edits after it are not reached.
        if (uses_left_ == 0) run_to_field();
        writer_.end_line();
    }

    // Carries out the closing edits only if no field for a value is left in the format. Otherwise
    // the walk stops right after its last value, and the literals before the unused fields are not
    // written.
    void finish_part() {
        const auto rest = edits_.subspan(next_);
        if (uses_left_ == 0 && std::ranges::none_of(rest, &Edit::takes_value)) run_to_field();
    }

private:
    /// Finds the fields that could not show their numbers.
    void note_each(const char* fields, int width, std::span<const float> numbers) {
        // The writing of a row tells only that some number failed, so each field is looked at
        // again. The place counts from 1: with 2 fields already on the line, the number at k = 1
        // is in field 4.
        for (std::size_t k = 0; k < numbers.size(); ++k) {
            const int place = writer_.fields_on_line_ + static_cast<int>(k) + 1;
            const char* const at = fields + k * static_cast<std::size_t>(width);
            if (!std::isfinite(numbers[k])) {
                writer_.note(Misprint::Kind::not_finite, numbers[k], place, at);
            } else if (*at == '*') {
                writer_.note(Misprint::Kind::too_wide, numbers[k], place, at);
            }
        }
    }

    // Fields of one edit lie side by side, so one claim serves them all. The pointer holds only
    // until the next claim, which may move the buffer.
    [[gnu::always_inline]] char* claim(const Edit& field, std::size_t count = 1) {
        return writer_.claim(count * static_cast<std::size_t>(field.width));
    }

    [[gnu::always_inline]] const Edit& next_field() {
        if (uses_left_ == 0) {
            // More values than fields: the format goes on from `restart()`, on a new line unless
            // it restarts on the same record. The loop relies on a field that takes a value at or
            // after that point. With two single fields and a restart at the first, a third value
            // opens a second line.
            while (!run_to_field()) {
                next_ = format_.restart();
                if (!format_.restarts_on_same_record()) writer_.end_line();
            }
            field_ = &edits_[next_++];
            uses_left_ = field_->repeat;
        }
        --uses_left_;
        return *field_;
    }

    /// Carries out the edits before the next field; false if the format ends first.
    [[gnu::always_inline]] bool run_to_field() {
        for (; next_ < edits_.size(); ++next_) {
            const Edit& edit = edits_[next_];
            if (edit.takes_value()) return true;
            const auto width = static_cast<std::size_t>(edit.width);
            switch (edit.kind) {
                case Edit::Kind::literal: writer_.put(edit.literal); break;
                // Only the position moves; `claim` fills the gap with blanks if something follows,
                // so a skip at the end of a line leaves none.
                case Edit::Kind::skip: writer_.position_ += width; break;
                // Columns count from 1, so a tab to 1 is the start of the line. A tab may go back,
                // and what follows then overwrites what stands there.
                case Edit::Kind::tab: writer_.position_ = writer_.line_start_ + width - 1; break;
                case Edit::Kind::new_record:
                    for (int n = 0; n < edit.repeat; ++n) writer_.end_line();
                    break;
                default: break;
            }
        }
        return false;
    }

    RecordWriter& writer_;
    const Format& format_;
    const std::span<const Edit> edits_;  ///< the format's, counted once
    // The edit to look at next; once a field is in use, the one after it.
    std::size_t next_ = 0;
    const Edit* field_ = nullptr;
    // Uses of `field_` still open after the current value; at 0 the walk moves on.
    int uses_left_ = 0;
};

void RecordWriter::write(const Format& format, Values values) {
    FieldWalk walk(*this, format);
    for (const Value& value : values) walk.take(value);
    walk.finish();
}

void RecordWriter::write_part(const Format& format, Values values) {
    FieldWalk walk(*this, format);
    for (const Value& value : values) walk.take(value);
    walk.finish_part();
}

void RecordWriter::write_line(std::string_view text) {
    put_text(text);
    end_line();
}

// The length in bytes stands before and after the data, so it is summed up first. An integer and a
// row of three reals give 4 + 12 = 16, and the record takes 4 + 16 + 4 = 24 bytes.
void RecordWriter::write_unformatted(Values values) {
    std::uint32_t length = 0;
    for (const Value& value : values) length += static_cast<std::uint32_t>(bytes_of(value).size());
    put(bytes_of(length));
    for (const Value& value : values) {
        put(bytes_of(value));
        const std::span<const float> reals = reals_of(value);
        for (std::size_t k = 0; k < reals.size(); ++k) {
            const int place = fields_on_line_ + static_cast<int>(k) + 1;
            // The number is written as it is all the same; with no field of text to point to, the
            // note gets no line text.
            if (!std::isfinite(reals[k])) [[unlikely]]
                note(Misprint::Kind::not_finite, reals[k], place, nullptr);
        }
        fields_on_line_ += numbers_in(value);
    }
    put(bytes_of(length));
    // A binary record has no line feed, so `end_line` cannot serve; the record still counts as a
    // line for the notes that follow.
    line_start_ = end_;
    ++lines_;
    fields_on_line_ = 0;
}

// Reserves `width` characters at the position and returns their start; the caller has to fill them
// all. With `end_` at 10 and the position at 14, a claim of 5 blanks out 10 to 13 and moves both
// to 19.
char* RecordWriter::claim(std::size_t width) {
    const std::size_t start = position_;
    position_ += width;
    if (position_ > buffer_.size()) [[unlikely]]
        grow();
    if (start > end_) std::fill(buffer_.data() + end_, buffer_.data() + start, ' ');
    // After a tab back, the position may still be short of the end, and the characters beyond it
    // must stay part of the line.
    end_ = std::max(end_, position_);
    return buffer_.data() + start;
}

void RecordWriter::grow() {
    // `position_` already includes the new claim, so it fits, and doubling keeps the copying rare.
    // Pointers from earlier claims are no longer valid.
    buffer_.resize(2 * position_);
}

void RecordWriter::put(std::string_view bytes) {
    // Even a claim of 0 characters would turn a skip before it into blanks.
    if (!bytes.empty()) std::copy(bytes.begin(), bytes.end(), claim(bytes.size()));
}

void RecordWriter::put_text(std::string_view text) {
    put(text);
    lines_ += static_cast<int>(std::ranges::count(text, '\n'));
}

void RecordWriter::end_line() {
    // The line feed goes after the last character written: a skip at the end is dropped, and a tab
    // back does not cut the line.
    position_ = end_;
    *claim(1) = '\n';
    line_start_ = end_;
    ++lines_;
    fields_on_line_ = 0;
}

// `at` has to come from the latest claim, for it is measured against the buffer as it is now. The
// text of the line before the field is copied, since the buffer changes later; `lines_` counts
// finished lines, hence the + 1.
void RecordWriter::note(Misprint::Kind kind, double value, int field, const char* at) {
    const char* const line = buffer_.data() + line_start_;
    misprints_.push_back({kind, value, lines_ + 1, field, at ? std::string(line, at) : std::string()});
}

}  // namespace morvandel
