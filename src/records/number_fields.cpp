#include "records/number_fields.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

#include "records/plain_number.h"
#include "records/text.h"

namespace morvandel {
namespace {

constexpr int highest_power = 63;

/// 10^0 to 10^63; exact up to 10^22.
constexpr auto powers_of_ten = [] {
    std::array<double, highest_power + 1> powers{1};
    for (std::size_t n = 1; n < powers.size(); ++n) powers[n] = 10 * powers[n - 1];
    return powers;
}();

/// "00", "01", ... "99"
constexpr auto digit_pairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t n = 0; n < 100; ++n) {
        pairs[2 * n] = static_cast<char>('0' + n / 10);
        pairs[2 * n + 1] = static_cast<char>('0' + n % 10);
    }
    return pairs;
}();

double power_of_ten(int n) {
    return powers_of_ten[static_cast<std::size_t>(n)];
}

double times_power_of_ten(double value, int n) {
    return n >= 0 ? value * power_of_ten(n) : value / power_of_ten(-n);
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// A field is filled from its right end. Each `put` writes just before `end` and returns the new end.

/// Takes the last `count` digits off `number`.
template <class Unsigned>
char* put_digits(char* end, Unsigned& number, int count) {
    char* const start = end - count;
    for (; end - start >= 2; number /= 100) std::memcpy(end -= 2, &digit_pairs[2 * (number % 100)], 2);
    if (end == start) return start;
    *start = static_cast<char>('0' + number % 10);
    number /= 10;
    return start;
}

/// Nothing for 0.
template <class Unsigned>
char* put_all_digits(char* end, Unsigned number) {
    for (; number >= 10; number /= 100) std::memcpy(end -= 2, &digit_pairs[2 * (number % 100)], 2);
    if (number != 0) *--end = static_cast<char>('0' + number);
    return end;
}

/// The point and the last `decimals` digits of `number`, its other digits before them, and the sign. The zero before
/// the point is left out when there is no room for it after `start`.
template <class Unsigned>
[[gnu::always_inline]] inline void put_decimal(const char* start, char* end, Unsigned number, int decimals,
                                               bool negative) {
    end = put_digits(end, number, decimals);
    *--end = '.';
    if (number != 0) {
        end = put_all_digits(end, number);
    } else if (end - start > (negative ? 1 : 0)) {
        *--end = '0';
    }
    if (negative) *--end = '-';
}

/// Most numbers have fewer than ten digits, which are quicker to take apart in 32 bits.
[[gnu::always_inline]] inline void put_decimal(const char* start, char* end, std::uint64_t number, int decimals,
                                               bool negative) {
    if (number <= std::numeric_limits<std::uint32_t>::max()) {
        put_decimal<std::uint32_t>(start, end, static_cast<std::uint32_t>(number), decimals, negative);
    } else {
        put_decimal<std::uint64_t>(start, end, number, decimals, negative);
    }
}

/// False, for the number that it stands for is lost.
bool write_asterisks(char* field, int width) {
    std::fill_n(field, width, '*');
    return false;
}

/// True if it fits.
bool write_text(char* field, int width, std::string_view text) {
    if (std::ssize(text) > width) return write_asterisks(field, width);
    std::copy_backward(text.begin(), text.end(), field + width);
    return true;
}

bool write_not_finite(char* field, int width, float value) {
    if (std::isnan(value)) {
        write_text(field, width, "NaN");
    } else if (value < 0) {
        write_text(field, width, width >= 9 ? "-Infinity" : "-Inf");
    } else {
        write_text(field, width, width >= 8 ? "Infinity" : "Inf");
    }
    return false;
}

/// For values whose digits do not fit in 64 bits: rare, so kept out of the way of the others.
[[gnu::noinline]] bool write_huge_fixed(char* field, int width, int decimals, float value) {
    if (!std::isfinite(value)) return write_not_finite(field, width, value);
    std::array<char, 64> text{};
    char* end = std::to_chars(text.begin(), text.end() - 1, value, std::chars_format::fixed, decimals).ptr;
    if (decimals == 0) *end++ = '.';
    return write_text(field, width, {text.data(), end});
}

/// Inlined into the row and the lone value alike: as a call from the loop along a row, it makes printing 6 % dearer.
[[gnu::always_inline]] inline bool write_one_fixed(char* field, int width, int decimals, float value) {
    const double scaled = std::abs(static_cast<double>(value)) * power_of_ten(decimals);
    if (!std::isless(scaled, 1e18)) return write_huge_fixed(field, width, decimals, value);

    const bool negative = std::signbit(value);
    const std::int64_t digits = std::llrint(scaled);
    const int room = std::min(width - (negative ? 2 : 1), highest_power);
    if (room < std::max(decimals, 1) || static_cast<double>(digits) >= power_of_ten(room)) {
        return write_asterisks(field, width);
    }
    put_decimal(field, field + width, static_cast<std::uint64_t>(digits), decimals, negative);
    return true;
}

/// A number as `digits` x 10^(`exponent` - number of digits + 1).
struct Significand {
    std::uint64_t digits = 0;
    int exponent = 0;
};

Significand exact_significand(float magnitude, int count) {
    std::array<char, 32> text{};
    char* end = std::to_chars(text.begin(), text.end(), magnitude, std::chars_format::scientific, count - 1).ptr;
    Significand result;
    const char* at = text.data();
    for (; *at != 'e'; ++at) {
        if (is_digit(*at)) result.digits = 10 * result.digits + static_cast<std::uint64_t>(*at - '0');
    }
    std::from_chars(at[1] == '+' ? at + 2 : at + 1, end, result.exponent);
    return result;
}

/// The exponent of the first digit of a positive number, or one less.
int estimate_exponent(double value) {
    const int binary_exponent = static_cast<int>(std::bit_cast<std::uint64_t>(value) >> 52) - 1023;
    return (binary_exponent * 78913) >> 18;  // times log10(2), rounded down
}

/// The first `count` digits of a positive number. Scaling in double decides all but the values next to a tie.
Significand significand(float magnitude, int count) {
    const auto value = static_cast<double>(magnitude);
    int exponent = estimate_exponent(value);
    double scaled = times_power_of_ten(value, count - 1 - exponent);
    if (scaled >= power_of_ten(count)) scaled = times_power_of_ten(value, count - 1 - ++exponent);

    const std::int64_t digits = std::llrint(scaled);
    const double distance_to_tie = 0.5 - std::abs(scaled - static_cast<double>(digits));
    if (distance_to_tie < 1e-14 * scaled) return exact_significand(magnitude, count);
    if (static_cast<double>(digits) == power_of_ten(count))
        return {static_cast<std::uint64_t>(digits / 10), exponent + 1};
    return {static_cast<std::uint64_t>(digits), exponent};
}

/// `before_point` is 0 for 0.1500E+01 and 1 for 1.5000E+00.
bool write_with_exponent(char* field, int width, int decimals, int before_point, float value) {
    constexpr int exponent_width = 4;
    const bool negative = std::signbit(value);
    if (!std::isfinite(value)) return write_not_finite(field, width, value);
    if (width < (negative ? 1 : 0) + before_point + 1 + decimals + exponent_width) return write_asterisks(field, width);

    Significand number;
    if (value != 0) {
        number = significand(std::abs(value), decimals + before_point);
        number.exponent += 1 - before_point;
    }
    auto exponent = static_cast<std::uint64_t>(std::abs(number.exponent));
    char* end = put_digits(field + width, exponent, 2);
    *--end = number.exponent < 0 ? '-' : '+';
    *--end = 'E';
    put_decimal(field, end, number.digits, decimals, negative);
    return true;
}

/// Most single fields are 4 to 16 wide, which two overlapping words of blanks fill.
[[gnu::always_inline]] inline void blank(char* fields, std::ptrdiff_t count) {
    if (count >= 8 && count <= 16) {
        std::memcpy(fields, &eight_blanks, 8);
        std::memcpy(fields + count - 8, &eight_blanks, 8);
    } else if (count >= 4 && count < 8) {
        std::memcpy(fields, &eight_blanks, 4);
        std::memcpy(fields + count - 4, &eight_blanks, 4);
    } else {
        std::fill_n(fields, count, ' ');
    }
}

/// Blanks the fields, and has `write` fill one for each value. False if one of them could not show its value.
template <class Write>
bool write_each(char* fields, int width, std::span<const float> values, Write write) {
    blank(fields, width * std::ssize(values));
    bool shown = true;
    for (const float value : values) shown &= write(std::exchange(fields, fields + width), value);
    return shown;
}

/// Walks over the characters of a field that are not blanks.
class Scanner {
public:
    explicit Scanner(std::string_view field) : rest_(field) { skip_blanks(); }

    bool at_end() const { return rest_.empty(); }
    const char* position() const { return rest_.data(); }
    char peek() const { return at_end() ? '\0' : rest_.front(); }

    char take() {
        const char c = rest_.front();
        rest_.remove_prefix(1);
        skip_blanks();
        return c;
    }

    bool accept(char wanted) { return peek() == wanted && take() == wanted; }

    /// Takes a sign if there is one; true for a minus.
    bool take_sign() { return !accept('+') && accept('-'); }

    /// The rest of the field as a whole number with or without a sign; false if it is none.
    bool take_integer(int& value) {
        const bool negative = take_sign();
        if (at_end()) return false;
        const std::int64_t largest = std::int64_t{std::numeric_limits<int>::max()} + (negative ? 1 : 0);
        std::int64_t magnitude = 0;
        while (is_digit(peek()) && magnitude <= largest) magnitude = 10 * magnitude + (take() - '0');
        if (!at_end() || magnitude > largest) return false;
        value = static_cast<int>(negative ? -magnitude : magnitude);
        return true;
    }

private:
    void skip_blanks() {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    }

    std::string_view rest_;
};

/// The significant digits of a number as they stand in its field: from the first that is not 0 to the last, with the
/// point and the blanks among them.
class SignificantDigits {
public:
    /// `digit` stands at `where` in the field.
    void add(const char* where, char digit) {
        if (count_ == 0 && digit == '0') return;
        if (count_ == 0) first_ = where;
        last_ = where;
        if (count_ < exact_digits) whole_ = 10 * whole_ + (digit - '0');
        ++count_;
    }

    /// The digits x 10^`exponent`, correctly rounded, or 0 if that is too small for a float; false if it is too large.
    bool times_power_of_ten(std::int64_t exponent, float& value) const {
        value = 0;
        if (count_ == 0) return true;
        if (count_ <= exact_digits && std::abs(exponent) <= exact_power) {
            const auto power = static_cast<float>(power_of_ten(static_cast<int>(std::abs(exponent))));
            value = exponent < 0 ? static_cast<float>(whole_) / power : static_cast<float>(whole_) * power;
            return true;
        }
        if (written_out(exponent, value) == std::errc{}) return true;
        value = 0;
        return static_cast<std::int64_t>(count_) + exponent < 0;
    }

    static constexpr std::size_t exact_digits = 7;  // both these digits and the power of ten are exact in a float
    static constexpr int exact_power = 10;

private:
    static constexpr std::size_t exponent_room = 22;  // 'e', a sign and the digits of any 64-bit number

    /// Has the library round the digits, written out with `exponent`, into `value`. A long number takes the heap.
    std::errc written_out(std::int64_t exponent, float& value) const {
        std::array<char, 64> room{};
        std::string long_text;
        char* text = room.data();
        if (count_ + exponent_room > room.size()) {
            long_text.resize(count_ + exponent_room);
            text = long_text.data();
        }
        char* end = std::copy_if(first_, last_ + 1, text, is_digit);
        *end++ = 'e';
        end = std::to_chars(end, end + exponent_room - 1, exponent).ptr;
        return std::from_chars(text, end, value).ec;
    }

    const char* first_ = nullptr;
    const char* last_ = nullptr;
    std::size_t count_ = 0;
    int whole_ = 0;  ///< the value of the first `exact_digits`
};

/// The reads of a plain number at the start of a text: the length that it takes, or 0.
template <class Number>
std::size_t parse_leading(std::string_view text, Number& value) {
    PlainNumber plain;
    const char* const end = plain.read_from(text.data(), text.data() + text.size());
    if (!plain.fits()) return 0;
    if constexpr (std::is_integral_v<Number>) {
        if (!plain.to_integer(value)) return 0;
    } else {
        if (!plain.to_real(0, value)) return 0;
    }
    return static_cast<std::size_t>(end - text.data());
}

}  // namespace

