#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <random>
#include <string>

namespace morvandel::test {

/// Chance that is the same with every standard library, so that a seed stands for one case everywhere.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    /// One of the numbers from 0 to `count` - 1.
    std::size_t below(std::size_t count) { return engine_() % count; }

private:
    std::mt19937 engine_;
};

/// The text of each file of a basin, by name.
using Files = std::map<std::string, std::string>;

struct Damage {
    std::string file;
    std::optional<std::string> text;  ///< what the file becomes; nothing if it is removed
    std::string description;
};

/// Removes or empties one file, or puts a byte-order mark before it; drops, doubles or cuts one of its lines; or
/// replaces one of its numbers, writes it with a decimal comma, or moves it one column on.
Damage choose_damage(const Files& files, Dice& dice);

}  // namespace morvandel::test
