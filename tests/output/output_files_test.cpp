/*
 * Opens the output files in a real temporary folder to check which ones the run options create,
 * how long their heading lines are and which names are closed to inputs. files_opened does the
 * disk work and returns the lines by file name, so the tests only compare counts and positions.
 */
#include "output/output_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

#include "support/result_table.h"

namespace morvandel::test {
namespace {

namespace fs = std::filesystem;

/// The lines of each file that `options` creates in an empty folder.
std::map<std::string, std::vector<std::string>> files_opened(const RunOptions& options) {
    // The files appear in the working directory, so it is switched for the call and restored
    // before the folder is removed. The process id in the folder name keeps test processes that
    // run side by side apart.
    const fs::path before = fs::current_path();
    const fs::path folder = fs::temp_directory_path() / ("morvandel-output-" + std::to_string(getpid()));
    fs::create_directory(folder);
    fs::current_path(folder);
    OutputFiles files;
    open_output_files(files, options);
    close_output_files(files);
    fs::current_path(before);

    std::map<std::string, std::vector<std::string>> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        std::ostringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        found[entry.path().filename().string()] = split_lines(text.str());
    }
    fs::remove_all(folder);
    return found;
}

TEST(OutputFiles, SwitchesDecideWhichExist) {
    RunOptions options;
    options.isproj = Project::adjusted_input;
    EXPECT_EQ(files_opened(options).size(), 17u);

    options.isproj = Project::two_passes;
    options.iphr = options.isto = options.isol = options.ia_b = options.ihumus = true;
    options.itemp = options.isnow = options.imgt = options.iwtr = true;
    const auto files = files_opened(options);
    // Nine switches and the change of project take the count from 17 to 34.
    EXPECT_EQ(files.size(), 34u);
    EXPECT_EQ(files.at("output.mgt").size(), 5u);
    EXPECT_EQ(files.at("watqual.out").at(0).size(), 278u);
    EXPECT_EQ(files.at("septic.out").at(1).size(), 270u);
    EXPECT_EQ(files.at("output.sed").at(0).find("TSSmg/L"), 258u);
}

TEST(OutputFiles, NoInputMayHaveTheNameOfOneThatIsWritten) {
    InputFolder folder;
    // The names are reserved for default options, which leave output.sol free. A name in capitals
    // is refused too.
    reserve_output_names(folder, {});
    EXPECT_THROW(folder.require_not_reserved({"RCH.DAT"}), Error);
    EXPECT_NO_THROW(folder.require_not_reserved({"output.sol"}));
}

}  // namespace
}  // namespace morvandel::test
