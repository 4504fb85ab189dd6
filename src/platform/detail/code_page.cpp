/*
 * Translates bytes of code page 437 to glyphs and back, and turns mixed text into UTF-8. glyph_of
 * looks up the code point of a byte and append_glyph encodes it; printable_utf8 does this for the
 * bytes that it does not accept as UTF-8 already. decode reads and checks one sequence, whose
 * length utf8_length tells from the first byte.
 */
#include "platform/detail/code_page.h"

#include "platform/glyphs.h"

#include <algorithm>

namespace quastell::platform::detail {
namespace {

// The place in the string is the byte, and the length of 32 is also where glyph_of ends the
// control range.
constexpr std::u16string_view control_glyphs = u" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
constexpr char16_t delete_glyph = u'⌂';
constexpr std::u16string_view upper_glyphs = u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
                                             u"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
                                             u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
                                             u"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■ ";

constexpr std::uint8_t delete_character = 0x7F;
constexpr std::uint8_t first_upper_character = 0x80;

char continuation(char32_t bits) {
    return static_cast<char>(0x80 | (bits & 0x3F));
}

/// The code point of the sequence that the text begins with, or 0 when that is cut short or malformed.
char32_t decode(std::string_view text) {
    const std::size_t length = utf8_length(text.front());
    if (length == 1 || text.size() < length)
        return 0;
    // Keeps the payload bits of the first byte: for a length of 3 the mask is 0x0F, so 0xE2 gives
    // 2.
    char32_t code = static_cast<std::uint8_t>(text.front()) & (0x7FU >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (static_cast<std::uint8_t>(byte) & 0x3FU);
    }
    // Refuses a code point written longer than it needs to be: E0 9F BF decodes to 0x7FF, which is
    // below 0x800 and fits two bytes.
    constexpr char32_t least_of_length[] = {0, 0, 0x80, 0x800, 0x10000};
    return code >= least_of_length[length] ? code : 0;
}

bool is_upper_half(char character) {
    return static_cast<std::uint8_t>(character) >= first_upper_character;
}

bool is_printable_utf8(std::string_view run) {
    constexpr char32_t first_printable = 0xA0;
    constexpr char32_t last_code_point = 0x10FFFF;
    // The step stays within the run, since decode has just found this sequence complete.
    for (; !run.empty(); run.remove_prefix(utf8_length(run.front()))) {
        const char32_t code = decode(run);
        const bool is_surrogate = code >= 0xD800 && code <= 0xDFFF;
        // The lower bound catches the 0 of a malformed sequence and also the control codes from
        // 0x80 to 0x9F.
        if (code < first_printable || code > last_code_point || is_surrogate)
            return false;
    }
    return true;
}

} // namespace

void append_glyph(std::string& utf8, std::uint8_t character) {
    const char32_t glyph = glyph_of(character);
    // Three bytes are enough, because the tables hold 16-bit units. 0xC9 is U+2554 and becomes E2
    // 95 94.
    if (glyph < 0x80)
        utf8 += static_cast<char>(glyph);
    else if (glyph < 0x800)
        utf8 += {static_cast<char>(0xC0 | glyph >> 6), continuation(glyph)};
    else
        utf8 += {static_cast<char>(0xE0 | glyph >> 12), continuation(glyph >> 6), continuation(glyph)};
}

std::optional<std::uint8_t> character_of_glyph(std::string_view utf8) {
    // Needs at least one byte, and looks at nothing after the first sequence. A malformed one
    // gives 0, which is not in the table.
    const char32_t code = decode(utf8);
    for (std::size_t index = 0; index < upper_glyphs.size(); ++index)
        if (upper_glyphs[index] == code)
            return static_cast<std::uint8_t>(first_upper_character + index);
    return std::nullopt;
}

std::size_t utf8_length(char first) {
    const auto byte = static_cast<std::uint8_t>(first);
    // 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only begin an overlong one, and
    // above 0xF4 lies nothing in Unicode.
    if (byte < 0xC2 || byte > 0xF4)
        return 1;
    return byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
}

std::string printable_utf8(std::string_view text) {
    std::string utf8;
    while (!text.empty()) {
        const bool upper = is_upper_half(text.front());
        // A run ends where the text crosses between the lower and the upper half. DA C4 C4 BF is
        // one run; C4 cannot continue DA, so all four bytes become frame glyphs.
        const std::string_view run(text.begin(), std::ranges::find(text, !upper, is_upper_half));
        if (upper && is_printable_utf8(run))
            utf8 += run;
        else
            for (const char character : run)
                append_glyph(utf8, static_cast<std::uint8_t>(character));
        text.remove_prefix(run.size());
    }
    return utf8;
}

} // namespace quastell::platform::detail

namespace quastell::platform {

char32_t glyph_of(std::uint8_t character) {
    using namespace detail;
    if (character < control_glyphs.size())
        return control_glyphs[character];
    if (character >= first_upper_character)
        return upper_glyphs[character - first_upper_character];
    return character == delete_character ? delete_glyph : character;
}

} // namespace quastell::platform
