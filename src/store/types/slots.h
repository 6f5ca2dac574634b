#pragma once

#include <array>
#include <cstddef>

namespace morvandel {

/// One number for each name of `Slot`, an enumeration that ends in `count`: `outflow[Load::nitrate]`.
template <class Slot>
struct Slots {
    std::array<float, static_cast<std::size_t>(Slot::count)> values{};

    float& operator[](Slot slot) { return values[static_cast<std::size_t>(slot)]; }
    float operator[](Slot slot) const { return values[static_cast<std::size_t>(slot)]; }

    Slots& operator+=(const Slots& other) {
        for (std::size_t n = 0; n < values.size(); ++n) values[n] += other.values[n];
        return *this;
    }

    Slots& operator*=(float factor) {
        for (float& value : values) value *= factor;
        return *this;
    }

    Slots& operator/=(float divisor) {
        for (float& value : values) value /= divisor;
        return *this;
    }
};

}  // namespace morvandel
