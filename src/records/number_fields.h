#pragma once

#include <optional>
#include <span>
#include <string_view>

// Numbers to and from the characters of a field.
//
// The writers fill exactly `width` characters for each value: right-aligned, or with asterisks when the number does not
// fit. They round the exact binary value to nearest, ties to even. Each returns false when some field could not show
// its number: one that is not finite (NaN, Infinity), or one too wide for it (asterisks).

namespace morvandel {

/// `iW.M`
bool write_integer(char* field, int width, int least_digits, int value);

/// `fW.D`
bool write_fixed(char* field, int width, int decimals, float value);
bool write_fixed(char* fields, int width, int decimals, std::span<const float> values);

/// `eW.D`, as in 0.1500E+01
bool write_exponential(char* field, int width, int decimals, float value);
bool write_exponential(char* fields, int width, int decimals, std::span<const float> values);

/// `esW.D`, as in 1.5000E+00
bool write_scientific(char* field, int width, int decimals, float value);
bool write_scientific(char* fields, int width, int decimals, std::span<const float> values);

/// Blanks are ignored, and a field of nothing else is 0. False, with `value` as it was, when the text is no whole
/// number that an `int` holds.
bool parse_integer(std::string_view field, int& value);

/// Likewise for a finite `float`. The exponent may start with `e`, `d` or a bare sign. Without a point, the last
/// `implied_decimals` digits stand after it. No text with a comma is a number, whole or real.
bool parse_real(std::string_view field, int implied_decimals, float& value);

/// The same two reads for every form, the long way. The two above take it only where a field is not of the plain form
/// that nearly every one has (records/plain_number.h).
bool parse_any_integer(std::string_view field, int& value);
bool parse_any_real(std::string_view field, int implied_decimals, float& value);

/// The plain number that `text` starts with, as nearly every value of a list is written: a sign, and digits with or
/// without a point, but no blank. Returns the characters that it takes, with its value in `value`, just as
/// `parse_integer` or `parse_real` without implied decimals would read them; 0, with `value` as it was, where `text`
/// starts otherwise or with a number that takes more care. It stops at the first other character, which the caller
/// checks: of "1.5e3" it takes "1.5".
std::size_t parse_leading_integer(std::string_view text, int& value);
std::size_t parse_leading_real(std::string_view text, float& value);

/// Empty when the text is no whole number that an `int` holds.
inline std::optional<int> parse_integer(std::string_view field) {
    int value = 0;
    if (!parse_integer(field, value)) return std::nullopt;
    return value;
}

/// Empty when the text is no finite `float`.
inline std::optional<float> parse_real(std::string_view field, int implied_decimals = 0) {
    float value = 0;
    if (!parse_real(field, implied_decimals, value)) return std::nullopt;
    return value;
}

}  // namespace morvandel
