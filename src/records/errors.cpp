/*
 * Builds the text of errors and warnings, all of which start with the same `prefix`.
 */
#include "records/errors.h"

#include <cstdio>
#include <cstring>

namespace morvandel {
namespace {

std::string prefix(const Location& where) {
    if (where.file.empty()) return "morvandel: ";
    if (where.line == 0) return where.file + ": ";
    return where.file + ":" + std::to_string(where.line) + ": ";
}

}  // namespace

// The place of the message is found from the end: `a.sol:3: error: bad` has 19 characters and
// `bad` has 3, so it starts at 16.
Error::Error(const Location& where, const std::string& message)
    : std::runtime_error(prefix(where) + "error: " + message),
      message_start_(std::strlen(what()) - std::strlen(message.c_str())) {}

void warn(const Location& where, const std::string& message) {
    std::fprintf(stderr, "%swarning: %s\n", prefix(where).c_str(), message.c_str());
}

void Warnings::warn(const Location& where, const std::string& message) {
    // The line number is part of the key, so the same message about another line is still written.
    if (given_.insert(prefix(where) + message).second) morvandel::warn(where, message);
}

}  // namespace morvandel
