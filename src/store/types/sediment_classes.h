#pragma once

#include <array>

namespace morvandel {

/// Sediment by particle size. The unit is the owner's: tons, tons per m3, or fractions. Only channels have gravel.
struct SedimentClasses {
    float san = 0;  ///< sand
    float sil = 0;  ///< silt
    float cla = 0;  ///< clay
    float sag = 0;  ///< small aggregates
    float lag = 0;  ///< large aggregates
    float gra = 0;  ///< gravel

    float total() const { return san + sil + cla + sag + lag + gra; }
};

/// For loops over the classes: `for (const auto size : sediment_sizes) load.*size = ...`.
inline constexpr std::array sediment_sizes{&SedimentClasses::san, &SedimentClasses::sil, &SedimentClasses::cla,
                                           &SedimentClasses::sag, &SedimentClasses::lag, &SedimentClasses::gra};

/// The same without gravel: the classes of eroded soil.
inline constexpr std::array soil_sediment_sizes{&SedimentClasses::san, &SedimentClasses::sil, &SedimentClasses::cla,
                                                &SedimentClasses::sag, &SedimentClasses::lag};

inline SedimentClasses& operator+=(SedimentClasses& left, const SedimentClasses& right) {
    for (const auto size : sediment_sizes) left.*size += right.*size;
    return left;
}

inline SedimentClasses& operator-=(SedimentClasses& left, const SedimentClasses& right) {
    for (const auto size : sediment_sizes) left.*size -= right.*size;
    return left;
}

inline SedimentClasses& operator*=(SedimentClasses& classes, float factor) {
    for (const auto size : sediment_sizes) classes.*size *= factor;
    return classes;
}

inline SedimentClasses& operator/=(SedimentClasses& classes, float divisor) {
    for (const auto size : sediment_sizes) classes.*size /= divisor;
    return classes;
}

inline SedimentClasses operator+(SedimentClasses left, const SedimentClasses& right) {
    return left += right;
}
inline SedimentClasses operator-(SedimentClasses left, const SedimentClasses& right) {
    return left -= right;
}
inline SedimentClasses operator*(SedimentClasses classes, float factor) {
    return classes *= factor;
}
inline SedimentClasses operator/(SedimentClasses classes, float divisor) {
    return classes /= divisor;
}

}  // namespace morvandel
