// A replaceable routine of the keyboard layer.
#pragma once

#include <functional>
#include <memory>

namespace quastell {

/// Unlike a bare std::function, the routine may replace or remove itself while it runs.
template <class Signature>
class Hook {
public:
    using Routine = std::function<Signature>;

    Hook() = default;
    explicit Hook(Routine routine) { install(std::move(routine)); }

    /// An empty routine removes. Returns the previous one.
    Routine install(Routine routine) {
        Routine previous = routine_ ? *routine_ : Routine();
        routine_ = routine ? std::make_shared<Routine>(std::move(routine)) : nullptr;
        return previous;
    }

    explicit operator bool() const { return routine_ != nullptr; }

    template <class... Arguments>
    auto operator()(Arguments... arguments) const {
        const std::shared_ptr<Routine> running = routine_;
        return (*running)(arguments...);
    }

private:
    std::shared_ptr<Routine> routine_;
};

} // namespace quastell
