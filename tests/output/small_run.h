#pragma once

#include <functional>
#include <string>
#include <vector>

#include "output/output_files.h"
#include "store/parm.h"
#include "support/result_table.h"

namespace morvandel::test {

/// The output alone: one subbasin of 2 km2 with two HRUs and a reservoir, for the year 2001, printing all columns.
/// The files are never opened, so what is written stays in memory.
struct SmallRun {
    explicit SmallRun(PrintCode iprint = PrintCode::monthly);

    /// Walks through the days of a pass. `simulate_day` stands in for the processes: it sets the day's values on the
    /// store and on the record that both HRUs share. Those are then summed and written as in a whole run.
    void run_pass(const std::function<void(HruDay&)>& simulate_day = [](HruDay&) {});

    /// Writes the headings, and runs the first pass.
    void run(const std::function<void(HruDay&)>& simulate_day = [](HruDay&) {});

    ResultTable hrus() const { return {ResultTable::Layout::hrus, files.output_hru.pending()}; }
    ResultTable subbasins() const { return {ResultTable::Layout::subbasins, files.output_sub.pending()}; }
    ResultTable reaches() const { return {ResultTable::Layout::reaches, files.output_rch.pending()}; }
    ResultTable sediment() const { return {ResultTable::Layout::sediment, files.output_sed.pending()}; }
    ResultTable reservoirs() const { return {ResultTable::Layout::reservoirs, files.output_rsv.pending()}; }
    ResultTable impoundments() const { return {ResultTable::Layout::impoundments, files.output_wtr.pending()}; }

    Parm parm;
    OutputFiles files;
    Slots<ReservoirSum> reservoir_day;

private:
    void sum_and_write(const HruDay& day);
};

std::vector<std::string> lines_of(const OutputFile& file);

/// The lines of a file that hold `text`.
std::vector<std::string> lines_with(const OutputFile& file, std::string_view text);

}  // namespace morvandel::test
