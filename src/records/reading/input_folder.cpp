#include "records/reading/input_folder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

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

}  // namespace

InputFile InputFolder::open(const FileName& file) const {
    if (file.blank()) throw Error(file.named_at, "expected a file name, found a blank field");
    Stream stream = try_open(file);
    if (!stream) throw Error(file.named_at, cannot_open(file));
    return InputFile(LineReader(file.name, std::move(stream)), warnings_);
}

InputFile InputFolder::open_optional(const FileName& file) const {
    if (file.blank()) return {};
    Stream stream = try_open(file);
    if (!stream && errno != ENOENT) throw Error(file.named_at, cannot_open(file));
    if (!stream && !file.named_at.file.empty()) {
        warnings_->warn(file.named_at, cannot_open(file) + "; it is taken as empty");
    }
    return InputFile(LineReader(file.name, std::move(stream)), warnings_);
}

void InputFolder::reserve_for_output(const FileName& file) {
    require_not_reserved(file);
    reserved_.push_back(plain(file.name));
}

void InputFolder::require_not_reserved(const FileName& file) const {
    if (std::find(reserved_.begin(), reserved_.end(), plain(file.name)) != reserved_.end()) {
        throw Error(file.named_at, in_quotes(file.name) + " is also named as a file that the run writes");
    }
}

Stream InputFolder::try_open(const FileName& file) const {
    require_not_reserved(file);
    Stream stream = open_stream((prefix_ + file.name).c_str(), "rb");
    if (stream || errno != ENOENT) return stream;
    return open_stream((prefix_ + caps(file.name)).c_str(), "rb");
}

}  // namespace morvandel
