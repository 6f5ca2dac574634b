/*
 * Turns the text of a format into a flat list of edits, then derives from it what readers and
 * writers ask for. The parser fills `edits_`, `restart_` and `unlimited_` first. The constructor
 * then walks the edits once, gathering those that take no value into the moves before the next
 * field. Cells and the restart flags come last, as they rest on the finished fields and moves.
 * Malformed text throws while parsing, so a constructed format has passed every check.
 */
#include "records/format.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

namespace morvandel {

class Format::Parser {
public:
    Parser(std::string_view text, Format& format) : whole_(text), rest_(text), format_(format) {}

    void parse() {
        require(accept('('));
        items(true);
        // Blanks may follow the closing bracket, since `peek` passes them; other text is refused.
        require(peek() == '\0');
    }

private:
    /// Reads up to and including the closing bracket.
    void items(bool outermost) {
        // Text that ends before its bracket cannot loop here: `peek` then gives '\0', which no
        // edit accepts, so `edit` throws.
        while (!accept(')')) {
            if (accept(',')) continue;
            if (accept('*')) format_.unlimited_ = true;
            const int count = number(1);
            if (accept('(')) {
                // Each outermost group overwrites this, so the last one wins; nested groups leave
                // it alone. Without a group it stays 0, and the whole format repeats.
                if (outermost) format_.restart_ = format_.edits_.size();
                group(count);
            } else {
                format_.edits_.push_back(edit(count));
            }
        }
    }

    void group(int count) {
        std::vector<Edit>& edits = format_.edits_;
        // An index, since `items` appends to the same vector and may move its storage.
        const auto first = static_cast<std::ptrdiff_t>(edits.size());
        items(false);
        // Copied out first, because a vector may not insert a range of its own elements.
        // `3(i5,1x)` appends the pair twice more, giving six edits.
        const std::vector<Edit> once(edits.begin() + first, edits.end());
        for (int copy = 1; copy < count; ++copy) edits.insert(edits.end(), once.begin(), once.end());
    }

    Edit edit(int count) {
        using Kind = Edit::Kind;
        if (peek() == '\'' || peek() == '"') return {Kind::literal, 1, 0, 0, literal()};
        if (accept('/')) return {Kind::new_record, count, 0, 0, {}};
        // The count becomes the width: `3x` is one skip of 3 columns.
        if (accept('x')) return {Kind::skip, 1, count, 0, {}};
        if (accept('t')) return {Kind::tab, 1, positive_number(), 0, {}};
        if (accept('a')) return {Kind::text, count, number(0), 0, {}};
        // Braced values are evaluated left to right, so the width is read before the point. `i5.3`
        // gives 5 and 3, `i5` gives 5 and 1.
        if (accept('i')) return {Kind::integer, count, positive_number(), accept('.') ? number(0) : 1, {}};
        if (accept('f')) return real(Kind::fixed, count);
        require(accept('e'));
        return real(accept('s') ? Kind::scientific : Kind::exponential, count);
    }

    Edit real(Edit::Kind kind, int count) {
        constexpr int most_digits = 12;  // up to here a float times the power of ten is exact in a double
        const int width = positive_number();
        require(accept('.'));
        const int digits = number(0);
        // An exponential field has only a zero before its point, so without decimals it would show
        // no digit of the number.
        require(digits <= most_digits && (digits > 0 || kind != Edit::Kind::exponential));
        return {kind, count, width, digits, {}};
    }

    /// A doubled quote stands for one.
    std::string literal() {
        const char quote = rest_.front();
        std::string text;
        while (true) {
            // The search starts past the opening quote. For `'it''s'` the first round takes `it`,
            // sees another quote and adds one; the second takes `s`.
            const std::size_t close = rest_.find(quote, 1);
            require(close != std::string_view::npos);
            text += rest_.substr(1, close - 1);
            rest_.remove_prefix(close + 1);
            if (!rest_.starts_with(quote)) return text;
            text += quote;
        }
    }

    int number(int if_absent) {
        // `at_digit` passes blanks before each digit, so `1 0x` counts 10.
        if (!at_digit()) return if_absent;
        int value = 0;
        for (; at_digit(); rest_.remove_prefix(1)) value = 10 * value + (rest_.front() - '0');
        return value;
    }

    int positive_number() {
        const int value = number(0);
        require(value > 0);
        return value;
    }

    /// The next character that is not a blank, in lower case.
    char peek() {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        return rest_.empty() ? '\0' : static_cast<char>(std::tolower(static_cast<unsigned char>(rest_.front())));
    }

    bool at_digit() { return peek() >= '0' && peek() <= '9'; }

