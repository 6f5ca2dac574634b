/*
 * Reads the practices of an HRU, one to a line, until the file ends. For each line that is not
 * blank, readops has read_practice parse the columns, stores the record, and then checks it and
 * fills its gaps in place. The meaning of each numbered value depends on the practice's code, so
 * the checks and the defaults are both chosen by code.
 */
#include "input/management/practice_file.h"

#include <cmath>

#include "formulas/dates.h"
#include "formulas/numbers.h"
#include "input/hru/references.h"
#include "input/management/schedule.h"
#include "records/text.h"

namespace morvandel {

namespace {

// The six integers are month, day, year, code, choice and one that is dropped. The reals fill
// `values` in order, so values(1) is the f6.2 after the i3.
const Format practice_format(
    "(1x,i2,1x,i2,5x,i4,1x,i2,1x,i4,1x,i3,1x,f6.2,1x,f12.5,1x,f6.2,1x,f11.5,1x,f8.2,1x,f6.2,1x,f5.2)");

/// The next line, with 0 from its first faulty field on.
Practice read_practice(InputFile& file) {
    Practice practice;
    int month = 0;
    int day = 0;
    int code = 0;
    int unused = 0;
    file.optional_columns(practice_format, "a practice", month, day, practice.iopyr, code, practice.choice, unused,
                          practice.values);
    // Taken after the read, so it names the practice's own line, and stored so that later checks
    // can report it.
    practice.line = file.location();
    practice.mgt_ops = static_cast<Practice::Code>(code);
    practice.iopday = day_of_year(practice.line, month, day);
    return practice;
}

/// Below 0 a support factor gives soil loss below none, and a harvest index a yield below none. A support factor is the
/// share of the soil loss that the practice leaves.
void require_sound_factors(const Practice& practice) {
    const auto require_factor = [&](std::string_view label, int field, Range range) {
        require_range(practice.line, label, practice.values(field), range);
    };
    switch (practice.mgt_ops) {
        case Practice::terraces: require_factor("the support practice factor of the terraces", 2, any_share); break;
        case Practice::contouring: require_factor("the support practice factor of the contours", 3, any_share); break;
        case Practice::strip_cropping: require_factor("the support practice factor of the strips", 5, any_share); break;
        case Practice::crop_update: require_factor("the harvest index", 2, at_least(0)); break;
        default: break;
    }
}

void complete_drains(Practice& drains) {
    // A reference, so that the default lands in the stored practice and not in a copy.
    float& impervious_depth = drains.values(5);
    impervious_depth = at_least_negligible_or(impervious_depth, 6000);
}

void complete_waterway(Practice& waterway, const HruGeometry& hru) {
    float& roughness = waterway.values(1);
    float& transport = waterway.values(2);
    float& depth = waterway.values(3);
    const float width = waterway.values(4);
    float& length = waterway.values(5);
    float& slope = waterway.values(6);
    roughness = positive_or(roughness, 0.35f);
    transport = positive_or(transport, 0.005f);
    // Follows from the width, which gets no default itself: a width of 6.4 gives 0.3. The 3.0f
    // matters, as 3 / 64 in integers would be 0.
    depth = positive_or(depth, 3.0f / 64 * width);
    // The side of a square with the HRU's area: 0.25 km2 gives 0.5 km.
    length = positive_or(length, std::sqrt(hru.hru_km));
    slope = positive_or(slope, 0.75f * hru.hru_slp);
}

}  // namespace

void readops(InputFile& file, Hru& hru, const Database<Crop>& crops) {
    file.optional_skip();
    while (const std::optional<std::string_view> line = file.optional_line()) {
        if (is_blank(*line)) continue;
        // The loop has already consumed this line to see whether it is blank; without stepping
        // back, read_practice would take the one after it.
        file.step_back();
        // Must be a reference to the stored record, because the cases below complete it.
        Practice& practice = hru.practices.add(read_practice(file));
        require_sound_factors(practice);
        switch (practice.mgt_ops) {
            case Practice::tile_drains: complete_drains(practice); break;
            case Practice::grassed_waterway: complete_waterway(practice, hru); break;
            case Practice::crop_update: require_within(practice.line, practice.choice, crops); break;
            default: break;
        }
    }
}

}  // namespace morvandel
