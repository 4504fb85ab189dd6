#include "drivers/printer/pack_bits.h"

#include <algorithm>

namespace quastell::drivers {
namespace {

using Bytes = std::span<const std::uint8_t>;

/// A pair would save nothing, and between other bytes it would cost a count.
constexpr std::size_t shortest_repeat = 3;

std::size_t repeat_length(Bytes bytes) {
    return std::find_if(bytes.begin(), bytes.end(), [&](std::uint8_t byte) { return byte != bytes[0]; }) -
           bytes.begin();
}

std::size_t literal_length(Bytes bytes) {
    for (std::size_t length = 1; length + shortest_repeat <= bytes.size(); ++length)
        if (repeat_length(bytes.subspan(length, shortest_repeat)) == shortest_repeat)
            return length;
    return bytes.size();
}

} // namespace

void pack_bits(Reply& reply, Bytes row) {
    while (!row.empty()) {
        const Bytes ahead = row.first(std::min(row.size(), longest_run));
        std::size_t length = repeat_length(ahead);
        if (length >= shortest_repeat) {
            reply.byte(1 - static_cast<int>(length)).byte(ahead[0]);
        } else {
            length = literal_length(ahead);
            reply.byte(static_cast<int>(length) - 1).bytes(ahead.first(length));
        }
        row = row.subspan(length);
    }
}

} // namespace quastell::drivers
