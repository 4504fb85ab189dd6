#include "drivers/reply.h"

#include <charconv>
#include <cmath>

namespace quastell::drivers {

Decimal rounded(double value, int places) {
    return {std::llround(value * static_cast<double>(power_of_ten(places))), places};
}

Reply& Reply::operator<<(std::int64_t number) {
    char* const first = reinterpret_cast<char*>(buffer_.data()) + size_;
    if (const auto [last, error] = std::to_chars(first, first + room(), number); error == std::errc{})
        size_ += last - first;
    return *this;
}

Reply& Reply::operator<<(Decimal number) {
    const std::int64_t one = power_of_ten(number.places);
    const std::int64_t magnitude = std::abs(number.scaled);
    const std::int64_t fraction = magnitude % one;
    *this << (number.scaled < 0 ? "-" : "") << magnitude / one << '.';
    for (std::int64_t place = one / 10; place > 1 && place > fraction; place /= 10)
        *this << '0';
    return *this << fraction;
}

} // namespace quastell::drivers
