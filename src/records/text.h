#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace morvandel {

/// Eight blanks, as one word.
inline constexpr std::uint64_t eight_blanks = 0x2020202020202020;

/// The first character from `at` on that is not a blank, or `end`, found eight at a time: a right-aligned field and
/// the space between aligned columns start with many.
inline const char* past_blanks(const char* at, const char* end) {
    if constexpr (std::endian::native == std::endian::little) {
        for (std::uint64_t word = 0; end - at >= 8; at += 8) {
            std::memcpy(&word, at, 8);
            if ((word ^= eight_blanks) != 0) return at + std::countr_zero(word) / 8;
        }
    }
    while (at != end && *at == ' ') ++at;
    return at;
}

/// `text` without its leading blanks and tabs.
inline std::string_view trimmed_front(std::string_view text) {
    const char* at = past_blanks(text.data(), text.data() + text.size());
    text.remove_prefix(static_cast<std::size_t>(at - text.data()));
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    return text;
}

/// `text` without its leading and trailing blanks and tabs.
std::string_view trimmed(std::string_view text);

inline bool is_blank(std::string_view text) {
    return trimmed(text).empty();
}

/// `text` cut or filled with blanks to exactly `width` characters.
std::string padded(std::string_view text, std::size_t width);

/// A file name as it is looked for: in lower case, without the blanks around it.
std::string caps(std::string_view name);

/// `text` in double quotes for a message: shortened if it is long, with `?` for what cannot be printed.
std::string in_quotes(std::string_view text);

/// The shortest text that reads back as `value`, for a message.
std::string to_text(float value);

}  // namespace morvandel
