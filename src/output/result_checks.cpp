/*
 * Turns the numbers that a result file could not show into messages. `report` takes the misprints
 * from the file, asks the caller's function what each field means, and builds a sentence from the
 * answer. A value that is not finite becomes the fault of the run, and one too wide for its field
 * becomes a warning. `fault_` and `warned_` last from call to call, which keeps the messages to
 * one fault and one warning for each file and column.
 */
#include "output/result_checks.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace morvandel {
namespace {

std::string number_text(double value) {
    // NaN and the infinities are dealt with first, so that their spelling does not depend on
    // `snprintf`.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    std::array<char, 32> text{};
    // Whole numbers are written in full, as "%.7g" would turn 12345678 into 1.234568e+07. The
    // limit keeps "%.0f" within the 32 characters, which a number such as 1e300 would overrun.
    const bool whole = value == std::trunc(value) && std::abs(value) < 1e15;
    std::snprintf(text.data(), text.size(), whole ? "%.0f" : "%.7g", value);
    return text.data();
}

/// Without the blanks that line it up.
std::string trimmed(std::string text) {
    // With nothing but blanks, the first search gives `npos` and the erase empties the text. The
    // second then gives `npos` too, and adding 1 wraps it to 0, which is a valid place in an empty
    // string.
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

/// The label that a line of a report gives a field, such as "PRECIP =": the text before it, if it ends so.
std::string label_of(const Misprint& misprint) {
    const std::string text = trimmed(misprint.before);
    return text.ends_with('=') ? text : std::string();
}

/// What a message says of the field, up to its verb.
std::string subject(const FieldMeaning& meaning, const Misprint& misprint) {
    if (meaning.column.empty()) {
        const std::string label = label_of(misprint);
        const std::string where =
            label.empty() ? "in field " + std::to_string(misprint.field) + " of the line" : "after \"" + label + "\"";
        return "the value " + where + ", written " + meaning.time + ",";
    }
    std::string text = "the value of column " + meaning.column;
    if (!meaning.object.empty()) text += " for " + meaning.object;
    return text + " " + meaning.time;
}

/// What a warning is given once for.
std::string column_of(const FieldMeaning& meaning, const Misprint& misprint) {
    if (!meaning.column.empty()) return meaning.column;
    const std::string label = label_of(misprint);
    return label.empty() ? "field " + std::to_string(misprint.field) : label;
}

}  // namespace

void ResultChecks::check(OutputFile& file, const When& time) {
    // The empty column makes `subject` and `column_of` fall back on the label before the value or
    // the number of the field.
    check(file, [&](int) { return FieldMeaning{.column = {}, .object = {}, .time = time()}; });
}

void ResultChecks::fail(const Error& error) {
    if (!fault_) fault_.emplace(error);
}

void ResultChecks::report(OutputFile& file, const LineMeaning& meaning) {
    for (const Misprint& misprint : file.take_misprints()) {
        // Once a fault is kept, further values that are not finite are passed over without being
        // named; those that are too wide still get their warnings.
        if (misprint.kind == Misprint::Kind::not_finite && fault_) continue;
        FieldMeaning named = meaning(misprint.field);
        // Blanks around a heading would show in the message, and a heading of blanks alone would
        // count as a name.
        named.column = trimmed(named.column);
        const Location where{file.name(), misprint.line};
        const std::string what = subject(named, misprint);
        if (misprint.kind == Misprint::Kind::not_finite) {
            fail(Error(where, what + " is not a finite number (" + number_text(misprint.value) + "); check " +
                                  std::string(named.object.empty() ? "the" : "its") +
                                  " inputs, and use no result from then on"));
            continue;
        }
        // The time is not part of the key, so the same column stays silent on later days. The line
        // break keeps file "a" with column "bc" apart from file "ab" with column "c".
        if (!warned_.insert(file.name() + '\n' + column_of(named, misprint)).second) continue;
        warn(where, what + " does not fit its field and is printed as asterisks (" + number_text(misprint.value) + ")");
    }
}

}  // namespace morvandel
