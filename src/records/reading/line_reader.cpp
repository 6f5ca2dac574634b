/*
 * Cuts text into lines, handed out as views into one buffer that holds either a whole file or the
 * current piece of a stream. `next_with_care` calls `refill` until it finds a line's end or the
 * text runs out. A refill moves or replaces the buffer, so a line must be used before the next
 * read.
 */
#include "records/reading/line_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace morvandel {
namespace {

/// Some editors begin a file with it. It is no part of the text.
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

}  // namespace

LineReader::LineReader(std::string name, Stream stream) : name_(std::move(name)), stream_(std::move(stream)) {}

LineReader::LineReader(std::string name, std::string_view text)
    : name_(std::move(name)), buffer_(new char[text.size()]), capacity_(text.size()), size_(text.size()) {
    std::copy(text.begin(), text.end(), buffer_.get());
}

LineReader::LineReader(std::string name, std::unique_ptr<char[]> text, std::size_t size)
    : name_(std::move(name)), buffer_(std::move(text)), capacity_(size), size_(size) {}

/// For the first line, the last one, and one that runs past the end of the buffer.
std::optional<std::string_view> LineReader::next_with_care() {
    // Worked out at each call, because `refill` changes the buffer and both offsets.
    const auto unread = [this] { return std::string_view(buffer_.get() + next_start_, size_ - next_start_); };
    std::size_t length = unread().find('\n');
    while (length == std::string_view::npos && refill()) length = unread().find('\n');
    if (line_ == 0 && unread().starts_with(byte_order_mark)) {
        next_start_ += byte_order_mark.size();
        length = unread().find('\n');
    }

    // An empty line still has its '\n' unread, so it does not count as the end.
    met_end_ = unread().empty();
    if (met_end_) return std::nullopt;
    std::string_view line = unread().substr(0, length);
    line_start_ = next_start_;
    // A last line without '\n' has nothing to step over: "ab" alone gives 3, held to 2.
    next_start_ = std::min(next_start_ + line.size() + 1, size_);
    ++line_;
    // Must follow the step above: in "ab\r\n" a length of 2 would lead to the '\n' and give an
    // extra empty line.
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

void LineReader::step_back() {
    // Goes back one line; a second call without a read between lowers the number but stays in
    // place.
    next_start_ = line_start_;
    --line_;
}

void LineReader::rewind() {
    if (stream_) {
        std::rewind(stream_.get());
        // The buffer may hold a later piece of the file, so it is emptied and filled again from
        // the start.
        size_ = 0;
    }
    line_start_ = next_start_ = 0;
    line_ = 0;
    met_end_ = false;
}

void LineReader::shrink_to_fit() {
    if (stream_) return;
    std::unique_ptr<char[]> text(new char[size_]);
    std::copy_n(buffer_.get(), size_, text.get());
    buffer_ = std::move(text);
    capacity_ = size_;
}

/// Drops the lines already given and reads on; false when the file has no more.
bool LineReader::refill() {
    if (!stream_ || std::feof(stream_.get()) != 0) return false;

    const std::string_view unread(buffer_.get() + next_start_, size_ - next_start_);
    // One unfinished line fills the whole buffer, so moving it would free no room.
    if (unread.size() == capacity_) {
        capacity_ = std::max(2 * capacity_, stream_buffer);
        std::unique_ptr<char[]> larger(new char[capacity_]);
        std::copy(unread.begin(), unread.end(), larger.get());
        buffer_ = std::move(larger);
    } else {
        // The two places may overlap, which `memcpy` does not allow.
        std::memmove(buffer_.get(), unread.data(), unread.size());
    }
    next_start_ = 0;
    size_ = unread.size() + std::fread(buffer_.get() + unread.size(), 1, capacity_ - unread.size(), stream_.get());
    if (std::ferror(stream_.get()) != 0) {
        throw Error({name_, 0}, std::string("cannot read the file: ") + std::strerror(errno));
    }
    return size_ > unread.size();
}

}  // namespace morvandel
