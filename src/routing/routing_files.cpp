/*
 * Opens, titles and closes the files that routing commands read and save to, tied to the commands
 * by their row in the command table.
 */
#include "routing/routing_files.h"

#include "routing/save_files.h"

namespace morvandel {

void open_record_files(RoutingFiles& files, const Parm& parm, const InputFolder& folder) {
    // Dropping the old entries first lets a new pass read from the first records again, since
    // `try_emplace` would keep an existing row.
    files.records.clear();
    for (int row = 1; row <= parm.commands.size(); ++row) {
        const Command& command = parm.commands(row);
        if (command.is_one_of({Command::daily_records, Command::step_records, Command::odal_records})) {
            files.records.try_emplace(row, folder.open(command.file), command.icode, parm.options.nstep);
        }
    }
    files.reservoir_outflows = {};
    for (const Reservoir& reservoir : parm.reservoirs) {
        // Every reservoir gets an entry, even one that stays unopened, so that positions here
        // match the reservoir numbers.
        InputFile& file = files.reservoir_outflows.add();
        if (reservoir.iresco != OutflowMethod::measured_daily) continue;
        file = folder.open(reservoir.daily_outflow_file);
        file.skip_title();
    }
}

void open_save_files(RoutingFiles& files, const Parm& parm) {
    for (int row = 1; row <= parm.commands.size(); ++row) {
        const Command& command = parm.commands(row);
        if (!command.is_one_of({Command::save, Command::save_concentrations}) || command.file.blank()) continue;
        files.saves[row].open(command.file);
        write_save_heading(files.saves[row], command, parm.options);
    }
}

void close_save_files(RoutingFiles& files) {
    for (auto& [row, file] : files.saves) file.close();
}

}  // namespace morvandel
