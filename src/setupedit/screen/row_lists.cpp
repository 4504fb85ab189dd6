/*
 * Lets the user pick a row of a page from a list and edit it, again and again. Each public
 * function builds a RowList from a group and gives edit_rows a callback that turns the picked item
 * back into table rows. That works because the items are built in the order of the rows. edit_rows
 * shows the page first, since the list and the questions come up while it stands, and hides it at
 * the end.
 */
#include "setupedit/screen/row_lists.h"

#include "foundation/app/file_names.h"
#include "foundation/support/core/function_ref.h"
#include "foundation/support/core/integers.h"
#include "foundation/support/text/format.h"
#include "foundation/ui/dialogs/message_line.h"
#include "setupedit/screen/choices.h"
#include "setupedit/screen/entries.h"
#include "setupedit/screen/pages.h"

namespace quastell::setupedit {
namespace {

constexpr int layer_list_rows = 11;

// What differs from list to list. A list that sets no size gets 12 rows and 20 columns.
struct RowList {
    int group = 0;
    std::vector<std::string> items;
    std::string prompt;
    std::optional<std::string> title;
    int rows = 12;
    int columns = 20;
    bool last_choice_on_top = false;
};

// One description per row, in the same order, so an item's index is also its row's index.
std::vector<std::string> descriptions_of(const Editor& editor, const Rows& rows) {
    std::vector<std::string> descriptions;
    for (const setup_param& row : rows)
        descriptions.push_back(editor.Fnddescrip(row.name));
    return descriptions;
}

std::string list_title(const Editor& editor) {
    return editor.cfg_message_text(editor.profile.list_title);
}

Window cfg_open_choice_window(const RowList& list) {
    return open_list_window(list.rows, list.columns);
}

Pick pick_row(const RowList& rows, int position) {
    // Prompt and window last only for this call. Both are gone when the edit begins and puts its
    // own question on the message line.
    const Prompt prompt(rows.prompt);
    const Window window = cfg_open_choice_window(rows);
    PL list = PLIST(window.get(), items_of(rows.items), rows.title);
    // The bar goes back to the last choice in either case. With last_choice_on_top that choice is
    // also the first item shown; otherwise the list is placed from its beginning.
    PLSETPOS(list, rows.last_choice_on_top ? position : 0, position);
    return PLEDIT(list);
}

void edit_rows(Editor& editor, const RowList& list, FunctionRef<void(std::size_t item)> edit) {
    cfg_show_page(editor, list.group);
    // A new list is opened after each edit, with the bar on the item just edited. A pick that
    // chose nothing ends the loop before edit is called.
    for (Pick pick = pick_row(list, 0); is_chosen(pick.result); pick = pick_row(list, pick.index))
        edit(to_size(pick.index));
    hide_page(editor);
}

void pick_library_file(Editor& editor, std::string_view name, int prompt) {
    // Read at each call, so a library directory changed in the meantime is followed.
    const std::string pattern = make_path("*.*", editor.table.Fndvalue("LIBPATH"));
    show_text(STRFMT(editor.cfg_message_text(prompt), pattern));
    const FilePick pick = file_pick(pattern, file_list_place);
    // Cleared before the result is looked at, so the message goes away when no file was chosen
    // too. The name then stays empty.
    msg_line_clear();
    if (is_chosen(pick.result))
        editor.store_chosen(name, pick.name);
}

} // namespace

void cfg_edit_layer_colours(Editor& editor, const LayerColourList& list) {
    const Rows rows = rows_of_group(editor, list.group);
    const std::string question = list_title(editor);
    // The title text serves as the question here, so the list itself has none. Its width follows
    // that text: 20 characters give 21 columns.
    const RowList layers{.group = list.group,
                         .items = descriptions_of(editor, rows),
                         .prompt = STRFMT("%s ? ", question),
                         .rows = layer_list_rows,
                         .columns = to_int(question.size()) + 1};
    edit_rows(editor, layers, [&](std::size_t item) { cfg_edit_colour(editor, {rows[item].name}); });
}

void cfg_edit_colours(Editor& editor, const ColourList& list) {
    const Rows rows = rows_of_group(editor, list.group);
    const RowList colours{.group = list.group, .items = descriptions_of(editor, rows), .title = list_title(editor)};
    edit_rows(editor, colours, [&](std::size_t item) { cfg_edit_colour(editor, {rows[item].name}); });
}

void cfg_edit_libraries(Editor& editor, const LibraryList& list) {
    const Rows rows = rows_of_group(editor, list.group);
    const RowList libraries{.group = list.group,
                            .items = descriptions_of(editor, rows),
                            .prompt = editor.cfg_message_text(list.prompt),
                            .title = list_title(editor),
                            .last_choice_on_top = true};
    edit_rows(editor, libraries, [&](std::size_t item) {
        cfg_edit_text(editor, {rows[item].name});
        // Looks at the stored value, not at how the entry ended. Esc on a name that was already
        // empty therefore leads to the file list as well.
        if (editor.table.Fndvalue(rows[item].name).empty())
            pick_library_file(editor, rows[item].name, list.file_prompt);
    });
}

void cfg_edit_sheets(Editor& editor, const SheetList& list) {
    const Rows rows = rows_of_group(editor, list.group);
    // There are half as many items as rows, because each sheet stands for a width and a height.
    const RowList sheets{.group = list.group,
                         .items = sheet_names(editor, list.group),
                         .prompt = editor.cfg_message_text(list.prompt),
                         .title = list_title(editor)};
    edit_rows(editor, sheets, [&](std::size_t sheet) {
        // Item 3 edits rows 6 and 7. The two questions are independent: Esc at the width keeps it
        // and still goes on to the height.
        cfg_edit_number(editor, {rows[2 * sheet].name, drawing_sizes});
        cfg_edit_number(editor, {rows[2 * sheet + 1].name, drawing_sizes});
    });
}

} // namespace quastell::setupedit
