// Attributes: the named texts of a sheet, of a symbol and of a placed component, and the lists that hold them.
#pragma once

#include "foundation/geom/point.h"
#include "schematic/model/anchor.h"
#include "schematic/model/record_list.h"
#include "schematic/model/rotation.h"
#include "schematic/model/text_block.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quastell::schematic {

enum class Visibility : std::uint8_t { hidden, name, value, name_and_value };

/// All of an attribute but its text. In a symbol and in a component the points are in the symbol's frame.
struct AttributeLayout {
    /// Where the text stands: x1, y1 of the file.
    Point position;
    /// What the attribute belongs to (a pin's end, a wire, the symbol's centre): x2, y2 of the file.
    Point reference;
    /// The height of a character.
    std::uint16_t size = 0;
    std::uint8_t colour = 0;
    Anchor anchor = Anchor::bottom_left;
    std::uint8_t quarter_turns = 0;
    Visibility visibility = Visibility::hidden;
    /// The text reaches beyond its symbol's rectangle; see `attr_mark_outside`. No file holds this.
    bool outside = false;

    Angle angle() const { return quarter_turn * quarter_turns; }

    /// Anchor, turns and visibility as the one byte that files hold.
    int flags() const { return anchor_code(anchor) | quarter_turns << 4 | static_cast<int>(visibility) << 6; }
    void set_flags(int flags) {
        anchor = anchor_from(flags);
        quarter_turns = static_cast<std::uint8_t>(flags >> 4 & 3);
        visibility = static_cast<Visibility>(flags >> 6 & 3);
    }

    bool operator==(const AttributeLayout&) const = default;
};

/// An attribute that borrows its text: cheap to copy, and to move to another place.
struct AttributeView : AttributeLayout {
    std::string_view name;
    std::string_view value;
};

/// An attribute that owns its text. Copying one copies the text.
class sch_attr : public AttributeLayout {
public:
    sch_attr(const AttributeLayout& layout, std::string_view name, std::string_view value) : AttributeLayout(layout) {
        attr_set_text(name, value);
    }

    const AttributeLayout& layout() const { return *this; }
    std::string_view name() const { return text_.first(); }
    std::string_view value() const { return text_.second(); }

    /// Both are stored without the blanks and tabs around them. They may be views of the present text.
    void attr_set_text(std::string_view name, std::string_view value);

    /// The value, when the attribute has exactly that name.
    std::optional<std::string_view> attr_value_of(std::string_view sought) const {
        return name() == sought ? std::optional(value()) : std::nullopt;
    }

    operator AttributeView() const { return {layout(), name(), value()}; }
    bool operator==(const sch_attr&) const = default;

private:
    TextBlock text_;
};

using AttributeList = RecordList<sch_attr>;

/// The first attribute of that name, or null.
sch_attr* attr_find_name(AttributeList& list, std::string_view name);
const sch_attr* attr_find_name(const AttributeList& list, std::string_view name);

/// What is written on the sheet: nothing, "NAME=", "value" or "NAME=value".
std::string attr_display_text(const AttributeView& attribute, Visibility visibility);

/// The anchor that keeps a text readable and in its place when its owner is turned or mirrored.
Anchor attr_anchor_turn(Rotation rotation, Anchor anchor);

} // namespace quastell::schematic
