#include "platform/driver_entry.h"

#include "platform/detail/segments.h"
#include "platform/process.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace quastell::platform {
namespace {

PerProcess<std::map<std::string, BackEndFactory, std::less<>>, Layer::platform> factories;

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::unique_ptr<DriverBackEnd> make_back_end(std::span<const std::uint8_t> image) {
    const DriverFigures figures({reinterpret_cast<const char*>(image.data()), image.size()});
    const auto factory = factories->find(figures.text("backend"));
    return factory != factories->end() ? factory->second(figures) : nullptr;
}

} // namespace

DriverFigures::DriverFigures(std::string_view image) {
    image = image.substr(0, image.find('\0'));
    while (!image.empty()) {
        const std::string_view line = image.substr(0, image.find('\n'));
        image.remove_prefix(std::min(line.size() + 1, image.size()));
        if (const std::size_t equals = line.find('='); equals != std::string_view::npos)
            lines_.emplace_back(trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1)));
    }
}

std::string_view DriverFigures::text(std::string_view name) const {
    for (const auto& [key, value] : lines_)
        if (key == name)
            return value;
    return {};
}

std::optional<std::int32_t> DriverFigures::number(std::string_view name) const {
    const std::string_view digits = text(name);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
    return error == std::errc() && end == digits.end() ? std::optional(value) : std::nullopt;
}

void register_back_end(std::string_view name, BackEndFactory factory) {
    (*factories)[std::string(name)] = std::move(factory);
}

bool driver_answers(FarAddress entry) {
    return detail::back_end_at(entry) != nullptr;
}

DriverBackEnd* detail::back_end_at(FarAddress entry) {
    const std::unique_ptr<DriverBackEnd>* slot = back_end_slot(entry.segment);
    if (slot == nullptr || *slot)
        return slot != nullptr ? slot->get() : nullptr;
    // A new back end may map memory and so move the slots.
    std::unique_ptr<DriverBackEnd> back_end = make_back_end(far_bytes(entry));
    return (*back_end_slot(entry.segment) = std::move(back_end)).get();
}

} // namespace quastell::platform
