#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "records/file_name.h"
#include "records/reading/input_file.h"

namespace morvandel {

/// Opens input files. A name is tried as it is and then in its `caps` form.
class InputFolder {
public:
    /// The current folder.
    InputFolder() = default;
    explicit InputFolder(const std::string& path) : prefix_(path + "/") {}

    /// A blank name or a missing file is an error at the line that named it.
    InputFile open(const FileName& file) const;

    /// A blank name or a missing file reads as an empty file; a missing one that an input named gets a warning.
    InputFile open_optional(const FileName& file) const;

    /// Holds a file that has been read, so that `open_again` can hand it on at its first line rather than read it once
    /// more. A file that is not held in memory is not kept, since it would stay open.
    void keep(const FileName& file, InputFile&& read);

    /// The file that `keep` holds under this name, or else what `open` gives.
    InputFile open_again(const FileName& file);

    /// Notes a file that the run will write. To name it as an input, or to reserve it again, is an error.
    void reserve_for_output(const FileName& file);

    /// Fails if `file` is reserved for output. For inputs that are opened only later in the run.
    void require_not_reserved(const FileName& file) const;

    /// Closes the files that have been read and that the folder still holds, before the run opens files of its own: a
    /// file that cannot be opened here waits for them to close, one that the run writes does not.
    void close_read_files() { read_files_.close_all(); }

private:
    /// Descriptors of files that have been read, closed some at a time: one system call closes each run of them that
    /// follow each other, where one call a file costs about as much as the file's read. The system gives a file the
    /// lowest free descriptor, and those held here stay open, so the files opened one after the other mostly get
    /// descriptors that follow each other.
    class ReadFiles {
    public:
        ReadFiles();
        ReadFiles(const ReadFiles&) = delete;
        ReadFiles& operator=(const ReadFiles&) = delete;
        ~ReadFiles() { close_all(); }

        void close(int descriptor) {
            held_[count_++] = descriptor;
            if (count_ == most_) close_all();
        }

        /// False if none was held. Where the system allows few open files, the folder closes those it holds before it
        /// gives up on one more.
        bool close_all();

    private:
        std::array<int, 64> held_{};
        std::size_t most_ = held_.size();  ///< to hold, a small share of the files that the system lets a program open
        std::size_t count_ = 0;
    };

    /// Names that differ only in capitals are one. The names kept are in lower case, so a name looked up need not be.
    struct Caseless {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const noexcept;
        bool operator()(std::string_view one, std::string_view other) const noexcept;
    };

    /// Empty, with `errno` set, if the file cannot be opened.
    std::optional<LineReader> try_open(const FileName& file) const;
    std::optional<LineReader> read_lines(const std::string& path, const std::string& name) const;

    bool is_reserved(const std::string& name) const;

    std::string prefix_;
    std::unordered_set<std::string, Caseless, Caseless> reserved_;  ///< in their `plain` form; each open looks here
    std::unordered_multimap<std::string, InputFile> kept_;
    /// Reading a file leaves the folder as it was, though the folder holds the file until it closes it.
    mutable ReadFiles read_files_;
    std::shared_ptr<Warnings> warnings_ = std::make_shared<Warnings>();  ///< of the files opened here
};

}  // namespace morvandel
