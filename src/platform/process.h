// The running program: its arguments and environment, how it ends, and the state it has exactly once.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quastell::platform {

/// The command line without the program's name. A host path such as /home/x arrives as C:\home\x.
using Arguments = std::vector<std::string>;

/// The body of a program; its result is the exit code.
using Program = int (*)(const Arguments&);

enum class Display {
    lines,      ///< writes like any console tool
    full_screen ///< takes over the terminal
};

/// Thrown to end the program, so that every destructor runs on the way out.
struct ProgramExit {
    int code;
};

/// All of a `main`: runs the program on the host and gives the terminal back however it ends.
int run_program(int argc, char** argv, Display display, Program program);

/// A variable of the host's environment, as it stands (so PATH is separated by ':').
std::optional<std::string> environment(std::string_view name);

/// The order in which per-process state goes away, so that a destructor may still use the layers below it.
enum class Layer { library, heap, platform };

namespace detail {
void at_process_end(Layer layer, void* owner, void (*destroy)(void* owner));
} // namespace detail

/// State that a program has exactly once. It is made on first use and destroyed when the program ends, so each
/// program that a scripted machine runs starts afresh. Declare it at file scope, private to its module.
template <typename State, Layer layer = Layer::library>
class PerProcess {
public:
    State* operator->() { return state_ != nullptr ? state_ : create(); }
    State& operator*() { return *operator->(); }

private:
    State* create() {
        state_ = new State();
        detail::at_process_end(layer, this, [](void* owner) {
            State*& state = static_cast<PerProcess*>(owner)->state_;
            delete state;
            state = nullptr;
        });
        return state_;
    }

    State* state_ = nullptr;
};

} // namespace quastell::platform
