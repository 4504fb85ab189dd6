/*
 * Holds symbol definitions from draft to sorted list. A `SymbolDraft` gathers items up to fixed
 * limits, and `sch_symbol` copies them into a single memory block that its spans point into.
 * `SymbolList` owns the finished symbols in order of name, which its binary search depends on.
 */
#include "schematic/model/symbol.h"

#include "foundation/support/core/integers.h"

#include <algorithm>
#include <memory>

namespace quastell::schematic {
namespace {

constexpr std::uint8_t low_nibble(int bits) {
    return low_byte(bits & 0x0F);
}

template <class Item>
void add_within(std::vector<Item>& items, std::size_t limit, const Item& item) {
    // An item beyond the limit is dropped, and the caller is not told.
    if (items.size() < limit)
        items.push_back(item);
}

/// Copies the items to `place`, and moves that behind them.
template <class Item>
std::span<const Item> pack(std::uint8_t*& place, const std::vector<Item>& items) {
    Item* const first = reinterpret_cast<Item*>(place);
    // The target is raw memory, so the items are constructed there rather than assigned. An empty
    // vector leaves `place` where it was.
    place = reinterpret_cast<std::uint8_t*>(std::uninitialized_copy(items.begin(), items.end(), first));
    return {first, items.size()};
}

} // namespace

// The ink is packed into `y`: the low byte is the colour, the next four bits are the width flag
// and the four above them the style. 0x2105 gives colour 5, width flag 1 and style 2.
Ink OutlineItem::ink() const {
    return {.colour = low_byte(y),
            .width_flag = low_nibble(high_byte(y)),
            .style = static_cast<LineStyle>(high_byte(y) >> 4)};
}

void SymbolDraft::add(const OutlineItem& item) {
    add_within(outline, most_outline_items, item);
}

void SymbolDraft::add(const SymbolPin& pin) {
    add_within(pins, most_pins, pin);
}

void SymbolDraft::add(const SymbolArc& arc) {
    SymbolArc kept = arc;
    // Cuts the flag and the style to four bits, the range that an outline item's ink can hold.
    kept.ink.width_flag = low_nibble(arc.ink.width_flag);
    kept.ink.style = static_cast<LineStyle>(low_nibble(static_cast<int>(arc.ink.style)));
    add_within(arcs, most_arcs, kept);
}

sch_symbol::sch_symbol(std::string_view name, const SymbolDraft& drawing, AttributeList attributes)
    : name_(name), size_(drawing.size), attributes_(std::move(attributes)) {
    const std::size_t bytes = std::span(drawing.arcs).size_bytes() + std::span(drawing.pins).size_bytes() +
                              std::span(drawing.outline).size_bytes();
    // A symbol without items allocates nothing, and its spans stay empty.
    if (bytes == 0)
        return;
    // In this order each array ends where the next may begin.
    static_assert(alignof(SymbolArc) >= alignof(SymbolPin) && alignof(SymbolPin) >= alignof(OutlineItem));
    items_ = MemoryBlock(bytes);
    std::uint8_t* place = items_.data();
    arcs_ = pack(place, drawing.arcs);
    pins_ = pack(place, drawing.pins);
    outline_ = pack(place, drawing.outline);
}

// Gives the place of the first symbol whose name is not less than `name`, or the end. It is both
// where a match would be and where a new symbol has to go to keep the order.
std::vector<OwnedSymbol>::const_iterator SymbolList::first_not_before(std::string_view name) const {
    return std::partition_point(symbols_.begin(), symbols_.end(),
                                [&](const OwnedSymbol& symbol) { return symbol->name() < name; });
}

const sch_symbol* SymbolList::sym_find(std::string_view name) const {
    const auto place = first_not_before(name);
    return place != symbols_.end() && (*place)->name() == name ? place->get() : nullptr;
}

const sch_symbol& SymbolList::sym_list_insert(OwnedSymbol symbol) {
    const auto place = first_not_before(symbol->name());
    // The reference is to the symbol itself and not to its slot in the vector, so later insertions
    // do not disturb it.
    return **symbols_.insert(place, std::move(symbol));
}

OwnedSymbol SymbolList::sym_list_remove(const sch_symbol& symbol) {
    // Compares addresses and not names, so a different symbol of the same name is left alone.
    const auto place = std::find_if(symbols_.begin(), symbols_.end(),
                                    [&](const OwnedSymbol& listed) { return listed.get() == &symbol; });
    if (place == symbols_.end())
        return nullptr;
    // Ownership is taken out first, as erasing the slot would otherwise destroy the symbol.
    OwnedSymbol removed = std::move(*place);
    symbols_.erase(place);
    return removed;
}

// Stops at the first symbol for which `visit` answers false and returns it. `visit` must not
// insert or remove symbols, because that would invalidate the loop over the vector.
const sch_symbol* SymbolList::sym_list_walk(FunctionRef<bool(const sch_symbol&)> visit) const {
    for (const OwnedSymbol& symbol : symbols_)
        if (!visit(*symbol))
            return symbol.get();
    return nullptr;
}

} // namespace quastell::schematic
