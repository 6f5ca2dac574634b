#pragma once

#include <filesystem>
#include <functional>

#include "store/parm.h"
#include "support/example_basin.h"

namespace morvandel::test {

/// One HRU on one day, seen just before and just after its processes.
struct ObservedDay {
    const Hru& before;
    const Hru& after;
    const HruDay& day;
    const Watershed& totals_before;
    const Parm& parm;  ///< afterwards
};

/// Reaches and reservoirs matter to the land only where they irrigate or flood it.
enum class Routing : bool { left_out, included };

/// Simulates the land of a basin in this process, and shows every HRU-day to `observe`.
/// That gives balances the full precision and the stores that no result file has.
void observe_land_days(const ExampleBasin& basin, const std::function<void(const ObservedDay&)>& observe,
                       Routing routing = Routing::left_out);

/// Likewise, but shows the store each evening, when the subbasins have written their locations.
void observe_land_evenings(const ExampleBasin& basin, const std::function<void(const Parm&)>& observe);

/// Makes a folder the current one for as long as it lives.
class CurrentFolder {
public:
    explicit CurrentFolder(const std::filesystem::path& path) { std::filesystem::current_path(path); }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;
    ~CurrentFolder() { std::filesystem::current_path(earlier_); }

private:
    std::filesystem::path earlier_ = std::filesystem::current_path();
};

}  // namespace morvandel::test
