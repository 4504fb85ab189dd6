// The questions, boxes and alerts of the plotting programs. Texts are given by their numbers in the program's
// message file. Every dialog leaves the window active that was active before it.
#pragma once

#include "foundation/ui/dialog_result.h"
#include "foundation/ui/dialogs/message_line.h"
#include "foundation/ui/widgets/choosers.h"
#include "foundation/ui/widgets/field_input.h"
#include "foundation/ui/window/window.h"

#include <string>
#include <string_view>

namespace quastell {

/// What the dialogs need of their program.
class DialogHost {
public:
    virtual ~DialogHost() = default;

    virtual std::string msg_get(int number) = 0;

    /// Whether boxes and alerts go on without waiting for a key.
    virtual bool no_wait() const = 0;

    /// The window in which runs report.
    virtual WND* main_window() = 0;

    virtual void redraw_status() = 0;

    /// The user has confirmed that the run is to stop.
    virtual void set_abort_flag() = 0;

    /// The QUIT action. It returns when the user decides to stay.
    virtual void offer_quit() = 0;

    /// Ends the program, and does not return.
    virtual void quit_program(int exit_code) = 0;
};

/// The messages that the dialogs show of their own accord, which the program's message file must have.
namespace dialog_message {
constexpr int abort_question = 13;
constexpr int run_failed = 54;
constexpr int press_a_key = 55; ///< the error box has room for three lines of 15 characters
constexpr int wait_box_first = 170;
constexpr int wait_box_last = 176;
} // namespace dialog_message

/// The code of a run that failed or was stopped, for `error_alert`.
constexpr int run_failed_code = 101;

class Dialogs {
public:
    explicit Dialogs(DialogHost& host) : host_(host) {}

    std::string msg_get(int message) { return host_.msg_get(message); }
    bool no_wait() const { return host_.no_wait(); }

    void show_msg(int message);

    /// Ask until the number lies within the bounds or Esc is pressed. Only Enter stores it.
    /// The three take signed 16 bits, unsigned 16 bits and signed 32 bits.
    DialogResult ask_int(int message, int low, int high, int& value);
    DialogResult ask_uint(int message, int low, int high, int& value);
    DialogResult ask_long(int message, int low, int high, int& value);

    /// Only Enter stores the text, which may be as long as any path unless the caller sets a capacity.
    DialogResult ask_text(int message, std::string& text, TextInput manner = {.capacity = path_capacity});

    /// Shows a message and waits for a key.
    void error_box(int message);

    /// Clears the main window, brings it to the front and makes it active, until `error_alert`.
    void window_problem();

    /// Ends a run: tone, key, and the screen as it was before `window_problem`. After `run_failed_code` the user is
    /// told so and offered QUIT.
    void error_alert(int code);

    /// Whether the user has pressed Esc and confirms it. Cheap enough to ask after every record.
    bool check_abort();

    /// Reports a fault of the program itself and ends it.
    [[noreturn]] void fatal_exit(int exit_code, std::string_view text, std::string_view file_name, int line);

    /// The box that stands on the screen during a long run.
    void wait_box_open();
    void wait_box_close();

private:
    using NumberInput = DialogResult (*)(int& value, std::optional<int> initial, int width);
    DialogResult ask_number(NumberInput input, int message, int low, int high, int& value);

    DialogHost& host_;
    WND* window_before_run_ = nullptr;
    Window wait_box_;
};

} // namespace quastell
