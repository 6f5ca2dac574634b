#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "records/text.h"

// The plain form that nearly every number of an input file has, read inline by the readers that take many of them.

namespace morvandel {

/// Blanks, a sign, digits with a point among them and blanks, at most `longest` digits in all. `read` is false for any
/// other form.
struct PlainNumber {
    static constexpr std::ptrdiff_t longest = 18;  // their value fits in 64 bits

    /// Both these digits and their power of ten are exact in a float, so one division rounds them correctly.
    static constexpr std::uint64_t exact_whole = 10'000'000;  ///< the least number of more digits
    static constexpr int exact_power = 10;
    static constexpr std::array<float, exact_power + 1> powers{1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                                               1e6f, 1e7f, 1e8f, 1e9f, 1e10f};

    bool blank = false;  ///< nothing but blanks, which is 0
    bool negative = false;
    bool has_point = false;
    std::uint64_t whole = 0;  ///< the digits as one number, the point left out
    int after_point = 0;
    std::ptrdiff_t digits = 0;  ///< before and after the point

    bool read(std::string_view field) {
        const char* const end = field.data() + field.size();
        const char* at = past_blanks(field.data(), end);
        blank = at == end;
        return past_blanks(read_from(at, end), end) == end && fits();
    }

    /// Reads the sign, the digits and the point from `at` on; returns the first character after them.
    const char* read_from(const char* at, const char* end) {
        const auto take_digits = [&] {
            const char* const first = at;
            for (; at != end; ++at) {
                // Any other character lies past 9, so one test tells a digit and gives its value.
                const std::uint64_t digit = static_cast<unsigned char>(*at) - std::uint64_t{'0'};
                if (digit > 9) break;
                whole = 10 * whole + digit;
            }
            return at - first;
        };
        if (at != end && (*at == '-' || *at == '+')) negative = *at++ == '-';
        digits = take_digits();
        if (at != end && *at == '.') {
            ++at;
            has_point = true;
            after_point = static_cast<int>(take_digits());
            digits += after_point;
        }
        return at;
    }

    bool fits() const { return digits > 0 && digits <= longest; }

    /// False where the value takes more care than the plain form gives it.
    bool to_integer(int& value) const {
        constexpr std::uint64_t below_any_limit = 1'000'000'000;
        if (has_point || whole >= below_any_limit) return false;
        const auto magnitude = static_cast<int>(whole);
        value = negative ? -magnitude : magnitude;
        return true;
    }

    bool to_real(int implied_decimals, float& value) const {
        const int decimals = has_point ? after_point : implied_decimals;
        if (whole >= exact_whole || decimals > exact_power) return false;
        const float magnitude = static_cast<float>(whole) / powers[static_cast<std::size_t>(decimals)];
        value = negative ? -magnitude : magnitude;
        return true;
    }
};

/// `parse_integer` for a field of the plain form or of blanks only; false, with `value` as it was, for any other.
inline bool parse_plain_integer(std::string_view field, int& value) {
    PlainNumber plain;
    if (plain.read(field)) return plain.to_integer(value);
    if (!plain.blank) return false;
    value = 0;
    return true;
}

/// Likewise `parse_real`.
inline bool parse_plain_real(std::string_view field, int implied_decimals, float& value) {
    PlainNumber plain;
    if (plain.read(field)) return plain.to_real(implied_decimals, value);
    if (!plain.blank) return false;
    value = 0;
    return true;
}

}  // namespace morvandel
