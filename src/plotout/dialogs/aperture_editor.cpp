// The aperture editor's list and questions. Reading and saving are in aperture_file.cpp.
#include "plotout/dialogs/aperture_editor.h"

#include "foundation/support/core/integers.h"
#include "foundation/support/text/format.h"
#include "foundation/support/video/display.h"
#include "foundation/ui/widgets/choosers.h"
#include "foundation/ui/widgets/pick_list.h"
#include "foundation/ui/widgets/popup.h"
#include "messages/plotting.h"
#include "plotout/dialogs/screen_console.h"

#include <algorithm>

namespace quastell::plotout {
namespace {

constexpr ScreenArea list_area = {.row = 3, .column = 22, .height = 18, .width = 14};
// The title takes row 0 of the 18, which leaves 17 rows for apertures.
constexpr int rows_below_title = list_area.height - 1;
constexpr int largest_aperture_mils = 10000;

Window aper_window() {
    Window window = open_boxed_window(list_area, list_style);
    WNDTOP(window.get());
    return window;
}

// A row outside the table has no label, so callers may ask for rows past the end. The sign is
// tested first, so that `to_size` gets no negative number.
std::optional<std::string> aper_row_label(const ApertureTable& table, int row) {
    if (row < 0 || to_size(row) >= table.entries().size())
        return std::nullopt;
    const aperture& entry = table.entries()[to_size(row)];
    return STRFMT(" D%02d %5d %c", entry.d_code, entry.mils, static_cast<char>(entry.use));
}

/// The first row to show so that `row` is in sight, scrolling no more than needed.
int scrolled_to(int first_shown, int row) {
    // With 17 rows, a list that starts at 0 and `row` 20, the lower bound is 20 - 17 + 1 = 4, so
    // rows 4 to 20 show. `row` must not be negative, or the bounds of the clamp would cross.
    return std::clamp(first_shown, std::max(row - rows_below_title + 1, 0), row);
}

} // namespace

MenuResult ApertureEditor::aper_edit() {
    return pick_rows("    Change", msg::pick_aperture_to_change, &ApertureEditor::change_row);
}

MenuResult ApertureEditor::aper_del() {
    return pick_rows("    Delete", msg::pick_aperture_to_delete, &ApertureEditor::delete_row);
}

// Each aperture added is the pattern for the next: its size is proposed again, with the next free
// D-code. The table may be empty at the start. The loop ends when a question is escaped or the
// table refuses the entry.
MenuResult ApertureEditor::aper_ins() {
    msg_line_clear();
    const Window window = aper_window();
    const ActiveWindow active(window.get());
    aperture last;
    for (;;) {
        show_insert_list(last.d_code);
        const auto added = aper_edit_dialog({.d_code = next_free_d_code(last.d_code), .mils = last.mils}, std::nullopt);
        if (!added || !table_.put(*added))
            break;
        last = *added;
    }
    msg_line_clear();
    return MenuResult::stay;
}

MenuResult ApertureEditor::pick_rows(std::string_view title, int prompt, RowAction action) {
    if (!require_apertures())
        return MenuResult::stay;
    const Window window = aper_window();
    PL list = PLIST(window.get(), [this](int row) { return aper_row_label(table_, row); }, std::string(title));
    std::size_t row = 0;
    do {
        dialogs_.show_msg(prompt);
        // The row to offer can lie past the end, after a deletion or the `row + 1` of
        // `change_row`: with row 2 of three deleted, min(2, 1) offers row 1. The table is known to
        // hold an entry here, so `size() - 1` cannot wrap.
        const int offered = to_int(std::min(row, table_.entries().size() - 1));
        PLSETPOS(list, scrolled_to(list.first_visible, offered), offered);
        const Pick pick = PLEDIT(list);
        if (pick.result == DialogResult::escape) {
            msg_line_clear();
            break;
        }
        // Enter runs the action, which names the next row; other results that get here keep the
        // picked row on offer.
        row = pick.result == DialogResult::enter ? (this->*action)(to_size(pick.index)) : to_size(pick.index);
    } while (require_apertures());
    return MenuResult::stay;
}

std::size_t ApertureEditor::change_row(std::size_t row) {
    const aperture old = table_.entries()[row];
    if (const std::optional<aperture> changed = aper_edit_dialog(old, old.d_code)) {
        // The old entry goes first, while `row` still points to it. Without this, a changed D-code
        // would leave the aperture in the table under both codes.
        table_.aper_delete_row(row);
        table_.put(*changed);
    }
    return row + 1;
}

std::size_t ApertureEditor::delete_row(std::size_t row) {
    if (yes_no_box(false).confirmed())
        table_.aper_delete_row(row);
    return row;
}

/// Changes nothing itself, so that Esc at any question leaves the table as it was.
std::optional<aperture> ApertureEditor::aper_edit_dialog(aperture proposal, std::optional<int> own_d_code) {
    const std::optional<int> d_code = ask_d_code(proposal.d_code, own_d_code);
    // The answer comes back in `proposal.mils`, which is this function's own copy.
    if (!d_code ||
        dialogs_.ask_int(msg::ask_aperture_size, 0, largest_aperture_mils, proposal.mils) == DialogResult::escape)
        return std::nullopt;
    const std::optional<ApertureUse> use = ask_use();
    if (!use)
        return std::nullopt;
    return aperture{.d_code = *d_code, .mils = proposal.mils, .use = *use};
}

/// A D-code that another aperture has is taken only when the user wants that one replaced.
std::optional<int> ApertureEditor::ask_d_code(int proposal, std::optional<int> own_d_code) {
    for (;;) {
        int d_code = proposal;
        if (dialogs_.ask_int(msg::ask_d_code, first_d_code, last_d_code, d_code) == DialogResult::escape)
            return std::nullopt;
        // An empty `own_d_code` equals no number, so an insertion asks about every code in use,
        // while a change may keep its own code unasked. After a refusal the question starts again
        // from the proposal.
        if (d_code == own_d_code || !table_.has(d_code))
            return d_code;
        dialogs_.show_msg(msg::ask_replace_aperture);
        sound_attention();
        if (yes_no_box(false).confirmed())
            return d_code;
    }
}

std::optional<ApertureUse> ApertureEditor::ask_use() {
    // The order must match that of `items`, since the index of the picked item selects the use.
    constexpr ApertureUse uses[] = {ApertureUse::general, ApertureUse::draw, ApertureUse::flash};
    const std::string items[] = {dialogs_.msg_get(msg::use_general), dialogs_.msg_get(msg::use_draw),
                                 dialogs_.msg_get(msg::use_flash)};
    dialogs_.show_msg(msg::ask_aperture_use);
    PUM popup = PUMIST(list_position, popup_item_style, list_style);
    const Pick pick = PUMEDIT(popup, 0, items);
    if (pick.result == DialogResult::escape)
        return std::nullopt;
    return uses[pick.index];
}

void ApertureEditor::show_insert_list(int last_d_code) {
    // A D-code that is not in the table, as may be the case before the first insertion, shows the
    // list from its top.
    const int last_row = table_.has(last_d_code) ? to_int(table_.aper_find_row(last_d_code)) : 0;
    const int first_shown = scrolled_to(0, last_row);
    VIDCLS();
    VDSPSRC(0, 0, "    Insert");
    for (int row = 0; row < rows_below_title; ++row)
        if (const std::optional<std::string> label = aper_row_label(table_, first_shown + row))
            VDSPSRC(row + 1, 0, "%s", *label);
}

/// The next free D-code upwards, else the highest free one; when all are taken, the first.
int ApertureEditor::next_free_d_code(int after) const {
    for (int d_code = std::max(after + 1, first_d_code); d_code <= last_d_code; ++d_code)
        if (!table_.has(d_code))
            return d_code;
    // Nothing above `after` is free, so this search finds a gap below it. If there is none, the
    // code returned is taken, and `ask_d_code` then asks about replacing its aperture.
    int d_code = last_d_code;
    while (d_code > first_d_code && table_.has(d_code))
        --d_code;
    return d_code;
}

bool ApertureEditor::require_apertures() {
    if (!table_.empty())
        return true;
    dialogs_.show_msg(msg::no_apertures);
    sound_attention();
    return false;
}

} // namespace quastell::plotout
