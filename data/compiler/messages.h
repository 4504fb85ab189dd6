// Message sources (docs/formats/messages.md): one definition gives both the .MSG file and the names for the code.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quastell::data {

/// The bytes of the message file.
std::string compile_messages(const std::filesystem::path& source);

/// A C++ header with one constant for each message, in `name_space`.
std::string compile_message_names(const std::filesystem::path& source, std::string_view name_space);

} // namespace quastell::data
