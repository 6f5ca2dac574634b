#include "records/number_fields.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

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

/// To nearest, ties to even.
std::uint64_t rounded(double value) {
    return static_cast<std::uint64_t>(std::llrint(value));
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

/// Fills a field from its right end.
class Field {
public:
    Field(char* start, int width) : start_(start), width_(width), room_(width) {}

    void put(char c) {
        if (--room_ >= 0) start_[room_] = c;
    }

    void put(std::string_view text) {
        std::for_each(text.rbegin(), text.rend(), [this](char c) { put(c); });
    }

    /// Puts the last `count` digits of `number`, and returns the rest of it.
    std::uint64_t put_last_digits(std::uint64_t number, int count) {
        if (count > room_) {
            room_ = -1;
            return 0;
        }
        for (; count >= 2; count -= 2, number /= 100) {
            room_ -= 2;
            std::memcpy(start_ + room_, &digit_pairs[2 * (number % 100)], 2);
        }
        if (count == 0) return number;
        start_[--room_] = static_cast<char>('0' + number % 10);
        return number / 10;
    }

    /// Puts nothing for 0.
    void put_digits(std::uint64_t number) {
        for (; number != 0; number /= 10) put(static_cast<char>('0' + number % 10));
    }

    /// The zero before the point is left out when the field needs the room.
    void put_leading_zero(bool negative) {
        if (room_ > (negative ? 1 : 0)) put('0');
    }

    void finish(bool negative) {
        if (negative) put('-');
        if (room_ < 0) std::fill_n(start_, width_, '*');
        for (; room_ >= 4; room_ -= 4) std::memcpy(start_ + room_ - 4, "    ", 4);
        while (room_ > 0) put(' ');
    }

private:
    char* start_;
    int width_;
    int room_;  ///< characters still free; negative once the number does not fit
};

void write_not_finite(char* start, int width, float value) {
    Field field(start, width);
    const bool negative = std::isinf(value) && value < 0;
    if (std::isnan(value)) {
        field.put("NaN");
    } else {
        field.put(width >= (negative ? 9 : 8) ? "Infinity" : "Inf");
    }
    field.finish(negative);
}

/// For values whose digits do not fit in 64 bits.
void write_huge_fixed(char* start, int width, int decimals, float value) {
    std::array<char, 64> text{};
    const char* end = std::to_chars(text.begin(), text.end(), std::abs(value), std::chars_format::fixed, decimals).ptr;
    Field field(start, width);
    if (decimals == 0) field.put('.');
    field.put(std::string_view(text.data(), end));
    field.finish(value < 0);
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

/// The first `count` digits of a positive number. Scaling in double decides all but the values next to a tie.
Significand significand(float magnitude, int count) {
    constexpr double log10_of_2 = 0.30102999566398120;
    const auto value = static_cast<double>(magnitude);
    int exponent = static_cast<int>(std::floor(std::ilogb(value) * log10_of_2));
    double scaled = times_power_of_ten(value, count - 1 - exponent);
    if (scaled >= power_of_ten(count)) scaled = times_power_of_ten(value, count - 1 - ++exponent);

    const std::uint64_t digits = rounded(scaled);
    const double distance_to_tie = 0.5 - std::abs(scaled - static_cast<double>(digits));
    if (distance_to_tie < 1e-14 * scaled) return exact_significand(magnitude, count);
    if (static_cast<double>(digits) == power_of_ten(count)) return {digits / 10, exponent + 1};
    return {digits, exponent};
}

/// `before_point` is 0 for 0.1500E+01 and 1 for 1.5000E+00.
void write_with_exponent(char* start, int width, int decimals, int before_point, float value) {
    if (!std::isfinite(value)) return write_not_finite(start, width, value);
    Significand number;
    if (value != 0) {
        number = significand(std::abs(value), decimals + before_point);
        number.exponent += 1 - before_point;
    }
    Field field(start, width);
    field.put_last_digits(static_cast<std::uint64_t>(std::abs(number.exponent)), 2);
    field.put(number.exponent < 0 ? '-' : '+');
    field.put('E');
    const std::uint64_t whole = field.put_last_digits(number.digits, decimals);
    field.put('.');
    if (before_point == 0) {
        field.put_leading_zero(std::signbit(value));
    } else {
        field.put_last_digits(whole, before_point);
    }
    field.finish(std::signbit(value));
}

/// Walks over the characters of a field that are not blanks.
class Scanner {
public:
    explicit Scanner(std::string_view field) : rest_(field) { skip_blanks(); }

    bool at_end() const { return rest_.empty(); }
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

    /// The rest of the field as a whole number with or without a sign.
    std::optional<int> take_integer() {
        const bool negative = take_sign();
        if (at_end()) return std::nullopt;
        const std::int64_t largest = std::int64_t{std::numeric_limits<int>::max()} + (negative ? 1 : 0);
        std::int64_t value = 0;
        while (is_digit(peek()) && value <= largest) value = 10 * value + (take() - '0');
        if (!at_end() || value > largest) return std::nullopt;
        return static_cast<int>(negative ? -value : value);
    }

private:
    void skip_blanks() {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    }

    std::string_view rest_;
};

/// `digits` x 10^`exponent`, correctly rounded; 0 if it is too small for a float and empty if it is too large.
std::optional<float> nearest_float(const std::string& digits, std::int64_t exponent) {
    constexpr std::size_t exact_digits = 7;  // both these digits and the power of ten are exact in a float
    constexpr int exact_power = 10;
    if (digits.empty()) return 0.0f;
    if (digits.size() <= exact_digits && std::abs(exponent) <= exact_power) {
        int whole = 0;
        for (const char c : digits) whole = 10 * whole + (c - '0');
        const auto power = static_cast<float>(power_of_ten(static_cast<int>(std::abs(exponent))));
        return exponent < 0 ? static_cast<float>(whole) / power : static_cast<float>(whole) * power;
    }
    const std::string text = digits + 'e' + std::to_string(exponent);
    float value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc{}) return value;
    if (std::ssize(digits) + exponent < 0) return 0.0f;
    return std::nullopt;
}

}  // namespace

