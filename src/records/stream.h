#pragma once

#include <cstdio>
#include <memory>

namespace morvandel {

struct StreamCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

/// An open file. The record layer buffers for itself, so its streams are unbuffered.
using Stream = std::unique_ptr<std::FILE, StreamCloser>;

/// Empty, with `errno` set, if the file cannot be opened.
inline Stream open_stream(const char* path, const char* mode) {
    Stream stream(std::fopen(path, mode));
    if (stream) std::setvbuf(stream.get(), nullptr, _IONBF, 0);
    return stream;
}

}  // namespace morvandel
