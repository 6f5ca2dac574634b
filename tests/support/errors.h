#pragma once

#include <string>

#include "records/errors.h"

namespace morvandel::test {

/// The message of the error that `action` ends in, or "no error".
template <class Action>
std::string error_of(Action action) {
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return "no error";
}

}  // namespace morvandel::test
