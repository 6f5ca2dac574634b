#include "input/subbasin/water_use_file.h"

namespace morvandel {

namespace {

const Format half_year_format("(6f10.1)");

void read_months(InputFile& file, Monthly<float>& withdrawals) {
    const std::span<float> months(withdrawals);
    file.optional_columns(half_year_format, months.first(6));
    file.optional_columns(half_year_format, months.last(6));
}

}  // namespace

void readwus(InputFile& file, std::span<Hru> hrus, Reach& reach) {
    WaterUse use;
    file.optional_skip(3);
    read_months(file, use.wupnd);
    read_months(file, reach.wurch);
    read_months(file, use.wushal);
    read_months(file, use.wudeep);
    for (WaterUse& hru : hrus) hru = use;
}

}  // namespace morvandel
