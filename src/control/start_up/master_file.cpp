/*
 * Turns the text of the master file into options, climate settings and input names, and puts them
 * into the store. The small readers share one InputFile and each takes its records from where the
 * reader before it stopped, so parse_master_file must call them in the order of the file. A few
 * settings depend on a record further down and are settled or withdrawn when that is read.
 * readfile then copies the result into the store, marks the HRUs to print and, where `idist` is
 * set, works out the rain correction.
 */
#include "control/start_up/master_file.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <string_view>

#include "climate/generated/random_streams.h"
#include "formulas/numbers.h"
#include "records/text.h"
#include "store/calendar.h"

namespace morvandel {
namespace {

/// No real run comes near this many years, passes or gauges, and what is computed from them cannot overflow.
constexpr int largest_count = 100'000;

/// A count for which anything below 1 means none, or the default.
int read_count(InputFile& file, std::string_view label, int highest = largest_count) {
    // A negative number becomes 0 before the check, so that only one above `highest` is refused:
    // -5 reads as 0.
    const int count = std::max(file.integer(label), 0);
    return require_range(file.location(), label, count, 0, highest);
}

void read_period(InputFile& file, RunOptions& options) {
    options.nbyr = read_count(file, "NBYR");
    options.first_year = file.integer("IYR", -largest_count, largest_count);
    options.idaf = file.integer("IDAF");
    options.idal = file.integer("IDAL");
}

// Weather

constexpr int name_lines = 3;
// Three lines of six make 18 names, which is also the largest number of files that
// read_gauge_counts accepts.
constexpr int names_per_line = 6;

/// The labels of the numbers of files, of gauges in all, and of gauges in each file.
struct GaugeLabels {
    std::string_view files, total, per_file;
};

/// The list of names gets its length here and its names further down the file.
GaugeFiles read_gauge_counts(InputFile& file, const GaugeLabels& labels) {
    GaugeFiles gauges;
    gauges.names.resize(read_count(file, labels.files, name_lines * names_per_line));
    // The total stands before the gauges per file, but its default needs them, so it waits in a
    // local. Three files with 0 for both numbers give 10 gauges per file and 30 in all.
    const int total = read_count(file, labels.total);
    gauges.per_file = positive_or(read_count(file, labels.per_file), 10);
    gauges.total = positive_or(total, gauges.per_file * gauges.names.size());
    return gauges;
}

// Takes all three lines even when the list is shorter, or the next reader would start on a line of
// names. The numbers start at 1 and run on from line to line: with six fields to a line, the
// second field of the second line is number 8, and a list of seven names passes it over.
void read_gauge_names(InputFile& file, std::string_view label, Numbered<FileName>& names) {
    file.skip_heading();
    int number = 0;
    for (int line = 0; line < name_lines; ++line) {
        // The padding lets a line that ends early still yield six fields, the last of them blank.
        const std::string fields = padded(file.line(label), names_per_line * InputFile::name_width);
        for (std::size_t column = 0; column < fields.size(); column += InputFile::name_width) {
            if (names.has(++number)) names(number) = file.name_in(fields.substr(column));
        }
    }
}

void read_weather_sources(InputFile& file, MasterFile& master) {
    Climate& climate = master.climate;
    file.skip_heading();
    climate.igen = file.integer("IGEN");
    climate.pcpsim = WeatherSource{file.integer("PCPSIM")};
    master.options.idt = file.integer("IDT");
    // Taken while the file still stands at IDT, so that getallo can point there if the basin file
    // turns out to need a step length.
    master.idt_at = file.location();
    // Without a positive IDT there is nothing to divide by, and `nstep` keeps its default. The
    // division drops the remainder: 60 minutes give 24 steps, 50 give 28.
    if (master.options.idt > 0) master.options.nstep = minutes_per_day / master.options.idt;
    climate.idist = file.integer("IDIST") != 0;
    climate.rexp = file.real("REXP");
    // The default exponent is filled in only where `idist` is set; otherwise REXP stays as it was
    // read.
    if (climate.idist) climate.rexp = positive_or(climate.rexp, 1.3f);
    climate.rain_files = read_gauge_counts(file, {"NRGAGE", "NRTOT", "NRGFIL"});
    climate.tmpsim = WeatherSource{file.integer("TMPSIM")};
    climate.temperature_files = read_gauge_counts(file, {"NTGAGE", "NTTOT", "NTGFIL"});
    climate.slrsim = WeatherSource{file.integer("SLRSIM")};
    climate.nstot = read_count(file, "NSTOT");
    climate.rhsim = WeatherSource{file.integer("RHSIM")};
    climate.nhtot = read_count(file, "NHTOT");
    climate.wndsim = WeatherSource{file.integer("WNDSIM")};
    climate.nwtot = read_count(file, "NWTOT");
}

void read_forecast_period(InputFile& file, RunOptions& options) {
    options.fcstyr = file.integer("FCSTYR");
    options.fcstday = file.integer("FCSTDAY");
    const int cycles = read_count(file, "FCSTCYCLES");
    // More than one cycle needs both a year and a day. With both, 5 stays 5 and 0 becomes 1;
    // without either of them, 5 becomes 1 as well.
    options.fcstcycles = options.fcstyr > 0 && options.fcstday > 0 ? positive_or(cycles, 1) : 1;
}

void read_weather_names(InputFile& file, MasterFile& master) {
    Climate& climate = master.climate;
    read_gauge_names(file, "RFILE", climate.rain_files.names);
    read_gauge_names(file, "TFILE", climate.temperature_files.names);
    climate.slrfile = file.file_name("SLRFILE");
    climate.rhfile = file.file_name("RHFILE");
    climate.wndfile = file.file_name("WNDFILE");
    master.names.fcstfile = file.file_name("FCSTFILE");
    // Without a forecast file there is no forecast, whatever its dates say. This has to come after
    // read_forecast_period, which would otherwise put the dates back.
    if (master.names.fcstfile.blank()) master.options.fcstyr = master.options.fcstday = 0;
}

/// The factor that gives mixed exponential rain its intended mean. It is found by trial, on a copy of the seed.
float exponential_rain_correction(int seed, float rexp) {
    constexpr int draws = 10000;
    float sum = 0;
    for (int n = 0; n < draws; ++n) sum += std::pow(-std::log(aunif(seed)), rexp);
    // This is 1.01 divided by the mean of the draws. An exponent of 1 gives a mean near 1 and so a
    // factor near 1.01; with 1.3 the mean is about 1.17 and the factor about 0.87. The test keeps
    // a sum of 0 out of the division.
    return sum > 0 ? 10100 / sum : 1;
}

// Other inputs, and printing

void read_basin_and_database_names(InputFile& file, InputNames& names) {
    file.skip_heading();
    names.bsnfile = file.file_name("BSNFILE");
    file.skip_heading();
    names.plantdb = file.file_name("PLANTDB");
    names.tilldb = file.file_name("TILLDB");
    names.pestdb = file.file_name("PESTDB");
    names.fertdb = file.file_name("FERTDB");
    names.urbandb = file.file_name("URBANDB");
}

void read_special_runs(InputFile& file, RunOptions& options) {
    file.skip_heading();
    options.isproj = Project{file.integer("ISPROJ")};
    options.iclb = file.integer("ICLB");
    // The line is passed over without being stored, so that read_printing starts at its own
    // heading.
    file.skip(1, "CALFILE");
}

/// The positive entries of a list of `length`; none if it does not start with one.
std::vector<int> read_selection(InputFile& file, std::string_view label, std::size_t length) {
    file.skip_heading();
    std::vector<int> entries(length);
    file.list(label, entries);
    // The first entry decides for the whole list: 0, 5, 7 selects nothing, while 3, 0, 5 selects 3
    // and 5. `length` must be at least 1, since an empty vector has no front.
    if (entries.front() <= 0) return {};
    std::erase_if(entries, [](int entry) { return entry <= 0; });
    return entries;
}

/// To select none of a table's columns is to select all.
std::vector<int> read_columns(InputFile& file, std::string_view label, std::size_t length, int column_count) {
    std::vector<int> columns = read_selection(file, label, length);
    // Checked before the default is filled in and before another record is read, so that the error
    // points to the list itself.
    for (const int column : columns) require_range(file.location(), label, column, 1, column_count);
    if (columns.empty()) {
        columns.resize(static_cast<std::size_t>(column_count));
        std::iota(columns.begin(), columns.end(), 1);
    }
    return columns;
}

void read_printing(InputFile& file, MasterFile& master) {
    PrintOptions& options = master.options;
    file.skip_heading();
    options.iprint = PrintCode{file.integer("IPRINT")};
    options.nyskip = file.integer("NYSKIP");
    options.ilog = file.integer("ILOG") > 0;
    options.iprp = file.integer("IPRP");
    file.skip_heading();
    options.ipdvar = read_columns(file, "IPDVAR", 20, reach_column_count);
    options.ipdvab = read_columns(file, "IPDVAB", 15, subbasin_column_count);
    options.ipdvas = read_columns(file, "IPDVAS", 20, hru_column_count);
    // An empty list is left empty here, because the number of HRUs is not known yet; readfile
    // takes it to mean all of them.
    master.ipdhru = read_selection(file, "IPDHRU", 20);
}

/// The file may end anywhere in these records.
void read_tail(InputFile& file, MasterFile& master) {
    // The records have no order but their place in the file, so a new one has to be read exactly
    // where it stands. The switches are not tested alike: a 2 turns on IPHR and ISTO but not ISOL,
    // and -1 turns on I_SUBHW alone.
    RunOptions& options = master.options;
    file.optional_skip();
    master.names.atmofile = file.name_as_written_in(file.optional_line().value_or(""));
    options.iphr = file.optional_integer("IPHR") > 0;
    options.isto = file.optional_integer("ISTO") > 0;
    options.isol = file.optional_integer("ISOL") == 1;
    options.i_subhw = file.optional_integer("I_SUBHW") != 0;
    master.names.septdb = file.name_in(file.optional_line().value_or(""));
    options.ia_b = file.optional_integer("IA_B") == 1;
    options.ihumus = file.optional_integer("IHUMUS") == 1;
    options.itemp = file.optional_integer("ITEMP") == 1;
    options.isnow = file.optional_integer("ISNOW") == 1;
    options.imgt = file.optional_integer("IMGT") == 1;
    options.iwtr = file.optional_integer("IWTR") == 1;
}

}  // namespace

MasterFile parse_master_file(const InputFolder& folder) {
    InputFile file = folder.open({master_file_name});
    MasterFile master;
    file.skip(2, "a heading");
    for (std::string& line : master.options.title) line = padded(file.line("the title"), 80);
    file.skip_heading();
    master.names.figfile = file.file_name("FIGFILE");
    read_period(file, master.options);
    read_weather_sources(file, master);
    read_forecast_period(file, master.options);
    read_weather_names(file, master);
    read_basin_and_database_names(file, master.names);
    read_special_runs(file, master.options);
    read_printing(file, master);
    read_tail(file, master);
    return master;
}

// Needs a store whose HRUs are already made and numbered, since it sets `printed` on each of them.
InputNames readfile(Parm& parm, const InputFolder& folder) {
    const MasterFile master = parse_master_file(folder);
    parm.options = master.options;
    parm.climate = master.climate;
    parm.calendar.iyr = master.options.first_year;
    for (Hru& hru : parm.hrus) {
        // A list of 3 and 8 prints those two HRUs alone, and a number that no HRU has is ignored.
        hru.printed = master.ipdhru.empty() || std::ranges::count(master.ipdhru, hru.number) > 0;
    }

    // Called once options, climate and first year are in place, as it is given the whole store to
    // work from.
    gcycl(parm);
    Climate& climate = parm.climate;
    if (climate.idist) {
        // The seed is handed over by value, so the 10,000 trial draws do not use up numbers of the
        // stream it came from.
        climate.rcor =
            exponential_rain_correction(start_streams(climate.igen, 1).seed(RandomUse::rain_amount), climate.rexp);
    }
    return master.names;
}

}  // namespace morvandel
