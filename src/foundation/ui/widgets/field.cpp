#include "foundation/ui/widgets/field.h"

#include "foundation/support/core/integers.h"
#include "foundation/support/video/display.h"
#include "foundation/ui/widgets/field_editing.h"
#include "platform/process.h"

#include <algorithm>
#include <utility>

namespace quastell {
namespace {

constexpr int variable_length_capacity = 80;

platform::PerProcess<FieldSettings> settings;

void fit_text(FLD& field) {
    field.text.resize(std::min(field.text.size(), to_size(field.capacity)));
    if (has_flag(field, field_variable_length))
        field.asked_width = to_int(field.text.size());
}

bool run_check(FLD& field) {
    return !field.check || field.check(field.text, field.value);
}

void show_in_style(FLD& field, int style) {
    verify_field(field);
    const ScopedStyle scoped(style);
    position_field(field);
    paint_field(field);
}

} // namespace

FieldSettings& field_settings() {
    return *settings;
}

void verify_field(const FLD& field, int line) {
    ADTVER(field.type_word, ObjectType::input_field, "fldedt", line);
}

void position_field(FLD& field) {
    VIDSETLOC(field.asked_position.row, field.asked_position.column);
    field.position = VIDGETLOC();
    const int room = std::max(VIDNCOLS() - field.position.column, 0);
    field.shown_width = std::min(field.asked_width, room);
    field.last_column = room - 1;
}

void paint_field(const FLD& field) {
    std::string shown;
    if (!has_flag(field, field_hidden) && to_size(field.first_shown) < field.text.size())
        shown = field.text.substr(to_size(field.first_shown));
    shown.resize(to_size(field.shown_width), ' ');
    std::replace(shown.begin(), shown.end(), ' ', settings->fill);
    display_literal({field.position.row, field.position.column, field.shown_width}, shown);
}

void load_default_text(FLD& field) {
    field.text = field.default_text.value_or("");
    field.flags &= ~field_changed;
    field.first_shown = 0;
    fit_text(field);
}

FLD FLDIST(ScreenPosition position, int width, std::optional<std::string_view> default_text, int flags) {
    FLD field{.asked_position = position, .flags = flags};
    if (has_flag(field, field_hidden))
        field.flags |= field_typing_replaces;
    FLDSETLEN(field, width);
    FLDSETDEF(field, default_text);
    return field;
}

void FLDRLS(FLD& field) {
    verify_field(field);
    field = {};
    field.type_word.stamp_released();
}

void FLDSETCHK(FLD& field, FieldFilter filter, FieldCheck check) {
    verify_field(field);
    field.filter = std::move(filter);
    field.check = std::move(check);
    run_check(field);
}

void FLDSETDEF(FLD& field, std::optional<std::string_view> default_text) {
    verify_field(field);
    field.default_text = default_text;
    FLDRESET(field);
}

void FLDCLRDEF(FLD& field) {
    verify_field(field);
    field.default_text.reset();
}

bool FLDRESET(FLD& field) {
    verify_field(field);
    load_default_text(field);
    return run_check(field);
}

void FLDSETLEN(FLD& field, int size) {
    verify_field(field);
    field.flags &= ~(field_variable_length | field_scrolls);
    if (size < 0)
        field.flags = (field.flags | field_variable_length) & ~field_leave_when_full;
    field.asked_width = field.capacity = size < 0 ? variable_length_capacity : size;
    fit_text(field);
}

void FLDSETSCROLL(FLD& field, int capacity) {
    verify_field(field);
    field.flags = (field.flags | field_scrolls) & ~field_variable_length;
    field.capacity = std::max(capacity, field.asked_width);
    FLDRESET(field);
}

const std::string& FLDTEXT(const FLD& field) {
    verify_field(field);
    return field.text;
}

std::int32_t FLDVALUE(const FLD& field) {
    verify_field(field);
    return field.value;
}

KBCODE FLDLASTKEY(const FLD& field) {
    verify_field(field);
    return field.last_key;
}

bool FLDCHANGED(const FLD& field) {
    verify_field(field);
    return has_flag(field, field_changed);
}

int FLDCURSOR(const FLD& field) {
    verify_field(field);
    return field.cursor;
}

int FLDWIDTH(const FLD& field) {
    verify_field(field);
    return field.asked_width;
}

void FLDSHOW(FLD& field) {
    show_in_style(field, settings->inactive_style);
}

void FLDSHOWACT(FLD& field) {
    show_in_style(field, settings->active_style);
}

void FLDDONE(FLD& field) {
    verify_field(field);
    if (!has_flag(field, field_keep_on_screen))
        FLDSHOW(field);
}

FLD* FLDGETCUR() {
    return settings->being_edited;
}

void FLDSETSTYLES(int inactive_style, int active_style) {
    settings->inactive_style = inactive_style;
    settings->active_style = active_style;
}

void FLDSETFILL(char fill) {
    settings->fill = fill;
}

void FLDSETKEYS(KBCODE clear_key, KBCODE restore_key) {
    settings->clear_key = clear_key;
    settings->restore_key = restore_key;
}

FieldKeyHook FLDSETKEYHOOK(FieldKeyHook hook) {
    return std::exchange(settings->key_hook, std::move(hook));
}

bool FLDSETVEXIT(bool on) {
    return std::exchange(settings->vertical_keys_leave, on);
}

bool FLDSETCSR(bool on) {
    VIDSETCSR(on ? CursorType::hidden : settings->editing_cursor);
    return std::exchange(settings->cursor_only_while_editing, on);
}

} // namespace quastell
