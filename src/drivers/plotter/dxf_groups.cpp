/*
 * Writes the code and value lines of DXF groups into the caller's reply. The group overloads,
 * name_group and text_group all send the code through the same operator, then the value and a line
 * end. Names are folded character by character, while a text is escaped and may be cut short.
 */
#include "drivers/plotter/dxf_groups.h"

#include "drivers/plotter/plotter.h"
#include "platform/glyphs.h"

#include <array>

namespace quastell::drivers::dxf {
namespace {

constexpr int real_places = 6;
constexpr std::size_t longest_value = 255;

Reply& operator<<(Reply& reply, Code code) {
    const int number = static_cast<int>(code);
    // Right-aligns the code in three columns: 0 becomes "  0" and 70 becomes " 70". No Code has
    // three digits.
    return reply << (number < 10 ? "  " : " ") << number << line_end;
}

char name_character(char c) {
    if (c >= 'a' && c <= 'z')
        return static_cast<char>(c - 'a' + 'A');
    // Folding loses differences: "pad.1" and "Pad_1" both come out as PAD_1.
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '$' || c == '-' ? c : '_';
}

void write_unicode(Reply& reply, char32_t character) {
    reply << "\\U+";
    // Highest digit first and always four of them, so a backslash becomes \U+005C.
    for (const int shift : {12, 8, 4, 0})
        reply << "0123456789ABCDEF"[character >> shift & 0xF];
}

/// A caret begins a control character, two per cent signs a special one, and "\U+" a Unicode number.
void write_character(Reply& reply, char c, std::string_view text) {
    if (c == '^')
        reply << "^ ";
    else if (c == '%' && text.find("%%") != std::string_view::npos)
        reply << "%%%";
    else if (c == '\\' && text.find("\\U+") != std::string_view::npos)
        write_unicode(reply, '\\');
    else if (c >= ' ' && c <= '~')
        reply << c;
    else if (c == '\t')
        reply << ' ';
    else
        write_unicode(reply, platform::glyph_of(static_cast<std::uint8_t>(c)));
}

} // namespace

void group(Reply& reply, Code code, std::string_view value) {
    reply << code << value << line_end;
}

void group(Reply& reply, Code code, int value) {
    reply << code << value << line_end;
}

void group(Reply& reply, Code code, double value) {
    reply << code << rounded(value, real_places) << line_end;
}

void name_group(Reply& reply, Code code, std::string_view name) {
    reply << code;
    for (const char c : name)
        reply << name_character(c);
    reply << line_end;
}

void text_group(Reply& reply, std::string_view text) {
    reply << Code::text;
    std::size_t length = 0;
    for (const char c : text) {
        std::array<std::uint8_t, sizeof "\\U+0000"> bytes{};
        Reply escaped(bytes);
        write_character(escaped, c, text);
        length += escaped.size();
        // An escape goes out whole or not at all, and the line end keeps its room. After 250
        // characters an escape of 7 would make 257, so the text ends there.
        if (length > longest_value || escaped.size() + line_end.size() > reply.room())
            break;
        reply.bytes(std::span(bytes).first(escaped.size()));
    }
    reply << line_end;
}

} // namespace quastell::drivers::dxf
