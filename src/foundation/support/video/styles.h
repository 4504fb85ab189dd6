// The 16 style slots, which turn colours and highlight bits into the attribute byte of a screen cell.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace quastell {

/// Bits of a style.
enum StyleBits : int {
    style_reverse = 0x001,
    style_bright = 0x002,
    style_blink = 0x004,
    style_underline = 0x008, ///< the underline colour replaces the foreground colour
    style_raw = 0x100,       ///< control characters are shown and do not act
    style_no_codes = 0x200,  ///< '^' is an ordinary character
    style_no_format = 0x400, ///< '%' is an ordinary character
    style_literal = style_raw | style_no_codes | style_no_format,
};

/// Colours are 0 to 7. The bits in effect are fixed_bits XOR on_off_bits.
struct VSTSTYLE {
    int foreground = 7;
    int background = 0;
    int underline_colour = 1;
    int fixed_bits = 0;
    int on_off_bits = 0;

    constexpr int bits() const { return fixed_bits ^ on_off_bits; }
    bool operator==(const VSTSTYLE&) const = default;
};

constexpr int style_slots = 16;
using StyleTable = std::array<VSTSTYLE, style_slots>;

// What the first slots are for.
constexpr int normal_style = 0;
constexpr int highlight_style = 1;
constexpr int reverse_style = 2;

/// Makes a slot current and returns the previous one. A number outside the table changes nothing.
int VSTSETCUR(int slot);
int VSTGETCUR();

/// Defines a slot and clears its on/off bits. A number outside the table is ignored.
void VSTSETDEF(int slot, int foreground, int background, int underline_colour, int fixed_bits);
VSTSTYLE VSTGETDEF(int slot);

/// Defines a slot from a PC attribute byte.
void VSTIBM(int slot, int attribute);

const StyleTable& VSTATGTABLE();

/// Loads the table, from slot 0 on, with as many styles as there are.
void VSTTBL(std::span<const VSTSTYLE> loaded);

/// The bits in effect in the current slot.
int VSTATTR();

/// The on/off bits of the current slot. The four routines that change them return the previous ones.
int VSTGETATTR();
int VSTSETATTR(int bits);
int VSTONATTR(int bits);
int VSTOFFATTR(int bits);
int VSTTOGATTR(int bits);

/// Makes the attribute byte of these bits and colours the display attribute, and returns it.
std::uint8_t _VIDENCODE(int bits, int foreground, int background, int underline_colour);

/// _VIDENCODE of the current slot.
std::uint8_t _VSTENCODE();

/// The display attribute, in which cells are written and scrolled areas filled.
std::uint8_t _VDSPATTR();
void _VDSPSATTR(std::uint8_t attribute);

/// Makes a slot current for as long as it lives. A number outside the table leaves the current slot in force.
class ScopedStyle {
public:
    explicit ScopedStyle(int slot);
    ScopedStyle(const ScopedStyle&) = delete;
    ScopedStyle& operator=(const ScopedStyle&) = delete;
    ~ScopedStyle();

private:
    int previous_;
};

} // namespace quastell
