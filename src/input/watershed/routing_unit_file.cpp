/*
 * Skips the heading and nine unused values, then reads one share per HRU.
 */
#include "input/watershed/routing_unit_file.h"

namespace morvandel {

Numbered<float> readru(InputFile& file, int hrutot) {
    constexpr int unused_records = 9;
    file.optional_skip();
    for (int record = 0; record < unused_records; ++record) file.optional_real("an unused value");

    Numbered<float> hru_rufr(hrutot);
    for (float& share : hru_rufr) {
        // Read only to reach the share; the record's position decides the HRU.
        int identifier = 0;
        file.list("an HRU and its HRU_RUFR", identifier, share);
    }
    return hru_rufr;
}

}  // namespace morvandel
