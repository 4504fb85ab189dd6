/*
 * Decodes a terminal's byte stream into keys and mouse reports that are appended to an Input.
 * Bytes collect in pending_, and feed calls take until it returns 0, which means that what is left
 * is the start of something longer. The caller then waits as long as patience says and calls
 * give_up if nothing more arrives. Button and pointer state outlives each call, because mouse
 * motion is worked out from the previous report.
 */
#include "platform/host/key_decoder.h"

#include "platform/detail/code_page.h"
#include "platform/detail/key_script.h"
#include "platform/interrupts.h"

#include <algorithm>
#include <utility>

namespace quastell::platform::host {
namespace {

constexpr char escape = '\x1b';
constexpr char rub_out = '\x7f';
// The high half is the scan code and the low half the character, here none.
constexpr BiosKey bios_ctrl_at = 0x0300;
// Both waits are in milliseconds. A lone Esc may be the key itself, so its wait is short enough
// not to be felt; a sequence that has begun can wait longer for its end.
constexpr std::int64_t lone_escape_patience = 25;
constexpr std::int64_t sequence_patience = 500;
// Keeps a sequence that never ends from holding back all later input.
constexpr std::size_t longest_sequence = 64;
// Keeps the arithmetic in parameters_of from overflowing: at most 9999 * 10 + 9 is computed before
// the cap.
constexpr int largest_parameter = 9999;

/// One cell of motion is just over the step at which a menu follows the mouse.
constexpr int mouse_steps_per_row = 26;
constexpr int mouse_steps_per_column = 8;

namespace modifier {
// These are the bits of a sequence's second parameter after 1 is subtracted, so a 5 there means
// Ctrl.
constexpr int shift = 1;
constexpr int alt = 2;
constexpr int ctrl = 4;
} // namespace modifier

/// A key is sent as ESC [ or ESC O and a letter, or as ESC [ number ~.
struct EditingKey {
    // 0 if the key has no letter form; a final byte below a blank is never looked up, so it cannot
    // match.
    char letter;
    // -1 if the key has no number form, which no parsed parameter can equal.
    int number;
    int other_number;
    BiosKey plain;
    BiosKey with_ctrl;
};

constexpr EditingKey editing_keys[] = {
    {'A', -1, -1, bios_up, bios_up},
    {'B', -1, -1, bios_down, bios_down},
    {'C', -1, -1, bios_right, bios_ctrl_right},
    {'D', -1, -1, bios_left, bios_ctrl_left},
    {'H', 1, 7, bios_home, bios_ctrl_home},
    {'F', 4, 8, bios_end, bios_ctrl_end},
    {'Z', -1, -1, bios_shift_tab, bios_shift_tab},
    {0, 2, 2, bios_insert, bios_insert},
    {0, 3, 3, bios_delete, bios_delete},
    {0, 5, 5, bios_page_up, bios_ctrl_page_up},
    {0, 6, 6, bios_page_down, bios_ctrl_page_down},
};

// The position gives the function key, since the numbers skip 16: 15 is F5 and 17 is F6.
constexpr int function_key_numbers[] = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21};
/// The Linux console has numbers of its own for Shift-F1 to Shift-F8.
constexpr int shifted_function_key_numbers[] = {25, 26, 28, 29, 31, 32, 33, 34};

struct KeypadKey {
    char letter;
    BiosKey key;
};

constexpr KeypadKey keypad_keys[] = {{'M', bios_enter}, {'j', 0x372A}, {'m', 0x4A2D}, {'k', 0x4E2B}};

// Alt wins over Ctrl, and Ctrl over Shift. Ctrl-F3 has index 2, so its scan code is 0x5E + 2 =
// 0x60.
BiosKey function_key(std::ptrdiff_t index, int modifiers) {
    const int first_scan = (modifiers & modifier::alt) != 0     ? 0x68
                           : (modifiers & modifier::ctrl) != 0  ? 0x5E
                           : (modifiers & modifier::shift) != 0 ? 0x54
                                                                : high_half(bios_f1);
    return from_halves(first_scan + static_cast<int>(index), 0);
}

BiosKey editing_key(const EditingKey& key, int modifiers) {
    return (modifiers & modifier::ctrl) != 0 ? key.with_ctrl : key.plain;
}

std::optional<BiosKey> key_of_letter(char letter, int modifiers) {
    if (letter >= 'P' && letter <= 'S')
        return function_key(letter - 'P', modifiers);
    for (const EditingKey& key : editing_keys)
        if (key.letter == letter)
            return editing_key(key, modifiers);
    for (const KeypadKey& key : keypad_keys)
        if (key.letter == letter)
            return key.key;
    return std::nullopt;
}

std::optional<BiosKey> key_of_number(int number, int modifiers) {
    for (const EditingKey& key : editing_keys)
        if (key.number == number || key.other_number == number)
            return editing_key(key, modifiers);
    if (const int* found = std::ranges::find(function_key_numbers, number); found != std::end(function_key_numbers))
        return function_key(found - function_key_numbers, modifiers);
    // Shift is already part of these numbers, so the modifiers passed in are not used.
    if (const int* found = std::ranges::find(shifted_function_key_numbers, number);
        found != std::end(shifted_function_key_numbers))
        return function_key(found - shifted_function_key_numbers, modifier::shift);
    return std::nullopt;
}

/// The numbers between the semicolons; at least one.
std::vector<int> parameters_of(std::string_view text) {
    // Starting with one zero lets callers take front() even of an empty text.
    std::vector<int> numbers(1);
    // Other characters, such as the < of a mouse report, are skipped: "<0;12;5" gives 0, 12 and 5.
    for (const char character : text) {
        if (character == ';')
            numbers.push_back(0);
        else if (character >= '0' && character <= '9')
            numbers.back() = std::min(numbers.back() * 10 + (character - '0'), largest_parameter);
    }
    return numbers;
}

std::optional<BiosKey> key_of_sequence(const std::vector<int>& numbers, char final) {
    // ESC [ 1 ; 5 C gives 5 - 1 = 4, which is Ctrl. Without the lower bound, a parameter of 0
    // would become -1 and set every modifier.
    const int modifiers = numbers.size() > 1 ? std::max(numbers[1] - 1, 0) : 0;
    // rxvt marks Ctrl by ending the sequence with ^ in place of ~.
    if (final == '~' || final == '^')
        return key_of_number(numbers.front(), final == '^' ? modifier::ctrl : modifiers);
    return key_of_letter(final, modifiers);
}

void add(std::optional<BiosKey> key, Input& input) {
    if (key)
        input.keys.push_back(*key);
}

/// The Linux console's F1 to F5: ESC [ [ and a letter.
std::size_t take_console_function_key(std::string_view bytes, Input& input) {
    if (bytes.size() < 4)
        return 0;
    if (bytes[3] >= 'A' && bytes[3] <= 'E')
        input.keys.push_back(function_key(bytes[3] - 'A', 0));
    return 4;
}

/// A character that the code page lacks is no key.
std::size_t take_non_ascii(std::string_view bytes, Input& input) {
    const std::size_t length = detail::utf8_length(bytes.front());
    for (std::size_t index = 1; index < length; ++index) {
        if (index == bytes.size())
            return 0;
        // The broken character is dropped, but the byte that broke it is left to be decoded by
        // itself.
        if ((bytes[index] & 0xC0) != 0x80)
            return index;
    }
    add(detail::character_of_glyph(bytes), input);
    return length;
}

/// Alt with the character; ESC TAB is the Linux console's Shift-Tab.
std::optional<BiosKey> key_behind_escape(char character) {
    return character == '\t' ? bios_shift_tab : detail::alt_key_for(static_cast<std::uint8_t>(character));
}

BiosKey key_of_ascii(char character) {
    switch (character) {
    case '\0':
        return bios_ctrl_at;
    case '\n':
        return bios_enter;
    case rub_out:
        return bios_backspace;
    default:
        return detail::key_for(static_cast<std::uint8_t>(character));
    }
}

} // namespace

