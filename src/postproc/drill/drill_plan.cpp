/*
 * Works out which drill each pad number needs and which spans of layers are drilled together.
 * `DrillGroups` sorts the pad numbers in use by diameter and gives equal diameters one group.
 * `drill_spans` lists the spans in the order of lamination, adds the via counts and drops the
 * spans left without work. It does not look for vias below the board; `via_type_outside_stack`
 * does, with the same counts and the same clipping.
 */
#include "postproc/drill/drill_plan.h"

#include <algorithm>

namespace quastell::nemet {
namespace {

using ViaCounts = std::array<int, via_type_count>;

// A via without a type is not counted, since `DrillSpan::holds` accepts it in every span.
ViaCounts count_vias(const PadSection& pads) {
    ViaCounts counts{};
    for (const PadRecord& record : pads.records)
        if (record.kind == PadKind::via && record.via_type != no_via_type)
            ++counts[record.via_type];
    return counts;
}

/// Pads that come before any number is named have the number 0.
std::bitset<pad_number_count> pad_numbers_of(const PadSection& pads) {
    std::bitset<pad_number_count> numbers = pads.named_pads;
    for (const PadRecord& record : pads.records)
        if (record.kind == PadKind::via || record.is_component_pad())
            numbers.set(record.number);
    return numbers;
}

/// The pad numbers that have a hole, the smallest drill first.
std::vector<int> drill_list_build(const PadSection& pads, const ipf_tech& tech) {
    const std::bitset<pad_number_count> used = pad_numbers_of(pads);
    std::vector<int> numbers;
    for (int number = 0; number < pad_number_count; ++number)
        if (used[number] && tech.drill_diameters[number] != 0)
            numbers.push_back(number);
    const auto drill_compare = [&](int a, int b) { return tech.drill_diameters[a] < tech.drill_diameters[b]; };
    // The order among equal diameters is left open, which does no harm as they end in one group.
    std::ranges::sort(numbers, drill_compare);
    return numbers;
}

/// A via that reaches beyond the stack ends at the bottom layer, as it does on the films.
via_span within_stack(via_span span, const layer_order& stack) {
    // Only the lower end is clipped. With the bottom at 3, 5 to 2 becomes 2 to 3, but 4 to 6
    // becomes 4 to 3, and that first position gives away a via outside the stack.
    return {std::min(span.first, span.last), std::min(std::max(span.first, span.last), stack.bottom_position())};
}

/// A board is laminated from two-sided cores: the single cores come first, then ever thicker packs, then the whole.
std::vector<via_span> lamination_order(const layer_order& stack) {
    // Six layers give 0-1, 2-3, 4-5, 0-3, 2-5 and then the whole stack. The whole is added outside
    // the loops, so the list is never empty.
    std::vector<via_span> spans;
    for (int thickness = 2; thickness < stack.layer_count; thickness += 2)
        for (int first = 0; first + thickness <= stack.layer_count; first += 2)
            spans.push_back({first, first + thickness - 1});
    spans.push_back({0, stack.bottom_position()});
    return spans;
}

// A span that lamination does not give is appended. That can move the list, so the reference holds
// only until the next call.
DrillSpan& span_at(std::vector<DrillSpan>& spans, via_span positions) {
    const auto found = std::ranges::find(spans, positions, &DrillSpan::positions);
    return found != spans.end() ? *found : spans.emplace_back(DrillSpan{.positions = positions});
}

} // namespace

// The delegated constructor first marks every number as having no hole. As the numbers come
// sorted, comparing with the last diameter is enough: 30, 30, 40 give groups 0, 0, 1.
DrillGroups::DrillGroups(const PadSection& pads, const ipf_tech& tech) : DrillGroups() {
    for (const int number : drill_list_build(pads, tech)) {
        if (diameters_.empty() || diameters_.back() != tech.drill_diameters[number])
            diameters_.push_back(tech.drill_diameters[number]);
        group_of_[number] = count() - 1;
    }
}

std::vector<DrillSpan> drill_spans(const PadSection& pads, const ipf_tech& tech) {
    std::vector<DrillSpan> spans;
    for (const via_span positions : lamination_order(tech.stack))
        spans.push_back({.positions = positions});
    // Has to be done before `span_at` appends, while the whole stack is still last.
    spans.back().is_through_span = true;

    const ViaCounts vias = count_vias(pads);
    for (int type = 0; type < via_type_count; ++type) {
        if (vias[type] == 0)
            continue;
        DrillSpan& span = span_at(spans, within_stack(tech.via_spans[type], tech.stack));
        span.via_types.set(type);
        span.via_count += vias[type];
    }
    std::erase_if(spans, [](const DrillSpan& span) { return !span.is_through_span && span.via_count == 0; });
    return spans;
}

std::optional<int> via_type_outside_stack(const PadSection& pads, const ipf_tech& tech) {
    const ViaCounts vias = count_vias(pads);
    for (int type = 0; type < via_type_count; ++type)
        if (vias[type] != 0 && within_stack(tech.via_spans[type], tech.stack).first > tech.stack.bottom_position())
            return type;
    return std::nullopt;
}

} // namespace quastell::nemet
