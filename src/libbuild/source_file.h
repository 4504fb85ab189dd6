// An input of the library compilers: a design or schematic file, seen as the items that "*S" and a name begin.
#pragma once

#include "libbuild/item_result.h"
#include "schematic/library/writer.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quastell::libbuild {

class SymbolCompiler;

class SourceFile {
public:
    virtual ~SourceFile() = default;

    /// Moves to the body of the next item and gives its name. Nothing at the end.
    virtual std::optional<std::string> next_item() = 0;

    /// Puts the body into the open member.
    virtual ItemResult write_body(library::LibraryWriter& output) = 0;

    /// Whether reading has stopped before the end of the file.
    virtual bool is_cut_short() const = 0;
};

/// A body is copied up to the next '*', with LF for its line ends. Like the others, null when the file does not open.
std::unique_ptr<SourceFile> open_as_lines(std::string_view path);

/// A body is copied up to the next '*', with its line ends as they are stored.
std::unique_ptr<SourceFile> open_as_stored(std::string_view path);

/// A body is compiled as a symbol, by the version of the header before it.
std::unique_ptr<SourceFile> open_as_symbols(std::string_view path, SymbolCompiler& compiler);

} // namespace quastell::libbuild
