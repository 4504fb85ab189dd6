// The editing loop of a field.
#include "foundation/support/core/integers.h"
#include "foundation/support/keyboard/keyboard.h"
#include "foundation/support/text/ascii.h"
#include "foundation/support/time/timer.h"
#include "foundation/ui/widgets/field_editing.h"

#include <algorithm>
#include <utility>

namespace quastell {
namespace {

/// Some keyboards send this for Backspace.
constexpr KBCODE key_rub_out = 255;

/// A result ends the edit; nothing means that it goes on.
using Outcome = std::optional<DialogResult>;
constexpr Outcome go_on;

Outcome refuse() {
    SYBEEP();
    return go_on;
}

bool insert_state() {
    return (KBINSSTATE() & shift_insert) != 0;
}

/// One edit. While it lives its field is the one being edited, and the active style and the editing cursor are set.
class FieldEditor {
public:
    // Edits can nest: the field that was being edited is remembered here and put back by the
    // destructor, so an edit started from a hook or filter hands back to the outer one. VIDSETCSR
    // returns the shape it replaces, which is kept for the same purpose.
    explicit FieldEditor(FLD& field) : field_(field), outer_field_(std::exchange(settings_.being_edited, &field)) {
        if (settings_.cursor_only_while_editing)
            outer_cursor_ = VIDSETCSR(settings_.editing_cursor);
    }
    FieldEditor(const FieldEditor&) = delete;
    FieldEditor& operator=(const FieldEditor&) = delete;
    // The shape in force at the end becomes editing_cursor, so a shape changed during this edit is
    // the one the next edit starts with.
    ~FieldEditor() {
        settings_.being_edited = outer_field_;
        if (outer_cursor_)
            settings_.editing_cursor = VIDSETCSR(*outer_cursor_);
    }

    // A text that fails the check beeps and the same edit goes on; Esc is the one result that gets
    // out with such a text. The check runs before the result is looked at, so it sees the text
    // after Esc too.
    DialogResult run(int cursor) {
        position_field(field_);
        field_.cursor = std::clamp(cursor, 0, std::max(reach() - 1, 0));
        // The hook is called once with key_insert before a key is read, and its answer is ignored.
        if (KBCODE announcement = key_insert; settings_.key_hook)
            settings_.key_hook(announcement);

        DialogResult result = read_keys();
        while (!passes_check() && result != DialogResult::escape) {
            SYBEEP();
            result = read_keys();
        }
        show();
        if (grows())
            field_.asked_width = field_.shown_width;
        return result;
    }

private:
    bool grows() const { return has_flag(field_, field_variable_length); }
    int length() const { return to_int(field_.text.size()); }
    bool passes_check() { return !field_.check || field_.check(field_.text, field_.value); }

    /// How many places the field has now, and how many it can come to have.
    int reach() const { return has_flag(field_, field_scrolls) ? field_.capacity : field_.shown_width; }
    // With last_column 19 and capacity 30 a growing field can reach 20 places; with capacity 12 it
    // stops at 12.
    int limit() const { return grows() ? std::min(field_.last_column + 1, field_.capacity) : reach(); }

    // The width only grows here, so erasing does not shrink the field during an edit. Scrolling
    // must come before painting, because both the painted text and the cursor column depend on
    // first_shown.
    void show() {
        if (grows())
            field_.shown_width = std::max(field_.shown_width, std::min(length(), limit()));
        if (has_flag(field_, field_scrolls))
            scroll_to_cursor();
        paint_field(field_);
        VIDSETLOC(field_.position.row, field_.position.column + field_.cursor - field_.first_shown);
    }

    /// Keeps the cursor in sight, and as much of the text as there is room for.
    void scroll_to_cursor() {
        // With 10 cells, 30 characters and the cursor at 30, first_shown moves from 0 to 21, which
        // puts the cursor in the last cell. If the text then shrinks to 12 with the cursor at 12,
        // it falls back to 3, so that no cells are left empty while text is hidden on the left.
        // The outer max covers texts shorter than the field, where the sums go below 0.
        const int last_cell = std::max(field_.shown_width - 1, 0);
        const int last_place = std::min(length(), reach() - 1);
        const int first = std::min(field_.first_shown, last_place - last_cell);
        field_.first_shown = std::max(std::clamp(first, field_.cursor - last_cell, field_.cursor), 0);
    }

    DialogResult read_keys() {
        for (;;) {
            show();
            field_.last_key = KBNEC();
            const Outcome outcome = take_key();
            // Cleared after the first key of whatever kind, even one the hook swallowed, so only a
            // character typed at once replaces the text.
            first_key_ = false;
            if (outcome)
                return *outcome;
        }
    }

