/*
 * Writes symbols, components, attributes, texts and junction dots as text records. Positions on
 * the sheet are made relative to the origin, while symbol geometry and the attributes of symbols
 * and components go out unchanged. Item lists are separated by commas and closed by a semicolon;
 * attribute lists take a line for each attribute and close the same way. Junction dots are grouped
 * as they arrive, which relies on the store's walk giving dots of the same x one after another.
 */
#include "schematic/writer/record_writers.h"

#include <optional>

namespace quastell::schematic {
namespace {

constexpr std::size_t outline_items_per_line = 6;

void write_item(OutputFile& file, const OutlineItem& item) {
    file.print("%d,%d", item.x, item.y);
}

void write_item(OutputFile& file, const SymbolPin& pin) {
    file.print("%d,%d,%d,%d", static_cast<int>(pin.kind), static_cast<int>(pin.side), pin.body.x, pin.body.y);
}

void write_item(OutputFile& file, const SymbolArc& arc) {
    file.print("%d,%d,%d,%d,%d,%d,%d,%d", arc.centre.x, arc.centre.y, arc.radius, arc.start.units, arc.sweep.units,
               int{arc.ink.colour}, int{arc.ink.width_flag}, static_cast<int>(arc.ink.style));
}

template <class Item>
void write_items(OutputFile& file, std::span<const Item> items, std::size_t per_line) {
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (index > 0)
            file.write(index % per_line == 0 ? ",\n" : ",");
        write_item(file, items[index]);
    }
    file.write(";\n");
}

void write_symbol(OutputFile& file, const sch_symbol& symbol) {
    // The name is padded to twelve characters but never cut, so a name of one letter is followed
    // by eleven blanks.
    file.print("*S%-12s\n%d %d\n", symbol.name(), symbol.size().width, symbol.size().height);
    write_items(file, symbol.outline(), outline_items_per_line);
    write_items(file, symbol.pins(), 1);
    write_items(file, symbol.arcs(), 1);
    attr_list_write(file, symbol.attributes());
}

} // namespace

void attr_write_line(OutputFile& file, const sch_attr& attribute, Point origin) {
    // With the origin at (100,50), a position of (130,70) is written as 30 20.
    const Point position = attribute.position - origin;
    const Point reference = attribute.reference - origin;
    file.print("%d %d %d %d %u %d %d %s=%s", position.x, position.y, reference.x, reference.y, attribute.size,
               int{attribute.colour}, attribute.flags(), attribute.name(), attribute.value());
}

void attr_record_write(OutputFile& file, const sch_attr& attribute, Point origin) {
    file.write("*A ");
    attr_write_line(file, attribute, origin);
}

void attr_sheet_write(OutputFile& file, const AttributeList& list, Point origin) {
    for (const sch_attr& attribute : list) {
        attr_record_write(file, attribute, origin);
        file.put('\n');
    }
}

void attr_list_write(OutputFile& file, const AttributeList& list) {
    for (const sch_attr& attribute : list) {
        // No origin is passed, so these positions stay as stored and do not shift with the sheet's
        // origin.
        attr_write_line(file, attribute);
        file.put('\n');
    }
    // Written for an empty list too, whereas attr_sheet_write() then writes nothing.
    file.write(";\n");
}

void sym_write_all(OutputFile& file, const SymbolList& symbols) {
    symbols.sym_list_walk([&](const sch_symbol& symbol) {
        write_symbol(file, symbol);
        return true;
    });
}

void comp_write_all(OutputFile& file, const ComponentList& components, Point origin) {
    for (const sch_comp& component : components) {
        const Point position = component.placement.position - origin;
        file.print("*C %d %d %d %s\n", position.x, position.y, rotation_code(component.placement.rotation),
                   component.symbol->name());
        attr_list_write(file, component.attributes);
    }
}

void text_write_all(OutputFile& file, const TextList& texts, Point origin) {
    for (const TextItem& item : texts) {
        const Point position = item.position - origin;
        file.print("*X %d %d %u %d %d %d %s\n", position.x, position.y, item.size, item.colour, item.angle.units,
                   anchor_code(item.anchor), item.text());
    }
}

void pad_write_v(OutputFile& file, PadStore& pads, Point origin) {
    std::optional<int> open_column;
    pads.pad_walk_plain([&](const pad& dot) {
        const Point position = dot.position() - origin;
        // An empty optional differs from every number, so the first dot opens a record even at x
        // 0.
        if (open_column != position.x) {
            file.write(open_column ? ";\n" : "");
            file.print("*V %d", position.x);
            open_column = position.x;
        }
        const bool second_flag = (dot.data().flags & pad_data::second_flag) != 0;
        // The line break comes first, so that the semicolon can follow the last dot directly. Dots
        // at (10,5), (10,8) and (20,5) give `*V 10` with two lines, a semicolon after the second,
        // then `*V 20` with one.
        file.print("\n%d %u %d %d", position.y, dot.data().value, int{dot.is_bus()}, int{second_flag});
        return true;
    });
    // Closes the last record; without any dots nothing is written at all.
    file.write(open_column ? ";\n" : "");
}

} // namespace quastell::schematic
