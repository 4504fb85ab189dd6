#include "libbuild/command_line.h"

#include "foundation/support/text/strings.h"

namespace quastell::libbuild {

std::optional<cmdline_block> cmdline_block::cmdline_join(const platform::Arguments& arguments) {
    std::string text;
    for (const std::string& argument : arguments)
        text += argument + ' ';
    if (text.size() > longest_text)
        return std::nullopt;
    return cmdline_block(std::move(text));
}

std::optional<std::string> cmdline_block::cmdline_token(std::string_view delimiters) {
    ADTVER(type_word_, ObjectType::command_line, "cmdline");
    std::string_view rest = text_;
    const std::optional<DelimitedToken> token = STRTOKEN(rest, delimiters);
    if (!token)
        return std::nullopt;
    if (token->STRTOKDELIM() != '\0')
        last_delimiter_ = token->STRTOKDELIM();
    // In "a -x" and "a + b" it is the second delimiter that says what the next word is.
    if (STRIDXSET(delimiters, rest) == 0)
        last_delimiter_ = STRTOKEN(rest, delimiters)->STRTOKDELIM();

    std::string word(token->text);
    text_ = std::string(rest);
    return word;
}

} // namespace quastell::libbuild
