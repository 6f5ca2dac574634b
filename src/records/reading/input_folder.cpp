#include "records/reading/input_folder.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/resource.h>
#include <unistd.h>

#include "records/text.h"

namespace morvandel {
namespace {

/// One spelling for "A.DAT", "a.dat" and "./a.dat".
std::string plain(const std::string& name) {
    if (name.find('/') == std::string::npos) return caps(name);
    return std::filesystem::path(caps(name)).lexically_normal().string();
}

char in_lower_case(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string cannot_open(const FileName& file) {
    const std::string reason = std::strerror(errno);
    return "cannot open " + in_quotes(file.name) + ": " + reason;
}

/// Closes the descriptors from `first` to `last`.
void close_run(int first, int last) {
#ifdef CLOSE_RANGE_UNSHARE  // where the system has a call for it
    if (::close_range(static_cast<unsigned>(first), static_cast<unsigned>(last), 0) == 0) return;
#endif
    for (int descriptor = first; descriptor <= last; ++descriptor) ::close(descriptor);
}

}  // namespace

InputFolder::ReadFiles::ReadFiles() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0) most_ = std::clamp<rlim_t>(limit.rlim_cur / 16, 1, held_.size());
}

bool InputFolder::ReadFiles::close_all() {
    if (count_ == 0) return false;
    for (std::size_t start = 0, end = 0; start < count_; start = end) {
        for (end = start + 1; end < count_ && held_[end] == held_[end - 1] + 1;) ++end;
        close_run(held_[start], held_[end - 1]);
    }
    count_ = 0;
    return true;
}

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
    read.shrink_to_fit();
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

// A letter and its capital differ only in the bit of 32, so the hash leaves that bit out, eight characters at a time.
std::size_t InputFolder::Caseless::operator()(std::string_view name) const noexcept {
    constexpr std::uint64_t case_bits = 0x2020202020202020;
    constexpr std::uint64_t prime = 1'099'511'628'211;
    std::uint64_t hash = name.size();
    for (; name.size() >= 8; name.remove_prefix(8)) {
        std::uint64_t word = 0;
        std::memcpy(&word, name.data(), 8);
        hash = (hash ^ (word | case_bits)) * prime;
    }
    for (const char c : name) hash = (hash ^ (static_cast<unsigned char>(c) | 0x20U)) * prime;
    return hash ^ (hash >> 32);
}

bool InputFolder::Caseless::operator()(std::string_view one, std::string_view other) const noexcept {
    return std::ranges::equal(one, other, [](char a, char b) { return in_lower_case(a) == in_lower_case(b); });
}

// Without a folder in it, a name's `plain` form is the name in lower case and without blanks around it, which the set
// compares as it is.
bool InputFolder::is_reserved(const std::string& name) const {
    if (name.find('/') != std::string::npos) return reserved_.contains(plain(name));
    return reserved_.contains(trimmed(name));
}

void InputFolder::require_not_reserved(const FileName& file) const {
    if (is_reserved(file.name)) {
        throw Error(file.named_at, in_quotes(file.name) + " is also named as a file that the run writes");
    }
}

/// A file is read from its start with one read of a fixed size. A short read of a file that can be read at an offset
/// is its end, so a small file takes two system calls (open, read) and a share of the one that closes it with others,
/// and one block of memory, in which it is read. A pipe, which cannot be read at an offset, and a file that fills the
/// read are read as a stream from their start. (A file that the system makes up as it is read, like those under /proc,
/// may give less than it has: it is no input of a basin.)
std::optional<LineReader> InputFolder::read_lines(const std::string& path, const std::string& name) const {
    int descriptor = ::open(path.c_str(), O_RDONLY);
    if (descriptor < 0 && errno == EMFILE && read_files_.close_all()) descriptor = ::open(path.c_str(), O_RDONLY);
    if (descriptor < 0) return std::nullopt;
    constexpr std::size_t block = LineReader::stream_buffer;
    auto text = std::make_unique_for_overwrite<char[]>(block);
    const ssize_t got = ::pread(descriptor, text.get(), block, 0);
    if (got >= 0 && static_cast<std::size_t>(got) < block) {
        read_files_.close(descriptor);
        return LineReader(name, std::move(text), static_cast<std::size_t>(got));
    }
    Stream stream(fdopen(descriptor, "rb"));
    if (!stream) {
        const int reason = errno;
        ::close(descriptor);
        errno = reason;
        return std::nullopt;
    }
    std::setvbuf(stream.get(), nullptr, _IONBF, 0);
    return LineReader(name, std::move(stream));
}

std::optional<LineReader> InputFolder::try_open(const FileName& file) const {
    require_not_reserved(file);
    std::optional<LineReader> lines = read_lines(prefix_ + file.name, file.name);
    if (lines || errno != ENOENT) return lines;
    return read_lines(prefix_ + caps(file.name), file.name);
}

}  // namespace morvandel
