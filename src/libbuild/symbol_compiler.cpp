/*
 * Reads the text of a symbol into a record and writes its encoded bytes to the open member, while
 * attribute names and values go into two pools that the symbols share. Records refer to these
 * texts by offset, so a string that a written record uses must never move; strings are therefore
 * only added or removed at the end. `write_pools` belongs after the last symbol, since it appends
 * the pools as they are at that moment.
 */
#include "libbuild/symbol_compiler.h"

#include "schematic/file/symbol_reader.h"

namespace quastell::libbuild {
namespace {

using namespace schematic;

constexpr FileVersion record_version{1, 10};

// Deleting from the end keeps the offsets of the strings that stay. From 7 strings back to 5,
// index 6 goes first, then 5.
void cut_back(string_pool& pool, int count) {
    while (pool.count() > count)
        pool.sg_delete(pool.count() - 1);
}

bool has_symbol_header(library::LibraryWriter& output) {
    return output.lb_extra_header().size() >= symbol_header::size;
}

} // namespace

ItemResult SymbolCompiler::compile_symbol(scanner& source, FileVersion version, library::LibraryWriter& output) {
    // The counts are enough to undo a symbol, because `pool_find_add` only finds or appends.
    const int names_before = names_.count();
    const int values_before = values_.count();

    lb_symbol_record record;
    ItemResult result = read_record(source, version, record);
    if (result == ItemResult::compiled) {
        // The size is known only after encoding, when the texts are already in the pools, so a
        // record that is too large is undone like a failed read.
        if (const std::string bytes = encode_symbol_record(record); bytes.size() <= library::largest_member) {
            output.put_bytes(bytes);
            return ItemResult::compiled;
        }
        result = ItemResult::too_large;
    }
    cut_back(names_, names_before);
    cut_back(values_, values_before);
    return result;
}

ItemResult SymbolCompiler::read_record(scanner& source, FileVersion version, lb_symbol_record& record) {
    ItemResult result = ItemResult::compiled;
    const ReadStatus status = read_status_of([&] {
        // The parts are read in the order of the body, each reader going on where the one before
        // it stopped.
        record.size = sym_read_size(source);
        sym_read_outline(source, [&](const OutlineItem& item) { record.outline.push_back(item); });
        sym_read_pins(source, [&](const SymbolPin& pin) { record.pins.push_back(pin); });
        sym_read_arcs(source, [&](const SymbolArc& arc) { record.arcs.push_back(arc); });
        AttributeLines lines(source, {.version = version});
        // A full pool does not end the loop: the remaining attributes are still read, which moves
        // the source past them.
        while (const std::optional<sch_attr> attribute = lines.attr_read_line()) {
            if (const std::optional<AttributeItem> item = pooled(*attribute))
                record.attributes.push_back(*item);
            else
                result = ItemResult::pool_full;
        }
    });
    // A read error outranks a full pool.
    return status == ReadStatus::ok ? result : ItemResult::unreadable;
}

std::optional<AttributeItem> SymbolCompiler::pooled(const sch_attr& attribute) {
    const std::optional<int> name = names_.pool_find_add(attribute.name());
    // The value is tried even when the name found no room. If only one of them was added,
    // `compile_symbol` takes it out again.
    const std::optional<int> value = values_.pool_find_add(attribute.value());
    if (!name || !value)
        return std::nullopt;
    return AttributeItem{attribute.layout(), names_.offset_of(*name), values_.offset_of(*value)};
}

bool SymbolCompiler::write_pools(library::LibraryWriter& output) const {
    if (!has_symbol_header(output))
        return false;
    // The offsets in the records count from the start of their pool, so the header must tell where
    // each pool begins.
    const auto names_start = static_cast<std::int64_t>(output.append_block(names_.sg_copy()));
    const auto values_start = static_cast<std::int64_t>(output.append_block(values_.sg_copy()));
    write_u32(output.lb_extra_header(), symbol_header::name_pool, names_start);
    write_u32(output.lb_extra_header(), symbol_header::value_pool, values_start);
    return true;
}

bool write_p_values(library::LibraryWriter& output) {
    if (!has_symbol_header(output))
        return false;
    // Stored as two numbers, 1 and 10, not as a fraction.
    write_u16(output.lb_extra_header(), symbol_header::major_version, record_version.major);
    write_u16(output.lb_extra_header(), symbol_header::minor_version, record_version.minor);
    return true;
}

} // namespace quastell::libbuild
