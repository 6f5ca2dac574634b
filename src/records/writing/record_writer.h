#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/format.h"
#include "records/values.h"

namespace morvandel {

/// Builds records in memory.
class RecordWriter {
public:
    /// Adds the lines that `format` makes of `values`. They end at the first field that has no value.
    void write(const Format& format, Values values);

    /// Likewise, but leaves the line open for what is written next. When the format has fields to spare, nothing is
    /// written or skipped after the last value.
    void write_part(const Format& format, Values values);

    /// Adds `text` and ends the line.
    void write_line(std::string_view text);

    /// Adds the bytes of `values`, with their number as a 4-byte integer before and after them.
    void write_unformatted(Values values);

    std::string_view content() const { return {buffer_.data(), end_}; }
    void clear() { line_start_ = position_ = end_ = 0; }

private:
    class FieldWalk;

    /// The `width` characters at the position, to be filled by the caller. Columns that were skipped become blanks.
    char* claim(std::size_t width);
    void put(std::string_view bytes);
    void end_line();

    std::vector<char> buffer_;
    std::size_t line_start_ = 0;
    std::size_t position_ = 0;  ///< where the next field starts; beyond `end_` after a skip
    std::size_t end_ = 0;
};

/// The text that `format` makes of `values`, without the last line end.
template <class... V>
std::string formatted(const Format& format, const V&... values) {
    RecordWriter writer;
    writer.write(format, {Value(values)...});
    return std::string(writer.content().substr(0, writer.content().size() - 1));
}

}  // namespace morvandel
