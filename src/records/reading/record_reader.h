#pragma once

#include <string>

#include "records/format.h"
#include "records/reading/line_reader.h"
#include "records/values.h"

// Both ways of reading start on a new line and drop what is left of their last one. Targets before a failure keep the
// values that they got; the others stay as they were.

namespace morvandel {

enum class ReadStatus { ok, end_of_file, bad_value };

struct ReadResult {
    ReadStatus status = ReadStatus::ok;
    const char* expected = "";  ///< after a failure: "a number", "a whole number" or "a text"
    std::string found{};        ///< after a bad value: its text in quotes, and where it stands
    std::size_t position = 0;   ///< after a failure: of the target that failed, counting each value of a row
};

/// Free format: values apart by blanks, tabs or commas, over as many lines as it takes. `3*0` is three zeros. Two
/// commas in a row leave a target as it is, and a slash leaves all that remain.
ReadResult read_free_format(LineReader& lines, Targets targets);

/// The same for a list of one number, as most lines hold, without the walk over a list.
ReadResult read_free_format(LineReader& lines, int& target);
ReadResult read_free_format(LineReader& lines, float& target);

/// Fixed columns. A line that is too short counts as filled with blanks, and a blank number is 0. A comma in a number
/// ends its field early, unless it stands for the decimal point: then the number is a bad value. A text gets the whole
/// field with its blanks; under a bare `a`, the rest of the line.
ReadResult read_fixed_columns(LineReader& lines, const Format& format, Targets targets);

}  // namespace morvandel
