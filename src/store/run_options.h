#pragma once

#include <array>
#include <string>
#include <vector>

#include "records/file_name.h"
#include "store/types/numbered.h"

namespace morvandel {

enum class PrintCode : int { monthly = 0, daily = 1, yearly = 2, steps = 3 };

/// `isproj`
enum class Project : int {
    ordinary = 0,
    two_passes = 1,      ///< the run is repeated, with a second set of result files
    adjusted_input = 2,  ///< another layout of the configuration file, and fixed changes to some inputs
};

/// What is written, and how often.
struct PrintOptions {
    PrintCode iprint = PrintCode::monthly;  ///< the period of the rows
    int nyskip = 0;                         ///< years at the start that give no results
    bool ilog = false;                      ///< reach flows are printed as logarithms
    int iprp = 0;                           ///< 1 writes the rows of output.pst; anything but 0, its heading
    bool iphr = false;                      ///< write hourq.out
    bool isto = false;                      ///< write soilst.out
    bool isol = false;                      ///< write output.sol
    bool ia_b = false;                      ///< write the unformatted copies of the daily tables
    bool ihumus = false;                    ///< write watqual.out
    bool itemp = false;                     ///< write chanvel.out and watrdep.out
    bool isnow = false;                     ///< write snowband.out
    bool imgt = false;                      ///< write output.mgt
    bool iwtr = false;                      ///< write output.wtr and output.pot

    // The columns to print, by their numbers; all of them when the master file selects none.
    std::vector<int> ipdvar;  ///< of the reach table
    std::vector<int> ipdvab;  ///< of the subbasin table
    std::vector<int> ipdvas;  ///< of the HRU table

    bool pesticide_heading() const { return iprp != 0; }
    bool pesticide_rows() const { return iprp == 1; }
};

constexpr int reach_column_count = 45;
constexpr int subbasin_column_count = 22;
constexpr int hru_column_count = 76;

/// What the master file says of the run as a whole.
struct RunOptions : PrintOptions {
    std::array<std::string, 3> title;    ///< three lines of 80 characters
    int nbyr = 0;                        ///< years to simulate
    int first_year = 0;                  ///< the first of them; `iyr` in the master file
    int idaf = 0;                        ///< first day of the first year; 1 January if below 1
    int idal = 0;                        ///< last day of the last year; 31 December if below 1
    int idt = 0;                         ///< length of a time step, minutes
    int nstep = 0;                       ///< time steps in a day; 0 without a step length
    int fcstyr = 0;                      ///< year in which the forecast period starts
    int fcstday = 0;                     ///< day on which it starts
    int fcstcycles = 0;                  ///< passes of the forecast ensemble
    Project isproj = Project::ordinary;  ///< the kind of run
    int iclb = 0;                        ///< 4 stops after start-up
    bool i_subhw = false;                ///< sediment is routed in headwater reaches too

    float step_hours() const { return static_cast<float>(idt) / 60; }
    float step_seconds() const { return 60 * static_cast<float>(idt); }
};

/// New shares of the HRUs in their subbasins, from a given day on.
struct LandUseUpdate {
    int ida_lup = 0;  ///< day, counted as in a common year
    int iyr_lup = 0;  ///< calendar year
    FileName fname;   ///< the file that holds the shares
};

}  // namespace morvandel
