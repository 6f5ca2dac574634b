#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace morvandel {

/// One edit descriptor of a format.
struct Edit {
    enum class Kind { integer, fixed, exponential, scientific, text, literal, skip, tab, new_record };

    Kind kind = Kind::literal;
    int repeat = 1;       ///< how many values in a row it serves
    int width = 0;        ///< characters of the field, columns to skip, or the column to go to
    int digits = 0;       ///< digits after the point; least number of digits of an integer
    std::string literal;  ///< the text of a literal

    bool takes_value() const { return kind <= Kind::text; }
};

/// The moves along the records before a field, or after the last one: so many new records, then to a column or past a
/// number of columns.
struct Moves {
    int new_records = 0;
    bool to_column = false;  ///< `columns` is the column to go to, from 0, rather than the number to pass
    std::size_t columns = 0;
};

/// The fields of an edit that takes values, with the edits before it as moves.
struct ValueField {
    Moves before;
    Edit::Kind kind = Edit::Kind::integer;
    int repeat = 1;  ///< how many values in a row it serves, with no move between them
    int width = 0;
    int digits = 0;
};

/// A value of a format that fills a single record, at the columns that it always has there.
struct Cell {
    std::size_t start = 0;  ///< column, from 0
    std::size_t field = 0;  ///< of the format's fields
    int uses_left = 0;      ///< of that field after this value
};

/// The layout of a text record in standard edit descriptors, such as "(a4,i5,1x,66f10.3)".
///
/// Known are `iW`, `iW.M`, `fW.D`, `eW.D`, `esW.D`, `a`, `aW`, `Nx`, `tN`, `/`, literals, repeat counts and groups.
/// When values are left at the end, a new record starts at the last group; a last group `*(...)` repeats on the same
/// record. Parsing takes time, so formats are constants.
class Format {
public:
    /// Throws `std::invalid_argument` when `text` is no format.
    explicit Format(std::string_view text);

    const std::vector<Edit>& edits() const { return edits_; }

    /// The index of the edit at which the format starts again. Throws `std::logic_error` if it takes no value from
    /// there.
    std::size_t restart() const;

    /// The edits that take values, in order: what a reader walks.
    const std::vector<ValueField>& fields() const { return fields_; }

    /// Where each value of a first pass over `fields` stands, when the format fills a single record and every field has
    /// its width and is used at least once; empty otherwise. A comma that ends a number early moves the values after
    /// it.
    const std::vector<Cell>& cells() const { return cells_; }

    /// The moves after the last field.
    const Moves& moves_at_end() const { return at_end_; }

    /// The first of `fields` when the format starts again, which `moves_to_restart` leads to in place of its own moves.
    /// Throws `std::logic_error` like `restart`.
    std::size_t restart_field() const;
    const Moves& moves_to_restart() const { return to_restart_; }

    bool restarts_on_same_record() const { return unlimited_; }

    /// True if it restarts on the same record with real numbers and blanks only, as a row of layers does: once such a
    /// row has passed the end of its line, every field after it is blank.
    bool restarts_as_row_of_reals() const { return row_of_reals_; }

    /// True if it restarts on the same record at its last field, with no move before it or after it: that field then
    /// serves value after value, as `*(f12.2)` does.
    bool restarts_at_last_field() const { return at_last_field_; }

private:
    class Parser;

    std::vector<Edit> edits_;  ///< with the groups written out
    std::vector<ValueField> fields_;
    std::vector<Cell> cells_;
    Moves at_end_;
    Moves to_restart_;
    std::size_t restart_ = 0;
    std::size_t restart_field_ = 0;
    bool restart_takes_value_ = false;  ///< known when parsed, since a long record restarts for each value
    bool unlimited_ = false;
    bool row_of_reals_ = false;
    bool at_last_field_ = false;
};

}  // namespace morvandel
