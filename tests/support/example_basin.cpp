/*
 * Copies an example basin into a temporary folder, edits its fixed-column input files there and
 * runs the program on them as a child process. Labelled edits go from set through edit_lines,
 * which loads and saves the matching files, to rewrite and find_values, which locate the columns
 * to fill; an edit that matches nothing throws. A run leaves its files in the basin's own folder,
 * which basin and result then share. Because the next run overwrites that folder, try_run first
 * moves a result still in use to a copy. The last owner to go deletes the folder.
 */
#include "example_basin.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fnmatch.h>
#include <fstream>
#include <functional>
#include <iomanip>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace morvandel::test {

namespace fs = std::filesystem;

/// A copy of a basin's folder, with room beside it for what a run writes to the console.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const fs::path& original) {
        // mkdtemp replaces the six X's in this very string, so afterwards `name` holds the folder
        // that was created.
        std::string name = (fs::temp_directory_path() / "morvandel-XXXXXX").string();
        if (mkdtemp(name.data()) == nullptr) throw std::system_error(errno, std::generic_category(), name);
        root_ = name;
        try {
            fs::copy(original, basin(), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        } catch (...) {
            // The destructor does not run for an object whose constructor throws, so a half-made
            // copy has to be deleted here.
            fs::remove_all(root_);
            throw;
        }
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // With an error code, remove_all reports a failed deletion there instead of throwing out
        // of the destructor.
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    fs::path basin() const { return root_ / "basin"; }
    fs::path out() const { return root_ / "stdout"; }
    fs::path err() const { return root_ / "stderr"; }

private:
    fs::path root_;
};

