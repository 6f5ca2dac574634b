#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace morvandel {

/// One entry of a list to write: a number, a text, or a row of numbers (an array, a vector, a span).
class Value {
public:
    using Content = std::variant<int, float, std::string_view, std::span<const int>, std::span<const float>>;

    Value(int number) : content(number) {}
    Value(float number) : content(number) {}
    Value(std::string_view text) : content(text) {}
    Value(std::span<const int> numbers) : content(numbers) {}
    Value(std::span<const float> numbers) : content(numbers) {}

    Content content;
};

/// One entry of a list to read: the variable, or the row of variables, that receives it.
class Target {
public:
    using Content = std::variant<std::span<int>, std::span<float>, std::span<std::string>>;

    Target(int& number) : content(std::span(&number, 1)) {}
    Target(float& number) : content(std::span(&number, 1)) {}
    Target(std::string& text) : content(std::span(&text, 1)) {}
    Target(std::span<int> numbers) : content(numbers) {}
    Target(std::span<float> numbers) : content(numbers) {}
    Target(std::span<std::string> texts) : content(texts) {}

    Content content;
};

using Values = std::initializer_list<Value>;
using Targets = std::initializer_list<Target>;

}  // namespace morvandel
