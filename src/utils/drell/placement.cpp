/*
 * Reads placement lines into records, writes them back and hands out shapes by package name. In
 * ShapeAssigner a component without a shape waits in waiting_ under its key, moves to marked_ when
 * a package file names that key, and leaves it when plc_set_shape supplies the shape; drop_marks
 * sends it back to wait. Both containers hold pointers into the records, so adding or removing
 * records in the meantime would leave these dangling.
 */
#include "utils/drell/placement.h"

#include "foundation/support/text/convert.h"
#include "foundation/support/text/strings.h"
#include "foundation/support/video/standard_output.h"

#include <algorithm>
#include <cmath>

namespace quastell::drell {
namespace {

constexpr std::string_view no_shape = "no_shp";
constexpr std::size_t longest_assigned_shape = 14;

/// The fields of a component line, in turn. Those that the line lacks are empty.
class Fields {
public:
    // The line is cut at its first ';'. Without one, find gives npos and substr keeps the whole
    // line.
    explicit Fields(std::string_view line) : rest_(line.substr(0, line.find(';'))) {}

    std::string_view next() { return STRTOKEN(rest_, ",").value_or(DelimitedToken{}).text; }
    std::string next_name() { return std::string(next().substr(0, longest_name)); }

private:
    std::string_view rest_;
};

std::optional<int> coordinate_of(std::string_view field) {
    const Converted<int> number = CVTATOU(field);
    // A number that has wrapped round looks like a valid position, so it is refused along with
    // text that is no number.
    return number.is_number() && !number.wrapped ? std::optional(number.value) : std::nullopt;
}

/// A component that has none is not turned.
std::optional<double> rotation_of(std::string_view field) {
    const Converted<double> number = CVTATOD(field);
    // The finite test also turns away infinities and NaN, which would otherwise be written out as
    // a rotation.
    return field.empty() || (number.is_number() && std::isfinite(number.value)) ? std::optional(number.value)
                                                                                : std::nullopt;
}

/// Adds the component of a line, or tells what is wrong with it.
std::optional<std::string_view> add_component(std::string_view line, std::vector<plc_record>& records) {
    Fields fields(line);
    // Braced initialisers are evaluated from left to right, so these calls take the first three
    // fields in the order in which they stand. Reordering them would mix up the names.
    plc_record record = {.name = fields.next_name(), .package = fields.next_name(), .shape = fields.next_name()};
    const std::optional<int> x = coordinate_of(fields.next());
    const std::optional<int> y = coordinate_of(fields.next());
    if (!x || !y)
        return "x and y must be whole numbers from 0 to 65535";
    const std::optional<double> rotation = rotation_of(fields.next());
    if (!rotation)
        return "the rotation must be a number";
    record.x = *x;
    record.y = *y;
    record.rotation = *rotation;
    record.alternative_package = fields.next_name();
    // Only the text "no_shp", in any case, asks for a shape. Whatever else stands in the field is
    // kept as it is.
    record.status = equal_ignoring_case(record.shape, no_shape) ? ShapeStatus::missing : ShapeStatus::present;
    records.push_back(std::move(record));
    return std::nullopt;
}

} // namespace

std::optional<placement_file> plc_read(InputFile& input) {
    placement_file placement;
    bool sound = true;
    for (std::int64_t number = 1; const std::optional<std::string_view> line = input.read_line(); ++number) {
        // Skipped lines still raise the number, so a message names the line as an editor counts
        // it.
        if (input.failed() || std::ranges::all_of(*line, is_space))
            continue;
        if (number == 1 && line->find('*') != std::string_view::npos) {
            placement.header = *line;
        } else if (const auto fault = add_component(*line, placement.records)) {
            VDSPSSTD("\n\rError in line %d, File %s : %s\n\rLine : %s\n\r", number, input.path(), *fault, *line);
            // Reading goes on after a fault, so that one run shows the user all the faulty lines.
            sound = false;
        }
    }
    if (input.failed())
        VDSPSSTD("\n\rCannot read '%s'.\n\r", input.path());
    return sound && !input.failed() ? std::optional(std::move(placement)) : std::nullopt;
}

void plc_write(const placement_file& placement, OutputFile& output) {
    if (placement.header)
        output.print("%s\n", *placement.header);
    // The fields go out in the order in which add_component reads them, and none is left off:
    // "C1,P,S,10,20,90" comes back as "C1,P,S,10,20,90.00,;".
    for (const plc_record& record : placement.records)
        output.print("%s,%s,%s,%u,%u,%3.2f,%s;\n", record.name, record.package, record.shape, record.x, record.y,
                     record.rotation, record.alternative_package);
}

void plc_report(const placement_file& placement) {
    VDSPSSTD("\n\r");
    int count = 0;
    for (const plc_record& record : placement.records) {
        if (record.status != ShapeStatus::present) {
            VDSPSSTD("No shape for %s.\n\r", record.name);
            ++count;
        }
    }
    if (count > 0)
        VDSPSSTD("+++ %d components must be handled manually +++", count);
}

ShapeAssigner::ShapeAssigner(placement_file& placement) {
    for (plc_record& component : placement.records) {
        // Components that come with a shape stay out of waiting_, so no package file can overwrite
        // it.
        if (component.status != ShapeStatus::present) {
            wait_for_shape(component);
            ++without_shape_;
        }
    }
}

void ShapeAssigner::plc_mark_package(std::string_view package) {
    // Every line end between two records reads as an empty name, which must not match a component without a package.
    if (package.empty())
        return;
    // The whole entry is taken out. A key named twice finds nothing the second time, so no
    // component is marked twice, which would make the count in plc_set_shape wrong.
    const auto found = waiting_.extract(STRUPPER(package));
    if (!found)
        return;
    for (plc_record* component : found.mapped()) {
        component->status = ShapeStatus::marked;
        marked_.push_back(component);
    }
}

std::size_t ShapeAssigner::plc_set_shape(std::string_view shape) {
    for (plc_record* component : marked_) {
        // Cut to 14 characters, one fewer than plc_read keeps of a shape.
        component->shape = shape.substr(0, longest_assigned_shape);
        component->status = ShapeStatus::present;
    }
    // Marked components are still part of the count until now: with 5 open and 2 marked, 3 are
    // left. With none marked, the count is just given back.
    without_shape_ -= marked_.size();
    marked_.clear();
    return without_shape_;
}

void ShapeAssigner::drop_marks() {
    // without_shape_ stays as it is, because marking did not lower it.
    for (plc_record* component : marked_)
        wait_for_shape(*component);
    marked_.clear();
}

void ShapeAssigner::wait_for_shape(plc_record& component) {
    component.status = ShapeStatus::missing;
    // The key must be in upper case, as plc_mark_package looks it up that way.
    waiting_[STRUPPER(component.key())].push_back(&component);
}

} // namespace quastell::drell
