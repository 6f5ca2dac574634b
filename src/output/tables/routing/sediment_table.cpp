/*
 * Prints the sediment table, a row per reach for any period. It borrows the sums and the row
 * labels from the reach table, so both tables agree on the figures and label layout. There is no
 * choice of file or pass here: whoever calls `write_sediment_rows` decides when rows are due.
 */
#include "output/tables/routing/sediment_table.h"

#include "output/tables/columns.h"
#include "output/tables/routing/reach_table.h"

namespace morvandel {
namespace {

using Row = RowSource<Reach, ReachSum>;
using enum ReachSum;

// The area is an ordinary column here, not a label, so the checks count it as field 4, after the
// three names in `label_names`. The 20 entries must match the repeat count in `values`.
constexpr Columns columns{std::to_array<Column<Row>>({
    {"     AREAkm2", &Reach::rch_dakm},
    {"  SED_INtons", sediment_in},
    {" SED_OUTtons", sediment_out},
    {" SAND_INtons", sand_in},
    {"SAND_OUTtons", sand_out},
    {" SILT_INtons", silt_in},
    {"SILT_OUTtons", silt_out},
    {" CLAY_INtons", clay_in},
    {"CLAY_OUTtons", clay_out},
    {" SMAG_INtons", small_aggregates_in},
    {"SMAG_OUTtons", small_aggregates_out},
    {"  LAG_INtons", large_aggregates_in},
    {" LAG_OUTtons", large_aggregates_out},
    {"  GRA_INtons", gravel_in},
    {" GRA_OUTtons", gravel_out},
    {"  CH_BNKtons", bank_erosion},
    {"  CH_BEDtons", bed_erosion},
    {"  CH_DEPtons", channel_deposition},
    {"  FP_DEPtons", floodplain_deposition},
    {"     TSSmg/L", suspended_solids, daily_mean},
})};

const Format values("(20e12.4)");
constexpr std::array<std::string_view, 3> label_names{"RCH", "GIS", "MON"};

}  // namespace

void write_sediment_heading(OutputFile& output_sed) {
    // These labels are 25 characters wide, just as `write_reach_labels` prints them.
    output_sed.write_line("       RCH      GIS   MON" + columns.headings());
}

void write_sediment_rows(const Parm& parm, const Period& period, OutputFiles& files) {
    for (int number = 1; number <= parm.reaches.size(); ++number) {
        const Reach& reach = parm.reaches(number);
        write_reach_labels(files.output_sed, parm, number, period);
        files.output_sed.write(values, columns.values({reach, reach_sums(reach, period), period.days}));
        files.checks.check(files.output_sed, [&](int field) {
            const auto heading = [](int place) { return columns.printed_heading(place); };
            return field_of_row(field, label_names, heading, object_name("reach", number), period);
        });
    }
}

}  // namespace morvandel
