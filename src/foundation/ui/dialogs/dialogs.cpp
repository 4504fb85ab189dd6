#include "foundation/ui/dialogs/dialogs.h"

#include "foundation/support/core/errors.h"
#include "foundation/support/core/integers.h"
#include "foundation/support/keyboard/keyboard.h"
#include "foundation/support/text/format.h"
#include "foundation/support/text/strings.h"
#include "foundation/support/time/timer.h"
#include "foundation/support/video/display.h"
#include "foundation/ui/input/digitizer.h"
#include "foundation/ui/input/input_layer.h"
#include "foundation/ui/startup/palette.h"
#include "platform/console.h"

#include <algorithm>
#include <vector>

namespace quastell {
namespace {

constexpr int number_width = 8;
constexpr int text_width = 35;
constexpr int alert_frequency = 880;
constexpr int alert_duration = 50;

constexpr ScreenArea error_box_area{.row = 5, .column = 5, .height = 3, .width = 15};
constexpr ScreenArea wait_box_area{.row = 2, .column = 24, .height = 7, .width = 54};

std::vector<std::string_view> wrap_words(std::string_view text, std::size_t width) {
    std::vector<std::string_view> lines;
    for (text = STRTRIM(text); !text.empty();) {
        const std::size_t length = text.size() <= width ? text.size() : std::min(text.rfind(' ', width), width);
        lines.push_back(text.substr(0, length));
        text = STRPWHIT(text.substr(length));
    }
    return lines;
}

/// In the middle of the active window.
void write_centred(std::string_view text) {
    const std::vector<std::string_view> lines = wrap_words(text, to_size(VIDNCOLS()));
    int row = std::max((VIDNROWS() - to_int(lines.size())) / 2, 0);
    for (const std::string_view line : lines)
        display_literal({row++, 0}, STRCENTER(line, VIDNCOLS()));
    platform::transcribe_message(text);
}

/// The pointer types cursor keys when it is merely moved, and that must not take a message away.
void wait_for_deliberate_key() {
    const ScopedCursor cursor(CursorType::hidden);
    input_flush_keys();
    while (key_group(KBNEC()) == KeyGroup::cursor) {
    }
}

} // namespace

void Dialogs::show_msg(int message) {
    show_text(msg_get(message));
}

DialogResult Dialogs::ask_number(NumberInput input, int message, int low, int high, int& value) {
    constexpr int longest_question = 59;
    const std::string question = STRFMT("%s (%ld..%ld) : ", msg_get(message).substr(0, longest_question), low, high);
    for (;;) {
        const Prompt prompt(question);
        int answer = value;
        const DialogResult result = input(answer, value, number_width);
        if (result != DialogResult::escape && (answer < low || answer > high))
            continue;
        if (result == DialogResult::enter)
            value = answer;
        return result;
    }
}

DialogResult Dialogs::ask_int(int message, int low, int high, int& value) {
    return ask_number(FLDINPUTI, message, low, high, value);
}

DialogResult Dialogs::ask_uint(int message, int low, int high, int& value) {
    return ask_number(FLDINPUTU, message, low, high, value);
}

DialogResult Dialogs::ask_long(int message, int low, int high, int& value) {
    return ask_number(FLDINPUTL, message, low, high, value);
}

DialogResult Dialogs::ask_text(int message, std::string& text, TextInput manner) {
    const Prompt prompt(STRFMT("%s : ", msg_get(message)));
    std::string answer = text;
    const int width = manner.capacity > 0 ? std::min(text_width, manner.capacity) : text_width;
    const DialogResult result = FLDINPUTS(answer, width, manner);
    if (result == DialogResult::enter)
        text = answer;
    return result;
}

void Dialogs::error_box(int message) {
    show_msg(message);
    {
        const Window box = open_boxed_window(error_box_area, menu_style);
        const ActiveWindow active(box.get());
        WNDTOP(box.get());
        if (!no_wait()) {
            write_centred(msg_get(dialog_message::press_a_key));
            wait_for_deliberate_key();
        }
    }
    msg_line_clear();
}

void Dialogs::window_problem() {
    WND* const main_window = host_.main_window();
    if (WND* const previous = WNDACTV(main_window); previous != main_window)
        window_before_run_ = previous;
    VIDCLS();
    WNDTOP(main_window);
    if (WNDFIRST() != main_window)
        VDSPSTR("\n\r***  Window problem !!!  ***");
}

void Dialogs::error_alert(int code) {
    if (code == run_failed_code)
        VDSPSTR("\n\r***  %s  ***", msg_get(dialog_message::run_failed));
    SYTONE(alert_frequency, alert_duration);
    msg_line_clear();
    VDSPSTR("\n\n\r%s . . .", msg_get(dialog_message::press_a_key));
    if (!no_wait()) {
        const ScrollPause pointer_at_rest;
        input_flush_keys();
        KBNEC();
    }
    if (code == run_failed_code)
        host_.offer_quit();
    if (WND* const main_window = host_.main_window())
        WNDHIDE(main_window);
    WNDACTV(window_before_run_);
    host_.redraw_status();
}

bool Dialogs::check_abort() {
    if (!input_hit_escape())
        return false;
    show_msg(dialog_message::abort_question);
    const YesNo answer = yes_no_box(true);
    msg_line_clear();
    const bool stop = answer.yes || answer.result == DialogResult::escape;
    if (stop)
        host_.set_abort_flag();
    return stop;
}

void Dialogs::fatal_exit(int exit_code, std::string_view text, std::string_view file_name, int line) {
    VDSPSSTD("\r\nERROR: %s\r\nFile '%s'  Line %d", text, file_name, line);
    host_.quit_program(exit_code);
    SYEXIT(exit_code);
}

void Dialogs::wait_box_open() {
    wait_box_ = open_boxed_window(wait_box_area, banner_style);
    const ActiveWindow active(wait_box_.get());
    for (int message = dialog_message::wait_box_first; message <= dialog_message::wait_box_last; ++message) {
        const std::string line = msg_get(message);
        display_literal({message - dialog_message::wait_box_first, 0}, line);
        platform::transcribe_message(line);
    }
    WNDTOP(wait_box_.get());
}

void Dialogs::wait_box_close() {
    wait_box_.reset();
}

} // namespace quastell
