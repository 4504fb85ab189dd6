// The host's standard streams. Everything here is safe in a signal handler.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace quastell::platform::host {

/// False when not all of the bytes went out.
bool write_all(int descriptor, std::string_view bytes);

/// Waits for at least one byte, even on a stream that the parent left non-blocking. 0 at the end and on an error.
std::size_t read_some(int descriptor, std::span<char> buffer);

/// Whether a read would return at once, with bytes or at the end, within so many milliseconds.
bool has_input_within(int descriptor, int milliseconds);

/// Adds to standard output. The bytes go out when a page of them is full, or on `flush_output`.
void gather_output(std::string_view bytes);
void flush_output();

/// For a program that is being killed, which must not wait for a reader that has stopped reading.
void flush_output_without_waiting();

/// The `errno` of a write to standard output that failed; 0 when none has.
int output_error();

} // namespace quastell::platform::host
