/*
 * Style slots, the number of the current one and the resulting display attribute are kept per
 * process. Changes to the current slot end in `_VSTENCODE`, which turns its colours and bits into
 * an attribute byte and stores it; writers and scrolling read that byte through `_VDSPATTR`.
 * On/off bits belong to a slot, so they are still there when it becomes current again.
 */
#include "foundation/support/video/styles.h"

#include "foundation/support/core/integers.h"
#include "foundation/support/video/bios_video.h"
#include "platform/process.h"

#include <utility>

namespace quastell {
namespace {

// The PC attribute byte.
constexpr int colour_mask = 0x07;
constexpr int bright_bit = 0x08;
constexpr int background_shift = 4;
constexpr int blink_bit = 0x80;

constexpr int default_underline_colour = VSTSTYLE().underline_colour;

constexpr StyleTable default_styles() {
    StyleTable table;
    table[highlight_style].fixed_bits = style_bright;
    table[reverse_style].fixed_bits = style_reverse;
    return table;
}

struct Styles {
    StyleTable table = default_styles();
    int current = normal_style;
    // This equals the encoding of the default style, colour 7 on 0, so no encoding is needed
    // before the first write.
    std::uint8_t display_attribute = 0x07;
};

platform::PerProcess<Styles> styles;

bool is_slot(int slot) {
    return slot >= 0 && slot < style_slots;
}

VSTSTYLE& current() {
    return styles->table[styles->current];
}

} // namespace

int VSTSETCUR(int slot) {
    const int previous = styles->current;
    // Selecting the slot that is already current still encodes, which brings back its attribute
    // after a direct `_VDSPSATTR`.
    if (is_slot(slot)) {
        styles->current = slot;
        _VSTENCODE();
    }
    return previous;
}

int VSTGETCUR() {
    return styles->current;
}

void VSTSETDEF(int slot, int foreground, int background, int underline_colour, int fixed_bits) {
    if (!is_slot(slot))
        return;
    // The on/off bits are left out of the list and so start at 0.
    styles->table[slot] = {foreground, background, underline_colour, fixed_bits};
    if (slot == styles->current)
        _VSTENCODE();
}

VSTSTYLE VSTGETDEF(int slot) {
    return is_slot(slot) ? styles->table[slot] : VSTSTYLE();
}

void VSTIBM(int slot, int attribute) {
    // Attribute 0x1E gives foreground 6, background 1 and the bright bit, without blink.
    const int bits = (attribute & blink_bit ? style_blink : 0) | (attribute & bright_bit ? style_bright : 0);
    VSTSETDEF(slot, attribute & colour_mask, attribute >> background_shift & colour_mask, default_underline_colour,
              bits);
}

const StyleTable& VSTATGTABLE() {
    return styles->table;
}

void VSTTBL(std::span<const VSTSTYLE> loaded) {
    for (std::size_t slot = 0; slot < loaded.size() && slot < style_slots; ++slot)
        styles->table[slot] = loaded[slot];
    // The load may have replaced the current slot, on/off bits included, so the attribute is
    // recomputed.
    _VSTENCODE();
}

int VSTATTR() {
    return current().bits();
}

int VSTGETATTR() {
    return current().on_off_bits;
}

int VSTSETATTR(int bits) {
    // These bits are XORed with the fixed ones: in `highlight_style`, whose fixed bits start as
    // `style_bright`, setting `style_bright` here turns brightness off.
    const int previous = std::exchange(current().on_off_bits, bits);
    _VSTENCODE();
    return previous;
}

int VSTONATTR(int bits) {
    return VSTSETATTR(VSTGETATTR() | bits);
}

int VSTOFFATTR(int bits) {
    return VSTSETATTR(VSTGETATTR() & ~bits);
}

int VSTTOGATTR(int bits) {
    return VSTSETATTR(VSTGETATTR() ^ bits);
}

std::uint8_t _VIDENCODE(int bits, int foreground, int background, int underline_colour) {
    // The underline colour is chosen before the swap, so in reverse it becomes the background.
    // Colour 7 on 0 reversed gives 0x70; adding bright gives 0xF0 in a colour mode, where bit 7
    // goes with the background, and 0x78 in the monochrome mode.
    const bool reversed = (bits & style_reverse) != 0;
    int ink = (bits & style_underline ? underline_colour : foreground) & colour_mask;
    int paper = background & colour_mask;
    if (reversed)
        std::swap(ink, paper);

    int attribute = paper << background_shift | ink;
    if (bits & style_blink)
        attribute |= blink_bit;
    // Brightness goes with the foreground colour, also when that has become the background.
    if (bits & style_bright)
        attribute |= reversed && VIDGETMODE() != monochrome_video_mode ? blink_bit : bright_bit;
    // Encoding is not a pure calculation: it also replaces the display attribute used by later
    // writes.
    _VDSPSATTR(low_byte(attribute));
    return _VDSPATTR();
}

std::uint8_t _VSTENCODE() {
    const VSTSTYLE& style = current();
    return _VIDENCODE(style.bits(), style.foreground, style.background, style.underline_colour);
}

std::uint8_t _VDSPATTR() {
    return styles->display_attribute;
}

void _VDSPSATTR(std::uint8_t attribute) {
    styles->display_attribute = attribute;
}

// A number that is no slot, such as `current_style` or `keep_attributes`, is stored as it is; the
// destructor then hands it to `VSTSETCUR`, which ignores it.
ScopedStyle::ScopedStyle(int slot) : previous_(is_slot(slot) ? VSTSETCUR(slot) : slot) {}

ScopedStyle::~ScopedStyle() {
    VSTSETCUR(previous_);
}

} // namespace quastell
