/*
 * Runs a program as a process of its own on the current machine and clears its once-only state
 * away afterwards. run_process ends what is left from before, sets the display, runs the program,
 * finishes the console and ends the process. State registers itself through at_process_end, and
 * end_process destroys it newest first within the first layer that has any.
 */
#include "platform/process.h"

#include "platform/detail/session.h"
#include "platform/machine.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace quastell::platform {
namespace {

struct OwnedState {
    void* owner;
    void (*destroy)(void* owner);
};

Machine* current_machine = nullptr;
Display current_display = Display::lines;

/// The states in the order they were made, one list to a layer.
std::array<std::vector<OwnedState>, 3> states;

int exit_code_of(const std::function<int()>& program) {
    try {
        return program();
    } catch (const ProgramExit& exit) {
        return exit.code;
    }
}

} // namespace

Machine& machine() {
    if (current_machine == nullptr)
        throw std::logic_error("the platform is used without a machine");
    return *current_machine;
}

void use_machine(Machine* machine) {
    current_machine = machine;
}

Display detail::display() {
    return current_display;
}

void detail::at_process_end(Layer layer, void* owner, void (*destroy)(void* owner)) {
    states.at(static_cast<std::size_t>(layer)).push_back({owner, destroy});
}

void end_process() {
    // A destructor may bring a state of any layer back to life, so each round starts from the top.
    const auto has_states = [](const std::vector<OwnedState>& layer) { return !layer.empty(); };
    for (auto* layer = std::ranges::find_if(states, has_states); layer != states.end();
         layer = std::ranges::find_if(states, has_states)) {
        const OwnedState newest = layer->back();
        // Taken off the list before it is destroyed, since the destructor may register a state in
        // this same list.
        layer->pop_back();
        newest.destroy(newest.owner);
    }
    current_display = Display::lines;
}

int run_process(Display display, const std::function<int()>& program) {
    // Clears state made outside a program or left by an exception other than ProgramExit, which
    // skips the steps below.
    end_process();
    current_display = display;
    // Keeps the low eight bits: 256 becomes 0 and -1 becomes 255.
    const int code = exit_code_of(program) & 0xFF;
    detail::finish_console(code != 0);
    end_process();
    return code;
}

std::optional<std::string> environment(std::string_view name) {
    return machine().environment(name);
}

} // namespace quastell::platform
