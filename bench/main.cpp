// Measures the release build on large basins. Times are processor seconds, the least of a few rounds.
//
//     benchmark                  prints the figures
//     benchmark HRUS FOLDER      only writes a basin of that size, for a profiler

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "formulas/units.h"
#include "large_basin.h"

namespace morvandel::bench {
namespace {

namespace fs = std::filesystem;

/// Each figure is the least of this many rounds. In a round every basin runs once, so that a change in the machine's
/// own speed meets the small and the large basin alike.
constexpr int rounds = 5;
constexpr double days_simulated = 365;  // the year 2001

struct Cost {
    double seconds = 0;
    double megabytes = 0;
};

double seconds_of(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
}

Cost run(const test::ExampleBasin& basin) {
    const pid_t child = fork();
    if (child == 0) {
        dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
        if (chdir(basin.path().c_str()) == 0) execl(MORVANDEL_PROGRAM, "morvandel", nullptr);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || status != 0) throw std::runtime_error("the run failed");
    return {seconds_of(usage.ru_utime) + seconds_of(usage.ru_stime), static_cast<double>(usage.ru_maxrss) / 1024};
}

/// The least of the times of one figure over the rounds.
struct Least {
    double seconds = std::numeric_limits<double>::infinity();

    void add(double time) { seconds = std::min(seconds, time); }
};

template <class Work>
double time_of(Work work) {
    const std::clock_t start = std::clock();
    work();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

/// The yardstick: one of many independent calls of `expf`.
double time_of_expf() {
    constexpr int calls = 20'000'000;
    volatile float result = 0;
    const double seconds = time_of([&] {
        float sum = 0;
        for (int n = 0; n < calls; ++n) sum += std::exp(static_cast<float>(n % 1024) * -0.01f);
        result = sum;
    });
    return seconds / calls;
}

/// The names of the files in `folder`: to be taken before the first run, when it holds only inputs.
std::vector<std::string> names_in(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

/// The yardstick of start-up: opening and reading each of the files `names` in `folder` once.
double time_to_read(const fs::path& folder, const std::vector<std::string>& names) {
    const int directory = open(folder.c_str(), O_RDONLY);
    const double seconds = time_of([&] {
        static std::array<char, 65536> buffer;
        for (const std::string& name : names) {
            const int file = openat(directory, name.c_str(), O_RDONLY);
            while (read(file, buffer.data(), buffer.size()) > 0) continue;
            close(file);
        }
    });
    close(directory);
    return seconds;
}

/// A basin that runs for a year and for none, so that the time of its days is the difference.
struct TimedBasin {
    test::ExampleBasin basin;
    int hrus;
    Least year;
    Least start_up;

    explicit TimedBasin(int size) : basin(large_basin(size)), hrus(size) { basin.set("file.cio", "NBYR", 1); }

    void run_once() {
        year.add(run(basin).seconds);
        start_up.add(run(basin.set("file.cio", "ICLB", 4)).seconds);
        basin.set("file.cio", "ICLB", 0);
    }

    double hru_day() const { return (year.seconds - start_up.seconds) / (hrus * days_simulated); }
};

void measure() {
    TimedBasin small(1000);
    TimedBasin large(20000);
    const std::vector<std::string> inputs = names_in(large.basin.path());
    Least expf;
    Least daily;
    Least reading;
    for (int round = 0; round < rounds; ++round) {
        expf.add(time_of_expf());
        small.run_once();
        daily.add(run(small.basin.set("file.cio", "IPRINT", 1)).seconds);
        small.basin.set("file.cio", "IPRINT", 0);
        reading.add(time_to_read(large.basin.path(), inputs));
        large.run_once();
    }

    std::printf("One HRU-day, 1,000 HRUs:    %.2f us, %.0f times one expf of %.2f ns\n", small.hru_day() * 1e6,
                small.hru_day() / expf.seconds, expf.seconds * 1e9);
    std::printf("One HRU-day, 20,000 HRUs:   %.2f us, %.2f times that of 1,000\n", large.hru_day() * 1e6,
                large.hru_day() / small.hru_day());
    std::printf("Daily printing, 1,000 HRUs: %.2f s, %.2f times yearly printing\n", daily.seconds,
                daily.seconds / small.year.seconds);
    std::printf("Start-up, 20,000 HRUs:      %.2f s, %.2f times opening and reading the files\n",
                large.start_up.seconds, large.start_up.seconds / reading.seconds);
    const double ten_years = run(large.basin.set("file.cio", "NBYR", 10)).megabytes;
    std::printf("Peak memory, 20,000 HRUs:   %.0f MB over 10 years, %.0f MB over 1\n", ten_years,
                run(large.basin.set("file.cio", "NBYR", 1)).megabytes);
}

}  // namespace
}  // namespace morvandel::bench

int main(int argc, char** argv) {
    using namespace morvandel::bench;
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (argc == 3) {
        std::filesystem::copy(large_basin(std::stoi(argv[1])).path(), argv[2]);
    } else {
        measure();
    }
}
