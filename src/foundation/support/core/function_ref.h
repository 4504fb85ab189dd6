// The callback parameter of walks, searches and traps: any lambda, without a copy or an allocation.
#pragma once

#include <type_traits>
#include <utility>

namespace quastell {

template <class Signature>
class FunctionRef;

/// Refers to the lambda and does not own it: take one as a parameter, never keep one. (To keep, use std::function.)
template <class Result, class... Parameters>
class FunctionRef<Result(Parameters...)> {
public:
    template <class Callable>
        requires(!std::is_same_v<std::remove_cvref_t<Callable>, FunctionRef> &&
                 std::is_object_v<std::remove_reference_t<Callable>> &&
                 std::is_invocable_r_v<Result, Callable&, Parameters...>)
    FunctionRef(Callable&& callable)
        : callable_(const_cast<std::remove_cvref_t<Callable>*>(&callable)),
          call_([](void* object, Parameters... parameters) -> Result {
              auto& target = *static_cast<std::remove_reference_t<Callable>*>(object);
              return static_cast<Result>(target(std::forward<Parameters>(parameters)...));
          }) {}

    Result operator()(Parameters... parameters) const {
        return call_(callable_, std::forward<Parameters>(parameters)...);
    }

private:
    void* callable_;
    Result (*call_)(void*, Parameters...);
};

} // namespace quastell
