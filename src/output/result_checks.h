#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "records/errors.h"
#include "records/writing/output_file.h"

namespace morvandel {

/// What a field of a result line stands for, in words for a message.
struct FieldMeaning {
    std::string column;  ///< its heading
    std::string object;  ///< such as "HRU 3"
    std::string time;    ///< such as "on day 124 of 2001"
};

/// The meaning of each field of the lines just written, by its place on its line, from 1.
using LineMeaning = std::function<FieldMeaning(int field)>;

/// Gives the words for a time, such as "on day 124 of 2001".
using When = std::function<std::string()>;

/// Watches the numbers that the result files could not show. The first that is not finite ends the run in an error
/// that names it, though the run goes on to its end. One that is too wide for its field, which shows asterisks in its
/// place, gets a warning once for each file and column.
class ResultChecks {
public:
    /// Looks at what the lines just written to `file` could not show. `meaning` is called only when there is something.
    template <class Meaning>
    void check(OutputFile& file, const Meaning& meaning) {
        if (file.has_misprints()) [[unlikely]]
            report(file, LineMeaning(meaning));
    }

    /// Likewise for lines whose fields have no meaning of their own: they are named by line and place. `time` gives
    /// the words for when they were written.
    void check(OutputFile& file, const When& time);

    /// Keeps `error` if no fault came before it.
    void fail(const Error& error);

    const std::optional<Error>& fault() const { return fault_; }

private:
    void report(OutputFile& file, const LineMeaning& meaning);

    std::optional<Error> fault_;
    std::set<std::string> warned_;  ///< file and column
};

}  // namespace morvandel
