#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "output/tables/layout.h"
#include "store/types/slots.h"

namespace morvandel {

/// What a row of a table is made from: an object as it is now, and its sums over the row's period.
template <class ObjectType, class SlotType>
struct RowSource {
    using Object = ObjectType;
    using Slot = SlotType;

    const Object& object;
    Slots<Slot> sums;
    float days = 1;  ///< turns a sum into a daily mean

    float mean(Slot slot) const { return sums[slot] / days; }
};

/// Marks a column that shows the daily mean of its slot, not the total.
inline constexpr struct DailyMean {
} daily_mean;

/// A heading, and where the number below it comes from. `Row` is a `RowSource`, or extends one.
template <class Row>
class Column {
public:
    using Slot = typename Row::Slot;
    using Field = float Row::Object::*;
    using Formula = float (*)(const Row&);

    constexpr Column(std::string_view heading, Slot slot) : heading_(heading), source_(Source::total), slot_(slot) {}
    constexpr Column(std::string_view heading, Slot slot, DailyMean)
        : heading_(heading), source_(Source::mean), slot_(slot) {}

    /// The value at the end of the period.
    constexpr Column(std::string_view heading, Field field)
        : heading_(heading), source_(Source::field), field_(field) {}

    constexpr Column(std::string_view heading, Formula formula)
        : heading_(heading), source_(Source::formula), formula_(formula) {}

    std::string_view heading() const { return heading_; }

    float value(const Row& row) const {
        if (source_ == Source::total) return row.sums[slot_];
        if (source_ == Source::mean) return row.mean(slot_);
        return source_ == Source::field ? row.object.*field_ : formula_(row);
    }

private:
    enum class Source { total, mean, field, formula };

    std::string_view heading_;
    Source source_;
    Slot slot_{};
    Field field_ = nullptr;
    Formula formula_ = nullptr;
};

/// The numbers of a row, held without allocation.
template <std::size_t capacity>
class RowValues {
public:
    void add(float value) { values_.at(size_++) = value; }
    operator std::span<const float>() const { return {values_.data(), size_}; }

private:
    std::array<float, capacity> values_{};
    std::size_t size_ = 0;
};

/// The columns of a table, numbered from 1. A selection lists such numbers in the order of printing.
template <class Row, std::size_t count>
struct Columns {
    std::array<Column<Row>, count> all;

    const Column<Row>& operator()(int number) const { return all[static_cast<std::size_t>(number - 1)]; }

    RowValues<count> values(const Row& row) const {
        RowValues<count> values;
        for (const Column<Row>& column : all) values.add(column.value(row));
        return values;
    }

    RowValues<count> values(const Row& row, std::span<const int> selection) const {
        RowValues<count> values;
        for (const int number : selection) values.add((*this)(number).value(row));
        return values;
    }

    /// The heading of the column at `place` among those of `selection`, from 1; after them, that of the year that
    /// ends a dated row.
    std::string_view printed_heading(std::span<const int> selection, int place) const {
        const auto index = static_cast<std::size_t>(place - 1);
        return index < selection.size() ? (*this)(selection[index]).heading() : "YEAR";
    }

    /// Likewise when all are printed.
    std::string_view printed_heading(int place) const {
        return place <= static_cast<int>(count) ? (*this)(place).heading() : "YEAR";
    }

    std::string headings() const {
        std::string line;
        for (const Column<Row>& column : all) line += column.heading();
        return line;
    }

    std::string headings(std::span<const int> selection) const {
        std::string line;
        for (const int number : selection) line += (*this)(number).heading();
        return line;
    }

    /// Lists the selected columns with the places that they would have if all were printed from `first_start` on.
    void write_dictionary(OutputFile& file, std::span<const int> selection, int first_start) const {
        for (const int number : selection) write_dictionary_line(file, (*this)(number).heading(), number, first_start);
        file.close();
    }
};

template <class Row, std::size_t count>
Columns(std::array<Column<Row>, count>) -> Columns<Row, count>;

}  // namespace morvandel
