/*
 * Turns the numbers by which HRU files name database entries into rows or run numbers, and stops
 * with an error at the place of the reference where that fails. A crop with a faulty record is
 * reported at the record instead.
 */
#include "input/hru/references.h"

#include <string>

namespace morvandel {

void refuse_entry(const Location& where, int number, const Entries& entries, const std::string& file, int records) {
    const std::string entry = std::string(entries.entry) + " " + std::to_string(number);
    if (file.empty()) {
        throw Error(where, entry + " is not in the " + std::string(entries.database) + " database, which " +
                               master_file_name + " does not name");
    }
    const std::string count = records == 0 ? "no" : std::to_string(records);
    const std::string noun = std::string(entries.entry) + (records == 1 ? "" : "s");
    throw Error(where, entry + " is not in " + file + ", which holds " + count + " " + noun);
}

const Crop& require_crop(const Location& where, int number, const Database<Crop>& crops) {
    const Crop& crop = require_record(where, number, crops);
    if (!crop.fault.empty()) throw Error(crop.fault_at, crop.fault);
    return crop;
}

int number_pesticide(const Location& where, int number, Database<Pesticide>& database, Watershed& watershed) {
    require_within(where, number, database);
    if (number == 0) return 0;
    Pesticide& pesticide = database.edit(number);
    // A `nope` of 0 means not yet numbered. If pesticide 12 is the first to be named and 5 the
    // second, they get 1 and 2; naming 12 again returns 1 and adds no row.
    if (pesticide.nope == 0) {
        watershed.pesticides.add().npno = number;
        pesticide.nope = watershed.pesticides.size();
    }
    return pesticide.nope;
}

}  // namespace morvandel
