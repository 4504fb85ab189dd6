/*
 * Measures timers against a steady clock and sounds the speaker through the timer chip's ports. A
 * timer stores only its expiry on that clock, so elapsed and remaining time are differences taken
 * when asked. Each such reading also runs _TMRDAYFIX, so using a timer can move the date on.
 */
#include "foundation/support/time/timer.h"

#include "foundation/support/core/integers.h"
#include "foundation/support/system/gate.h"
#include "foundation/support/time/clock.h"
#include "platform/clock.h"

#include <algorithm>

namespace quastell {
namespace {

constexpr std::string_view module_name = "tmr";

constexpr std::uint16_t tone_divisor_port = 0x42;
constexpr std::uint16_t timer_control_port = 0x43;
constexpr std::uint16_t speaker_port = 0x61;
constexpr std::uint8_t square_wave_on_channel_2 = 0xB6;
constexpr std::uint8_t speaker_on = 0x03;

constexpr int tone_dividend = 1'331'000;
// The divisor has to fit in 16 bits: 21 gives 63380, but 20 would give 66550.
constexpr int lowest_frequency = 21;
constexpr int largest_divisor = 0xFFFF;
constexpr int beep_frequency = 600;

std::int64_t timer_clock() {
    _TMRDAYFIX();
    return platform::steady_hundredths();
}

} // namespace

void TMR::TMRRESET(std::int32_t hundredths) {
    ADTVER(type_word_, ObjectType::timer, module_name);
    expiry_ = timer_clock() + hundredths;
}

std::int32_t TMR::TMRELAPSED() const {
    // The difference has 64 bits and is held to the 32-bit range instead of wrapping round.
    return clamp32(timer_clock() - expiry_);
}

std::int32_t TMR::TMRLEFT() const {
    return std::max(0, clamp32(expiry_ - timer_clock()));
}

void TMR::TMRRLS() {
    ADTVER(type_word_, ObjectType::timer, module_name);
    type_word_.stamp_released();
}

void SYWAIT(std::int32_t hundredths) {
    if (hundredths > 0)
        platform::pause(hundredths);
}

void wait_for_device(std::int32_t hundredths) {
    if (hundredths > 0)
        platform::device_delay(hundredths);
}

void SYTONE(int frequency, std::int32_t hundredths) {
    const int divisor = frequency < lowest_frequency ? largest_divisor : tone_dividend / frequency;
    // The control byte selects low byte first, then high, so the order of the writes matters. A
    // frequency of 600 gives 2218, sent as 0xAA and 0x08.
    _PORTOUT(timer_control_port, square_wave_on_channel_2);
    _PORTOUT(tone_divisor_port, low_byte(divisor));
    _PORTOUT(tone_divisor_port, high_byte(divisor));

    // The port's earlier value is kept, so that its other bits survive and the speaker returns to
    // its former state.
    const std::uint8_t speaker = _PORTINP(speaker_port);
    _PORTOUT(speaker_port, speaker | speaker_on);
    SYWAIT(hundredths);
    _PORTOUT(speaker_port, speaker);
}

void SYBEEP() {
    SYWAIT(1);
    SYTONE(beep_frequency, 1);
}

} // namespace quastell
