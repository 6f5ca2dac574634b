#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "records/reading/input_file.h"
#include "store/types/numbered.h"

namespace morvandel {

/// The file of an urban structure. It may end anywhere, and a value that is missing or cannot be read is left as it
/// was. Its values can be judged only once the structure is designed, so it remembers the line of each.
class StructureFile {
public:
    StructureFile() = default;
    explicit StructureFile(InputFile file) : file_(std::move(file)) {}

    void skip_line() { file_.optional_skip(); }
    std::string_view line(const char* label);

    /// The next number, or 0.
    float real(const char* label) { return one<float>(label); }
    int integer(const char* label) { return one<int>(label); }

    /// The number of stages, basins or systems: 0 to 10.
    int count(const char* label);

    /// Reads over as many `values` as there are. With none it still takes a line.
    template <class Number>
    std::vector<Number> row(const char* label, std::vector<Number> values) {
        if (values.empty()) {
            skip_line();
        } else {
            file_.optional(label, values);
        }
        note(label);
        return values;
    }

    /// Reads `field` of each of the `items`. Switches and codes are whole numbers; a switch is on from 1 up.
    template <class Item, class Owner, class Field>
    void each(const char* label, Numbered<Item>& items, Field Owner::*field) {
        using Number = std::conditional_t<std::is_same_v<Field, float>, float, int>;
        std::vector<Number> values;
        for (const Item& item : items) values.push_back(static_cast<Number>(item.*field));
        values = row(label, values);
        auto value = values.begin();
        for (Item& item : items) {
            if constexpr (std::is_same_v<Field, bool>) {
                item.*field = *value++ > 0;
            } else {
                item.*field = static_cast<Field>(*value++);
            }
        }
    }

    /// Ends the run at the line of `label`. `whose`, if given, names the stage, basin or system.
    [[noreturn]] void refuse(const std::string& label, const std::string& expected, float found,
                             const std::string& whose = "") const;

private:
    template <class Number>
    Number one(const char* label) {
        Number value = 0;
        file_.optional(label, value);
        note(label);
        return value;
    }

    /// The labels are those written in the readers, which last as long as the program.
    void note(const char* label) { lines_.emplace_back(label, file_.line_number()); }

    InputFile file_;
    std::vector<std::pair<std::string_view, int>> lines_;  ///< the last line of a label counts
};

}  // namespace morvandel
