#pragma once

#include "records/reading/input_file.h"
#include "store/calendar.h"
#include "store/routing/command.h"
#include "store/routing/hydrograph.h"
#include "store/types/numbered.h"

namespace morvandel {

/// A file of dated loads that a command reads as the run goes.
class RecordFile {
public:
    RecordFile() = default;

    /// Passes over the heading. `nstep` is the number of records a day in a file of time steps.
    RecordFile(InputFile file, Command::Code kind, int nstep);

    /// A daily point source: one record a day.
    void recday(Hydrograph& out, const Calendar& today);

    /// A point source by time steps: one record a step.
    void rechour(Hydrograph& out, const Calendar& today);

    /// The daily results of the ODAL model, in which days may be missing.
    void odal_day(Hydrograph& out, const Calendar& today);

private:
    struct Record {
        int day = 0;
        int year = 0;
        Loads loads;

        bool is_before(const Calendar& date) const { return year != date.iyr ? year < date.iyr : day < date.iida; }
        bool is_on(const Calendar& date) const { return year == date.iyr && day == date.iida; }
    };

    /// False at the end of the file.
    bool read_record();
    void require_record(const Calendar& today);

    /// On the first call, the record of the run's first day; then each following one, whatever its date.
    const Loads& next_loads(const Calendar& today);

    InputFile file_;
    Command::Code kind_{};
    Record record_;          ///< the last one read
    bool started_ = false;   ///< the run's first day has been found
    bool pending_ = false;   ///< `record_` waits for its day
    bool ended_ = false;     ///< the file has nothing more to deliver
    Numbered<Loads> steps_;  ///< the day's records, which a daily run needs only for their sum
};

/// Point sources from the table of their command: by month, by year, and constant.
void recmon(Hydrograph& out, const Command& command, const Calendar& today);
void recyear(Hydrograph& out, const Command& command, const Calendar& today);
void reccnst(Hydrograph& out, const Command& command);

}  // namespace morvandel
