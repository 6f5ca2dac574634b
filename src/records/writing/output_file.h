#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/file_name.h"
#include "records/stream.h"
#include "records/writing/record_writer.h"

namespace morvandel {

/// A result file. Any failure to open or write it is an `Error` that names it.
class OutputFile {
public:
    OutputFile() = default;
    OutputFile(OutputFile&&) = default;
    OutputFile& operator=(OutputFile&&) = delete;

    /// Saves what it can of a file that was not closed, so that a run that fails keeps its rows.
    ~OutputFile();

    /// Creates the file, or empties it.
    void open(const FileName& file);

    /// Writes the rest. Does nothing if the file is not open.
    void close();

    bool is_open() const { return stream_ != nullptr; }

    /// `values` are numbers, texts and rows of numbers; see `RecordWriter`.
    template <class... V>
    void write(const Format& format, const V&... values) {
        records_.write(format, {Value(values)...});
        flush_when_full();
    }

    /// Writes a part of a line, which the next `write` or `write_line` ends.
    template <class... V>
    void write_part(const Format& format, const V&... values) {
        records_.write_part(format, {Value(values)...});
    }

    template <class... V>
    void write_unformatted(const V&... values) {
        records_.write_unformatted({Value(values)...});
        flush_when_full();
    }

    void write_line(std::string_view text = {});

    /// The numbers that its fields could not show since the last call; see `RecordWriter`.
    bool has_misprints() const { return records_.has_misprints(); }
    std::vector<Misprint> take_misprints() { return records_.take_misprints(); }

    /// As it was opened; empty for a file that was never opened.
    const std::string& name() const { return name_; }

    /// What has not gone to the disk yet. For a file that was never opened this is all that was written to it.
    std::string_view pending() const { return records_.content(); }

private:
    void flush_when_full();
    bool flush();
    [[noreturn]] void fail_to_write() const;

    std::string name_;
    Stream stream_;
    RecordWriter records_;
};

}  // namespace morvandel