void write_integer(char* field, int width, int least_digits, int value) {
    Field digits(field, width);
    digits.put_digits(digits.put_last_digits(static_cast<std::uint64_t>(std::abs(std::int64_t{value})), least_digits));
    digits.finish(value < 0);
}

void write_fixed(char* field, int width, int decimals, float value) {
    if (!std::isfinite(value)) return write_not_finite(field, width, value);
    const double scaled = std::abs(static_cast<double>(value)) * power_of_ten(decimals);
    if (scaled >= 1e18) return write_huge_fixed(field, width, decimals, value);

    Field digits(field, width);
    const std::uint64_t whole = digits.put_last_digits(rounded(scaled), decimals);
    digits.put('.');
    if (whole != 0) {
        digits.put_digits(whole);
    } else if (decimals == 0) {
        digits.put('0');
    } else {
        digits.put_leading_zero(std::signbit(value));
    }
    digits.finish(std::signbit(value));
}

void write_exponential(char* field, int width, int decimals, float value) {
    write_with_exponent(field, width, decimals, 0, value);
}

void write_scientific(char* field, int width, int decimals, float value) {
    write_with_exponent(field, width, decimals, 1, value);
}

std::optional<int> parse_integer(std::string_view field) {
    Scanner scanner(field);
    return scanner.at_end() ? 0 : scanner.take_integer();
}

std::optional<float> parse_real(std::string_view field, int implied_decimals) {
    Scanner scanner(field);
    const bool negative = scanner.take_sign();
    if (scanner.at_end()) return 0.0f;

    std::string digits;  // without leading zeros
    const auto take_digits = [&] {
        int count = 0;
        for (; is_digit(scanner.peek()); ++count) {
            const char c = scanner.take();
            if (c != '0' || !digits.empty()) digits += c;
        }
        return count;
    };
    const int before_point = take_digits();
    const bool has_point = scanner.accept('.');
    const int after_point = take_digits();
    std::int64_t exponent = has_point ? -after_point : -implied_decimals;

    if (!scanner.at_end()) {
        if (before_point + after_point == 0) return std::nullopt;
        if (std::string_view("eEdD").find(scanner.peek()) != std::string_view::npos) scanner.take();
        const std::optional<int> written = scanner.take_integer();
        if (!written) return std::nullopt;
        exponent += *written;
    }
    const std::optional<float> magnitude = nearest_float(digits, exponent);
    return magnitude && negative ? -*magnitude : magnitude;
}

}  // namespace morvandel
