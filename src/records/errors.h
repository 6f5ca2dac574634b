#pragma once

#include <set>
#include <stdexcept>
#include <string>

namespace morvandel {

/// A place in an input file. Line 0 stands for the file as a whole.
struct Location {
    std::string file;
    int line = 0;
};

/// Ends the run with exit status 1. `what()` is the whole line for standard error: `file:line: error: message`.
class Error : public std::runtime_error {
public:
    Error(const Location& where, const std::string& message);
    explicit Error(const std::string& message) : Error({}, message) {}

    /// `what()` without the place.
    const char* message() const { return what() + message_start_; }

private:
    std::size_t message_start_ = 0;
};

/// Writes `file:line: warning: message` on standard error.
void warn(const Location& where, const std::string& message);

/// Writes each warning only once, though its file be read again: a file that several objects share is read for each
/// of them, and the pre-scan reads the master and basin files before start-up does.
class Warnings {
public:
    void warn(const Location& where, const std::string& message);

private:
    std::set<std::string> given_;
};

}  // namespace morvandel
