// The command line of the library compilers, as words and the delimiters between them.
#pragma once

#include "foundation/support/core/type_word.h"
#include "platform/process.h"

#include <optional>
#include <string>
#include <string_view>

namespace quastell::libbuild {

class cmdline_block {
public:
    static constexpr std::size_t longest_text = 256;

    /// The arguments, each with a blank behind it. Nothing when that is longer than `longest_text`.
    static std::optional<cmdline_block> cmdline_join(const platform::Arguments& arguments);

    /// Takes the next word, which may be empty, and the one or two delimiters behind it. Nothing at the end.
    /// The blanks and hyphens of an argument that is an absolute path are never delimiters.
    std::optional<std::string> cmdline_token(std::string_view delimiters);

    /// What has not been taken yet.
    const std::string& cmdline_text() const { return text_; }

    /// The delimiter that was taken last; NUL before the first.
    char cmdline_sep() const { return last_delimiter_; }

private:
    cmdline_block() = default;

    std::string text_under(std::string_view part_of_outline) const;

    TypeWord type_word_{ObjectType::command_line};
    std::string text_;
    std::string outline_; ///< the text with what must not split it masked
    char last_delimiter_ = '\0';
};

} // namespace quastell::libbuild