    bool accept(char wanted) {
        if (peek() != wanted) return false;
        rest_.remove_prefix(1);
        return true;
    }

    void require(bool condition) const {
        if (!condition) throw std::invalid_argument("malformed format " + std::string(whole_));
    }

    std::string_view whole_;
    std::string_view rest_;
    Format& format_;
};

namespace {

/// Adds the move of an edit that takes no value.
void add_move(Moves& moves, const Edit& edit) {
    switch (edit.kind) {
        case Edit::Kind::literal: moves.columns += edit.literal.size(); break;
        case Edit::Kind::skip: moves.columns += static_cast<std::size_t>(edit.width); break;
        case Edit::Kind::tab:
            moves.to_column = true;
            // Columns count from 1 in the text and from 0 here: `t10` gives 9, and a following
            // `2x` makes it 11. A tab overrides earlier column moves but keeps the new records.
            moves.columns = static_cast<std::size_t>(edit.width - 1);
            break;
        case Edit::Kind::new_record:
            if (edit.repeat == 0) break;  // `0/` starts no record, so it leaves the column where it is
            moves.new_records += edit.repeat;
            moves.to_column = true;  // a new record starts at its first column
            moves.columns = 0;
            break;
        default: break;
    }
}

/// The cells of `fields`, with `at_end` after them; empty unless they fill one record with fields of known widths.
std::vector<Cell> cells_of(const std::vector<ValueField>& fields, const Moves& at_end) {
    const auto fixed = [](const ValueField& field) {
        return field.before.new_records == 0 && field.repeat > 0 && (field.width > 0 || field.kind != Edit::Kind::text);
    };
    if (at_end.new_records > 0 || !std::all_of(fields.begin(), fields.end(), fixed)) return {};
    std::vector<Cell> cells;
    std::size_t column = 0;
    for (std::size_t n = 0; n < fields.size(); ++n) {
        const ValueField& field = fields[n];
        // Without a tab, the move counts from the end of the previous field. `(a4,i5,1x,2f10.3)`
        // gives cells at 0, 4, 10 and 20.
        column = field.before.to_column ? field.before.columns : column + field.before.columns;
        for (int use = 1; use <= field.repeat; ++use) {
            cells.push_back({column, n, field.repeat - use});
            column += static_cast<std::size_t>(field.width);
        }
    }
    return cells;
}

}  // namespace

Format::Format(std::string_view text) {
    Parser(text, *this).parse();
    Moves moves;
    bool restart_has_field = false;
    for (std::size_t n = 0; n < edits_.size(); ++n) {
        const Edit& edit = edits_[n];
        // The number of fields so far is the index of the first one at or after the restart.
        if (n == restart_) restart_field_ = fields_.size();
        if (edit.takes_value()) {
            restart_has_field = restart_has_field || n >= restart_;
            fields_.push_back({std::exchange(moves, {}), edit.kind, edit.repeat, edit.width, edit.digits});
        } else {
            add_move(moves, edit);
            // Collects only the moves between the restart and its first field. In
            // `(a4,1x,*(2x,f8.2))` the real has 3 columns before it on the first pass, but 2 on a
            // restart.
            if (n >= restart_ && !restart_has_field) add_move(to_restart_, edit);
        }
    }
    at_end_ = moves;
    cells_ = cells_of(fields_, at_end_);
    const auto first = edits_.begin() + static_cast<std::ptrdiff_t>(restart_);
    // False also when the last group is empty and `first` is the end; `restart` then throws.
    restart_takes_value_ = std::any_of(first, edits_.end(), [](const Edit& edit) { return edit.takes_value(); });
    const auto real_or_blank = [](const Edit& edit) {
        using enum Edit::Kind;
        return edit.kind == fixed || edit.kind == exponential || edit.kind == scientific || edit.kind == skip;
    };
    row_of_reals_ = unlimited_ && restart_takes_value_ && std::all_of(first, edits_.end(), real_or_blank);
    const auto no_move = [](const Moves& step) {
        return step.new_records == 0 && !step.to_column && step.columns == 0;
    };
    at_last_field_ = unlimited_ && restart_takes_value_ && restart_field_ + 1 == fields_.size() &&
                     no_move(to_restart_) && no_move(at_end_);
}

std::size_t Format::restart_field() const {
    // Called only for its check, as `restart_field_` means nothing when no value follows the
    // restart.
    restart();
    return restart_field_;
}

std::size_t Format::restart() const {
    if (!restart_takes_value_) throw std::logic_error("more values than the format can take");
    return restart_;
}

}  // namespace morvandel
