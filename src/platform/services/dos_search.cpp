/*
 * Answers DOS-style directory searches by collecting the whole list of matches at the start and
 * handing out one entry a call. The first four bytes of the caller's find area hold a search
 * number; the list and the count of entries delivered stay in a per-process map under that number.
 * find_first therefore has to fill in the area before find_next or found_name can use it. A search
 * leaves the map when a call finds nothing left to deliver, or when end_search is called.
 */
#include "platform/files.h"
#include "platform/process.h"
#include "platform/services/services.h"

#include <algorithm>
#include <map>

namespace quastell::platform {
namespace {

struct Field {
    std::size_t offset;
    std::size_t size;
};

// The first 21 bytes of a find area are DOS's own; here they name the search.
constexpr Field search_field = {0, 4};
constexpr Field attribute_field = {21, 1};
constexpr Field time_field = {22, 2};
constexpr Field date_field = {24, 2};
constexpr Field size_field = {26, 4};
constexpr Field name_field = {30, 13};
constexpr std::size_t find_area_size = name_field.offset + name_field.size;

struct Search {
    std::vector<DirectoryEntry> entries;
    std::size_t delivered = 0;
};

struct Searches {
    std::map<std::uint32_t, Search> open;
    std::uint32_t last_number = 0;
};

PerProcess<Searches, Layer::platform> searches;

// Stores the value low byte first and fills the whole field: 0x1234 in a two-byte field becomes
// 0x34, 0x12. A value of 0 clears a field of any size.
void put(std::span<std::uint8_t> area, Field field, std::uint32_t value) {
    for (std::uint8_t& byte : area.subspan(field.offset, field.size)) {
        byte = static_cast<std::uint8_t>(value);
        value >>= 8;
    }
}

// An area too short to hold a search gives 0. Numbering starts at 1, so 0 leads to no search.
std::uint32_t search_number(std::span<const std::uint8_t> area) {
    std::uint32_t number = 0;
    if (area.size() >= find_area_size)
        for (std::size_t index = 0; index < search_field.size; ++index)
            number |= std::uint32_t{area[search_field.offset + index]} << 8 * index;
    return number;
}

Search* search_of(std::span<const std::uint8_t> area) {
    const auto found = searches->open.find(search_number(area));
    return found != searches->open.end() ? &found->second : nullptr;
}

void describe(std::span<std::uint8_t> area, const DirectoryEntry& entry) {
    const DosStamp stamp = pack(entry.modified);
    put(area, attribute_field, entry.attributes);
    put(area, time_field, stamp.time);
    put(area, date_field, stamp.date);
    put(area, size_field, static_cast<std::uint32_t>(std::min<std::int64_t>(entry.size, INT32_MAX)));
    // Clearing all 13 bytes first leaves a zero behind the name, which is cut to 12 characters,
    // and wipes what remains of a longer name from the call before.
    put(area, name_field, 0);
    std::ranges::copy(entry.name.substr(0, name_field.size - 1), &area[name_field.offset]);
}

} // namespace

DosError services::find_first(std::span<std::uint8_t> find_area, std::string_view file_spec, std::uint16_t mask) {
    if (find_area.size() < find_area_size)
        return DosError::invalid_block;
    searches->open[++searches->last_number] = {.entries = find_files(file_spec, mask)};
    put(find_area, search_field, searches->last_number);
    return find_next(find_area);
}

DosError services::find_next(std::span<std::uint8_t> find_area) {
    Search* search = search_of(find_area);
    // Delivering the last entry leaves the search open, so found_name can still name it; the next
    // call ends the search.
    if (search == nullptr || search->delivered == search->entries.size()) {
        end_search(find_area);
        return DosError::no_more_files;
    }
    describe(find_area, search->entries[search->delivered++]);
    return DosError::none;
}

std::string found_name(std::span<const std::uint8_t> find_area) {
    const Search* search = search_of(find_area);
    return search != nullptr ? search->entries[search->delivered - 1].name : std::string();
}

void end_search(std::span<const std::uint8_t> find_area) {
    searches->open.erase(search_number(find_area));
}

} // namespace quastell::platform
