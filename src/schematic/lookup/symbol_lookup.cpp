/*
 * A symbol is sought in the sheet first, then in the libraries, and what is found is defined in
 * the sheet. `lib_open_any` decides between an archive and a plain text file; the form of an
 * archive decides between compiled and text members. Inside the readers a failure is thrown, and
 * `read_status_of` turns it into the status that tells `sym_get` whether to try the next library.
 * Members of an archive are read into a complete draft before `sym_define` is called, so a bad one
 * leaves the sheet alone.
 */
#include "schematic/lookup/symbol_lookup.h"

#include "foundation/app/file_names.h"
#include "foundation/app/tokens.h"
#include "foundation/support/core/integers.h"
#include "schematic/file/sheet_reader.h"
#include "schematic/file/symbol_reader.h"
#include "schematic/lookup/symbol_record.h"

#include <algorithm>

namespace quastell::schematic {
namespace {

using library::liblb_handle;

/// A classic library does not say which version its members are. This one accepts both ends of an attribute list.
constexpr FileVersion text_member_version{1, 1};

/// No offset of 16 bits leads to a text that ends beyond this.
constexpr std::size_t pool_reach = 0x10000 + longest_text;

// Gives the key under which symbols are both sought and defined. A name may pass through here
// several times on its way from `sym_get` to `lib_read_symbol`.
std::string symbol_name(std::string_view name) {
    return normalize_token(name).substr(0, longest_symbol_name);
}

// Turns an absent value into the `not_in_library` failure, so that lookups can be chained without
// a check after each.
template <class Value>
Value required(std::optional<Value> value) {
    if (!value)
        throw ReadError{not_in_library};
    return std::move(*value);
}

/// The two pools of a library of compiled symbols: names up to where the values begin, values up to the end.
class StringPools {
public:
    explicit StringPools(liblb_handle& archive) {
        // The two pool offsets take bytes 4 to 7 and 8 to 11 of the extra header, so one below 12
        // bytes cannot hold them.
        require_field(archive.header().extra_header_size >= symbol_header::size);
        const std::string header = required(archive.read_at(library::extra_header_offset, symbol_header::size));
        const std::size_t names_start = read_u32(bytes_of(header), symbol_header::name_pool);
        const std::size_t values_start = read_u32(bytes_of(header), symbol_header::value_pool);
        names_ = read_pool(archive, names_start, values_start);
        values_ = read_pool(archive, values_start, archive.file_length());
    }

    sch_attr attribute_of(const AttributeItem& item) const {
        return {item.layout, text_at(names_, item.name_offset), text_at(values_, item.value_offset)};
    }

private:
    static std::string read_pool(liblb_handle& archive, std::size_t start, std::size_t end) {
        // An order of `start` and `end` that is the wrong way round would make the difference
        // below wrap.
        require_field(start >= archive.header().directory_end() && start <= end);
        return required(archive.read_at(start, std::min(end - start, pool_reach)));
    }

    // The result is a view into a pool and lives no longer than this object.
    static std::string_view text_at(std::string_view pool, std::size_t offset) {
        require_field(offset < pool.size());
        const std::string_view text = until_nul(pool.substr(offset, longest_text));
        // At least one byte must follow the text, so one that runs into the pool's end without a
        // NUL is refused. In a pool of 10 bytes, a text from 7 with its NUL at 9 gives 7 + 2 = 9
        // and passes; without a NUL it gives 7 + 3 = 10 and fails.
        require_field(offset + text.size() < pool.size());
        return text;
    }

