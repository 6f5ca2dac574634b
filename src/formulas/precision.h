#pragma once

// The store holds single precision. A process that needs double widens what it reads and narrows what it keeps.

namespace morvandel {

constexpr double wide(float value) {
    return static_cast<double>(value);
}

constexpr float narrow(double value) {
    return static_cast<float>(value);
}

}  // namespace morvandel
