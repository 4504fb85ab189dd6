/*
 * Holds the state of the screen and turns the program's output into a UTF-8 transcript. Text
 * passes through `Transcript`, which settles the line breaks and then either writes it at once or,
 * on a full screen, may keep it until `finish_console` writes the last words. `show_screen_if_due`
 * draws only when 40 milliseconds have passed since the last frame or postponement, while
 * `show_screen` draws without waiting.
 */
#include "platform/console.h"

#include "platform/detail/code_page.h"
#include "platform/detail/session.h"
#include "platform/services/services.h"

#include <algorithm>
#include <utility>

namespace quastell::platform {
namespace {

constexpr std::int64_t frame_milliseconds = 40;
constexpr std::size_t most_last_words = 4096;

/// Turns what the program says into lines of UTF-8.
class Transcript {
public:
    // With `controls_act` false the set of characters to find is empty, so the whole text counts
    // as plain and goes through `printable_utf8` in one piece.
    void add(std::string_view text, bool controls_act) {
        std::string utf8;
        while (!text.empty()) {
            const std::string_view plain = text.substr(0, text.find_first_of(controls_act ? "\r\n\t" : ""));
            if (plain.empty()) {
                act_on(text.front(), utf8);
            } else {
                open_line(utf8);
                utf8 += detail::printable_utf8(plain);
            }
            // A control character leaves `plain` empty but must still be removed, or the loop
            // would never end.
            text.remove_prefix(std::max<std::size_t>(plain.size(), 1));
        }
        emit(utf8);
    }

    void end_line() {
        if (line_open_)
            add("\n", true);
    }

    void note_answer() {
        // Blank output does not replace the older text, so two answers in a row do not lose the
        // message before them.
        if (!is_blank(since_answer_))
            before_answer_ = std::move(since_answer_);
        since_answer_.clear();
    }

    /// A program that fails after the user has dismissed its message has that message as its last words.
    std::string last_words(bool failed) const {
        const std::string& words = failed && is_blank(since_answer_) ? before_answer_ : since_answer_;
        if (is_blank(words))
            return {};
        // The check above ensures a character other than a line feed. Two line feeds and "Disk
        // full" become "Disk full" with one line feed behind it.
        return words.substr(words.find_first_not_of('\n')) + (words.ends_with('\n') ? "" : "\n");
    }

private:
    static bool is_blank(std::string_view text) { return text.find_first_not_of(" \t\n") == std::string_view::npos; }

    void act_on(char control, std::string& utf8) {
        if (control == '\r') {
            // A CR is only noted, since its effect depends on what follows: LF makes it an
            // ordinary line end, text makes `open_line` act on it. On an empty line it does
            // nothing.
            returned_ = line_open_;
        } else if (control == '\n') {
            utf8 += '\n';
            line_open_ = returned_ = false;
        } else {
            open_line(utf8);
            utf8 += control;
        }
    }

    /// Text after a lone CR overwrites its line on a console, and gets a line of its own in a log.
    void open_line(std::string& utf8) {
        // `exchange` clears the note, so only the first text after the CR gets the extra
        // character.
        if (std::exchange(returned_, false))
            utf8 += machine().is_watched() && !is_full_screen() ? '\r' : '\n';
        line_open_ = true;
    }

    void emit(const std::string& utf8) {
        if (!is_full_screen() || machine().transcribes_as_it_goes()) {
            machine().write_output(utf8);
            return;
        }
        since_answer_ += utf8;
        // Trimming waits for twice the limit, so that it is not repeated at each call. At 9000
        // bytes the search for a line end starts at 4904, which lets the kept text begin at a line
        // break.
        if (since_answer_.size() > 2 * most_last_words)
            since_answer_.erase(0, since_answer_.find('\n', since_answer_.size() - most_last_words));
    }

    bool line_open_ = false;
    bool returned_ = false;
    std::string since_answer_;
    std::string before_answer_;
};

// Made on first use, so the first frame is due 40 milliseconds after that.
struct ScreenState {
    Screen screen{.mode = machine().video_mode()};
    std::int64_t next_frame = machine().milliseconds() + frame_milliseconds;
};

PerProcess<Transcript, Layer::platform> transcript;
PerProcess<ScreenState, Layer::platform> screen_state;

} // namespace

Screen& screen() {
    return screen_state->screen;
}

void transcribe(std::string_view text) {
    transcript->add(text, true);
}

void transcribe_literal(std::string_view text) {
    transcript->add(text, false);
}

void transcribe_message(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    // A message of blanks alone must not end the open line.
    if (first == std::string_view::npos)
        return;
    transcript->end_line();
    transcribe(text.substr(first, text.find_last_not_of(blanks) - first + 1));
    transcript->end_line();
}

void end_transcript_line() {
    transcript->end_line();
}

void write_standard_output(std::string_view text) {
    // The cast keeps characters above 127 from turning negative where `char` is signed.
    for (const char character : text)
        services::teletype(static_cast<std::uint8_t>(character));
    transcribe(text);
}

void write_standard_error(std::string_view text) {
    // Ends the open line first, so that the error does not continue it.
    transcript->end_line();
    machine().write_error(text);
}

bool is_full_screen() {
    return detail::display() == Display::full_screen;
}

void detail::show_screen() {
    if (is_full_screen())
        machine().show(screen());
    // Runs without a full screen as well, so each call starts the interval anew.
    postpone_screen();
}

void detail::show_screen_if_due() {
    if (machine().milliseconds() >= screen_state->next_frame)
        show_screen();
}

void detail::postpone_screen() {
    screen_state->next_frame = machine().milliseconds() + frame_milliseconds;
}

void detail::note_user_answer() {
    transcript->note_answer();
}

void detail::finish_console(bool failed) {
    // The screen is released before the last words are written, and the open line is ended before
    // they are collected. Text that was written at once was never kept, so it does not appear
    // twice.
    machine().release_screen();
    transcript->end_line();
    machine().write_output(transcript->last_words(failed));
}

} // namespace quastell::platform
