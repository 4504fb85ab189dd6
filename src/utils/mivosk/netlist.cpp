/*
 * Reads a netlist into a vector of nets and writes them ordered by falling pin count. The calls
 * share one scanner and have to run in order: net_copy_header passes the leading lines through and
 * stops behind the first '*', net_load takes that separator as the start of the first net, and
 * net_write_sorted prints from the finished vector.
 */
#include "utils/mivosk/netlist.h"

#include "foundation/support/video/standard_output.h"

#include <algorithm>

namespace quastell::mivosk {
namespace {

constexpr char net_mark = '*';
constexpr char pin_end = ',';
constexpr std::string_view end_mark = "+++";
constexpr int pins_per_line = 4;

constexpr Separators line_ends = "\n";
constexpr Separators header_ends = "\n*";
constexpr Separators pin_ends = " ,\t\n*";

/// What follows a net.
enum class AfterNet { end_of_data = -1, next_net = 0, end_line = 1 };

/// Nothing at the first net and at the end of the data.
std::optional<std::string_view> read_header_line(scanner& source) {
    // Kept so that a line cut at an inner '*' can be read again whole: "A*B" gives "A" first, and
    // "A*B" after the seek.
    const std::int64_t start = source.scan_tell();
    const std::optional<std::string_view> text = source.scan_token_or_rest(header_ends);
    if (!text || source.scan_separator() != net_mark)
        return text;
    if (text->empty())
        return std::nullopt;
    // A '*' inside a line is part of its text.
    source.scan_seek(start);
    return source.scan_token_or_rest(line_ends);
}

// The reference holds only until the next net is added, because a growing vector moves its
// records.
net_record& net_add(Nets& nets, std::string_view name) {
    return nets.emplace_back(net_record{.name = std::string(name)});
}

// Keeps text and count in step: A1 and B2 give "A1,B2," and 2. net_write takes exactly that many
// pins off the text.
void net_add_pin(net_record& net, std::string_view pin) {
    net.pins.append(pin).push_back(pin_end);
    ++net.pin_count;
}

std::optional<std::string_view> net_read_name(scanner& source) {
    // The separator is still the one that ended the header or the pins of the net before, so no
    // token may be read in between.
    if (source.scan_separator() != net_mark && !source.is_cut_short())
        source.scan_error("Not a begin of a net");
    return source.scan_token_or_rest(line_ends);
}

AfterNet net_read_pins(scanner& source, net_record& net) {
    while (const std::optional<std::string_view> pin = source.scan_token_or_rest(pin_ends)) {
        // Tested before the pin is stored, so that the end line adds no pin. Longer runs such as
        // "+++++" match too.
        if (pin->starts_with(end_mark))
            return AfterNet::end_line;
        if (!pin->empty())
            net_add_pin(net, *pin);
        if (source.scan_separator() == net_mark)
            return AfterNet::next_net;
    }
    return AfterNet::end_of_data;
}

AfterNet net_read_one(scanner& source, Nets& nets) {
    const std::optional<std::string_view> name = net_read_name(source);
    if (!name)
        return AfterNet::end_of_data;
    net_record& net = net_add(nets, *name);
    const AfterNet after = net_read_pins(source, net);
    if (net.pin_count == 0 && !source.is_cut_short())
        VDSPSSTD("\r\nWARNING Net '%s' has no pins. Net will be ignored.", net.name);
    return after;
}

/// Both lie in one list, so their addresses tell which was read first.
bool comes_before(const net_record* a, const net_record* b) {
    return a->pin_count != b->pin_count ? a->pin_count > b->pin_count : a < b;
}

/// Takes the last pin, with its comma, off a run of pins.
std::string_view take_last_pin(std::string_view& pins) {
    // The search starts in front of the closing comma. "A1,B2," has 6 characters, so it starts at
    // 4, finds the comma at 2 and gives "B2,".
    const std::size_t previous_end = pins.rfind(pin_end, pins.size() - 2);
    const std::string_view pin = pins.substr(previous_end == std::string_view::npos ? 0 : previous_end + 1);
    pins.remove_suffix(pin.size());
    return pin;
}

void net_put_pin(std::string_view pin, std::size_t position, OutputFile& output) {
    output.print("%-18s", pin);
    if (position % pins_per_line == 0)
        output.put('\n');
}

void net_write(const net_record& net, OutputFile& output) {
    output.print("\n* %s\n", net.name);
    std::string_view pins = net.pins;
    // Pins are taken from the end, so A1, B2, C3 are written as C3, B2, A1.
    for (std::size_t position = 1; position <= net.pin_count; ++position)
        net_put_pin(take_last_pin(pins), position, output);
    output.put('\n');
}

} // namespace

void net_copy_header(scanner& source, OutputFile& output) {
    while (const std::optional<std::string_view> line = read_header_line(source))
        output.print("%s\n", *line);
}

std::optional<Nets> net_load(scanner& source) {
    Nets nets;
    AfterNet after = AfterNet::next_net;
    while (after == AfterNet::next_net)
        after = net_read_one(source, nets);
    if (after == AfterNet::end_of_data && source.is_cut_short())
        return std::nullopt;
    return nets;
}

void net_write_sorted(const Nets& nets, OutputFile& output) {
    std::vector<const net_record*> order;
    for (const net_record& net : nets)
        if (net.pin_count > 0)
            order.push_back(&net);
    // The sort is not stable by itself; equal nets keep their order through the address test in
    // comes_before.
    std::ranges::sort(order, comes_before);
    for (const net_record* net : order)
        net_write(*net, output);
    output.write("\n+++++ End of List +++++");
}

} // namespace quastell::mivosk
