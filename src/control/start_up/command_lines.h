#pragma once

#include <string>
#include <vector>

#include "records/reading/input_file.h"
#include "store/routing/command.h"
#include "store/run_options.h"

namespace morvandel {

/// A command as the configuration file gives it, with what its second line names.
struct CommandLines {
    Command command;
    FileName file;          ///< blank for a save command that writes nothing
    FileName quality_file;  ///< of a reach or reservoir
    std::string stem;       ///< of the name of `file` as it is written, for the report

    bool saves() const { return command.is_one_of({Command::save, Command::save_concentrations}); }
};

/// The commands of a configuration file, up to but without the one that finishes it. Opens no other file.
std::vector<CommandLines> parse_command_lines(InputFile& file, Project isproj);

/// How many of the commands have this code.
int count_commands(const std::vector<CommandLines>& configuration, Command::Code code);

}  // namespace morvandel
