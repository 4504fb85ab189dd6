#include "vdx/netlist.h"

#include "schematic/model/attribute_search.h"
#include "schematic/nets/contact_list.h"
#include "schematic/nets/net_numbers.h"
#include "vdx/pin_map.h"

#include <bitset>

namespace quastell::vdx {
namespace {

using namespace schematic;

constexpr std::string_view wire_label_name = "WIRELABEL";

enum class NetKind : char { wire = 'W', bus = 'B' };

class NetlistWriter {
public:
    NetlistWriter(OutputFile& file, Sheet& sheet, Point origin)
        : file_(file), sheet_(sheet), origin_(origin), pin_map_(sheet.components) {}

    bool write_pins() {
        return walk_numbered_pins(sheet_.components, [&](const NumberedPin& pin) {
            const std::optional<trace> connection = connection_at(sheet_.traces, pin.point);
            if (!connection)
                return write_direct_joint(pin);
            write_wired_pin(pin, *connection);
            return true;
        });
    }

    /// Labels that lie on no trace and follow each other share an `*M3` block.
    void write_labels() {
        bool in_label_run = false;
        for (const sch_attr& label : sheet_.attributes) {
            const std::optional<trace> connection = connection_at(sheet_.traces, label.reference);
            if (connection)
                begin_block(*connection, label.reference);
            else if (!in_label_run)
                file_.write("\r\n\r\n*M3");
            in_label_run = !connection;
            write_label_line(label.reference - origin_, label.name(), label.value());
        }
    }

    /// A block for each net that no pin has brought up, and one for every piece of a bus, which has its own members.
    void write_traces() {
        sheet_.traces.trc_walk(TraceClass::connection, all_kinds, [&](const trace& connection) {
            if (connection.is_bus() || !written_nets_[connection.data_word()])
                begin_block(connection, connection.trc_ends().first());
            if (connection.is_bus())
                write_members(connection);
            written_nets_[connection.data_word()] = true;
            return true;
        });
    }

private:
    void write_wired_pin(const NumberedPin& pin, const trace& connection) {
        begin_block(connection, pin.point);
        write_pin_lines(pin);
        if (connection.is_bus() && !written_nets_[connection.data_word()])
            write_members(connection);
        written_nets_[connection.data_word()] = true;
    }

    /// Pins that end on one point are a net of their own, which is written when the first of them has its turn.
    bool write_direct_joint(const NumberedPin& pin) {
        const std::span<const NumberedPin> joined = pin_map_.pins_at(pin.point);
        if (joined.size() < 2 || joined.front() != pin)
            return true;
        // Beyond the limit numbers would be handed out again, and their nets shorted.
        if (sheet_.next_net_number >= net_number_limit)
            return false;
        begin_block(net_new_number(sheet_), NetKind::wire, pin.point);
        for (const NumberedPin& member : joined)
            write_pin_lines(member);
        return true;
    }

    void write_pin_lines(const NumberedPin& pin) {
        file_.print("\r\nP %u %u", pin.symbol_index, pin.pin_index);
        const sch_attr* label = comp_attr_at(
            *pin.component, pin.point, [](const sch_attr& attribute) { return attribute.name() != wire_label_name; });
        // The one position in the model that the format does not count from the origin.
        if (label)
            write_label_line(pin.point, "LABEL", label->value());
    }

    void write_members(const trace& bus) {
        for (const pnt_list& contact : pnt_list_collect(contact_pool_, sheet_, bus, touching_traces))
            if (const trace& member = std::get<trace>(contact.object); !member.is_bus())
                file_.print("\r\nM %u", member.data_word());
    }

    void write_label_line(Point position, std::string_view name, std::string_view value) {
        file_.print("\r\nS %d %d %s=%s", position.x, position.y, name, value);
    }

    void begin_block(const trace& connection, Point on_sheet) {
        begin_block(connection.data_word(), connection.is_bus() ? NetKind::bus : NetKind::wire, on_sheet);
    }

    void begin_block(int net, NetKind kind, Point on_sheet) {
        const Point position = on_sheet - origin_;
        file_.print("\r\n\r\n*M2 %u %c\r\n%d %d", net, static_cast<char>(kind), position.x, position.y);
    }

    OutputFile& file_;
    Sheet& sheet_;
    Point origin_;
    PinMap pin_map_;
    ContactList::RecordPool contact_pool_ = pnt_list_init();
    std::bitset<possible_net_numbers> written_nets_;
};

} // namespace

bool write_netlist(OutputFile& file, Sheet& sheet, Point origin) {
    NetlistWriter writer(file, sheet, origin);
    file.write("\r\n");
    if (!writer.write_pins())
        return false;
    writer.write_labels();
    writer.write_traces();
    file.write("\r\n");
    return true;
}

} // namespace quastell::vdx
