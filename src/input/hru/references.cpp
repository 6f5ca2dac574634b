#include "input/hru/references.h"

namespace morvandel {

const Crop& require_crop(const Location& where, std::string_view label, int number, const Database<Crop>& crops) {
    const Crop& crop = require_record(where, label, number, crops, "crop");
    if (!crop.fault.empty()) throw Error(crop.fault_at, crop.fault);
    return crop;
}

int number_pesticide(const Location& where, int number, Database<Pesticide>& database, Watershed& watershed) {
    require_within(where, "the pesticide", number, database);
    if (number == 0) return 0;
    Pesticide& pesticide = database.edit(number);
    if (pesticide.nope == 0) {
        watershed.pesticides.add().npno = number;
        pesticide.nope = watershed.pesticides.size();
    }
    return pesticide.nope;
}

}  // namespace morvandel
