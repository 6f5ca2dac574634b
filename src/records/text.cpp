/*
 * Small helpers on text, as a view into the argument or as a new string; they go byte by byte and
 * know only ASCII letters, so no locale changes their results.
 */
#include "records/text.h"

#include <array>
#include <charconv>

namespace morvandel {

std::string_view trimmed(std::string_view text) {
    text = trimmed_front(text);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

std::string padded(std::string_view text, std::size_t width) {
    std::string result(text.substr(0, width));
    result.resize(width, ' ');
    return result;
}

std::string caps(std::string_view name) {
    std::string result(trimmed(name));
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return result;
}

std::string in_quotes(std::string_view text) {
    constexpr std::size_t longest = 60;
    std::string result = "\"";
    // A byte outside ASCII becomes `?` whether `char` is signed or not, so a UTF-8 letter of two
    // bytes shows as two.
    for (const char c : text.substr(0, longest)) result += c >= ' ' && c <= '~' ? c : '?';
    return result + (text.size() > longest ? "...\"" : "\"");
}

std::string to_text(float value) {
    // The shortest form of a float takes far fewer than 32 characters, so `to_chars` cannot run
    // out of room.
    std::array<char, 32> text{};
    return {text.data(), std::to_chars(text.begin(), text.end(), value).ptr};
}

}  // namespace morvandel
