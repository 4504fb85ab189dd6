// Which holes a board has: their sizes, and the spans of layers that are drilled in one go. Each span becomes one
// drill file or one plot of targets, so the two always agree.
#pragma once

#include "postproc/design/pad_section.h"

#include <array>
#include <optional>
#include <vector>

namespace quastell::nemet {

inline constexpr int no_drill_group = -1;

struct DrillSpan {
    via_span positions;           ///< from the top down, within the stack
    bool is_through_span = false; ///< from the top to the bottom, with the holes of the components
    std::bitset<via_type_count> via_types;
    int via_count = 0; ///< of those types

    /// Whether the record's hole, if it has one, is drilled with this span.
    bool holds(const PadRecord& record) const {
        if (record.kind == PadKind::via)
            return record.via_type == no_via_type || via_types[record.via_type];
        return is_through_span && record.is_component_pad();
    }
};

/// The holes of one diameter are a group, and the groups are numbered from the smallest.
class DrillGroups {
public:
    DrillGroups() { group_of_.fill(no_drill_group); }
    DrillGroups(const PadSection& pads, const ipf_tech& tech);

    int count() const { return static_cast<int>(diameters_.size()); }
    int diameter(int group) const { return diameters_[group]; }

    /// `no_drill_group` for a pad without a hole.
    int group_of(int pad_number) const { return group_of_[pad_number]; }
    bool is_tool_of(int pad_number, int group) const { return group_of(pad_number) == group; }

private:
    std::vector<int> diameters_;
    std::array<int, pad_number_count> group_of_{};
};

/// The spans that have work, in the order of their files. The through span is always among them.
std::vector<DrillSpan> drill_spans(const PadSection& pads, const ipf_tech& tech);

/// A via type that is in use and lies wholly below the board's bottom layer, so that no span can hold its vias.
std::optional<int> via_type_outside_stack(const PadSection& pads, const ipf_tech& tech);

} // namespace quastell::nemet
