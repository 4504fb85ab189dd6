/*
 * Routes software interrupts and far calls to C++ functions and models the speaker's ports. A far
 * address in the routine segment is an index into a table of functions, and a vector is such an
 * address or one of a mapped driver. An interrupt looks up its vector and goes through the same
 * path as a far call. Vectors, routines and speaker state are kept per process.
 */
#include "platform/interrupts.h"

#include "platform/detail/segments.h"
#include "platform/machine.h"
#include "platform/services/services.h"

#include <algorithm>
#include <array>
#include <new>

namespace quastell::platform {
namespace {

using RoutineBody = std::function<Flags(REGSET&)>;

struct Service {
    std::uint8_t interrupt;
    Flags (*serve)(REGSET&);
};

constexpr Service built_in_services[] = {
    {video_interrupt, services::video_service},       {serial_interrupt, services::serial_service},
    {keyboard_interrupt, services::keyboard_service}, {printer_interrupt, services::printer_service},
    {dos_interrupt, services::dos_service},           {mouse_interrupt, services::mouse_service},
};

/// Where the break vector points while Ctrl-C ends the program.
constexpr FarAddress ending_break_routine = {detail::routine_segment, 1};

struct Interrupts {
    std::array<FarAddress, 256> vectors;
    // An empty function marks a free slot.
    std::array<RoutineBody, detail::most_routines> routines;

    Interrupts() {
        // All vectors first share slot 0, so an unclaimed interrupt returns with both flags clear.
        // The order of these calls matters: the next one must get slot 1, the offset that
        // ending_break_routine names.
        vectors.fill(add([](REGSET&) { return Flags(); }));
        vectors[break_interrupt] = add([](REGSET&) -> Flags { throw ProgramExit{1}; });
        for (const Service& service : built_in_services)
            vectors[service.interrupt] = add(service.serve);
        if (!machine().has_mouse())
            vectors[mouse_interrupt] = bare_interrupt_return;
    }

    FarAddress add(RoutineBody body) {
        // Takes the lowest free slot, so offsets given up by a destroyed FarRoutine are used
        // again.
        auto* slot = std::ranges::find_if(routines, std::logical_not());
        if (slot == routines.end())
            throw std::bad_alloc();
        *slot = std::move(body);
        return {detail::routine_segment, static_cast<std::uint16_t>(slot - routines.begin())};
    }
};

constexpr std::uint16_t timer_channel_2_port = 0x42;
constexpr std::uint16_t speaker_port = 0x61;
constexpr std::uint16_t video_status_port = 0x3DA;
constexpr std::uint8_t speaker_on = 0x03;
constexpr std::uint8_t in_retrace = 0x09;
constexpr std::uint8_t nothing_connected = 0xFF;

struct Speaker {
    std::uint16_t divisor = 0;
    std::uint8_t control = 0;
};

PerProcess<Interrupts, Layer::platform> interrupts;
PerProcess<Speaker, Layer::platform> speaker;

void control_speaker(std::uint8_t control) {
    // Sounds only when both speaker bits become set: 03h written over 00h sounds, 03h over 03h
    // does not. The old control value is needed for this, so it is replaced last.
    if ((control & speaker_on) == speaker_on && (speaker->control & speaker_on) != speaker_on)
        machine().sound(speaker->divisor);
    speaker->control = control;
}

} // namespace

Flags interrupt(std::uint8_t number, REGSET& registers) {
    return far_call(interrupt_vector(number), registers);
}

FarAddress interrupt_vector(std::uint8_t number) {
    return interrupts->vectors[number];
}

void set_interrupt_vector(std::uint8_t number, FarAddress routine) {
    interrupts->vectors[number] = routine;
    // Putting the saved original vector back makes Ctrl-C end the program again.
    if (number == break_interrupt)
        machine().ignore_break(routine != ending_break_routine);
}

Flags far_call(FarAddress routine, REGSET& registers) {
    if (routine.segment == detail::routine_segment) {
        if (routine.offset < detail::most_routines && interrupts->routines[routine.offset])
            return interrupts->routines[routine.offset](registers);
    } else if (DriverBackEnd* back_end = detail::back_end_at(routine)) {
        back_end->call(registers);
        return {};
    }
    return {.carry = true};
}

FarRoutine::FarRoutine(std::function<Flags(REGSET&)> body) : address_(interrupts->add(std::move(body))) {}

FarRoutine::~FarRoutine() {
    // Vectors are left as they are, so point them elsewhere before the routine goes.
    interrupts->routines[address_.offset] = nullptr;
}

std::uint8_t port_in(std::uint16_t port) {
    if (port == speaker_port)
        return speaker->control;
    return port == video_status_port ? in_retrace : nothing_connected;
}

// Each divisor byte enters at the top and moves the former top byte down: from 0, writing 34h
// gives 3400h, then 12h gives 1234h. Writes to other ports are dropped.
void port_out(std::uint16_t port, std::uint8_t value) {
    // The timer takes its divisor low byte first.
    if (port == timer_channel_2_port)
        speaker->divisor = from_halves(value, high_half(speaker->divisor));
    else if (port == speaker_port)
        control_speaker(value);
}

} // namespace quastell::platform