void KeyDecoder::feed(std::string_view bytes, Input& input) {
    pending_ += bytes;
    std::string_view rest = pending_;
    // The rest is a view into pending_, so the string may be shortened only after the loop.
    while (const std::size_t taken = rest.empty() ? 0 : take(rest, input))
        rest.remove_prefix(taken);
    pending_.erase(0, pending_.size() - rest.size());
}

std::optional<std::int64_t> KeyDecoder::patience() const {
    if (pending_.empty())
        return std::nullopt;
    return pending_ == "\x1b" ? lone_escape_patience : sequence_patience;
}

void KeyDecoder::give_up(Input& input) {
    const std::string fragment = std::exchange(pending_, {});
    // Alt-O sends the same two bytes that begin ESC O sequences, so only the silence after them
    // tells it apart.
    if (fragment == "\x1b")
        input.keys.push_back(bios_escape);
    else if (fragment == "\x1bO")
        add(detail::alt_key_for('O'), input);
}

std::size_t KeyDecoder::take(std::string_view bytes, Input& input) {
    const char first = bytes.front();
    // Updated for whatever comes first, so that only a line feed directly after a return is
    // swallowed. Return and line feed make one Enter, even when they arrive in separate calls.
    const bool follows_return = std::exchange(after_return_, first == '\r');
    if (first == escape)
        return take_escape(bytes, input);
    if ((first & 0x80) != 0)
        return take_non_ascii(bytes, input);
    if (first != '\n' || !follows_return)
        input.keys.push_back(key_of_ascii(first));
    return 1;
}

