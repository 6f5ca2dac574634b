#pragma once

#include <optional>

namespace morvandel {

/// The value of a costly function of a property that seldom changes. It is worked out again only when that has changed,
/// so whoever changes the property need not know of it.
template <class Value = float>
class Cached {
public:
    template <class Function>
    const Value& of(float argument, Function function) {
        if (argument_ != argument) {
            argument_ = argument;
            value_ = function(argument);
        }
        return value_;
    }

private:
    std::optional<float> argument_;
    Value value_{};
};

}  // namespace morvandel
