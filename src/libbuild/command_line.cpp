#include "libbuild/command_line.h"

#include "foundation/support/core/integers.h"
#include "foundation/support/files/paths.h"
#include "foundation/support/text/strings.h"

#include <algorithm>

namespace quastell::libbuild {
namespace {

bool is_absolute_path(std::string_view argument) {
    return has_drive(argument) && argument.substr(2).starts_with('\\');
}

/// Nobody chooses the names of all the directories above a project, and a path that is split there names another file.
std::string outline_of(std::string argument) {
    if (is_absolute_path(argument))
        std::ranges::replace_if(argument, [](char c) { return c == ' ' || c == '-'; }, '_');
    return argument;
}

} // namespace

std::optional<cmdline_block> cmdline_block::cmdline_join(const platform::Arguments& arguments) {
    cmdline_block line;
    for (const std::string& argument : arguments) {
        line.text_ += argument + ' ';
        line.outline_ += outline_of(argument) + ' ';
    }
    if (line.text_.size() > longest_text)
        return std::nullopt;
    return line;
}

std::optional<std::string> cmdline_block::cmdline_token(std::string_view delimiters) {
    ADTVER(type_word_, ObjectType::command_line, "cmdline");
    std::string_view rest = outline_;
    const std::optional<DelimitedToken> token = STRTOKEN(rest, delimiters);
    if (!token)
        return std::nullopt;
    if (token->STRTOKDELIM() != '\0')
        last_delimiter_ = token->STRTOKDELIM();
    // In "a -x" and "a + b" it is the second delimiter that says what the next word is.
    if (STRIDXSET(delimiters, rest) == 0)
        last_delimiter_ = STRTOKEN(rest, delimiters)->STRTOKDELIM();

    std::string word = text_under(token->text);
    text_ = text_under(rest);
    outline_ = std::string(rest);
    return word;
}

std::string cmdline_block::text_under(std::string_view part_of_outline) const {
    if (part_of_outline.empty())
        return {};
    return text_.substr(to_size(part_of_outline.data() - outline_.data()), part_of_outline.size());
}

} // namespace quastell::libbuild