std::size_t KeyDecoder::take_escape(std::string_view bytes, Input& input) {
    if (bytes.size() < 2)
        return 0;
    if (bytes[1] == '[' || bytes[1] == 'O')
        return take_control_sequence(bytes, input);
    const std::optional<BiosKey> key = key_behind_escape(bytes[1]);
    input.keys.push_back(key.value_or(bios_escape));
    // If the character has no Alt key, only the Esc is taken, and the character is decoded on the
    // next round.
    return key ? 2 : 1;
}

std::size_t KeyDecoder::take_control_sequence(std::string_view bytes, Input& input) {
    // This form and the short mouse report must be tested before the general scan, which would
    // take their third byte as the end and leave the rest to be typed as characters.
    if (bytes.starts_with("\x1b[["))
        return take_console_function_key(bytes, input);
    if (bytes.starts_with("\x1b[M"))
        return take_short_mouse_report(bytes, input);
    const std::size_t end = bytes.substr(0, longest_sequence).find_first_not_of("0123456789:;<=>?", 2);
    // Too few bytes means wait for more; at the limit they are thrown away without a key.
    if (end == std::string_view::npos)
        return bytes.size() < longest_sequence ? 0 : longest_sequence;
    const char final = bytes[end];
    if (final < ' ')
        return end; // broken off by the next key
    const std::vector<int> numbers = parameters_of(bytes.substr(2, end - 2));
    // Decimal mouse reports end in M for a press or motion and in m for a release.
    if (bytes[2] == '<')
        report_mouse(numbers, final == 'M', input);
    else
        add(key_of_sequence(numbers, final), input);
    return end + 1;
}

/// A terminal that knows no decimal reports sends ESC [ M, button, column and row, each as a blank plus its number.
/// It does not say which button was let go.
std::size_t KeyDecoder::take_short_mouse_report(std::string_view bytes, Input& input) {
    constexpr std::size_t length = 6;
    constexpr int released = 3;
    if (bytes.size() < length)
        return 0;
    // The cast brings bytes above 127 out right even where char is signed: byte 200 gives 168.
    const auto number = [&](std::size_t index) { return static_cast<std::uint8_t>(bytes[index] - ' '); };
    // The low bits are also 3 for motion with no button down, where clearing the buttons is right
    // too.
    if ((number(3) & released) == released)
        buttons_ = 0;
    report_mouse({number(3), number(4), number(5)}, true, input);
    return length;
}

void KeyDecoder::report_mouse(const std::vector<int>& numbers, bool pressed, Input& input) {
    constexpr int motion_bit = 32;
    constexpr int wheel_bit = 64;
    constexpr int extra_button_bit = 128;
    constexpr std::uint8_t buttons[] = {mouse_button::left, mouse_button::middle, mouse_button::right, 0};
    if (numbers.size() != 3 || (numbers[0] & extra_button_bit) != 0)
        return;
    const int button = numbers[0] & 3;
    if ((numbers[0] & wheel_bit) != 0) {
        // The wheel acts as the up and down arrow keys; sideways wheel steps are ignored.
        if (pressed && button < 2)
            input.keys.push_back(button == 0 ? bios_up : bios_down);
        return;
    }
    const Place place = {.column = numbers[1], .row = numbers[2]};
    // The first report has no predecessor and is compared with itself, so it gives no motion.
    // Clicks update the pointer too, so the next motion is measured from there.
    const Place before = std::exchange(pointer_, place).value_or(place);
    if ((numbers[0] & motion_bit) != 0) {
        // From column 10, row 5 to column 12, row 4 gives 16 to the right and -26 down.
        input.mouse.push_back({.buttons = buttons_,
                               .right = (place.column - before.column) * mouse_steps_per_column,
                               .down = (place.row - before.row) * mouse_steps_per_row});
        return;
    }
    // A click carries no motion, so it picks what the user sees highlighted.
    buttons_ = static_cast<std::uint8_t>(pressed ? buttons_ | buttons[button] : buttons_ & ~buttons[button]);
    input.mouse.push_back({.buttons = buttons_});
}

} // namespace quastell::platform::host
