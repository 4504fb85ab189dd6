// Screen texts by number from a message file (docs/formats/messages.md). The numbers have their names in the header
// that the build makes from the file's source.
#pragma once

#include "foundation/support/core/type_word.h"
#include "foundation/support/files/input_file.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quastell {

enum class MessageAccess { preload = 0, keep_open = 1 };

/// A message as its file holds it, escapes and all.
struct MessageRecord {
    std::string text;
    bool complete = false; ///< false when the file ended before the text did
};

MessageRecord msg_read_record(InputFile& file, int number, int slot_length);

class msg_handle {
public:
    msg_handle(InputFile file, int slot_length);
    explicit msg_handle(std::vector<std::string> texts);

    /// The text with its escapes expanded. For a number that the file does not reach, a file that is kept open gives
    /// an empty text and a preloaded one "MSG : <number>".
    std::string msg_text(int number);

private:
    TypeWord type_word_{ObjectType::message_file};
    std::optional<InputFile> file_;
    int slot_length_ = 0;
    std::vector<std::string> texts_;
};

/// Looks along PATH too. Null when the file does not open, or is to be preloaded and holds no message.
std::unique_ptr<msg_handle> msg_open(std::string_view file_name, MessageAccess access, int slot_length);

inline void msg_close(std::unique_ptr<msg_handle>& handle) {
    handle.reset();
}

/// The message file of a plot program: kept open, with slots of 60 bytes.
class ProgramMessages {
public:
    /// False when the file does not open.
    [[nodiscard]] bool msg_load(std::string_view file_name);

    /// Raises `error_bad_object` when no file is loaded.
    std::string msg_get(int number) const;

    void msg_unload() { msg_close(handle_); }

private:
    std::unique_ptr<msg_handle> handle_;
};

} // namespace quastell
