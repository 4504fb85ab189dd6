// One library while it is compiled from its input files.
#pragma once

#include "libbuild/source_file.h"
#include "libbuild/symbol_compiler.h"
#include "schematic/library/writer.h"

#include <string>
#include <string_view>
#include <unordered_set>

namespace quastell::libbuild {

/// The two programs differ in how they read and sort, and in the words for a duplicate.
enum class Compiler { tolvar, svcomp };

/// Whose files are compiled: the shapes of the layout editor or the symbols of the schematic editor.
enum class Product { pcb, schematic };

/// Shows its progress, and reports whatever it leaves out.
class LibraryBuild {
public:
    LibraryBuild(Compiler compiler, Product product);

    /// Adds the items of every file that matches. Of several with one name the first is taken.
    void compile_pattern(std::string_view pattern);

    /// Completes and sorts the library, and gives the bytes of its file.
    const std::string& finish();

    bool has_read_a_file() const { return has_read_a_file_; }
    /// Whether something was left out because of an error.
    bool is_incomplete() const { return is_incomplete_; }
    int member_count() const { return output_.lb_first_free(); }

private:
    std::unique_ptr<SourceFile> open(std::string_view path);
    ItemResult compile_file(const std::string& path);
    ItemResult compile_item(SourceFile& file, const std::string& name, std::string_view path);
    ItemResult add_member(SourceFile& file, std::string_view name);
    void report_duplicate(std::string_view name, std::string_view path) const;
    void report_missing(std::string_view path);
    void report(ItemResult result);

    Compiler compiler_;
    std::optional<SymbolCompiler> symbols_; ///< only for a library of compiled symbols
    library::LibraryWriter output_;
    std::unordered_set<std::string> names_;
    bool has_read_a_file_ = false;
    bool is_incomplete_ = false;
};

} // namespace quastell::libbuild
