#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/format.h"
#include "records/values.h"

namespace morvandel {

/// A number that its field could not show: one that is not finite, or one too wide for the field, which holds asterisks
/// in its place.
struct Misprint {
    enum class Kind { not_finite, too_wide };

    Kind kind = Kind::too_wide;
    double value = 0;
    int line = 0;        ///< of the file, from 1; in an unformatted file the record
    int field = 0;       ///< the place of the value among those of its line, from 1
    std::string before;  ///< what its line holds before it
};

/// Builds records in memory, and notes the numbers that they could not show.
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

    /// Forgets the content, but goes on counting lines from it.
    void clear() { line_start_ = position_ = end_ = 0; }

    bool has_misprints() const { return !misprints_.empty(); }

    /// The misprints since the last call, in the order of writing.
    std::vector<Misprint> take_misprints() { return std::exchange(misprints_, {}); }

private:
    class FieldWalk;

    /// `at` is where the field starts.
    void note(Misprint::Kind kind, double value, int field, const char* at);

    /// The `width` characters at the position, to be filled by the caller. Columns that were skipped become blanks.
    char* claim(std::size_t width);
    [[gnu::noinline]] void grow();
    void put(std::string_view bytes);
    void put_text(std::string_view text);
    void end_line();

    std::vector<char> buffer_;
    std::size_t line_start_ = 0;
    std::size_t position_ = 0;  ///< where the next field starts; beyond `end_` after a skip
    std::size_t end_ = 0;
    int lines_ = 0;  ///< ended so far
    int fields_on_line_ = 0;
    std::vector<Misprint> misprints_;
};

/// The text that `format` makes of `values`, without the last line end.
template <class... V>
std::string formatted(const Format& format, const V&... values) {
    RecordWriter writer;
    writer.write(format, {Value(values)...});
    return std::string(writer.content().substr(0, writer.content().size() - 1));
}

}  // namespace morvandel
