#pragma once

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "records/errors.h"
#include "records/stream.h"

namespace morvandel {

/// The lines of a text file, one at a time: from memory, or through a buffer that does not grow with the file.
class LineReader {
public:
    /// The least size of the buffer of a stream.
    static constexpr std::size_t stream_buffer = std::size_t{16} * 1024;

    /// An empty `stream` gives a file without lines.
    LineReader(std::string name, Stream stream);

    /// Lines held in memory.
    LineReader(std::string name, std::string_view text);

    /// The lines of the first `size` bytes of the block at `text`.
    LineReader(std::string name, std::unique_ptr<char[]> text, std::size_t size);

    /// The next line without its LF or CR LF, and the first without a UTF-8 byte-order mark. Valid until the next call;
    /// empty at the end of the file.
    std::optional<std::string_view> next();

    /// Makes `next` give the line that it just gave once more.
    void step_back();

    void rewind();

    const std::string& name() const { return name_; }

    /// True unless lines are still to be read from the file.
    bool in_memory() const { return !stream_; }

    /// Moves lines held in memory to a block of their own size.
    void shrink_to_fit();

    /// The line last given; after a read that met the end of the file, the line that is missing.
    Location location() const { return {name_, line_number()}; }

    /// That of `location`, without the name.
    int line_number() const { return line_ + (met_end_ ? 1 : 0); }

private:
    std::optional<std::string_view> next_with_care();
    bool refill();

    std::string name_;
    Stream stream_;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
    std::size_t size_ = 0;        ///< bytes in the buffer
    std::size_t line_start_ = 0;  ///< of the line last given
    std::size_t next_start_ = 0;
    int line_ = 0;
    bool met_end_ = false;
};

// Most lines are in the middle of a file held in memory, and need only the search for their end.
inline std::optional<std::string_view> LineReader::next() {
    const char* const start = buffer_.get() + next_start_;
    const std::size_t left = size_ - next_start_;
    const void* const newline = left > 0 && line_ > 0 ? std::memchr(start, '\n', left) : nullptr;
    if (newline == nullptr) return next_with_care();

    std::size_t length = static_cast<std::size_t>(static_cast<const char*>(newline) - start);
    line_start_ = next_start_;
    next_start_ += length + 1;
    ++line_;
    met_end_ = false;
    if (length > 0 && start[length - 1] == '\r') --length;
    return std::string_view(start, length);
}

}  // namespace morvandel
