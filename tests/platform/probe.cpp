// A full-screen program that does what its first argument names, so that tests can watch the host from outside.
#include "foundation/support/core/program.h"
#include "foundation/support/files/replacement_file.h"
#include "foundation/support/keyboard/keyboard.h"
#include "foundation/support/video/display.h"
#include "platform/interrupts.h"
#include "platform/process.h"

#include <csignal>
#include <stdexcept>

namespace {

using namespace quastell;

// The key `last` is consumed but not written. Codes are separated by a blank, so "a." gives "97 ".
void read_until(KBCODE last, OutputFile& codes) {
    for (KBCODE key = KBNEC(); key != last; key = KBNEC())
        codes.print("%d ", key);
}

/// Writes the codes of the keys up to a '.' into keys.txt.
int record_keys() {
    std::optional<ReplacementFile> file = ReplacementFile::create("keys.txt", FileMode::binary);
    read_until('.', file.value().output());
    // keys.txt takes its new contents only here. A program that ends earlier leaves a previous
    // keys.txt as it was.
    return file->commit() == ReplaceResult::replaced ? 0 : 1;
}

// Sends the byte values 0 to 255 in order and stops at the first failure. The function goes into
// the high half of ax and the byte into the low half: function 1 with byte 0x41 gives 0x0141.
int send(std::uint8_t interrupt, int function, std::uint16_t failure_bit) {
    REGSET initialise = {.ax = 0x00A7}; // 2400 baud and two stop bits
    if (interrupt == platform::serial_interrupt)
        platform::interrupt(interrupt, initialise);
    for (int byte = 0; byte <= UINT8_MAX; ++byte) {
        // Filled anew for each byte, because the call returns its status in the same register.
        REGSET registers = {.ax = platform::from_halves(function, byte)};
        platform::interrupt(interrupt, registers);
        if ((registers.ax & failure_bit) != 0)
            return 1;
    }
    return 0;
}

int answer_escape() {
    VDSPSTR("ready\r\n");
    return KBNEC() == key_escape ? 0 : 1;
}

/// Says whether a key came within a second.
int pause() {
    VDSPSTR(KBRDYTMO(100) ? "a key\r\n" : "no key\r\n");
    return 0;
}

int act(const platform::Arguments& arguments) {
    // Actions that return from here on never touch keys.txt; the others print their arguments and
    // go on to record keys.
    const std::string& action = arguments.at(0);
    if (action == "print")
        return send(platform::printer_interrupt, 0, 0x0800);
    if (action == "transmit")
        return send(platform::serial_interrupt, 1, 0x8000);
    if (action == "escape")
        return answer_escape();
    if (action == "pause")
        return pause();
    if (action == "no-break")
        platform::set_interrupt_vector(platform::break_interrupt, platform::bare_interrupt_return);
    for (const std::string& argument : arguments)
        VDSPSTR("%s\r\n", argument);
    // The tests wait for this word, so it must come after the vector is set and the arguments are
    // printed.
    VDSPSTR("ready\r\n");
    if (action == "be-killed")
        std::raise(SIGTERM);
    // Recording comes before the raise and the throw, so both happen with keys.txt already
    // complete.
    const int code = record_keys();
    if (action == "raise")
        SYLONGJMP(-258);
    if (action == "throw")
        throw std::logic_error("unforeseen");
    return code;
}

int run(const platform::Arguments& arguments) {
    return run_guarded({}, [&] { return act(arguments); });
}

} // namespace

int main(int argc, char** argv) {
    return quastell::platform::run_program(argc, argv, quastell::platform::Display::full_screen, run);
}
