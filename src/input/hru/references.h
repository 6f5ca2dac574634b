#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "records/reading/input_file.h"
#include "store/databases.h"
#include "store/watershed.h"

namespace morvandel {

// The numbers by which the files of an HRU refer to the databases.

/// The row of a number that must have a record in the database called `name`.
template <class Row>
const Row& require_record(const Location& where, std::string_view label, int number, const Database<Row>& database,
                          std::string_view name) {
    if (database.has(number)) return database(number);
    throw Error(where, "expected a number of the " + std::string(name) + " database for " + std::string(label) +
                           ", found " + std::to_string(number));
}

/// For a number that may be 0 or lack a record, but must not lie beyond the database. An empty one has a blank row 1.
template <class Row>
void require_within(const Location& where, std::string_view label, int number, const Database<Row>& database) {
    require_range(where, label, number, 0, std::max(database.size(), 1));
}

/// The row of a crop that is to grow, which needs a sound record.
const Crop& require_crop(const Location& where, std::string_view label, int number, const Database<Crop>& crops);

/// The number in the run of a pesticide of the database. It gets the next one when it is first named; 0 stays 0.
int number_pesticide(const Location& where, int number, Database<Pesticide>& database, Watershed& watershed);

}  // namespace morvandel