bool write_integer(char* field, int width, int least_digits, int value) {
    auto digits = static_cast<std::uint32_t>(std::abs(std::int64_t{value}));  // at most 2^31, which 32 bits hold
    const int room = std::min(width - (value < 0 ? 1 : 0), highest_power);
    if (room < least_digits || static_cast<double>(digits) >= power_of_ten(room)) return write_asterisks(field, width);

    blank(field, width);
    char* end = put_digits(field + width, digits, least_digits);
    end = put_all_digits(end, digits);
    if (value < 0) *--end = '-';
    return true;
}

bool write_fixed(char* field, int width, int decimals, float value) {
    blank(field, width);
    return write_one_fixed(field, width, decimals, value);
}

bool write_exponential(char* field, int width, int decimals, float value) {
    blank(field, width);
    return write_with_exponent(field, width, decimals, 0, value);
}

bool write_scientific(char* field, int width, int decimals, float value) {
    blank(field, width);
    return write_with_exponent(field, width, decimals, 1, value);
}

bool write_fixed(char* fields, int width, int decimals, std::span<const float> values) {
    return write_each(fields, width, values,
                      [=](char* field, float value) { return write_one_fixed(field, width, decimals, value); });
}

bool write_exponential(char* fields, int width, int decimals, std::span<const float> values) {
    return write_each(fields, width, values,
                      [=](char* field, float value) { return write_with_exponent(field, width, decimals, 0, value); });
}

