/*
 * Writes the block that opens an output page: a banner with the program's name, with or without
 * date fields, and then the lines of the run's title.
 */
#include "output/title_block.h"

#include "records/text.h"

namespace morvandel {
namespace {

// Texts are padded to the full width because `a80` in Fortran would push a shorter one to the
// right.
constexpr std::size_t line_length = 80;
constexpr std::string_view prog = "MORV Feb 9 2012    VER 2009/Rev 510";

const Format banner("('1',/t5,a80)");
const Format dated_banner("('1',/t5,a80,t105,2(i2,'/'),i4,5x,2(i2,':'),i2)");
const Format title_line("(t5,a80)");

void write_title(OutputFile& file, const RunOptions& options) {
    file.write_line();
    for (const std::string& line : options.title) file.write(title_line, padded(line, line_length));
}

}  // namespace

void write_title_block(OutputFile& file, const RunOptions& options) {
    file.write(banner, padded(prog, line_length));
    write_title(file, options);
}

void write_dated_title_block(OutputFile& file, const RunOptions& options) {
    // Six zeros fill the three date and three time fields.
    file.write(dated_banner, padded(prog, line_length), std::array<int, 6>{});
    write_title(file, options);
}

}  // namespace morvandel
