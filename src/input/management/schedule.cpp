#include "input/management/schedule.h"

#include "formulas/dates.h"
#include "formulas/numbers.h"
#include "input/hru/references.h"

namespace morvandel {

namespace {

const Format operation_format(
    "(1x,i2,1x,i2,1x,f8.3,1x,i2,1x,i4,1x,i3,1x,i2,1x,f12.5,1x,f6.2,1x,f11.5,1x,f4.2,1x,f6.2,1x,f5.2,i12)");

/// Far more than the whole topsoil weighs, kg/ha. Far above it the amounts in mg/ha that the results hold overflow.
constexpr Range pesticide_amount = from_to(0, 1e6f);

/// Below 0 an amount applied takes from the soil what was never there; water that runs off irrigated land is a share
/// of what the operation applies.
void require_sound_amounts(const Location& line, const Operation& operation) {
    switch (operation.mgtop) {
        case Operation::fertilize:
            require_range(line, "the amount of fertiliser", operation.mgt4op, at_least(0));
            break;
        case Operation::apply_pesticide:
        case Operation::continuous_pesticide:
            require_range(line, "the amount of pesticide", operation.mgt4op, pesticide_amount);
            break;
        case Operation::irrigate:
        case Operation::auto_irrigate:
            require_range(line, "the share of the irrigation that runs off", operation.mgt7op, any_share);
            break;
        default: break;
    }
}

/// An irrigation that names no source draws on the HRU's own.
void complete_source(const Location& line, Operation& operation, const IrrigationSettings& own, int subbasins) {
    operation.mgt2iop = positive_or(operation.mgt2iop, static_cast<int>(own.irrsc));
    operation.mgt10iop = positive_or(operation.mgt10iop, own.irrno);
    const auto source = static_cast<IrrigationSource>(operation.mgt2iop);
    if (source == IrrigationSource::shallow_aquifer || source == IrrigationSource::deep_aquifer) {
        require_range(line, "the subbasin of the aquifer", operation.mgt10iop, 1, subbasins);
    }
}

/// Checks what an operation refers to, and notes the crop or pesticide that it brings.
void resolve(const Location& line, Operation& operation, Hru& hru, Parm& parm) {
    Databases& databases = parm.databases;
    switch (operation.mgtop) {
        case Operation::plant:
            require_crop(line, operation.mgt1iop, databases.crops);
            operation.rotation_slot = add_to_rotation(hru, operation.mgt1iop);
            break;
        case Operation::irrigate:
        case Operation::auto_irrigate: complete_source(line, operation, hru, parm.subbasins.size()); break;
        case Operation::fertilize:
        case Operation::auto_fertilize: require_within(line, operation.mgt1iop, databases.fertilizers); break;
        case Operation::graze:
        case Operation::continuous_fertilizer: require_within(line, operation.mgt2iop, databases.fertilizers); break;
        case Operation::apply_pesticide:
        case Operation::continuous_pesticide:
            number_pesticide(line, operation.mgt1iop, databases.pesticides, parm.watershed);
            hru.hrupest = true;
            break;
        case Operation::till: require_within(line, operation.mgt1iop, databases.implements); break;
        default: break;
    }
}

/// The next line, with 0 from its first faulty field on, checked and resolved. Empty at the end of the file and for a
/// line without a code.
std::optional<Operation> read_operation(InputFile& file, Hru& hru, Parm& parm) {
    Operation operation;
    int month = 0;
    int day = 0;
    int code = 0;
    float unused = 0;
    file.optional_columns(operation_format, "an operation", month, day, operation.phu_op, code, operation.mgt1iop,
                          operation.mgt2iop, operation.mgt3iop, operation.mgt4op, operation.mgt5op, operation.mgt6op,
                          operation.mgt7op, operation.mgt8op, unused, operation.mgt10iop);
    if (code == 0) return std::nullopt;
    const Location line = file.location();
    operation.mgtop = static_cast<Operation::Code>(code);
    operation.idop = day_of_year(line, month, day);
    require_sound_amounts(line, operation);
    resolve(line, operation, hru, parm);
    return operation;
}

bool year_is_open(const Numbered<Operation>& operations) {
    return !operations.empty() && operations.last().mgtop != Operation::end_of_year;
}

}  // namespace

int day_of_year(const Location& line, int month, int day) {
    if (require_range(line, "the month", month, 0, 12) == 0) return 0;
    constexpr int leap_year = 0;
    return jdt(require_range(line, "the day of the month", day, 1, days_in_month(month, leap_year)), month);
}

void read_schedule(InputFile& file, Hru& hru, Parm& parm) {
    Numbered<Operation>& operations = hru.operations;
    while (true) {
        if (std::optional<Operation> operation = read_operation(file, hru, parm)) {
            operations.add(*operation);
        } else if (year_is_open(operations)) {
            const Operation& last = operations.last();
            operations.add({.mgtop = Operation::end_of_year, .idop = last.idop, .phu_op = last.phu_op});
        } else {
            return;
        }
    }
}

int add_to_rotation(Rotation& rotation, int crop) {
    rotation.rotation.resize(++rotation.mcrhru);
    rotation.rotation.last().idplrot = crop;
    return rotation.mcrhru;
}

}  // namespace morvandel
