// Timers, waits and tones. All durations are hundredths of a second, and no wait uses the processor.
#pragma once

#include "foundation/support/core/type_word.h"

#include <cstdint>

namespace quastell {

/// A timer counts real time, whether anybody watches or not, and whatever happens to the date and the time of day.
class TMR {
public:
    explicit TMR(std::int32_t hundredths) { TMRRESET(hundredths); }

    /// Lets the timer expire that long from now.
    void TMRRESET(std::int32_t hundredths);

    /// The time since the expiry; negative before it.
    [[nodiscard]] std::int32_t TMRELAPSED() const;

    /// The time before the expiry; 0 once it has passed.
    [[nodiscard]] std::int32_t TMRLEFT() const;

    /// Ends the timer's use before it is destroyed.
    void TMRRLS();

private:
    TypeWord type_word_{ObjectType::timer};
    std::int64_t expiry_ = 0;
};

[[nodiscard]] inline TMR TMRIST(std::int32_t hundredths) {
    return TMR(hundredths);
}

/// A pause for the person at the screen: it takes no time when nobody watches. Background tasks do not run.
void SYWAIT(std::int32_t hundredths);

/// A wait between two polls of a device: it always takes real time.
void wait_for_device(std::int32_t hundredths);

/// Sounds the speaker for the length of a `SYWAIT`.
void SYTONE(int frequency, std::int32_t hundredths);

void SYBEEP();

} // namespace quastell
