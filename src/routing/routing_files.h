#pragma once

#include <map>

#include "records/reading/input_folder.h"
#include "records/writing/output_file.h"
#include "routing/point_sources.h"
#include "store/parm.h"

namespace morvandel {

/// The files that commands read or write as the run goes.
struct RoutingFiles {
    std::map<int, RecordFile> records;       ///< by row of the command table
    std::map<int, OutputFile> saves;         ///< by row of the command table
    Numbered<InputFile> reservoir_outflows;  ///< by reservoir; empty unless its daily outflow is measured
};

/// Opens the files that are read, at their first records. Each pass starts with this.
void open_record_files(RoutingFiles& files, const Parm& parm, const InputFolder& folder);

/// Creates the save files and writes their headings. Later passes add to them.
void open_save_files(RoutingFiles& files, const Parm& parm);

void close_save_files(RoutingFiles& files);

}  // namespace morvandel
