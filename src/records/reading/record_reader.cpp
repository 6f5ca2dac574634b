#include "records/reading/record_reader.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <type_traits>

#include "records/number_fields.h"
#include "records/plain_number.h"
#include "records/text.h"

namespace morvandel {
namespace {

const char* kind_of(int /*target*/) {
    return "a whole number";
}

const char* kind_of(float /*target*/) {
    return "a number";
}

const char* kind_of(const std::string& /*target*/) {
    return "a text";
}

// As `parse_integer` and `parse_real`, with their plain form inline.

bool store(int& target, std::string_view text, int /*implied_decimals*/) {
    return parse_plain_integer(text, target) || parse_any_integer(text, target);
}

bool store(float& target, std::string_view text, int implied_decimals) {
    return parse_plain_real(text, implied_decimals, target) || parse_any_real(text, implied_decimals, target);
}

std::size_t store_leading(int& target, std::string_view text) {
    return parse_leading_integer(text, target);
}

std::size_t store_leading(float& target, std::string_view text) {
    return parse_leading_real(text, target);
}

/// Has `reader` fill `target`; false, with what went wrong in `result`, if it fails. Inline, so that the state of a
/// reader of one value can stay in registers.
template <class Reader, class Variable>
[[gnu::always_inline]] inline bool fill_one(Reader& reader, Variable& target, ReadResult& result) {
    result.status = reader.read(target);
    if (result.status == ReadStatus::ok) {
        ++result.position;
        return true;
    }
    result.expected = reader.expected(target);
    if (result.status == ReadStatus::bad_value) result.found = reader.found();
    return false;
}

/// Has `reader` fill one target after the other, until one fails. The count of those filled goes into the result once,
/// at the end, so that it can stay in a register.
template <class Reader>
ReadResult fill(Reader& reader, Targets targets) {
    ReadResult result;
    std::size_t filled = 0;
    const auto fill_row = [&](auto row) {
        for (auto& target : row) {
            const ReadStatus status = reader.read(target);
            if (status != ReadStatus::ok) [[unlikely]] {
                result.status = status;
                result.expected = reader.expected(target);
                if (status == ReadStatus::bad_value) result.found = reader.found();
                return false;
            }
            ++filled;
        }
        return true;
    };
    for (const Target& target : targets) {
        if (!std::visit(fill_row, target.content)) break;
    }
    result.position = filled;
    return result;
}

class FreeFormatReader {
public:
    explicit FreeFormatReader(LineReader& lines) : lines_(lines) {}

    template <class Number>
    ReadStatus read(Number& target) {
        if (take_plain_number(target)) return ReadStatus::ok;
        if (!advance()) return ReadStatus::end_of_file;
        if (value_.empty()) return ReadStatus::ok;
        const bool has_digit = std::any_of(value_.begin(), value_.end(), [](char c) { return c >= '0' && c <= '9'; });
        return has_digit && store(target, value_, 0) ? ReadStatus::ok : ReadStatus::bad_value;
    }

    ReadStatus read(std::string& target) {
        if (!advance()) return ReadStatus::end_of_file;
        const bool in_quotation_marks = value_.size() >= 2 && is_quote(value_.front());
        if (!value_.empty()) target = in_quotation_marks ? value_.substr(1, value_.size() - 2) : value_;
        return ReadStatus::ok;
    }

    std::string found() const { return in_quotes(value_); }

    template <class Target>
    static const char* expected(const Target& target) {
        return kind_of(target);
    }

private:
    static bool is_quote(char c) { return c == '\'' || c == '"'; }
    static bool ends_value(char c) { return c == ' ' || c == '\t' || c == ',' || c == '/'; }

    /// The value that nearly every list gives: a plain number, with a blank, a separator or the end of the line after
    /// it. It reads as `advance` and `store` would read it; false, with nothing taken, for anything else.
    template <class Number>
    bool take_plain_number(Number& target) {
        if (repeats_left_ > 0 || !skip_to_text()) return false;
        Number value{};
        const std::size_t length = store_leading(value, rest_);
        if (length == 0 || (length < rest_.size() && !ends_value(rest_[length]))) return false;
        target = value;
        value_ = {rest_.data(), length};
        rest_.remove_prefix(length);
        comma_follows_value_ = true;
        return true;
    }