namespace {

constexpr std::size_t npos = std::string::npos;
using Lines = std::vector<std::string>;

std::string read_file(const fs::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

void write_file(const fs::path& path, std::string_view text) {
    std::ofstream file(path, std::ios::binary);
    // Flushing inside the test brings out a failed write here; the stream's destructor would
    // swallow it.
    if (!(file << text << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

std::vector<fs::path> matching(const fs::path& folder, std::string_view files) {
    const std::string pattern(files);
    // The paths are gathered before the callers write or delete, so that no edit disturbs the
    // directory iteration.
    std::vector<fs::path> paths;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (fnmatch(pattern.c_str(), entry.path().filename().c_str(), 0) == 0) paths.push_back(entry.path());
    }
    if (paths.empty()) throw std::runtime_error("no file matches " + pattern);
    return paths;
}

/// Passes each matching file through `edit`, which says whether it found `sought` there.
void edit_lines(const fs::path& folder, std::string_view files, const std::string& sought,
                const std::function<bool(Lines&)>& edit) {
    bool found = false;
    for (const fs::path& path : matching(folder, files)) {
        Lines lines = split_lines(read_file(path));
        // A file without the sought text stays untouched. With a pattern such as "*.pnd" it is
        // enough that one file has it.
        if (!edit(lines)) continue;
        found = true;
        std::string text;
        for (const std::string& line : lines) text += line + '\n';
        write_file(path, text);
    }
    if (!found) throw std::runtime_error("no " + sought + " in " + std::string(files));
}

/// The part of a labelled line that holds its values, in fields of equal width. A caption that
/// fills columns which the program skips ends in a colon.
struct Values {
    std::size_t start = 0;
    std::size_t length = 0;
    std::size_t count = 1;
    bool real = false;        ///< written with a decimal point
    bool open_ended = false;  ///< nothing follows, so there may be more fields
};

std::optional<Values> find_values(const std::string& line, std::string_view label) {
    // Two shapes are known. In "  0.50 | PND_FR : share" the values end at the bar, here columns 0
    // to 5; in "LABEL meaning : values" they run from the last colon to the end of the line. The
    // blank required after the label keeps it from matching the start of a longer one.
    const std::size_t bar = line.find(" | " + std::string(label) + " :");
    // Searching backwards from the bar finds the colon of a caption before the values, not the one
    // behind the label. Without a bar the search starts at the end of the line.
    const std::size_t colon = line.rfind(':', bar);
    const bool label_first = line.starts_with(std::string(label) + ' ') && colon != npos;
    if (bar == npos && !label_first) return std::nullopt;

    Values values;
    values.start = colon == npos ? 0 : colon + 1;
    values.length = std::min(bar, line.size()) - values.start;
    values.open_ended = bar == npos;
    const std::string text = line.substr(values.start, values.length);
    values.real = text.find('.') != npos;
    std::istringstream words(text);
    const auto count = std::distance(std::istream_iterator<std::string>(words), {});
    // A blank field still counts as one, because the count later divides the length.
    values.count = std::max<std::size_t>(static_cast<std::size_t>(count), 1);
    return values;
}

std::string right_aligned(std::string_view text, std::size_t width) {
    // The min keeps the unsigned subtraction from wrapping; text wider than the field comes back
    // whole.
    return std::string(width - std::min(width, text.size()), ' ').append(text);
}

/// The number in one field of the line, with as many digits as fit.
std::string field(double number, const Values& values) {
    const std::size_t width = values.length / values.count;
    // Where another field may follow, one column stays blank so that neighbouring numbers do not
    // run together.
    const std::size_t room = values.count > 1 || values.open_ended ? width - 1 : width;
    // Digits are dropped until the text fits: 1/3 in a lone field of 6 columns becomes "0.3333",
    // and with neighbours " 0.333". A number is thus rounded without notice, and only one that
    // does not fit even with a single digit throws.
    for (int digits = 9; digits > 0; --digits) {
        std::ostringstream stream;
        stream << std::setprecision(digits) << number;
        std::string text = stream.str();
        // Without a point, a fixed-column field would take its last digits as decimals.
        if (values.real && text.find('.') == npos) text.insert(std::min(text.find('e'), text.size()), ".");
        if (text.size() <= room) return right_aligned(text, width);
    }
    throw std::runtime_error(std::to_string(number) + " does not fit its field");
}

/// Rewrites the values of the lines with this label; says whether there were any.
bool rewrite(Lines& lines, std::string_view label,
             const std::function<std::string(const Values&, const std::string&)>& new_values) {
    bool found = false;
    // Lines are visited from top to bottom, and the callback may keep state between them; setting
    // a list of values relies on this.
    for (std::string& line : lines) {
        if (const auto values = find_values(line, label)) {
            line.replace(values->start, values->length, new_values(*values, line));
            found = true;
        }
    }
    return found;
}

std::string labelled(std::string_view label) {
    return "line labelled " + std::string(label);
}

void limit_processor_time(int seconds) {
    const auto limit = static_cast<rlim_t>(seconds);
    // At the soft limit the kernel sends SIGXCPU, which out_of_time recognises; the hard limit a
    // second later kills a process that survives it. SIGXCPU would normally dump core, hence the
    // second limit.
    const rlimit time{limit, limit + 1};
    const rlimit no_core_dump{0, 0};
    setrlimit(RLIMIT_CPU, &time);
    setrlimit(RLIMIT_CORE, &no_core_dump);
}

int run_program(const TemporaryFolder& folder, int seconds) {
    // The paths are built before the fork, so the child has only system calls left to make with
    // them.
    const fs::path basin = folder.basin();
    const fs::path out = folder.out();
    const fs::path err = folder.err();
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0) {
        const auto redirect = [](int stream, const fs::path& path) {
            // If open fails, dup2 gets -1 and fails too, so one comparison covers both. The
            // duplicate does not inherit O_CLOEXEC: it stays open in the program while the
            // original descriptor closes.
            return dup2(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600), stream) >= 0;
        };
        // Set in the child, the limits survive execl and leave the test process alone.
        if (seconds > 0) limit_processor_time(seconds);
        if (redirect(STDOUT_FILENO, out) && redirect(STDERR_FILENO, err) && chdir(basin.c_str()) == 0) {
            execl(MORVANDEL_PROGRAM, MORVANDEL_PROGRAM, nullptr);
        }
        _exit(127);  // as a shell reports a program that it cannot start
    }
    int status = 0;
    // A signal that reaches the test process can interrupt the wait, which then has to be
    // repeated.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "waitpid");
    }
    // Exit status 3 gives 3; an end by signal 11 gives 128 + 11 = 139.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

bool RunResult::out_of_time() const {
    return status == 128 + SIGXCPU;
}
fs::path RunResult::path() const {
    // The folder is looked up at each call because a later run of the basin may have moved this
    // result. A path obtained before that run leads to the newer files. Only results filled by
    // try_run have a folder.
    return files_->folder->basin();
}
bool RunResult::exists(std::string_view file) const {
    return fs::exists(path() / file);
}
std::string RunResult::text(std::string_view file) const {
    return read_file(path() / file);
}
Lines RunResult::lines(std::string_view file) const {
    return split_lines(text(file));
}

ResultTable RunResult::hrus(std::string_view file) const {
    return {ResultTable::Layout::hrus, text(file)};
}
ResultTable RunResult::subbasins() const {
    return {ResultTable::Layout::subbasins, text("output.sub")};
}
ResultTable RunResult::reaches(std::string_view file) const {
    return {ResultTable::Layout::reaches, text(file)};
}
ResultTable RunResult::reservoirs(std::string_view file) const {
    return {ResultTable::Layout::reservoirs, text(file)};
}
ResultTable RunResult::sediment() const {
    return {ResultTable::Layout::sediment, text("output.sed")};
}
ResultTable RunResult::impoundments() const {
    return {ResultTable::Layout::impoundments, text("output.wtr")};
}

ExampleBasin::ExampleBasin(std::string_view name)
    : folder_(std::make_shared<TemporaryFolder>(fs::path(MORVANDEL_EXAMPLES_DIR) / name)) {}

// The copy takes over the edits made so far but not last_result_, since no result lives in its new
// folder.
ExampleBasin::ExampleBasin(const ExampleBasin& other) : folder_(std::make_shared<TemporaryFolder>(other.path())) {}

ExampleBasin& ExampleBasin::operator=(const ExampleBasin& other) {
    // The temporary selects the move assignment, so this does not call itself. If copying fails,
    // the basin keeps its old folder.
    if (this != &other) *this = ExampleBasin(other);
    return *this;
}

ExampleBasin& ExampleBasin::set_all(std::string_view files, std::string_view label, double value) {
    edit_lines(path(), files, labelled(label), [&](Lines& lines) {
        return rewrite(lines, label, [&](const Values& values, const std::string&) {
            std::string text;
            for (std::size_t i = 0; i < values.count; ++i) text += field(value, values);
            return text;
        });
    });
    return *this;
}

ExampleBasin& ExampleBasin::set(std::string_view files, std::string_view label, const std::vector<double>& values) {
    edit_lines(path(), files, labelled(label), [&](Lines& lines) {
        // Counting starts afresh in each file. Within a file, {1, 2, 3} over two lines of two
        // fields gives 1 2 and 3 0.
        std::size_t next = 0;
        const bool found = rewrite(lines, label, [&](const Values& old, const std::string&) {
            // A line with nothing behind its values can grow: three values on a line of two fields
            // yield three of the same width. Elsewhere the number of fields is fixed.
            const std::size_t count = old.open_ended ? std::max(old.count, values.size()) : old.count;
            std::string text;
            for (std::size_t i = 0; i < count; ++i) text += field(next < values.size() ? values[next++] : 0, old);
            return text;
        });
        // Thrown before edit_lines saves, so the file with too few fields keeps its old content.
        if (found && next < values.size()) throw std::runtime_error("too many values for " + std::string(label));
        return found;
    });
    return *this;
}

ExampleBasin& ExampleBasin::set(std::string_view files, std::string_view label, std::initializer_list<double> values) {
    return set(files, label, std::vector<double>(values));
}

ExampleBasin& ExampleBasin::set(std::string_view files, std::string_view label, std::string_view text) {
    edit_lines(path(), files, labelled(label), [&](Lines& lines) {
        return rewrite(lines, label, [&](const Values& values, const std::string& line) {
            // Numbers stand at the right of their field, names at the left.
            const bool held_number = line[values.start] == ' ' && line[values.start + values.length - 1] != ' ';
            std::string filled = held_number ? right_aligned(text, values.length / values.count) : std::string(text);
            // Short text is padded so that the bar and label keep their columns. Longer text is
            // not cut but pushes them to the right.
            filled.resize(std::max(filled.size(), values.length), ' ');
            return filled;
        });
    });
    return *this;
}

ExampleBasin& ExampleBasin::replace(std::string_view files, std::string_view old_text, std::string_view new_text) {
    // An empty text would be found at every position.
    if (old_text.empty()) throw std::runtime_error("no text to replace");
    bool found = false;
    for (const fs::path& file : matching(path(), files)) {
        std::string text = read_file(file);
        // The search resumes behind the inserted text; otherwise replacing "a" with "aa" would
        // never end.
        for (auto at = text.find(old_text); at != npos; at = text.find(old_text, at + new_text.size())) {
            text.replace(at, old_text.size(), new_text);
            found = true;
        }
        write_file(file, text);
    }
    if (!found) throw std::runtime_error("no \"" + std::string(old_text) + "\" in " + std::string(files));
    return *this;
}

ExampleBasin& ExampleBasin::set_line(std::string_view files, int number, std::string_view text) {
    edit_lines(path(), files, "line " + std::to_string(number), [&](Lines& lines) {
        // Files that are too short are passed over, and edit_lines throws only if that holds for
        // all of them.
        if (number < 1 || number > std::ssize(lines)) return false;
        lines[static_cast<std::size_t>(number - 1)] = text;
        return true;
    });
    return *this;
}

ExampleBasin& ExampleBasin::keep_lines(std::string_view files, int count) {
    edit_lines(path(), files, "line " + std::to_string(count), [&](Lines& lines) {
        // A count of 0 empties the file, and one equal to its length is accepted although nothing
        // is dropped.
        if (count < 0 || count > std::ssize(lines)) return false;
        lines.resize(static_cast<std::size_t>(count));
        return true;
    });
    return *this;
}

ExampleBasin& ExampleBasin::append(std::string_view files, std::string_view text) {
    // An empty text stands for one blank line.
    const Lines added = text.empty() ? Lines{""} : split_lines(text);
    edit_lines(path(), files, "file", [&](Lines& lines) {
        lines.insert(lines.end(), added.begin(), added.end());
        return true;
    });
    return *this;
}

ExampleBasin& ExampleBasin::remove(std::string_view files) {
    for (const fs::path& file : matching(path(), files)) fs::remove(file);
    return *this;
}

ExampleBasin& ExampleBasin::write(std::string_view file, std::string_view text) {
    // Takes a plain name, not a pattern, and unlike the edits does not need the file to exist.
    write_file(path() / file, text);
    return *this;
}

std::string ExampleBasin::read(std::string_view file) const {
    return read_file(path() / file);
}
fs::path ExampleBasin::path() const {
    return folder_->basin();
}

RunResult ExampleBasin::try_run(int seconds) const {
    // An earlier result that is still in use moves to a copy before its files are overwritten.
    if (const auto earlier = last_result_.lock()) earlier->folder = std::make_shared<TemporaryFolder>(path());

    RunResult result;
    result.status = run_program(*folder_, seconds);
    result.out = read_file(folder_->out());
    result.err = read_file(folder_->err());
    result.files_ = std::make_shared<RunResult::Files>();
    // Sharing the folder lets the result outlive a temporary basin, as in ExampleBasin().run().
    result.files_->folder = folder_;
    // Only a weak reference, so a result that the test has dropped costs no copy at the next run.
    last_result_ = result.files_;
    return result;
}

RunResult ExampleBasin::run() const {
    // No time limit applies here, so a program that hangs also hangs the test.
    RunResult result = try_run();
    if (result.status != 0) {
        throw std::runtime_error("the run ended with status " + std::to_string(result.status) + ":\n" + result.err);
    }
    return result;
}

}  // namespace morvandel::test
