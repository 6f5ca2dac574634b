/*
 * Reads four sets of monthly withdrawals, each on two lines of six values, and gives three of them
 * to the HRUs and the WURCH set to the reach.
 */
#include "input/subbasin/water_use_file.h"

namespace morvandel {

namespace {

const Format half_year_format("(6f10.1)");

void read_months(InputFile& file, std::string_view label, Monthly<float>& withdrawals) {
    const std::span<float> months(withdrawals);
    file.optional_columns(half_year_format, label, months.first(6));
    file.optional_columns(half_year_format, label, months.last(6));
}

}  // namespace

void readwus(InputFile& file, std::span<Hru> hrus, Reach& reach) {
    WaterUse use;
    file.optional_skip(3);
    read_months(file, "WUPND", use.wupnd);
    read_months(file, "WURCH", reach.wurch);
    read_months(file, "WUSHAL", use.wushal);
    read_months(file, "WUDEEP", use.wudeep);
    // Replaces only the withdrawals of the HRU, through its base type.
    for (WaterUse& hru : hrus) hru = use;
}

}  // namespace morvandel
