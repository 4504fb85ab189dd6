/*
 * Text takes one of two paths past the styles. Formatted output goes to the DOS standard output
 * handle, where the program's own pieces are written whole and control characters in outside
 * pieces are shown as glyphs. Error text goes to the BIOS one character at a time, with no
 * formatting.
 */
#include "foundation/support/video/standard_output.h"

#include "foundation/support/system/dos_gate.h"
#include "foundation/support/video/marked_text.h"
#include "foundation/support/video/video_service.h"
#include "platform/console.h"

namespace quastell {
namespace {

constexpr int error_attribute = 0x70;

/// What the teletype service acts on.
constexpr std::string_view teletype_controls = "\a\b\n\r";

/// What standard output acts on. It shows every other byte as its glyph.
constexpr std::string_view output_controls = "\a\b\t\n\r";

void write_own_text(std::string_view text) {
    DOSWRITE(text, standard_output_handle);
}

void show_glyph(char control) {
    // The BIOS write leaves the cursor where it is, so it is stepped on by hand. The glyph does
    // not pass through `DOSWRITE`, so the transcript is told of it separately.
    const ScreenPosition cursor = VIDGETLOC();
    call_video(VideoFunction::write_characters, {.al = control, .cx = 1});
    VIDSETLOC(cursor.row, cursor.column + 1);
    platform::transcribe_literal({&control, 1});
}

void write_outside_text(std::string_view text) {
    for (;;) {
        // For "ab", a tab and "c", this writes "ab", shows the tab's glyph, then writes "c". When
        // no control character is left, `npos` makes `substr` take the whole rest.
        const std::size_t control = text.find_first_of(output_controls);
        write_own_text(text.substr(0, control));
        if (control == std::string_view::npos)
            return;
        show_glyph(text[control]);
        text.remove_prefix(control + 1);
    }
}

} // namespace

void print_to_standard_output(std::string_view format, FormatArguments arguments) {
    for_each_piece(
        format, arguments, [](std::string_view own) { write_own_text(own); },
        [](std::string_view outside) { write_outside_text(outside); });
}

void VDSPCSTD(char character) {
    write_own_text({&character, 1});
}

void VDSPERRS(std::string_view text) {
    for (const char character : text)
        VDSPERRC(character);
}

// The first call colours the cell without moving the cursor; the teletype call then writes the
// same character and advances. Control characters that the teletype acts on skip the first call,
// which would leave a glyph behind.
void VDSPERRC(char character) {
    // The teletype keeps the attribute that it finds in the cell.
    if (teletype_controls.find(character) == std::string_view::npos)
        call_video(VideoFunction::write_cells, {.al = character, .bl = error_attribute, .cx = 1});
    call_video(VideoFunction::teletype, {.al = character, .bl = error_attribute});
}

} // namespace quastell
