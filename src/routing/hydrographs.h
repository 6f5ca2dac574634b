#pragma once

#include "records/writing/output_file.h"
#include "store/calendar.h"
#include "store/routing/command.h"
#include "store/routing/hydrograph.h"
#include "store/types/numbered.h"

namespace morvandel {

/// The sum of two flows. Temperature and bacteria are mixed by water.
Loads mixed(const Loads& first, const Loads& second);

/// A share of the water has that share of the loads, but the same temperature and bacteria.
Loads share_of(const Loads& whole, float share);

/// The day that `steps` add up to. Temperature and bacteria are means by water, and 0 without water.
Loads total_of(const Numbered<Loads>& steps);

/// Gives every step an even share of the day's amounts, and the day's temperature and bacteria.
void spread_evenly(const Loads& day, Numbered<Loads>& steps);

/// The add command.
void addh(Numbered<Hydrograph>& locations, const Command& command);

/// The structure command: water that falls over a weir takes up oxygen.
void structure(Numbered<Hydrograph>& locations, const Command& command);

/// Writes the water of each time step at a location to hourq.out.
void print_hyd(OutputFile& file, const Hydrograph& hydrograph, int location, const Calendar& calendar);

}  // namespace morvandel
