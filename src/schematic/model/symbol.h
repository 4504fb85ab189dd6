// Symbol definitions: the drawing of a part, in a rectangle whose lower left corner is its origin.
#pragma once

#include "foundation/geom/point.h"
#include "foundation/support/core/function_ref.h"
#include "foundation/support/memory/memory.h"
#include "schematic/model/attribute.h"
#include "schematic/model/sheet_frame.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quastell::schematic {

inline constexpr std::size_t longest_symbol_name = 12;

enum class LineStyle : std::uint8_t { solid, dashed, dash_dot, dotted };

/// How a part of a symbol is drawn.
struct Ink {
    std::uint8_t colour = 0;
    /// Not 0: as wide as a bus.
    std::uint8_t width_flag = 0;
    LineStyle style = LineStyle::solid;

    bool operator==(const Ink&) const = default;
};

/// An item of a symbol's outline. With an even x it is a point, joined to the point before it. With an odd x it is
/// a marker that breaks the chain and holds in its y the ink of the points that follow.
struct OutlineItem {
    std::int16_t x = 0;
    std::int16_t y = 0;

    bool is_marker() const { return (x & 1) != 0; }
    Point point() const { return {x, y}; }
    Ink ink() const;

    bool operator==(const OutlineItem&) const = default;
};

enum class PinKind : std::uint8_t {
    normal,
    dot,
    clock,
    iec_in,
    iec_out,
    iec_inv_in,
    iec_inv_out,
    iec_inv_clock,
    iec_bidirectional,
    bus,
    dot_clock,
};
inline constexpr int pin_kinds = 11;

/// The edge of the symbol's rectangle on which a pin ends.
enum class Side : std::uint8_t { right, top, left, bottom };
inline constexpr int sides = 4;

struct SymbolPin {
    PinKind kind = PinKind::normal;
    Side side = Side::right;
    /// Where the pin meets the symbol's body.
    Point body;

    bool operator==(const SymbolPin&) const = default;
};

struct SymbolArc {
    Point centre;
    int radius = 0;
    Angle start;
    Angle sweep;
    Ink ink;

    bool operator==(const SymbolArc&) const = default;
};

/// The working arrays: a symbol while it is read or edited. Items beyond the limits are dropped without a word.
struct SymbolDraft {
    static constexpr std::size_t most_outline_items = 250;
    static constexpr std::size_t most_pins = 300;
    static constexpr std::size_t most_arcs = 60;

    Size size;
    std::vector<OutlineItem> outline;
    std::vector<SymbolPin> pins;
    std::vector<SymbolArc> arcs;
    /// In the order of the file, which is the order that the definition will have.
    std::vector<sch_attr> attributes;

    void add(const OutlineItem& item);
    void add(const SymbolPin& pin);
    /// Keeps four bits each of the width flag and the style.
    void add(const SymbolArc& arc);

    bool empty() const { return outline.empty() && pins.empty() && arcs.empty() && attributes.empty(); }
    void work_clear() { *this = {}; }

    bool operator==(const SymbolDraft&) const = default;
};

/// A finished definition. `sym_build` and `sym_define` make them.
class sch_symbol {
public:
    /// Takes the drawing from the draft, and the attributes from the list.
    sch_symbol(std::string_view name, const SymbolDraft& drawing, AttributeList attributes);

    const std::string& name() const { return name_; }
    Size size() const { return size_; }
    Box rectangle() const { return Box::spanning({}, {size_.width, size_.height}); }
    std::span<const OutlineItem> outline() const { return outline_; }
    std::span<const SymbolPin> pins() const { return pins_; }
    std::span<const SymbolArc> arcs() const { return arcs_; }
    const AttributeList& attributes() const { return attributes_; }

private:
    std::string name_;
    Size size_;
    MemoryBlock items_;
    std::span<const SymbolArc> arcs_;
    std::span<const SymbolPin> pins_;
    std::span<const OutlineItem> outline_;
    AttributeList attributes_;
};

using SymbolPool = Pool<sch_symbol>;
using OwnedSymbol = SymbolPool::Ptr;

/// The loaded definitions, sorted by name.
class SymbolList {
public:
    /// The definition of exactly that name, or null.
    const sch_symbol* sym_find(std::string_view name) const;

    const sch_symbol& sym_list_insert(OwnedSymbol symbol);

    /// Hands the definition over; null when it is not listed. No component may go on using one that is dropped.
    OwnedSymbol sym_list_remove(const sch_symbol& symbol);

    /// Until `visit` answers false; gives that definition, or null.
    const sch_symbol* sym_list_walk(FunctionRef<bool(const sch_symbol&)> visit) const;

    void sym_free_all() { symbols_.clear(); }

private:
    std::vector<OwnedSymbol>::const_iterator first_not_before(std::string_view name) const;

    std::vector<OwnedSymbol> symbols_;
};

} // namespace quastell::schematic