bool write_scientific(char* fields, int width, int decimals, std::span<const float> values) {
    return write_each(fields, width, values,
                      [=](char* field, float value) { return write_with_exponent(field, width, decimals, 1, value); });
}

bool parse_integer(std::string_view field, int& value) {
    return parse_plain_integer(field, value) || parse_any_integer(field, value);
}

bool parse_real(std::string_view field, int implied_decimals, float& value) {
    return parse_plain_real(field, implied_decimals, value) || parse_any_real(field, implied_decimals, value);
}

std::size_t parse_leading_integer(std::string_view text, int& value) {
    return parse_leading(text, value);
}

std::size_t parse_leading_real(std::string_view text, float& value) {
    return parse_leading(text, value);
}

// Rare, so kept out of the way of the plain form.

[[gnu::noinline]] bool parse_any_integer(std::string_view field, int& value) {
    Scanner scanner(field);
    if (!scanner.at_end()) return scanner.take_integer(value);
    value = 0;
    return true;
}

[[gnu::noinline]] bool parse_any_real(std::string_view field, int implied_decimals, float& value) {
    Scanner scanner(field);
    const bool negative = scanner.take_sign();
    if (scanner.at_end()) {
        value = 0;
        return true;
    }

    SignificantDigits digits;
    const auto take_digits = [&] {
        int count = 0;
        for (; is_digit(scanner.peek()); ++count) {
            const char* where = scanner.position();
            digits.add(where, scanner.take());
        }
        return count;
    };
    const int before_point = take_digits();
    const bool has_point = scanner.accept('.');
    const int after_point = take_digits();
    std::int64_t exponent = has_point ? -after_point : -implied_decimals;

    if (!scanner.at_end()) {
        if (before_point + after_point == 0) return false;
        if (std::string_view("eEdD").find(scanner.peek()) != std::string_view::npos) scanner.take();
        int written = 0;
        if (!scanner.take_integer(written)) return false;
        exponent += written;
    }
    float magnitude = 0;
    if (!digits.times_power_of_ten(exponent, magnitude)) return false;
    value = negative ? -magnitude : magnitude;
    return true;
}

}  // namespace morvandel
