#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "records/reading/input_file.h"
#include "store/databases.h"
#include "store/watershed.h"

namespace morvandel {

// The numbers by which the files of an HRU refer to the databases.

/// How a message names an entry of a database, and the database where the master file names no file for it.
struct Entries {
    std::string_view entry;
    std::string_view database;
};

constexpr Entries entries(const Database<Crop>&) {
    return {"crop", "crop"};
}
constexpr Entries entries(const Database<Implement>&) {
    return {"tillage implement", "tillage"};
}
constexpr Entries entries(const Database<Pesticide>&) {
    return {"pesticide", "pesticide"};
}
constexpr Entries entries(const Database<Fertilizer>&) {
    return {"fertiliser", "fertiliser"};
}
constexpr Entries entries(const Database<UrbanLand>&) {
    return {"urban land type", "urban"};
}
constexpr Entries entries(const Database<SepticEffluent>&) {
    return {"septic system", "septic"};
}

/// Fails at `where`, naming the file of the database and the records that it holds.
[[noreturn]] void refuse_entry(const Location& where, int number, const Entries& entries, const std::string& file,
                               int records);

template <class Row>
[[noreturn]] void refuse_entry(const Location& where, int number, const Database<Row>& database) {
    refuse_entry(where, number, entries(database), database.file(), database.records_in_file());
}

/// The row of a number that must have a record.
template <class Row>
const Row& require_record(const Location& where, int number, const Database<Row>& database) {
    if (!database.has(number)) refuse_entry(where, number, database);
    return database(number);
}

/// For a number that may be 0 or lack a record, but must not lie beyond the database. An empty one has a blank row 1.
template <class Row>
void require_within(const Location& where, int number, const Database<Row>& database) {
    if (number < 0 || number > std::max(database.size(), 1)) refuse_entry(where, number, database);
}

/// The row of a crop that is to grow, which needs a sound record.
const Crop& require_crop(const Location& where, int number, const Database<Crop>& crops);

/// The number in the run of a pesticide of the database. It gets the next one when it is first named; 0 stays 0.
int number_pesticide(const Location& where, int number, Database<Pesticide>& database, Watershed& watershed);

}  // namespace morvandel
