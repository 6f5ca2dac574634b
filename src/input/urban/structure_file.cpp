/*
 * Takes a raw line or a bounded count from an urban structure's file, noting the line of each
 * label so that a value judged much later can still be refused at its place.
 */
#include "input/urban/structure_file.h"

#include <algorithm>

#include "records/text.h"

namespace morvandel {

std::string_view StructureFile::line(const char* label) {
    const std::string_view text = file_.optional_line().value_or("");
    note(label);
    return text;
}

int StructureFile::count(const char* label) {
    constexpr int most = 10;
    const int given = std::max(0, integer(label));
    return require_range(file_.location(), label, given, 0, most);
}

void StructureFile::refuse(const std::string& label, const std::string& expected, float found,
                           const std::string& whose) const {
    const auto line =
        std::find_if(lines_.rbegin(), lines_.rend(), [&](const auto& noted) { return noted.first == label; });
    const Location where{file_.location().file, line == lines_.rend() ? 0 : line->second};
    const std::string subject = whose.empty() ? label : label + " of " + whose;
    throw Error(where, "expected " + expected + " for " + subject + ", found " + to_text(found));
}

}  // namespace morvandel
