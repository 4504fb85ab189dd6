/*
 * Stores, finds and spells out the texts of attributes, and works out the new anchor when the
 * owner of a text is turned or mirrored.
 */
#include "schematic/model/attribute.h"

#include "foundation/support/text/strings.h"

namespace quastell::schematic {
namespace {

struct Flips {
    bool horizontal;
    bool vertical;
};

/// By rotation code: in which of its own axes a text has to change ends.
constexpr Flips anchor_flips[rotation_codes] = {
    {false, false}, {false, false}, {true, true},  {true, true},
    {true, false},  {false, true},  {false, true}, {true, false},
};

int flipped(Along place, bool flip) {
    return flip ? static_cast<int>(Along::end) - static_cast<int>(place) : static_cast<int>(place);
}

} // namespace

void sch_attr::attr_set_text(std::string_view name, std::string_view value) {
    // The new block is built from the trimmed views before it replaces the old one, so views of
    // the present text are still readable here.
    text_ = TextBlock(STRTRIM(name), STRTRIM(value));
}

sch_attr* attr_find_name(AttributeList& list, std::string_view name) {
    return list.walk([&](const sch_attr& attribute) { return attribute.name() != name; });
}

const sch_attr* attr_find_name(const AttributeList& list, std::string_view name) {
    return list.walk([&](const sch_attr& attribute) { return attribute.name() != name; });
}

std::string attr_display_text(const AttributeView& attribute, Visibility visibility) {
    std::string text;
    if (visibility == Visibility::name || visibility == Visibility::name_and_value)
        text.append(attribute.name).append("=");
    if (visibility == Visibility::value || visibility == Visibility::name_and_value)
        text.append(attribute.value);
    return text;
}

Anchor attr_anchor_turn(Rotation rotation, Anchor anchor) {
    if (!is_named(anchor))
        return anchor;
    const Flips flips = anchor_flips[rotation_code(rotation)];
    // Bottom left is code 0, start on both axes; rotation code 2 flips both, which gives 3 * 2 + 2
    // = 8, top right. A middle place stays put, since 2 - 1 = 1.
    return anchor_from(3 * flipped(vertical_place(anchor), flips.vertical) +
                       flipped(horizontal_place(anchor), flips.horizontal));
}

} // namespace quastell::schematic
