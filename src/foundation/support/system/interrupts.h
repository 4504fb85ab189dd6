// Interrupt vectors, and routines that put a handler of the program in front of a service.
#pragma once

#include "foundation/support/core/type_word.h"
#include "foundation/support/memory/memory.h"
#include "platform/interrupts.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace quastell {

using platform::FarAddress;

FarAddress SYGETVEC(std::uint8_t vector);
void SYSETVEC(std::uint8_t vector, FarAddress routine);
void SYSETVECP(std::uint8_t vector, const platform::FarRoutine& routine);

/// From now on Ctrl-C and Ctrl-Break do not end the program.
void SYNOBREAK();

enum class InterruptOutcome {
    served,  ///< the interrupt returns with the registers as the handler left them
    pass_on, ///< the previous vector serves it, with those registers
};

using InterruptHandler = std::function<InterruptOutcome(REGSET&)>;

/// Sets the size of the stack block that routines created later take from the heap, 1024 bytes at start. Returns it.
int SYISRSTACK(int size);

/// An interrupt service routine: the vector leads to its handler for as long as it lives.
class SYISR {
public:
    SYISR(std::uint8_t vector, InterruptHandler handler);
    SYISR(const SYISR&) = delete;
    SYISR& operator=(const SYISR&) = delete;
    ~SYISR();

    /// Puts the previous vector back before the routine is destroyed.
    void SYISRRLS();

private:
    platform::Flags serve(REGSET& registers);
    void uninstall() noexcept;

    TypeWord type_word_{ObjectType::interrupt_routine};
    std::uint8_t vector_;
    InterruptHandler handler_;
    MemoryBlock stack_;
    FarAddress previous_;
    platform::FarRoutine entry_;
};

[[nodiscard]] std::unique_ptr<SYISR> SYISRIST(std::uint8_t vector, InterruptHandler handler);

} // namespace quastell
