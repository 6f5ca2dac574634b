/*
 * Grows the example basin to a chosen size by copying its input files under new numbers and
 * writing a river network to match. The builder first splits the example's subbasin files into
 * heads and a pool of HRU lines. A recursion from subbasin 1 then writes the files and appends
 * commands to one configuration text, which is stored once the recursion has ended.
 */
#include "large_basin.h"

#include <filesystem>
#include <string>
#include <vector>

#include "records/text.h"
#include "records/writing/record_writer.h"

namespace morvandel::bench {
namespace {

constexpr int example_subbasins = 5;
constexpr std::size_t lines_before_hrus = 61;
constexpr std::size_t name_width = 13;
constexpr std::size_t required_hru_files = 5;

const Format command_line("(10x,4i6)");
const Format name_line("(10x,2a13)");

class Builder {
public:
    explicit Builder(test::ExampleBasin& basin) : basin_(basin) {
        for (int model = 1; model <= example_subbasins; ++model) {
            std::vector<std::string> lines = test::split_lines(basin.read("s" + std::to_string(model) + ".sub"));
            // The pool takes the tail before `resize` cuts it off. The file needs at least 61
            // lines for the iterator to be valid.
            hru_lines_.insert(hru_lines_.end(), lines.begin() + lines_before_hrus, lines.end());
            lines.resize(lines_before_hrus);
            subbasin_lines_.push_back(lines);
        }
    }

    /// Adds a subbasin after the two above it, which are numbered twice and twice plus one. Returns its outlet.
    int add_river(int number, int count) {
        int inflow = add_command(1, number, 0);
        add_names(write_subbasin(number), "");
        for (const int above : {2 * number, 2 * number + 1}) {
            // The recursion ends before command 5 gets its number, so a command refers only to
            // locations above it. With a count of 3, subbasin 2 takes locations 2 and 3, command 5
            // is 4, subbasin 3 takes 5 and 6, command 5 is 7, and the last command of subbasin 1
            // is 8.
            if (above <= count) inflow = add_command(5, inflow, add_river(above, count));
        }
        const int outlet = add_command(2, number, inflow);
        const std::string model = "s" + std::to_string(1 + number % example_subbasins);
        add_names(copy(model + ".rte", number), copy(model + ".swq", number));
        return outlet;
    }

    const std::string& configuration() const { return configuration_; }

private:
    int add_command(int code, int first, int second) {
        configuration_ += formatted(command_line, code, ++locations_, first, second) + '\n';
        return locations_;
    }

    void add_names(const std::string& first, const std::string& second) {
        configuration_ += formatted(name_line, padded(first, name_width), padded(second, name_width)) + '\n';
    }

    /// Copies a file of the example for the object with this number, and returns the new name.
    std::string copy(std::string_view file, int number) {
        std::string name = std::to_string(number) + std::string(file.substr(file.rfind('.')));
        basin_.write(name, basin_.read(file));
        return name;
    }

    std::string write_subbasin(int number) {
        std::string text;
        for (std::string line : subbasin_lines_[static_cast<std::size_t>(number % example_subbasins)]) {
            const std::string field(trimmed(line.substr(0, name_width)));
            const bool names_file =
                line.find('|') != std::string::npos && std::filesystem::is_regular_file(basin_.path() / field);
            if (names_file) line.replace(0, name_width, padded(copy(field, number), name_width));
            text += line + '\n';
        }
        for (int n = 0; n < hrus_per_subbasin; ++n) {
            const std::string& model = hru_lines_[static_cast<std::size_t>(hrus_++) % hru_lines_.size()];
            for (std::size_t file = 0; file < required_hru_files; ++file) {
                text += padded(copy(trimmed(model.substr(file * name_width, name_width)), hrus_), name_width);
            }
            text += '\n';
        }
        std::string name = std::to_string(number) + ".sub";
        basin_.write(name, text);
        return name;
    }

    test::ExampleBasin& basin_;
    std::vector<std::vector<std::string>> subbasin_lines_;
    std::vector<std::string> hru_lines_;
    std::string configuration_;
    int locations_ = 0;
    int hrus_ = 0;
};

}  // namespace

test::ExampleBasin large_basin(int hrus) {
    constexpr int yearly = 2;
    test::ExampleBasin basin;
    // Set before the builder reads the example, so that the copies carry these values.
    basin.set("file.cio", "IPRINT", yearly)
        .set("*.sub", "HRUTOT", hrus_per_subbasin)
        .set("*.hru", "HRU_FR", 1.0 / hrus_per_subbasin);
    Builder builder(basin);
    // The division drops a remainder: 25 HRUs give 2 subbasins. Subbasin 1 is written even for a
    // count of 0.
    builder.add_river(1, hrus / hrus_per_subbasin);
    basin.write("basin.fig", builder.configuration());
    return basin;
}

}  // namespace morvandel::bench
