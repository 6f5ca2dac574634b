#include "records/reading/input_folder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "records/text.h"

namespace morvandel {
namespace {

/// One spelling for "A.DAT", "a.dat" and "./a.dat".
std::string plain(const std::string& name) {
    if (name.find('/') == std::string::npos) return caps(name);
    return std::filesystem::path(caps(name)).lexically_normal().string();
}

std::string cannot_open(const FileName& file) {
    const std::string reason = std::strerror(errno);
    return "cannot open " + in_quotes(file.name) + ": " + reason;
}

/// A small regular file is read with one read into a buffer one byte larger than the file, so that a short read is its
/// end: four system calls (open, stat, read, close) and no more memory than a stream would take. A larger file, one
/// that is not regular, or one that has grown since it was measured, is read on as a stream.
std::optional<LineReader> read_lines(const std::string& path, const std::string& name) {
    const int descriptor = ::open(path.c_str(), O_RDONLY);
    if (descriptor < 0) return std::nullopt;
    std::unique_ptr<char[]> text;
    std::size_t size = 0;
    struct stat status {};
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
        static_cast<std::size_t>(status.st_size) < LineReader::stream_buffer) {
        const std::size_t capacity = static_cast<std::size_t>(status.st_size) + 1;
        text = std::make_unique_for_overwrite<char[]>(capacity);
        const ssize_t got = ::read(descriptor, text.get(), capacity);
        if (got >= 0 && static_cast<std::size_t>(got) < capacity) {
            ::close(descriptor);
            return LineReader(name, std::move(text), static_cast<std::size_t>(got));
        }
        size = static_cast<std::size_t>(std::max<ssize_t>(got, 0));  // after a failed read the stream tries again
    }
    Stream rest(fdopen(descriptor, "rb"));
    if (!rest) {
        const int reason = errno;
        ::close(descriptor);
        errno = reason;
        return std::nullopt;
    }
    std::setvbuf(rest.get(), nullptr, _IONBF, 0);
    return LineReader(name, std::move(text), size, std::move(rest));
}

}  // namespace

InputFile InputFolder::open(const FileName& file) const {
    if (file.blank()) throw Error(file.named_at, "expected a file name, found a blank field");
    std::optional<LineReader> lines = try_open(file);
    if (!lines) throw Error(file.named_at, cannot_open(file));
    return InputFile(std::move(*lines), warnings_);
}

InputFile InputFolder::open_optional(const FileName& file) const {
    if (file.blank()) return InputFile(LineReader(file.name, Stream{}), warnings_);
    std::optional<LineReader> lines = try_open(file);
    if (lines) return InputFile(std::move(*lines), warnings_);
    if (errno != ENOENT) throw Error(file.named_at, cannot_open(file));
    if (!file.named_at.file.empty()) warnings_->warn(file.named_at, cannot_open(file) + "; it is taken as empty");
    return InputFile(LineReader(file.name, Stream{}), warnings_);
}

void InputFolder::keep(const FileName& file, InputFile&& read) {
    if (!read.in_memory()) return;
    read.rewind();
    kept_.emplace(file.name, std::move(read));
}

InputFile InputFolder::open_again(const FileName& file) {
    const auto kept = kept_.find(file.name);
    if (kept == kept_.end()) return open(file);
    InputFile read = std::move(kept->second);
    kept_.erase(kept);
    return read;
}

void InputFolder::reserve_for_output(const FileName& file) {
    require_not_reserved(file);
    reserved_.insert(plain(file.name));
}

void InputFolder::require_not_reserved(const FileName& file) const {
    if (reserved_.contains(plain(file.name))) {
        throw Error(file.named_at, in_quotes(file.name) + " is also named as a file that the run writes");
    }
}

std::optional<LineReader> InputFolder::try_open(const FileName& file) const {
    require_not_reserved(file);
    std::optional<LineReader> lines = read_lines(prefix_ + file.name, file.name);
    if (lines || errno != ENOENT) return lines;
    return read_lines(prefix_ + caps(file.name), file.name);
}

}  // namespace morvandel
