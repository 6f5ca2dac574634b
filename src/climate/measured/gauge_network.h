#pragma once

#include "records/reading/input_folder.h"
#include "records/writing/output_file.h"
#include "store/calendar.h"
#include "store/climate.h"

namespace morvandel {

/// A measurement below -97 marks a gap in the record.
inline bool is_missing(float measurement) {
    return measurement < -97;
}

/// How the files of one variable are laid out.
struct GaugeLayout {
    const char* content;                 ///< what a record holds, for messages
    const Format* day;                   ///< of a record that holds a whole day
    float highest;                       ///< above it a value cannot be weather, and is refused
    const Format* elevations = nullptr;  ///< of the last of four heading lines; without it the heading is one line
    int values_per_gauge = 1;
    bool may_lack_dates = true;  ///< a record without a date ends the search for the first day
};

/// One file of a network, with a column for each of its gauges.
struct GaugeFile {
    InputFile records;
    bool named = false;
    bool told_of_more_text = false;  ///< than its gauges fill
    Numbered<int> elevations;        ///< m
    Numbered<float> today;
    Numbered<Numbered<float>> steps;  ///< like `today`, for each step; empty unless the file holds steps
};

/// The files of one measured variable, read forward a day at a time.
class GaugeNetwork {
public:
    GaugeNetwork() = default;

    /// Opens the named files and reads their headings. `nstep` is 0 unless they hold rain by steps.
    GaugeNetwork(const InputFolder& folder, const GaugeFiles& files, const GaugeLayout& layout, int nstep = 0);

    /// Reads the next day of every file; the first call searches for the calendar's day.
    void read_day(const Calendar& calendar, OutputFile& input_std);

    /// The value of the day last read. A temperature gauge has two: the maximum, then the minimum.
    float value(int gauge, int which = 1) const;

    /// Fills `rain` with the gauge's rain in each step of the day last read.
    void copy_steps(int gauge, Series& rain) const;

    /// m
    float elevation(int gauge) const;

private:
    void find_first_day(GaugeFile& file, const Calendar& calendar) const;
    void read_steps(GaugeFile& file, const Calendar& calendar, OutputFile& input_std) const;

    GaugeFiles names_;
    const GaugeLayout* layout_ = nullptr;
    Numbered<GaugeFile> files_;
    bool at_start_ = true;
};

/// Where the values of a gauge stand.
struct GaugePlace {
    int file = 0;
    int column = 0;
};

/// Every file holds `per_file` gauges, but the last holds all that remain. There must be at least one file.
GaugePlace place_of(int gauge, const GaugeFiles& files);

}  // namespace morvandel
