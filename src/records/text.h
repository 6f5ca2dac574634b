#pragma once

#include <string>
#include <string_view>

namespace morvandel {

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