    /// Moves `value_` on; it is empty where the list gives no value. False at the end of the file.
    bool advance() {
        if (repeats_left_ > 0) {
            --repeats_left_;
            return true;
        }
        value_ = {};
        while (skip_to_text()) {
            if (rest_.front() == '/') return true;
            if (rest_.front() != ',') {
                take_value();
                return true;
            }
            rest_.remove_prefix(1);
            if (!comma_follows_value_) return true;
            comma_follows_value_ = false;
        }
        return false;
    }

    /// Blanks at the end of a line end the value before them as the end of the line would, so only those in front
    /// need passing.
    bool skip_to_text() {
        for (rest_ = trimmed_front(rest_); rest_.empty(); rest_ = trimmed_front(rest_)) {
            const std::optional<std::string_view> line = lines_.next();
            if (!line) return false;
            rest_ = *line;
        }
        return true;
    }

    void take_value() {
        std::size_t length = is_quote(rest_.front()) ? rest_.find(rest_.front(), 1) + 1 : 0;
        while (length < rest_.size() && !ends_value(rest_[length])) ++length;
        value_ = rest_.substr(0, length);
        rest_.remove_prefix(length);
        comma_follows_value_ = true;

        const std::size_t star = value_.find('*');
        const int count = star == std::string_view::npos ? 0 : parse_integer(value_.substr(0, star)).value_or(0);
        if (count > 0) {
            repeats_left_ = count - 1;
            value_.remove_prefix(star + 1);
        }
    }

    LineReader& lines_;
    std::string_view rest_;  ///< of the current line
    std::string_view value_;
    int repeats_left_ = 0;
    bool comma_follows_value_ = false;  ///< the next comma only closes the value before it
};

class FixedColumnReader {
public:
    FixedColumnReader(LineReader& lines, const Format& format)
        : lines_(lines), format_(format), fields_(format.fields()) {
        next_line();
        if (has_line_) cells_ = format.cells();
    }

    template <class Number>
    ReadStatus read(Number& target) {
        if (std::is_floating_point_v<Number> && past_row_) {
            target = 0;
            return ReadStatus::ok;
        }
        if (!next_field()) return ReadStatus::end_of_file;
        if (field_->kind == Edit::Kind::text || std::is_integral_v<Number> != (field_->kind == Edit::Kind::integer)) {
            throw std::logic_error("a variable does not fit the kind of its field");
        }
        cut(static_cast<std::size_t>(field_->width));
        decimal_comma_ = false;
        if (text_.empty() || cut_is_blank()) {  // blank, or past the end of the line, as a row of layers often is
            target = 0;
            return ReadStatus::ok;
        }
        if (store(target, text_, field_->digits)) return ReadStatus::ok;  // no text with a comma reads as a number

        const std::size_t comma = text_.find(',');
        if (comma == std::string_view::npos) return ReadStatus::bad_value;
        decimal_comma_ = is_decimal_comma(text_, comma);
        if (decimal_comma_) return ReadStatus::bad_value;
        text_ = text_.substr(0, comma);  // it ends the number early
        column_ = start_ + comma + 1;
        cells_ = {};  // and moves the values after it
        return store(target, text_, field_->digits) ? ReadStatus::ok : ReadStatus::bad_value;
    }

    ReadStatus read(std::string& target) {
        if (!next_field()) return ReadStatus::end_of_file;
        if (field_->kind != Edit::Kind::text) throw std::logic_error("a text does not fit the kind of its field");
        const auto width = static_cast<std::size_t>(field_->width);
        cut(width == 0 ? line_.size() : width);
        target = width == 0 ? std::string(text_) : padded(text_, width);
        return ReadStatus::ok;
    }

    /// Carries out the edits that follow the last value; false if they run past the end of the file.
    bool finish() {
        if (uses_left_ == 0) move(next_ < fields_.size() ? fields_[next_].before : format_.moves_at_end());
        return has_line_;
    }

    std::string found() const {
        return in_quotes(trimmed(text_)) + " in columns " + std::to_string(start_ + 1) + "-" + std::to_string(column_);
    }

    template <class Target>
    const char* expected(const Target& target) const {
        return decimal_comma_ && std::is_same_v<Target, float> ? "a number with a decimal point" : kind_of(target);
    }

private:
    /// A comma between the digits of a number that has no point yet is meant as its point, as some locales write it.
    /// After a point, or apart from the digits, it closes the number.
    static bool is_decimal_comma(std::string_view field, std::size_t comma) {
        const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
        if (comma == 0 || comma + 1 == field.size() || !is_digit(field[comma - 1]) || !is_digit(field[comma + 1])) {
            return false;
        }
        return field.substr(0, comma).find_first_not_of(" +-0123456789") == std::string_view::npos;
    }

