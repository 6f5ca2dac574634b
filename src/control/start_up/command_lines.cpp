/*
 * Turns the configuration file into a list with one entry for each command, up to the finishing
 * command or the end of the file. Each round skips comment lines, reads the fixed columns of a
 * command, and lets its code decide whether a second line follows and what it holds. Object and
 * location numbers are taken as they stand here; `check_commands` tests them against the counts.
 */
#include "control/start_up/command_lines.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string_view>

#include "records/text.h"

namespace morvandel {
namespace {

// The code and four integers take columns 11 to 40, `rnum1` 41 to 46 and `inum4` 47 to 55. In the
// adjusted layout `inum3` is one column narrower and `rnum1` two wider, so `inum4` shrinks to 48
// to 55.
const Format command_columns("(10x,5i6,f6.1,i9,i3)");
const Format adjusted_command_columns("(10x,4i6,i5,f8.0,i8)");
const Format transfer_columns("(10x,3i4)");
const Format name_columns("(10x,2a13)");

constexpr int save_file_numbers = 10;
constexpr int concentration_file_numbers = 50;

/// Passes over comments; false at the end of the file.
bool find_command(InputFile& file) {
    while (const std::optional<std::string_view> line = file.optional_line()) {
        if (!line->starts_with('*')) {
            // The line is already consumed when it proves to be a command, so it is given back for
            // `read_command` to read.
            file.step_back();
            return true;
        }
    }
    return false;
}

Command read_command(InputFile& file, Project isproj) {
    Command command;
    int code = 0;
    const auto read = [&](const Format& layout, auto&... more) {
        file.columns(layout, "a command", code, command.ihout, command.inum1, command.inum2, command.inum3,
                     command.rnum1, command.inum4, more...);
    };
    if (isproj == Project::adjusted_input) {
        read(adjusted_command_columns);
    } else {
        int transfer_number = 0;  // not needed, since a transfer keeps its season itself
        read(command_columns, transfer_number);
    }
    command.icode = Command::Code{code};
    // Taken before the second line is read, so that later errors point at the command itself.
    command.line = file.location();
    return command;
}

std::string stem_of(std::string_view name) {
    constexpr std::size_t width = 10;
    // Cuts at the first point: "inlet.a.dat" gives "inlet" and five blanks. A name without a point
    // gives ten blanks.
    const std::size_t point = name.find('.');
    return padded(point == std::string_view::npos ? "" : name.substr(0, point), width);
}

void read_names(InputFile& file, CommandLines& lines) {
    std::string first;
    std::string second;
    file.columns(name_columns, "the file of the command above", first, second);
    lines.file = file.name_in(first);
    if (lines.command.is_one_of({Command::route, Command::reservoir})) {
        lines.quality_file = file.name_in(second);
    }
    // Uses the text of the columns, not the name that `name_in` made of it.
    lines.stem = stem_of(first);
}

/// A basin may come from anyone, so it must not have the run write anywhere but in its own folder.
bool stays_in_folder(const std::string& name) {
    const std::filesystem::path path(name);
    // Compares whole parts of the path, so "out/../x" is refused but "a..b" is not. A NUL is
    // refused because C file functions would end the name there and open another than the one
    // tested.
    return !name.empty() && name.find('\0') == std::string::npos && path.is_relative() &&
           std::find(path.begin(), path.end(), "..") == path.end();
}

void read_save_name(InputFile& file, CommandLines& lines, int file_numbers) {
    read_names(file, lines);
    // A number out of range blanks the name and keeps the command: with `inum1` 11 a `save` writes
    // nothing, while a `save_concentrations` keeps its file.
    if (lines.command.inum1 < 1 || lines.command.inum1 > file_numbers) {
        lines.file = {};
    } else if (!stays_in_folder(lines.file.name)) {
        file.fail("expected a name within the basin's folder for a save file, found " + in_quotes(lines.file.name));
    }
}

void read_second_line(InputFile& file, CommandLines& lines) {
    Command& command = lines.command;
    switch (command.icode) {
        case Command::subbasin:
        case Command::route:
        case Command::reservoir:
        case Command::step_records:
        case Command::daily_records:
        case Command::monthly_records:
        case Command::annual_records:
        case Command::constant_loads:
        case Command::odal_records:
        case Command::routing_unit: read_names(file, lines); break;
        case Command::save: read_save_name(file, lines, save_file_numbers); break;
        case Command::save_concentrations: read_save_name(file, lines, concentration_file_numbers); break;
        case Command::transfer:
            file.columns(transfer_columns, "the season and location of a transfer", command.mo_transb,
                         command.mo_transe, command.ih_tran);
            break;
        // No line is consumed here, so the next one is read as a command. A code whose command has
        // a second line must therefore have a case above, or its names would be parsed as a
        // command.
        default: break;
    }
}

}  // namespace

std::vector<CommandLines> parse_command_lines(InputFile& file, Project isproj) {
    std::vector<CommandLines> configuration;
    while (find_command(file)) {
        CommandLines lines;
        lines.command = read_command(file, isproj);
        // Leaves before the entry is stored, and whatever follows in the file stays unread.
        if (lines.command.icode == Command::finish) break;
        read_second_line(file, lines);
        configuration.push_back(std::move(lines));
    }
    return configuration;
}

int count_commands(const std::vector<CommandLines>& configuration, Command::Code code) {
    const auto has_code = [code](const CommandLines& lines) { return lines.command.icode == code; };
    return static_cast<int>(std::ranges::count_if(configuration, has_code));
}

}  // namespace morvandel
