/*
 * Gathers output in a `RecordWriter` and hands it to the file once 128 KiB are pending, and the
 * rest on closing or destruction. Until a file is open, everything stays pending. A failed write
 * throws, except in the destructor, which ignores it.
 */
#include "records/writing/output_file.h"

#include <cerrno>
#include <cstring>

#include "records/text.h"

namespace morvandel {

OutputFile::~OutputFile() {
    if (is_open()) flush();
}

void OutputFile::open(const FileName& file) {
    name_ = file.name;
    stream_ = open_stream(name_.c_str(), "wb");
    if (!stream_) throw Error(file.named_at, "cannot create " + in_quotes(name_) + ": " + std::strerror(errno));
}

void OutputFile::close() {
    // `release` gives up ownership first, for `fclose` ends the stream even when it fails, and it
    // must not be closed twice.
    if (is_open() && (!flush() || std::fclose(stream_.release()) != 0)) fail_to_write();
}

void OutputFile::write_line(std::string_view text) {
    records_.write_line(text);
    flush_when_full();
}

void OutputFile::flush_when_full() {
    constexpr std::size_t full = std::size_t{128} * 1024;
    if (pending().size() >= full && is_open() && !flush()) fail_to_write();
}

bool OutputFile::flush() {
    const std::string_view bytes = pending();
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), stream_.get()) == bytes.size();
    // Dropped after a failed write too, so that the destructor does not try the same bytes again.
    records_.clear();
    return written;
}

void OutputFile::fail_to_write() const {
    throw Error("cannot write " + in_quotes(name_) + ": " + std::strerror(errno));
}

}  // namespace morvandel
