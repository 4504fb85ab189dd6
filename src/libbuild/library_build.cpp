/*
 * Compiles the shapes or symbols of many input files into one library held in memory. Each pattern
 * is expanded into files, each file is opened by the reader that suits the compiler and product,
 * and its items are filtered and written one by one. The result of an item travels back up the
 * same path and decides whether the pattern's other files are tried. Known names, the output and
 * the mark for incompleteness last for the whole build, so a duplicate is noticed across files and
 * patterns. finish() must come last, as it adds what the symbols share and sorts the directory.
 */
#include "libbuild/library_build.h"

#include "foundation/support/files/directory.h"
#include "libbuild/progress.h"

namespace quastell::libbuild {
namespace {

constexpr int library_entries = 2500;
constexpr int member_name_length = 12;

/// So much of a name is remembered for telling duplicates.
constexpr std::size_t remembered_name_length = 15;

/// A design file stores the outline of its board as a shape of this name.
constexpr std::string_view board_outline = "BOARD";

constexpr struct {
    ItemResult result;
    std::string_view message;
} item_errors[] = {
    {ItemResult::unreadable, "\n\r**** ERROR: Read error! "},
    {ItemResult::too_large, "\n\r**** ERROR: Item larger than 65535 bytes! "},
    {ItemResult::pool_full, "\n\r**** ERROR: String pool full! "},
    {ItemResult::library_full, "\n\r**** ERROR: Library full! "},
};

/// When this is what became of a file's last item, the other files of its pattern are not tried.
constexpr bool ends_pattern(ItemResult result) {
    // An item that is too large or finds the string pool full does not stop the pattern: later
    // files may still hold items that fit.
    return result == ItemResult::library_full || result == ItemResult::unreadable;
}

} // namespace

// symbols_ is set only for svcomp with the schematic product, and its presence selects the
// extended library format. As output_ is initialised from it, symbols_ must be declared before
// output_ in the class.
LibraryBuild::LibraryBuild(Compiler compiler, Product product)
    : compiler_(compiler),
      symbols_(compiler == Compiler::svcomp && product == Product::schematic ? std::optional(SymbolCompiler())
                                                                             : std::nullopt),
      output_(symbols_ ? library::lb_create_ext(library_entries, member_name_length, schematic::symbol_header::size)
                       : library::lb_create_classic(library_entries, member_name_length)) {}

void LibraryBuild::compile_pattern(std::string_view pattern) {
    DRSCN scan = DRSCNIST(pattern, attribute_normal);
    while (const std::optional<DRENTRY> entry = scan.DRSCNNEXT())
        if (ends_pattern(compile_file(scan.DRSCNDIR() + entry->name)))
            break;
}

const std::string& LibraryBuild::finish() {
    // The pools gather data from the symbols of all files, so they are written once, after the
    // last item and before the sorting.
    if (symbols_) {
        symbols_->write_pools(output_);
        write_p_values(output_);
    }
    show_step("Sorting . . ");
    output_.lb_sort(compiler_ == Compiler::svcomp ? library::DirectorySort::depth_limited
                                                  : library::DirectorySort::standard);
    return output_.image();
}

std::unique_ptr<SourceFile> LibraryBuild::open(std::string_view path) {
    if (symbols_)
        return open_as_symbols(path, *symbols_);
    return compiler_ == Compiler::svcomp ? open_as_stored(path) : open_as_lines(path);
}

/// Gives what became of the file's last item.
ItemResult LibraryBuild::compile_file(const std::string& path) {
    // Stands for a missing file and for one without items, neither of which ends the pattern.
    ItemResult result = ItemResult::skipped;
    const std::unique_ptr<SourceFile> file = open(path);
    if (!file) {
        report_missing(path);
        return result;
    }
    has_read_a_file_ = true;
    show_file(path);
    while (const std::optional<std::string> name = file->next_item())
        result = compile_item(*file, *name, path);
    // An item that was unreadable has been reported already, so a cut-short file does not give the
    // same message twice.
    if (file->is_cut_short() && result != ItemResult::unreadable)
        report(ItemResult::unreadable);
    clear_step();
    return result;
}

ItemResult LibraryBuild::compile_item(SourceFile& file, const std::string& name, std::string_view path) {
    // Comes before the test for duplicates, or the outline in every further design file could be
    // reported as one.
    if (equal_ignoring_case(name, board_outline))
        return ItemResult::skipped;
    if (names_.contains(name)) {
        report_duplicate(name, path);
        return ItemResult::skipped;
    }
    show_step(name);
    const ItemResult result = add_member(file, name);
    // Only compiled items are remembered, so an item that failed can still be taken from a later
    // file.
    if (result == ItemResult::compiled)
        names_.insert(name.substr(0, remembered_name_length));
    else
        report(result);
    return result;
}

ItemResult LibraryBuild::add_member(SourceFile& file, std::string_view name) {
    if (output_.lb_add_entry(name) != library::AddResult::started)
        return ItemResult::library_full;
    // Once lb_add_entry has started an entry, a body that fails must be abandoned, so that no
    // half-written member stays in the library.
    if (const ItemResult result = file.write_body(output_); result != ItemResult::compiled) {
        output_.abandon_entry();
        return result;
    }
    return output_.lb_end_entry() ? ItemResult::compiled : ItemResult::too_large;
}

// Leaves is_incomplete_ alone: the library holds an item of that name, so a duplicate does not
// turn the exit code into a failure.
void LibraryBuild::report_duplicate(std::string_view name, std::string_view path) const {
    if (compiler_ == Compiler::svcomp)
        VDSPSSTD("\n\rItem %s (%s) already exists\r\n", name, path);
    else
        VDSPSTR("\rItem %s already exsists\r\n", name);
}

void LibraryBuild::report_missing(std::string_view path) {
    constexpr std::string_view message = "\n\rFile '%s' not found.";
    if (compiler_ == Compiler::svcomp)
        VDSPSSTD(message, path);
    else
        VDSPSTR(message, path);
    keep_line();
    // The build goes on with the other files, but the run will end with the failure code.
    is_incomplete_ = true;
}

void LibraryBuild::report(ItemResult result) {
    for (const auto& error : item_errors)
        if (error.result == result)
            warn(error.message);
    is_incomplete_ = true;
}

} // namespace quastell::libbuild
