// Measures the release build on large basins. Times are processor seconds, the least of a few runs.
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

constexpr int tries = 3;
constexpr double days_per_year = 365.2;  // of the years 2001 to 2010

struct Cost {
    double seconds = std::numeric_limits<double>::infinity();
    double megabytes = 0;
};

double seconds_of(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
}

Cost run_once(const fs::path& folder) {
    const pid_t child = fork();
    if (child == 0) {
        dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
        if (chdir(folder.c_str()) == 0) execl(MORVANDEL_PROGRAM, "morvandel", nullptr);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || status != 0) throw std::runtime_error("the run failed");
    return {seconds_of(usage.ru_utime) + seconds_of(usage.ru_stime), static_cast<double>(usage.ru_maxrss) / 1024};
}

Cost run(const test::ExampleBasin& basin, int times = tries) {
    Cost best;
    for (int n = 0; n < times; ++n) {
        const Cost cost = run_once(basin.path());
        best = {std::min(best.seconds, cost.seconds), cost.megabytes};
    }
    return best;
}

template <class Work>
double time_of(Work work) {
    double best = std::numeric_limits<double>::infinity();
    for (int n = 0; n < tries; ++n) {
        const std::clock_t start = std::clock();
        work();
        best = std::min(best, static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
    }
    return best;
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

/// To be called before the first run, when the folder holds only inputs.
double time_to_read_files(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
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

/// Returns the seconds of one HRU-day.
double measure_small_basin() {
    constexpr int hrus = 1000;
    test::ExampleBasin basin = large_basin(hrus);
    const double expf = time_of_expf();
    const double hru_day = run(basin).seconds / (hrus * 10 * days_per_year);
    std::printf("One HRU-day, 1,000 HRUs over 10 years:  %.2f us, %.0f times one expf of %.2f ns\n", hru_day * 1e6,
                hru_day / expf, expf * 1e9);

    const double yearly = run(basin.set("file.cio", "NBYR", 1)).seconds;
    const double daily = run(basin.set("file.cio", "IPRINT", 1)).seconds;
    std::printf("Daily printing of everything, 1 year:   %.2f s, %.2f times yearly printing\n", daily, daily / yearly);
    return hru_day;
}

void measure_large_basin(double small_hru_day) {
    constexpr int hrus = 20000;
    test::ExampleBasin basin = large_basin(hrus);
    const double reading = time_to_read_files(basin.path());
    const double start_up = run(basin.set("file.cio", "ICLB", 4)).seconds;
    std::printf("Start-up, 20,000 HRUs:                  %.2f s, %.2f times opening and reading the files\n", start_up,
                start_up / reading);

    const Cost decade = run(basin.set("file.cio", "ICLB", 0), 1);
    const double hru_day = decade.seconds / (hrus * 10 * days_per_year);
    std::printf("One HRU-day, 20,000 HRUs over 10 years: %.2f us, %.2f times that of 1,000\n", hru_day * 1e6,
                hru_day / small_hru_day);
    std::printf("Peak memory, 20,000 HRUs:               %.0f MB over 10 years, %.0f MB over 1\n", decade.megabytes,
                run(basin.set("file.cio", "NBYR", 1), 1).megabytes);
}

}  // namespace
}  // namespace morvandel::bench

int main(int argc, char** argv) {
    using namespace morvandel::bench;
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (argc == 3) {
        std::filesystem::copy(large_basin(std::stoi(argv[1])).path(), argv[2]);
    } else {
        measure_large_basin(measure_small_basin());
    }
}
