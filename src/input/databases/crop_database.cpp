#include "input/databases/crop_database.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "formulas/numbers.h"
#include "formulas/physics.h"
#include "formulas/units.h"
#include "records/text.h"

namespace morvandel {
namespace {

const Format tree_line("(f8.3,i5,3f8.3)");

struct Point {
    float x = 0;
    float y = 0;
};

/// A record of five lines, with the values that serve only to derive others.
struct CropRecord {
    int number = 0;
    Crop crop;
    Point early_leaves;  ///< share of the heat units, and of the largest leaf area
    Point late_leaves;
    float cover_factor = 0;
    Point conductance;  ///< a vapour pressure deficit, kPa, and the share of `gsi` left there
    Location number_at, leaves_at, nutrients_at, conductance_at;
};

/// Only the first fault of a record is kept.
void note_fault(Crop& crop, const Location& where, const std::string& message) {
    if (!crop.fault.empty()) return;
    crop.fault = message;
    crop.fault_at = where;
}

/// Reads the first line of a record, after passing over every record whose number cannot be read. False if the file
/// ends first.
bool read_first_line(InputFile& file, CropRecord& record, int& plant_class) {
    constexpr int other_lines = 4;
    while (true) {
        const ReadResult read = file.probe(record.number, record.crop.cpnm, plant_class);
        record.number_at = file.location();
        if (read.status == ReadStatus::ok) return true;
        if (read.status == ReadStatus::end_of_file) return false;
        const std::string expected = "expected " + std::string(read.expected) + " for ";
        if (read.position > 0) {
            note_fault(record.crop, file.location(), expected + "the plant class, found " + read.found);
            return true;
        }
        file.warn(expected + "the number of a crop, found " + read.found + "; the crop is passed over");
        file.optional_skip(other_lines);
    }
}

/// False if the file ends before the record does.
bool read_record(InputFile& file, CropRecord& record) {
    Crop& crop = record.crop;
    bool complete = true;
    const auto line = [&](auto read) {
        try {
            if (!read()) complete = false;
        } catch (const Error& error) {
            note_fault(crop, file.location(), error.message());
        }
        return file.location();
    };
    const auto list = [&](std::string_view label, auto&... values) {
        return line([&] { return file.list_unless_ended(label, values...); });
    };

    int plant_class = 0;
    std::array<std::string, 3> unused;
    if (!read_first_line(file, record, plant_class)) return false;
    record.leaves_at =
        list("BIO_E to RDMX", crop.bio_e, crop.hvsti, crop.blai, record.early_leaves.x, record.early_leaves.y,
             record.late_leaves.x, record.late_leaves.y, crop.dlai, crop.chtmx, crop.rdmx);
    record.nutrients_at = list("T_OPT to PLTPFR", crop.t_opt, crop.t_base, crop.cnyld, crop.cpyld,
                               crop.pltnfr.emergence, crop.pltnfr.half_mature, crop.pltnfr.mature,
                               crop.pltpfr.emergence, crop.pltpfr.half_mature, crop.pltpfr.mature);
    record.conductance_at = list("WSYF to ALAI_MIN", crop.wsyf, record.cover_factor, crop.gsi, record.conductance.x,
                                 record.conductance.y, unused, crop.rsdco_pl, crop.alai_min);
    line([&] {
        return file.columns_unless_ended(tree_line, "BIO_LEAF to BM_DIEOFF", crop.bio_leaf, crop.mat_yrs,
                                         crop.bmx_trees, crop.ext_coef, crop.bm_dieoff);
    });
    crop.idc = static_cast<PlantClass>(plant_class);
    return complete;
}

void apply_defaults(Crop& crop, const Basin& basin) {
    crop.cpnm = padded(crop.cpnm, 4);
    crop.open_water = crop.cpnm == "WATR";
    crop.bmx_trees *= kg_per_ton;  // from t/ha
    crop.bm_dieoff = given_or(crop.bm_dieoff, 1);
    crop.ext_coef = at_least_negligible_or(crop.ext_coef, 0.65f);
    crop.rsdco_pl = at_least_negligible_or(crop.rsdco_pl, basin.rsdco);
    crop.blai = std::clamp(crop.blai, 0.0f, 10.0f);
}

/// A negative harvest index gives a negative yield, and one far above that of any root crop gives no number.
void check_harvest_index(Crop& crop, const Location& where) {
    try {
        require_range(where, "HVSTI", crop.hvsti, from_to(0, 100));
    } catch (const Error& error) {
        note_fault(crop, where, error.message());
    }
}

bool can_lie_on_curve(const Point& point) {
    if (point.y == 0) return false;
    const float exponential = point.x / point.y - point.x;
    return exponential > 0 && std::isfinite(exponential);
}

/// False if no S-curve passes through the points.
bool fit(SCurve& curve, const Point& first, const Point& second) {
    if (!can_lie_on_curve(first) || !can_lie_on_curve(second) || first.x == second.x) return false;
    const SCurve fitted = ascrv(first.y, second.y, first.x, second.x);
    if (!std::isfinite(fitted.c1) || !std::isfinite(fitted.c2)) return false;
    curve = fitted;
    return true;
}

/// Fractions that do not fall with age are made to, and the curve all but reaches the last of them at maturity.
bool fit(NutrientFractions& fractions) {
    constexpr float least_fall = 0.0001f;
    if (fractions.emergence - fractions.half_mature < least_fall) {
        fractions.half_mature = fractions.emergence - least_fall;
    }
    if (fractions.half_mature - fractions.mature < least_fall) fractions.mature *= 0.75f;
    const float fall = fractions.emergence - fractions.mature;
    if (fall == 0 || std::isinf(fall)) return false;
    return fit(fractions.curve, {0.5f, 1 - (fractions.half_mature - fractions.mature) / fall},
               {1, 1 - 0.00001f / fall});
}

void derive_growth(CropRecord& record, const Basin& basin) {
    Crop& crop = record.crop;
    crop.cvm = record.cover_factor < 0.0001f ? -6.9077554f : std::log(std::min(record.cover_factor, 1.0f));
    if (!fit(crop.leaf, record.early_leaves, record.late_leaves)) {
        note_fault(crop, record.leaves_at,
                   "expected two different points between 0 and 1 for the leaf curve, found none that fit");
    }
    if (!fit(crop.pltnfr)) {
        note_fault(crop, record.nutrients_at, "expected fractions that fall with age for PLTNFR, found none that fit");
    }
    if (!fit(crop.pltpfr)) {
        note_fault(crop, record.nutrients_at, "expected fractions that fall with age for PLTPFR, found none that fit");
    }

    const auto [deficit, share] = record.conductance;
    const float decline = deficit == 1 ? INFINITY : (1 - share) / (deficit - 1);
    if (std::isfinite(decline)) {
        crop.vpd2 = decline;
    } else if (basin.ipet == PetMethod::penman_monteith) {
        note_fault(
            crop, record.conductance_at,
            "expected more than 1 kPa for the deficit of the second conductance point, found " + to_text(deficit));
    }
}

/// True if a line that is not blank follows.
bool holds_more_text(InputFile& file) {
    while (const std::optional<std::string_view> line = file.optional_line()) {
        if (!is_blank(*line)) return true;
    }
    return false;
}

}  // namespace

void readplant(InputFile& file, Database<Crop>& crops, const Basin& basin) {
    CropRecord record;
    for (; read_record(file, record) && record.number > 0; record = {}) {
        apply_defaults(record.crop, basin);
        check_harvest_index(record.crop, record.leaves_at);
        if (record.crop.bio_e > 0 && !record.crop.open_water) derive_growth(record, basin);
        crops.edit(record.number) = record.crop;
    }
    // A negative number ends the database as 0 does. Where crops follow it, it is more likely a damaged number.
    if (record.number < 0 && holds_more_text(file)) {
        file.warn(record.number_at, "expected a number above 0 for a crop, found " + std::to_string(record.number) +
                                        "; the crop database ends there, and the crops after it are not read");
    }
    crops.note_file(file.name());
}

}  // namespace morvandel
