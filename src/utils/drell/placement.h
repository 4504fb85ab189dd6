// The placement file (docs/formats/placement.md), and the handing out of shapes to its components.
#pragma once

#include "foundation/support/files/input_file.h"
#include "foundation/support/files/output_file.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quastell::drell {

/// Of a component, a package or a shape.
constexpr int longest_name = 15;

enum class ShapeStatus { missing = 0, present = 1, marked = 2 };

struct plc_record {
    ShapeStatus status = ShapeStatus::missing;
    std::string name;
    std::string package;
    std::string shape;
    std::string alternative_package;
    int x = 0;
    int y = 0;
    double rotation = 0;

    /// The name under which the package file knows the component.
    const std::string& key() const { return alternative_package.empty() ? package : alternative_package; }
};

struct placement_file {
    std::optional<std::string> header;
    std::vector<plc_record> records;
};

/// Nothing when the file cannot be read or has faulty lines, each of which is reported.
std::optional<placement_file> plc_read(InputFile& input);

void plc_write(const placement_file& placement, OutputFile& output);

/// Lists the components that have no shape.
void plc_report(const placement_file& placement);

/// Follows a package file: the names of a record mark components, and its shape goes to all that are marked.
/// The placement must outlive it and keep its records.
class ShapeAssigner {
public:
    explicit ShapeAssigner(placement_file& placement);

    /// Marks the components without a shape whose key is `package`, in any case.
    void plc_mark_package(std::string_view package);

    /// Gives the number of components that are left without a shape.
    std::size_t plc_set_shape(std::string_view shape);

    /// Takes back the marks of a record that never came to its shape.
    void drop_marks();

private:
    using Components = std::vector<plc_record*>;

    void wait_for_shape(plc_record& component);

    std::unordered_map<std::string, Components> waiting_; ///< by key, in upper case
    Components marked_;
    std::size_t without_shape_ = 0;
};

} // namespace quastell::drell
