// Reads a package file line by line as tokens. No token reaches beyond its line.
#pragma once

#include "foundation/support/core/type_word.h"
#include "foundation/support/files/input_file.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quastell::pkgcheck {

struct TokenKind {
    std::string_view separators;
    std::size_t limit = 0; ///< a token is cut to one character less
};

class PackageScanner {
public:
    /// Nothing when the file does not open.
    static std::optional<PackageScanner> pscan_open(std::string_view name);

    /// The next token without the blanks around it; nothing at the end of the file.
    std::optional<std::string> pscan_token(const TokenKind& kind);

    /// What ended the last token; NUL when the file did.
    char pscan_separator() const;

    /// That of the last token, from 1.
    std::int64_t line_number() const { return line_count_; }

    const InputFile& file() const { return file_; }

private:
    explicit PackageScanner(InputFile file) : file_(std::move(file)) {}

    bool pscan_next_line();
    void verify(int line = __builtin_LINE()) const { ADTVER(type_word_, ObjectType::scanner, "pscan", line); }

    TypeWord type_word_{ObjectType::scanner};
    InputFile file_;
    std::string line_;       ///< with its line end
    std::size_t unread_ = 0; ///< how much of the end of the line is still to be read
    char separator_ = '\0';
    std::int64_t line_count_ = 0;
};

} // namespace quastell::pkgcheck
