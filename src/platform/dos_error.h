// How a DOS service fails.
#pragma once

#include <cstdint>
#include <utility>

namespace quastell::platform {

enum class DosError : std::uint16_t {
    none = 0,
    invalid_function = 1,
    file_not_found = 2,
    path_not_found = 3,
    too_many_open_files = 4,
    access_denied = 5,
    invalid_handle = 6,
    not_enough_memory = 8,
    invalid_block = 9,
    invalid_drive = 15,
    no_more_files = 18,
    write_fault = 29,
    read_fault = 30,
    disk_full = 39,
    file_exists = 80,
};

/// A value, or the reason why there is none.
template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(DosError error) : error_(error) {}

    explicit operator bool() const { return error_ == DosError::none; }
    DosError error() const { return error_; }

    T& operator*() { return value_; }
    const T& operator*() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }

private:
    T value_{};
    DosError error_ = DosError::none;
};

} // namespace quastell::platform