    // The hook answers no_key to swallow a key or a negative code to put in its place; any other
    // answer lets last_key stand. The clear and restore codes are tested before a negative key is
    // turned into a result, so they change the text and do not end the edit.
    Outcome take_key() {
        const int code = settings_.key_hook ? settings_.key_hook(field_.last_key) : field_.last_key;
        if (code == no_key)
            return go_on;
        const KBCODE key = code < 0 ? code : field_.last_key;
        if (key == field_clear_code || key == settings_.clear_key)
            clear();
        else if (key == field_restore_code || key == settings_.restore_key)
            restore();
        else
            return key < 0 ? static_cast<DialogResult>(key) : edit_with(key);
        return go_on;
    }

    Outcome edit_with(KBCODE key) {
        switch (key) {
        case key_enter:
            return DialogResult::enter;
        case key_escape:
            return DialogResult::escape;
        case key_backspace:
        case key_rub_out:
            // The cursor steps back first, then the character under it goes. Behind the end of the
            // text this only moves: with "ab" and the cursor at 5 it goes to 4 and nothing is
            // erased.
            return field_.cursor == 0 ? at_edge(field_leave_at_start) : erase(--field_.cursor);
        case key_delete:
            return erase(field_.cursor);
        case key_left:
            return field_.cursor == 0 ? at_edge(field_leave_at_start) : move_to(field_.cursor - 1);
        case key_right:
            return move_right();
        case key_home:
            return move_to(0);
        case key_end:
            // Just behind the last character, or on it when the text fills the field: 10
            // characters in 10 places give 9.
            return move_to(std::max(std::min(length(), reach() - 1), 0));
        case key_up:
        case key_down:
            return settings_.vertical_keys_leave ? DialogResult::other_key : go_on;
        case key_insert:
            inserting_ = insert_state();
            return go_on;
        default:
            if (is_printable(key))
                return type(key);
            return key_group(key) <= KeyGroup::alt ? DialogResult::other_key : go_on;
        }
    }

    Outcome at_edge(FieldFlags leaves) const { return has_flag(field_, leaves) ? DialogResult::other_key : refuse(); }

    Outcome move_to(int place) {
        field_.cursor = place;
        return go_on;
    }

    // In a growing field a step past the text first adds a blank, because show() takes the width
    // from the length of the text.
    Outcome move_right() {
        if (field_.cursor >= limit() - 1)
            return grows() ? refuse() : at_edge(field_leave_at_end);
        if (field_.cursor >= length() && grows()) {
            if (has_flag(field_, field_leave_at_end))
                return DialogResult::other_key;
            field_.text += ' ';
        }
        return move_to(field_.cursor + 1);
    }

    Outcome erase(int place) {
        if (place < length()) {
            field_.text.erase(to_size(place), 1);
            field_.flags |= field_changed;
        }
        return go_on;
    }

    Outcome type(int typed) {
        if (first_key_ && has_flag(field_, field_typing_replaces))
            clear();
        // A filter may replace the character. A negative answer ends the edit with other_key, and
        // 0 refuses the character with a beep.
        const int character = field_.filter ? field_.filter(typed) : typed;
        if (character < 0)
            return DialogResult::other_key;
        if (character == 0 || limit() <= 0)
            return refuse();
        store(char_of(character));
        if (field_.cursor < limit() - 1)
            return move_to(field_.cursor + 1);
        // In the last place the cursor stays put, so the next character lands there again unless
        // the full field ends the edit as Enter.
        return has_flag(field_, field_leave_when_full) ? DialogResult::enter : go_on;
    }

    // Behind the text the gap is filled with blanks: "ab" with x typed at place 4 becomes "ab  x".
    // Inserting into a full text drops its last character first, so the length stays within
    // limit(): "abcd" in 4 places with x at place 1 becomes "axbc".
    void store(char character) {
        const std::size_t place = to_size(field_.cursor);
        if (field_.cursor >= length()) {
            field_.text.resize(place + 1, ' ');
        } else if (inserting_) {
            if (length() >= limit())
                field_.text.pop_back();
            field_.text.insert(place, 1, ' ');
        }
        field_.text[place] = character;
        field_.flags |= field_changed;
    }

    void clear() {
        field_.text.clear();
        field_.cursor = 0;
        // With a default text an empty field counts as changed; without one, empty is how the
        // field began, so the mark is removed.
        field_.flags = field_.default_text ? field_.flags | field_changed : field_.flags & ~field_changed;
    }

    void restore() {
        load_default_text(field_);
        field_.cursor = 0;
    }

    // Must stay the first member: members are set up in the order of declaration, and outer_field_
    // and style_ read it.
    FieldSettings& settings_ = field_settings();
    FLD& field_;
    FLD* outer_field_;
    ScopedStyle style_{settings_.active_style};
    std::optional<CursorType> outer_cursor_;
    bool inserting_ = insert_state();
    bool first_key_ = true;
};

} // namespace

DialogResult FLDEDT(FLD& field, std::optional<int> cursor) {
    verify_field(field);
    return FieldEditor(field).run(cursor.value_or(field.cursor));
}

} // namespace quastell
