#include "foundation/support/system/interrupts.h"

#include "foundation/support/core/integers.h"
#include "foundation/support/system/dos_functions.h"
#include "foundation/support/system/dos_gate.h"
#include "platform/process.h"

#include <algorithm>

namespace quastell {
namespace {

constexpr std::string_view module_name = "syisr";

struct RoutineSettings {
    int stack_size = 1024;
};

platform::PerProcess<RoutineSettings> settings;

} // namespace

FarAddress SYGETVEC(std::uint8_t vector) {
    REGSET registers = dos_request(DosFunction::get_vector, vector);
    DOSGATE(registers);
    return {.segment = registers.es, .offset = registers.bx};
}

void SYSETVEC(std::uint8_t vector, FarAddress routine) {
    REGSET registers = dos_request(DosFunction::set_vector, vector);
    registers.ds = routine.segment;
    registers.dx = routine.offset;
    DOSGATE(registers);
}

void SYSETVECP(std::uint8_t vector, const platform::FarRoutine& routine) {
    SYSETVEC(vector, routine.address());
}

void SYNOBREAK() {
    SYSETVEC(platform::break_interrupt, platform::bare_interrupt_return);
}

int SYISRSTACK(int size) {
    settings->stack_size = size;
    return size;
}

SYISR::SYISR(std::uint8_t vector, InterruptHandler handler)
    : vector_(vector),
      handler_(std::move(handler)),
      stack_(to_size(std::max(settings->stack_size, 1))),
      previous_(SYGETVEC(vector)),
      entry_([this](REGSET& registers) { return serve(registers); }) {
    SYSETVECP(vector_, entry_);
}

SYISR::~SYISR() {
    if (type_word_.is(ObjectType::interrupt_routine))
        uninstall();
}

void SYISR::SYISRRLS() {
    ADTVER(type_word_, ObjectType::interrupt_routine, module_name);
    uninstall();
}

void SYISR::uninstall() noexcept {
    SYSETVEC(vector_, previous_);
    stack_ = {};
    type_word_.stamp_released();
}

platform::Flags SYISR::serve(REGSET& registers) {
    if (handler_(registers) == InterruptOutcome::pass_on)
        return platform::far_call(previous_, registers);
    return {};
}

std::unique_ptr<SYISR> SYISRIST(std::uint8_t vector, InterruptHandler handler) {
    return std::make_unique<SYISR>(vector, std::move(handler));
}

} // namespace quastell
