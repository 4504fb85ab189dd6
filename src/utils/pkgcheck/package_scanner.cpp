/*
 * Cuts tokens off the current line and fetches another line once nothing is left of it.
 */
#include "utils/pkgcheck/package_scanner.h"

#include "foundation/support/text/strings.h"

namespace quastell::pkgcheck {

std::optional<PackageScanner> PackageScanner::pscan_open(std::string_view name) {
    std::optional<InputFile> file = InputFile::open(name, FileMode::text);
    if (!file)
        return std::nullopt;
    return PackageScanner(std::move(*file));
}

std::optional<std::string> PackageScanner::pscan_token(const TokenKind& kind) {
    verify();
    do {
        // unread_ counts from the end of the line: with 10 characters and 4 unread, the rest
        // starts at 6.
        std::string_view rest = std::string_view(line_).substr(line_.size() - unread_);
        if (const std::optional<DelimitedToken> token = STRTOKEN(rest, kind.separators)) {
            unread_ = rest.size();
            separator_ = token->STRTOKDELIM();
            // Only the returned text is cut; the whole token has been passed over.
            return std::string(token->text.substr(0, kind.limit - 1));
        }
    } while (pscan_next_line());
    return std::nullopt;
}

char PackageScanner::pscan_separator() const {
    verify();
    return separator_;
}

bool PackageScanner::pscan_next_line() {
    line_.clear();
    while (!line_.ends_with('\n') && !file_.at_end())
        line_ += char_of(file_.get());
    // Decided before the line is trimmed, so that a blank line is counted and not taken for the
    // end of the file.
    const bool found = !line_.empty();
    line_.resize(STRTRIMR(line_).size());
    unread_ = line_.size();
    line_count_ += found;
    return found;
}

} // namespace quastell::pkgcheck