    /// True if the field last cut is known to hold blanks only, as most fields of a sparse line do: a word at a time,
    /// where the line goes on far enough, so that a field of up to sixteen characters takes one test or two. False
    /// leaves the question to the number's reader.
    bool cut_is_blank() const {
        if constexpr (std::endian::native == std::endian::little) {
            const std::size_t size = text_.size();
            const auto room = static_cast<std::size_t>(line_.data() + line_.size() - text_.data());
            std::uint64_t word = 0;
            if (size < 8 && room >= 8) {
                std::memcpy(&word, text_.data(), 8);
                return (word ^ eight_blanks) << (8 * (8 - size)) == 0;  // the characters after the field drop out
            }
            if (size >= 8 && size <= 16) {
                std::memcpy(&word, text_.data(), 8);
                if (word != eight_blanks) return false;
                std::memcpy(&word, text_.data() + size - 8, 8);
                return word == eight_blanks;
            }
        }
        return false;
    }

    void next_line() {
        const std::optional<std::string_view> line = lines_.next();
        has_line_ = line.has_value();
        line_ = line.value_or("");
        column_ = 0;
    }

    void cut(std::size_t width) {
        start_ = column_;
        column_ += width;
        const std::size_t from = std::min(start_, line_.size());
        text_ = {line_.data() + from, std::min(width, line_.size() - from)};
    }

    bool next_field() {
        if (next_cell_ < cells_.size()) {
            const Cell& cell = cells_[next_cell_++];
            column_ = cell.start;
            next_ = cell.field + 1;
            field_ = &fields_[cell.field];
            uses_left_ = cell.uses_left;
            return true;
        }
        if (uses_left_ == 0) {
            if (next_ < fields_.size()) {
                move(fields_[next_].before);
            } else if (format_.restarts_at_last_field()) {  // a row of layers, value after value
                past_row_ = format_.restarts_as_row_of_reals() && has_line_ && column_ >= line_.size();
                --next_;
            } else {
                move(format_.moves_at_end());
                next_ = format_.restart_field();
                if (!format_.restarts_on_same_record()) next_line();
                past_row_ = format_.restarts_as_row_of_reals() && has_line_ && column_ >= line_.size();
                move(format_.moves_to_restart());
            }
            field_ = &fields_[next_++];
            uses_left_ = field_->repeat;
        }
        --uses_left_;
        return has_line_;
    }

    void move(const Moves& moves) {
        if (moves.new_records > 0) [[unlikely]] {  // few formats span more than one record
            for (int n = 0; n < moves.new_records; ++n) next_line();
        }
        column_ = moves.to_column ? moves.columns : column_ + moves.columns;
    }

    LineReader& lines_;
    const Format& format_;
    std::span<const ValueField> fields_;  ///< of the format
    std::span<const Cell> cells_;         ///< of the format, while the values stand in them
    std::size_t next_cell_ = 0;
    std::string_view line_;
    bool has_line_ = false;
    std::size_t column_ = 0;  ///< from 0
    std::size_t start_ = 0;   ///< of the field last cut
    std::string_view text_;   ///< of the field last cut
    std::size_t next_ = 0;    ///< of the format's fields
    const ValueField* field_ = nullptr;
    int uses_left_ = 0;           ///< of the field last cut
    bool decimal_comma_ = false;  ///< in the field last cut
    bool past_row_ = false;       ///< the fields left are blank, for the row of reals has passed the end of the line
};

template <class Number>
ReadResult read_lone_number(LineReader& lines, Number& target) {
    FreeFormatReader reader(lines);
    ReadResult result;
    fill_one(reader, target, result);
    return result;
}

}  // namespace

ReadResult read_free_format(LineReader& lines, Targets targets) {
    FreeFormatReader reader(lines);
    return fill(reader, targets);
}

ReadResult read_free_format(LineReader& lines, int& target) {
    return read_lone_number(lines, target);
}

ReadResult read_free_format(LineReader& lines, float& target) {
    return read_lone_number(lines, target);
}

ReadResult read_fixed_columns(LineReader& lines, const Format& format, Targets targets) {
    FixedColumnReader reader(lines, format);
    ReadResult result = fill(reader, targets);
    if (result.status == ReadStatus::ok && !reader.finish()) result = {ReadStatus::end_of_file, "a line"};
    return result;
}

}  // namespace morvandel
