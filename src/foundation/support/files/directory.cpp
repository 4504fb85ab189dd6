#include "foundation/support/files/directory.h"

#include "foundation/support/core/integers.h"
#include "foundation/support/system/dos_functions.h"
#include "platform/process.h"

#include <set>

namespace quastell {
namespace {

constexpr std::string_view module_name = "drscn";

// Where a search leaves its entry in the find area.
constexpr std::size_t attributes_offset = 21;
constexpr std::size_t time_offset = 22;
constexpr std::size_t date_offset = 24;
constexpr std::size_t size_offset = 26;

platform::PerProcess<WalkCounts> last_walk;

DRENTRY entry_in(ConstBytes area) {
    return {.attributes = read_u8(area, attributes_offset),
            .time = DOSDTTOCAL({.date = read_u16(area, date_offset), .time = read_u16(area, time_offset)}),
            .size = read_u32(area, size_offset),
            .name = platform::found_name(area)};
}

bool is_subdirectory(const DRENTRY& entry) {
    return entry.is_directory() && entry.name != "." && entry.name != "..";
}

/// Returns to the drive and the directory that were current when it was made.
class WayBack {
public:
    WayBack() = default;
    WayBack(const WayBack&) = delete;
    WayBack& operator=(const WayBack&) = delete;
    ~WayBack() {
        DOSSETDRIVE(DOSPATHDRIVE(directory_));
        DOSCHDIR(directory_);
    }

private:
    std::string directory_ = DOSFULLDIR(current_drive, "");
};

class Walk {
public:
    Walk(int attribute_mask, bool recurse, DirectoryVisitor visit_directory, FileVisitor visit_file)
        : attribute_mask_(attribute_mask),
          recurse_(recurse),
          visit_directory_(visit_directory),
          visit_file_(visit_file) {}

    int visit(std::string_view file_spec) {
        DRSCN scan = DRSCNIST(file_spec, attribute_mask_);
        const std::string& directory = scan.DRSCNDIR();
        // Symbolic links can lead in a circle.
        if (recurse_ && !visited_.insert(platform::real_path(directory)).second)
            return 0;

        if (const int result = visit_directory_(directory))
            return result;
        ++last_walk->directories;
        while (const std::optional<DRENTRY> entry = scan.DRSCNNEXT()) {
            ++last_walk->files;
            if (const int result = visit_file_(directory, entry->name))
                return result;
        }
        return recurse_ ? visit_subdirectories(directory, scan.DRSCNPAT()) : 0;
    }

private:
    int visit_subdirectories(const std::string& directory, const std::string& pattern) {
        DRSCN scan = DRSCNIST(directory + "*.*", attribute_directory);
        while (const std::optional<DRENTRY> entry = scan.DRSCNNEXT()) {
            if (!is_subdirectory(*entry))
                continue;
            if (const int result = visit(directory + entry->name + '\\' + pattern))
                return result;
        }
        return 0;
    }

    int attribute_mask_;
    bool recurse_;
    DirectoryVisitor visit_directory_;
    FileVisitor visit_file_;
    std::set<std::string> visited_;
};

} // namespace

FindArea::~FindArea() {
    platform::end_search(bytes_);
}

std::optional<DRENTRY> DOSFIND(std::string_view path, int attribute_mask, FindStep step, FindArea& area) {
    const platform::FarMapping mapping(area.bytes());
    REGSET registers = dos_request(step == FindStep::first ? DosFunction::find_first : DosFunction::find_next);
    registers.cx = wrap_u16(attribute_mask);

    const FarAddress previous = DOSGETDTA();
    DOSSETDTA(mapping.address());
    const bool found = dos_call_with_path(registers, path);
    DOSSETDTA(previous);
    if (!found)
        return std::nullopt;
    return entry_in(area.bytes());
}

std::optional<DRENTRY> DOSFINDFIRST(std::string_view path, int attribute_mask) {
    FindArea area;
    return DOSFIND(path, attribute_mask, FindStep::first, area);
}

DRSCN::DRSCN(std::string_view file_spec, int attribute_mask) : attribute_mask_(attribute_mask) {
    FileSpec parts = DOSSPLITSPEC(file_spec);
    directory_ = DOSFULLDIR(current_drive, parts.directory);
    pattern_ = std::move(parts.pattern);
}

std::optional<DRENTRY> DRSCN::DRSCNNEXT() {
    ADTVER(type_word_, ObjectType::directory_scan, module_name);
    return DOSFIND(directory_ + pattern_, attribute_mask_, std::exchange(step_, FindStep::next), *area_);
}

const std::string& DRSCN::DRSCNDIR() const {
    ADTVER(type_word_, ObjectType::directory_scan, module_name);
    return directory_;
}

const std::string& DRSCN::DRSCNPAT() const {
    ADTVER(type_word_, ObjectType::directory_scan, module_name);
    return pattern_;
}

void DRSCN::DRSCNRLS() {
    ADTVER(type_word_, ObjectType::directory_scan, module_name);
    area_.reset();
    type_word_.stamp_released();
}

int DRWALK(std::string_view file_spec, int attribute_mask, bool recurse, DirectoryVisitor visit_directory,
           FileVisitor visit_file) {
    const WayBack way_back;
    *last_walk = {};
    return Walk(attribute_mask, recurse, visit_directory, visit_file).visit(file_spec);
}

WalkCounts DRWALKCOUNT() {
    return *last_walk;
}

} // namespace quastell