    std::string names_;
    std::string values_;
};

SymbolDraft read_compiled_member(liblb_handle& archive, int index) {
    // The member's bytes are a temporary that lasts to the end of this statement; the record holds
    // its items in vectors of its own.
    const lb_symbol_record record = required(decode_symbol_record(bytes_of(required(archive.read_member(index)))));
    SymbolDraft draft{.size = record.size};
    const auto add_all = [&](const auto& items) {
        for (const auto& item : items)
            draft.add(item);
    };
    add_all(record.outline);
    add_all(record.pins);
    add_all(record.arcs);
    // The pools are read when there is an attribute to resolve, so a symbol without any loads even
    // if the pool offsets are unusable.
    if (!record.attributes.empty()) {
        const StringPools pools(archive);
        for (const AttributeItem& item : record.attributes)
            draft.attributes.push_back(pools.attribute_of(item));
    }
    return draft;
}

SymbolDraft read_text_member(liblb_handle& archive, int index, const ReadRules& rules) {
    // Called for its check that the member is used and lies within the file; the seek below sets
    // the place for reading.
    require_field(archive.lb_member(index) != nullptr);
    const library::lb_entry member = required(archive.lb_entry_info(index));
    // An archive that was opened on a file has no scanner, so a second one is opened on the same
    // path. `own_scanner` keeps it alive until the draft is read.
    const auto own_scanner =
        archive.lb_scanner() ? nullptr : scan_open_mode(archive.lb_stream().path(), FileMode::binary);
    scanner* const source = own_scanner ? own_scanner.get() : archive.lb_scanner();
    require_field(source != nullptr && source->scan_seek(static_cast<std::int64_t>(member.data_offset)));

    // The reader is not told where the member ends, so its final place is checked afterwards. For
    // offset 500 and size 120 it may be 621 at most.
    SymbolDraft draft = sym_read_body(*source, rules);
    // The NUL behind the member may end its last line. What lies beyond belongs to another symbol.
    require_field(to_size(source->scan_tell()) <= member.data_offset + member.data_size + 1);
    return draft;
}

/// Moves to the body of the symbol, and gives the version that it is written in.
std::optional<FileVersion> find_in_text(scanner& text, std::string_view name) {
    // A `P` record sets the version for the symbols after it, until the next one; a symbol before
    // the first has the current version.
    FileVersion version = current_version;
    bool found = false;
    const ReadStatus status = read_status_of([&] {
        while (!found) {
            // With no further record letter, `required` throws, which ends the loop and gives no
            // version.
            const char letter = required(next_record_letter(text));
            if (letter == 'P') {
                sch_read_field(text, blank_or_line_end, longest_tag);
                version = sch_version_read(text);
            }
            // The name is read for `S` records alone. On a match the scanner stands behind the
            // name, where `sym_parse_body` goes on.
            found = letter == 'S' && sym_read_name(text) == name;
        }
    });
    return status == ReadStatus::ok ? std::optional(version) : std::nullopt;
}

} // namespace

const sch_symbol* sym_get(Sheet& sheet, std::string_view name) {
    const std::string sought = symbol_name(name);
    if (const sch_symbol* loaded = sheet.symbols.sym_find(sought))
        return loaded;
    // An empty place in the settings ends the search, as `lib_path` gives nothing for it. So does
    // any status but `not_in_library`, even a failure, and the last lookup then gives null.
    for (int index = 0; const std::optional<std::string> path = lib_path(sheet.settings, index); ++index)
        if (lib_load_symbol(sheet, *path, sought) != not_in_library)
            break;
    return sheet.symbols.sym_find(sought);
}

const sch_symbol* sym_find_or_load(Sheet& sheet, std::string_view library_name, std::string_view name) {
    const std::string sought = symbol_name(name);
    if (!sheet.symbols.sym_find(sought))
        lib_load_symbol(sheet, library_name, sought);
    return sheet.symbols.sym_find(sought);
}

std::optional<std::string> lib_path(const Settings& settings, int index) {
    if (index < 0 || to_size(index) >= settings.libraries.size() || settings.libraries[to_size(index)].empty())
        return std::nullopt;
    return make_path(settings.libraries[to_size(index)], settings.library_path);
}

SymbolSource lib_open_any(std::string_view library_name) {
    const std::string path = add_extension(normalize_token(library_name), ".LIB");
    std::unique_ptr<scanner> file = scan_open_mode(path, FileMode::binary);
    if (!file)
        return {};
    // The archive keeps a plain pointer to the scanner. Moving the `unique_ptr` does not move the
    // scanner, so that pointer stays good.
    if (std::unique_ptr<liblb_handle> archive = library::lb_open_scan(*file))
        return {.file = std::move(file), .archive = std::move(archive)};
    // Opened anew, so that reading starts at the top and not where the test for an archive left
    // the binary scanner.
    return {.file = scan_fopen(path)};
}

ReadStatus lib_load_symbol(Sheet& sheet, std::string_view library_name, std::string_view name) {
    const SymbolSource source = lib_open_any(library_name);
    if (source.archive)
        return lib_read_symbol(sheet, *source.archive, name);
    const std::string sought = symbol_name(name);
    const std::optional<FileVersion> version = source.file ? find_in_text(*source.file, sought) : std::nullopt;
    if (!version)
        return not_in_library;
    return read_status_of([&] { sym_parse_body(sheet, *source.file, sought, *version); });
}

ReadStatus lib_read_symbol(Sheet& sheet, liblb_handle& archive, std::string_view name) {
    const std::string sought = symbol_name(name);
    // A text member with an empty draft defines nothing yet counts as success, so `sym_get` looks
    // no further.
    return read_status_of([&] {
        const int index = required(archive.lb_find(sought));
        if (archive.header().form == library::LibraryForm::extended)
            sym_define(sheet, sought, read_compiled_member(archive, index));
        else if (const auto draft = read_text_member(archive, index, read_rules(sheet, text_member_version));
                 !draft.empty())
            sym_define(sheet, sought, draft);
    });
}

} // namespace quastell::schematic
