/*
 * Turns a group of parameters into lines of text and paints them in the page window. lines_of_page
 * picks the form from the layout the profile gives the group: a plain list, columns, or sheets
 * with width and height. Everything shown goes through paint_page, which needs the window made by
 * cfg_open_page_window. The group shown is kept in editor.current_group, so the page can be drawn
 * again without naming it.
 */
#include "setupedit/screen/pages.h"

#include "foundation/support/core/integers.h"
#include "foundation/support/text/format.h"
#include "foundation/support/text/strings.h"
#include "foundation/support/video/display.h"
#include "messages/setup_editor.h"

#include <algorithm>

namespace quastell::setupedit {
namespace {

using Lines = std::vector<std::string>;

// Null means that the group has no layout, and its page is then a plain list.
const PageLayout* layout_of(const Editor& editor, int group) {
    for (const PageLayout& layout : editor.profile.layouts)
        if (layout.group == group)
            return &layout;
    return nullptr;
}

// The widest description of the whole group, so that the equals signs stand in one column.
int cfg_desc_width(const Editor& editor, int group) {
    std::size_t width = 0;
    for (const setup_param& row : rows_of_group(editor, group))
        width = std::max(width, editor.Fnddescrip(row.name).size());
    return to_int(width);
}

std::string field(std::string_view text, int width, Justify mode = Justify::left) {
    return STRJUSTFLD(width, mode, ' ', text);
}

std::string label_of(const Editor& editor, const setup_param& row, int width) {
    return field(editor.Fnddescrip(row.name), width) + " = ";
}

/// Adds the value to the last line. What is too long for that goes on at the right of the next one.
void cfg_show_value(const Editor& editor, const std::string& value, Lines& lines) {
    const int line_width = editor.profile.page_area.width - 1;
    // With a line width of 59 and a label of 30, a value of 40 puts 29 characters here and 11 on
    // the next line. A label that already fills the line leaves no room, and the whole value moves
    // down.
    const std::size_t room = to_size(std::max(line_width - to_int(lines.back().size()), 0));
    lines.back() += value.empty() ? editor.cfg_message_text(msg::no_value) : value.substr(0, room);
    if (value.size() > room)
        lines.push_back(field(value.substr(room), line_width, Justify::right));
}

void cfg_show_row(const Editor& editor, const setup_param& row, int description_width, Lines& lines) {
    lines.push_back(label_of(editor, row, description_width));
    cfg_show_value(editor, editor.table.Fndvalue(row.name), lines);
}

Lines cfg_show_group(const Editor& editor, int group) {
    const int width = cfg_desc_width(editor, group);
    Lines lines;
    for (const setup_param& row : rows_of_group(editor, group))
        cfg_show_row(editor, row, width, lines);
    return lines;
}

Lines cfg_list_install(const Editor& editor, std::span<const DriverPick> drivers) {
    // Measured over the current group, not just these drivers, so cfg_show_install has to set that
    // group first.
    const int width = cfg_desc_width(editor, editor.current_group);
    Lines lines;
    for (const DriverPick& driver : drivers)
        cfg_show_row(editor, editor.table.row(driver.name), width, lines);
    return lines;
}

Lines cfg_show_columns(const Editor& editor, const PageLayout& layout) {
    const int width = cfg_desc_width(editor, layout.group);
    Lines lines(to_size(layout.rows_per_column));
    for (std::size_t place = 0; const setup_param& row : rows_of_group(editor, layout.group))
        lines[place++ % lines.size()] += label_of(editor, row, width) +
                                         field(editor.table.Fndvalue(row.name), layout.value_width) +
                                         STRNZSET(layout.column_gap, ' ');
    return lines;
}

Lines cfg_show_sheets(const Editor& editor, int group) {
    const Rows rows = rows_of_group(editor, group);
    Lines lines = sheet_names(editor, group);
    // Each sheet takes two neighbouring rows, width before height: sheet 3 reads rows 6 and 7. Its
    // name is padded or cut to 16 characters and replaced by the finished line.
    for (std::size_t sheet = 0; sheet < lines.size(); ++sheet)
        lines[sheet] = STRFMT("%-16.16s = %s * %s", lines[sheet], editor.table.Fndvalue(rows[2 * sheet].name),
                              editor.table.Fndvalue(rows[2 * sheet + 1].name));
    return lines;
}

Lines lines_of_page(const Editor& editor, int group) {
    const PageLayout* layout = layout_of(editor, group);
    if (layout == nullptr)
        return cfg_show_group(editor, group);
    if (layout->kind == PageLayout::Kind::sheets)
        return cfg_show_sheets(editor, group);
    return cfg_show_columns(editor, *layout);
}

/// Of more lines than the window has rows, the first scroll away.
void paint_page(Editor& editor, const Lines& lines) {
    const ActiveWindow page(editor.page_window.get());
    VIDCLS();
    // Starts below zero when there are too many lines: 30 lines in 20 rows begin at -10, so the
    // first ten are passed over and the last one lands on the bottom row.
    for (int row = std::min(VIDNROWS() - to_int(lines.size()), 0); const std::string& line : lines) {
        if (row >= 0)
            display_literal({.row = row, .column = 0}, STRTRIMR(std::string_view(line)).substr(0, to_size(VIDNCOLS())));
        ++row;
    }
    // Raised after the painting, so the window comes to the front with its new contents.
    WNDTOP(editor.page_window.get());
}

} // namespace

void cfg_open_page_window(Editor& editor) {
    editor.page_window = open_boxed_window(editor.profile.page_area, list_style);
}

Rows rows_of_group(const Editor& editor, int group) {
    // The rows are copies without the current values, which are looked up by name. A caller can
    // therefore keep them while it edits.
    Rows rows;
    for (const setup_param& row : editor.table.rows())
        if (row.group == group)
            rows.push_back(row);
    return rows;
}

std::vector<std::string> sheet_names(const Editor& editor, int group) {
    std::vector<std::string> names(rows_of_group(editor, group).size() / 2);
    // The messages must follow one another in the order of the sheets in the table. The group must
    // have a layout, as the pointer is used without a test.
    for (int message = layout_of(editor, group)->first_sheet_name; std::string & name : names)
        name = editor.cfg_message_text(message++);
    return names;
}

void cfg_show_page(Editor& editor) {
    paint_page(editor, lines_of_page(editor, editor.current_group));
}

void cfg_show_page(Editor& editor, int group) {
    editor.current_group = group;
    cfg_show_page(editor);
}

void cfg_show_install(Editor& editor, std::span<const DriverPick> drivers) {
    // Needs at least one driver. The first one's group stands for all of them and must be set
    // before cfg_list_install measures its descriptions.
    editor.current_group = editor.table.row(drivers.front().name).group;
    paint_page(editor, cfg_list_install(editor, drivers));
}

void hide_page(Editor& editor) {
    WNDHIDE(editor.page_window.get());
}

} // namespace quastell::setupedit
