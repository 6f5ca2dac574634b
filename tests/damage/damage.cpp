#include "damage.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "support/result_table.h"

namespace morvandel::test {
namespace {

using Lines = std::vector<std::string>;

constexpr std::size_t npos = std::string::npos;
constexpr std::array<std::string_view, 13> bad_values = {
    "text", "0", "-1", "-1", "2147483647", "2147483647", "1e30", "1e30", "1e37", "-0.05", "1.5", "-8", "6.."};

/// Each kind of file is chosen in proportion to its length, up to a limit, however many of that kind there are.
std::string choose_file(const Files& files, Dice& dice) {
    std::map<std::string, std::vector<std::string>> kinds;
    for (const auto& [name, text] : files) {
        kinds[name.ends_with(".dat") ? name : std::filesystem::path(name).extension().string()].push_back(name);
    }
    constexpr std::ptrdiff_t longest = 90;
    constexpr std::ptrdiff_t head_start = 10;
    while (true) {
        const auto& names = std::next(kinds.begin(), static_cast<std::ptrdiff_t>(dice.below(kinds.size())))->second;
        const std::string& name = names[dice.below(names.size())];
        const auto draw = static_cast<std::ptrdiff_t>(dice.below(longest));
        if (draw < head_start + std::ranges::count(files.at(name), '\n')) return name;
    }
}

/// A number and the blanks before it, which in fixed columns belong to its field.
struct Field {
    std::size_t start = 0;
    std::size_t width = 0;
};

/// The numbers that stand before the line's label.
std::vector<Field> numbers_of(std::string_view line) {
    line = line.substr(0, line.find('|'));
    std::vector<Field> fields;
    for (std::size_t start = 0, word = 0; (word = line.find_first_not_of(' ', start)) != npos;) {
        const std::size_t end = std::min(line.find(' ', word), line.size());
        const std::string_view text = line.substr(word, end - word);
        if (text.find_first_not_of("+-.:0123456789") == npos && text.find_first_of("0123456789") != npos) {
            fields.push_back({start, end - start});
        }
        start = end;
    }
    return fields;
}

/// A value that is too wide either pushes the rest of the line on, or gives way to the largest that fits.
void replace_number(std::string& line, Dice& dice) {
    const std::vector<Field> fields = numbers_of(line);
    const Field field = fields[dice.below(fields.size())];
    const std::size_t gap = field.start > 0 ? 1 : 0;
    std::string value(bad_values[dice.below(bad_values.size())]);
    if (value.size() + gap > field.width && dice.below(2) == 0) value.assign(field.width - gap, '9');
    const std::size_t width = std::max(field.width, value.size() + gap);
    line.replace(field.start, field.width, std::string(width - value.size(), ' ') + value);
}

/// The index of a line with a number, or of any line if the file has no number.
std::size_t choose_line_of_numbers(const Lines& lines, Dice& dice) {
    std::vector<std::size_t> candidates;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        // A line of several numbers is chosen more often, but a table's rows must not crowd out the single values.
        candidates.insert(candidates.end(), std::min<std::size_t>(numbers_of(lines[n]).size(), 3), n);
    }
    return candidates.empty() ? dice.below(lines.size()) : candidates[dice.below(candidates.size())];
}

/// A decimal comma in place of a point, as a spreadsheet of some countries writes it.
bool put_decimal_comma(std::string& line) {
    for (const Field& field : numbers_of(line)) {
        const std::size_t point = line.find('.', field.start);
        if (point < field.start + field.width) {
            line[point] = ',';
            return true;
        }
    }
    return false;
}

/// A blank before a number, which moves it and all after it one column on, as a file written in wider columns does.
bool widen_a_field(std::string& line, Dice& dice) {
    const std::vector<Field> fields = numbers_of(line);
    if (fields.empty()) return false;
    line.insert(fields[dice.below(fields.size())].start, " ");
    return true;
}

/// Says what it did, or nothing if the line offers no place for this kind of damage.
std::optional<std::string> damage_a_number(std::string& line, Dice& dice) {
    switch (dice.below(8)) {
        case 0:
            if (!put_decimal_comma(line)) return std::nullopt;
            break;
        case 1:
            if (!widen_a_field(line, dice)) return std::nullopt;
            break;
        default: replace_number(line, dice);
    }
    return '"' + line + '"';
}

/// Says what it did.
std::string damage_a_line(Lines& lines, Dice& dice) {
    const bool in_a_number = dice.below(5) > 0;
    const std::size_t index = in_a_number ? choose_line_of_numbers(lines, dice) : dice.below(lines.size());
    const auto line = lines.begin() + static_cast<std::ptrdiff_t>(index);
    const std::string name = "line " + std::to_string(index + 1);
    if (in_a_number && !numbers_of(*line).empty()) {
        if (const std::optional<std::string> damaged = damage_a_number(*line, dice)) return name + " is " + *damaged;
        replace_number(*line, dice);
        return name + " is \"" + *line + '"';
    }
    switch (dice.below(4)) {
        case 0: lines.erase(line); return name + " is dropped";
        case 1: lines.insert(line, std::string(*line)); return name + " is doubled";
        case 2:
            line->resize(dice.below(std::min(line->find('|'), line->size()) + 1));
            return name + " is cut to \"" + *line + '"';
        default: lines.erase(line, lines.end()); return "it ends before " + name;
    }
}

}  // namespace

Damage choose_damage(const Files& files, Dice& dice) {
    const std::string file = choose_file(files, dice);
    const std::size_t kind = dice.below(70);
    if (kind == 0) return {file, std::nullopt, "it is removed"};
    if (kind == 1) return {file, "", "it is emptied"};
    if (kind == 2) return {file, "\xEF\xBB\xBF" + files.at(file), "it opens with a byte-order mark"};

    Lines lines = split_lines(files.at(file));
    Damage damage{file, "", damage_a_line(lines, dice)};
    for (const std::string& line : lines) *damage.text += line + '\n';
    return damage;
}

}  // namespace morvandel::test
