/*
 * Reads the master, basin and configuration files ahead of the run to find how large the store
 * must be. getallo leads: it parses the three files, counts locations and objects, checks that the
 * files fit together, and only then reserves the names of the files to be written and compares the
 * inputs with them. The HRUs are counted last, from the subbasin files, which are kept in the
 * folder for the later reader.
 */
#include "control/start_up/prescan.h"

#include <algorithm>

#include "control/start_up/basin_file.h"
#include "control/start_up/command_checks.h"
#include "control/start_up/command_lines.h"
#include "control/start_up/master_file.h"
#include "input/subbasin/subbasin_file.h"
#include "output/output_files.h"
#include "store/calendar.h"

namespace morvandel {
namespace {

using Configuration = std::vector<CommandLines>;

/// Every location up to the highest takes memory, used or not, so their numbers may have only so many gaps.
int highest_location_allowed(const Configuration& configuration, const Counts& counts) {
    constexpr std::size_t spare_bytes = 100'000'000;
    constexpr std::size_t locations_per_command = 10;
    const auto steps = static_cast<std::size_t>(counts.ievent == TimeStep::step_routing ? counts.nstep : 0);
    const std::size_t bytes_each = sizeof(Hydrograph) + steps * sizeof(Loads);
    // The larger limit holds. If a location took 1,000 bytes, the memory would allow 100,000 of
    // them; at 1,000,000 bytes it would allow only 100, and a configuration of 50 commands would
    // still get 500.
    return static_cast<int>(std::max(spare_bytes / bytes_each, locations_per_command * configuration.size()));
}

/// The locations that the commands name, and a few spare ones that read as empty.
int count_locations(const Configuration& configuration, int allowed) {
    int highest = 1;
    int spare = 1;
    for (const CommandLines& lines : configuration) {
        const Command& command = lines.command;
        if (command.names_location()) {
            require_range(command.line, "the location of the command", command.ihout, 1, allowed);
        }
        // In a command that names no location, `ihout` may mean something else, so a value above
        // the limit is passed over rather than refused or allowed to stretch the table.
        if (command.ihout <= allowed) highest = std::max(highest, command.ihout);
        if (lines.saves() || command.icode == Command::transfer) ++spare;
    }
    // With 5 as the highest location and one command that saves, this gives 5 + 2 = 7. An empty
    // configuration gives 2.
    return highest + spare;
}

/// All but the HRUs.
Counts count_objects(const Configuration& configuration, const RunOptions& options, const Basin& basin) {
    // `nstep` and `ievent` must be set before the locations are counted, because the memory that
    // each one takes is worked out from them. `mhru` is left for getallo to fill in.
    Counts counts;
    counts.nstep = options.nstep;
    counts.ievent = basin.ievent;
    counts.subtot = count_commands(configuration, Command::subbasin);
    counts.nres = count_commands(configuration, Command::reservoir);
    counts.rutot = count_commands(configuration, Command::routing_unit);
    counts.mhyd = count_locations(configuration, highest_location_allowed(configuration, counts));
    return counts;
}

/// The reader of the configuration gets the subbasin files as they were read here.
int count_all_hrus(InputFolder& folder, const Configuration& configuration) {
    int mhru = 0;
    for (const CommandLines& lines : configuration) {
        if (lines.command.icode != Command::subbasin) continue;
        InputFile file = folder.open(lines.file);
        mhru += count_hrus(file);
        // The file is moved into the folder, so it must not be used here after this.
        folder.keep(lines.file, std::move(file));
    }
    return mhru;
}

void reserve_written_files(InputFolder& folder, const RunOptions& options, const Configuration& configuration) {
    reserve_output_names(folder, options);
    for (const CommandLines& lines : configuration) {
        // A command that saves under a blank name has no file to reserve.
        if (!lines.saves() || lines.file.blank()) continue;
        folder.reserve_for_output(lines.file);
    }
}

/// Some of these are read before the names are reserved, and others only after the result files are made.
void require_inputs_not_written(const InputFolder& folder, const MasterFile& master, const BasinFile& basin,
                                const Configuration& configuration) {
    const InputNames& names = master.names;
    const Climate& climate = master.climate;
    for (const FileName& file :
         {FileName{master_file_name}, names.figfile, names.bsnfile, names.fcstfile, names.atmofile, names.plantdb,
          names.tilldb, names.pestdb, names.fertdb, names.urbandb, names.septdb, climate.slrfile, climate.rhfile,
          climate.wndfile, basin.petfile, basin.wwqfile}) {
        folder.require_not_reserved(file);
    }
    for (const FileName& file : climate.rain_files.names) folder.require_not_reserved(file);
    for (const FileName& file : climate.temperature_files.names) folder.require_not_reserved(file);
    for (const CommandLines& lines : configuration) {
        // The same field names an output in a command that saves and an input in the others.
        // Checking the outputs too would refuse each of them for its own reservation.
        if (!lines.saves()) folder.require_not_reserved(lines.file);
        folder.require_not_reserved(lines.quality_file);
    }
}

}  // namespace

Counts getallo(InputFolder& folder) {
    const MasterFile master = parse_master_file(folder);
    InputFile bsnfile = folder.open(master.names.bsnfile);
    const BasinFile basin = parse_basin_file(bsnfile);
    // A run without this method passes with any IDT, even 0; with it, the step must be between one
    // minute and a whole day.
    if (basin.basin.green_ampt())
        require_range(master.idt_at, "IDT with IEVENT above 0", master.options.idt, 1, minutes_per_day);

    InputFile figfile = folder.open(master.names.figfile);
    const Configuration configuration = parse_command_lines(figfile, master.options.isproj);
    Counts counts = count_objects(configuration, master.options, basin.basin);
    if (counts.subtot == 0) figfile.fail("expected a subbasin command, found the end of the configuration");
    check_commands(configuration, counts);
    // The fault found in the basin file was held back until now, because it matters only if the
    // configuration routes through a reach.
    if (basin.routing_fault && count_commands(configuration, Command::route) > 0) throw Error(*basin.routing_fault);

    // The names must be reserved before the inputs are compared with them, or no clash would be
    // found. Counting the HRUs comes after both, so a subbasin file that the run would also write
    // is reported before it is opened.
    reserve_written_files(folder, master.options, configuration);
    require_inputs_not_written(folder, master, basin, configuration);
    counts.mhru = count_all_hrus(folder, configuration);
    return counts;
}

}  // namespace morvandel
