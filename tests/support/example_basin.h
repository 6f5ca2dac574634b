#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "result_table.h"

namespace morvandel::test {

class TemporaryFolder;

/// What a run of the program left behind. It outlives its basin, and later runs of that basin do
/// not change it. Asking for the content of a file that does not exist throws.
class RunResult {
public:
    int status = 0;   ///< exit status, or 128 plus the number of the signal that ended the run
    std::string out;  ///< standard output
    std::string err;  ///< standard error

    bool out_of_time() const;
    std::filesystem::path path() const;
    bool exists(std::string_view file) const;
    std::string text(std::string_view file) const;
    std::vector<std::string> lines(std::string_view file) const;

    ResultTable hrus(std::string_view file = "output.hru") const;
    ResultTable subbasins() const;
    ResultTable reaches(std::string_view file = "output.rch") const;
    ResultTable reservoirs(std::string_view file = "output.rsv") const;
    ResultTable sediment() const;
    ResultTable impoundments() const;  ///< needs IWTR set to 1

private:
    friend class ExampleBasin;
    struct Files {
        std::shared_ptr<TemporaryFolder> folder;
    };
    std::shared_ptr<Files> files_;
};

/// A copy of a basin of examples/ in a temporary folder, to be changed and run.
///
///     const auto run = ExampleBasin().set("file.cio", "NBYR", 2).set("*.pnd", "PND_FR",
///     0.5).run();
///
/// `files` is a file name or a shell pattern. An edit that finds nothing to change throws, so a
/// misspelt label cannot leave a test comparing two equal runs. A copy has a folder of its own.
class ExampleBasin {
public:
    explicit ExampleBasin(std::string_view name = "river");
    ExampleBasin(const ExampleBasin& other);
    ExampleBasin(ExampleBasin&&) noexcept = default;
    ExampleBasin& operator=(const ExampleBasin& other);
    ExampleBasin& operator=(ExampleBasin&&) noexcept = default;
    ~ExampleBasin() = default;

    /// Sets the lines labelled `value | LABEL : meaning` or, in soil files, `LABEL meaning :
    /// values`, keeping their columns. A line of several values (months, layers) gets the number in
    /// each.
    template <class Number>
    requires std::is_arithmetic_v<Number> ExampleBasin& set(std::string_view files, std::string_view label,
                                                            Number value) {
        return set_all(files, label, static_cast<double>(value));
    }
    /// Sets the values in order, running on over a file's lines of that label; the rest become 0.
    ExampleBasin& set(std::string_view files, std::string_view label, const std::vector<double>& values);
    ExampleBasin& set(std::string_view files, std::string_view label, std::initializer_list<double> values);
    /// Sets a file name, or any other text, as it is.
    ExampleBasin& set(std::string_view files, std::string_view label, std::string_view text);

    /// Replaces every occurrence.
    ExampleBasin& replace(std::string_view files, std::string_view old_text, std::string_view new_text);
    /// Replaces a line, counted from 1.
    ExampleBasin& set_line(std::string_view files, int number, std::string_view text);
    /// Drops every line after the first `count`.
    ExampleBasin& keep_lines(std::string_view files, int count);
    /// Adds one or more lines at the end.
    ExampleBasin& append(std::string_view files, std::string_view text);
    ExampleBasin& remove(std::string_view files);
    /// Creates or overwrites a file with exactly this text.
    ExampleBasin& write(std::string_view file, std::string_view text);

    std::string read(std::string_view file) const;
    std::filesystem::path path() const;

    /// Runs the program in the folder; throws with its standard error unless it succeeds.
    RunResult run() const;
    /// Runs it whatever comes of that. With `seconds` above 0 it is stopped after so much processor time.
    RunResult try_run(int seconds = 0) const;

private:
    ExampleBasin& set_all(std::string_view files, std::string_view label, double value);

    std::shared_ptr<TemporaryFolder> folder_;
    mutable std::weak_ptr<RunResult::Files> last_result_;
};

}  // namespace morvandel::test
