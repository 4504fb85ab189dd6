/*
 * Fetches numbered texts from a file of fixed-size slots, either one at a time from a file kept
 * open or all at once into memory. msg_open picks the form, and msg_text later tells the two apart
 * by whether file_ is set. Both read raw records through msg_read_record, and escapes are expanded
 * on each msg_text call. ProgramMessages holds one kept-open handle and needs a successful
 * msg_load before msg_get.
 */
#include "foundation/app/messages.h"

#include "foundation/app/file_helpers.h"
#include "foundation/support/core/integers.h"
#include "foundation/support/text/ascii.h"
#include "foundation/support/text/format.h"

namespace quastell {
namespace {

constexpr std::string_view module = "libmsg";
constexpr std::size_t longest_text = 119;
constexpr int plot_program_slot_length = 60;

struct Escape {
    char letter;
    char meaning;
};
constexpr Escape escapes[] = {{'B', '\b'}, {'F', '\f'}, {'N', '\n'}, {'R', '\r'}, {'T', '\t'}, {'\\', '\\'}};

// Without a match, as for an unknown letter or a backslash that ends the text, expand_escapes
// copies the backslash as it stands.
std::optional<char> leading_escape(std::string_view text) {
    for (const auto [letter, meaning] : escapes) {
        if (text.size() >= 2 && text[0] == '\\' && to_upper(text[1]) == letter)
            return meaning;
    }
    return std::nullopt;
}

std::string expand_escapes(std::string_view text) {
    std::string expanded;
    while (!text.empty()) {
        const auto escape = leading_escape(text);
        expanded += escape.value_or(text.front());
        text.remove_prefix(escape ? 2 : 1);
    }
    return expanded;
}

std::vector<std::string> read_all_texts(InputFile& file, int slot_length) {
    std::vector<std::string> texts;
    while (fits16(std::ssize(texts))) {
        MessageRecord record = msg_read_record(file, to_int(texts.size()), slot_length);
        if (!record.complete)
            break;
        texts.push_back(std::move(record.text));
    }
    return texts;
}

} // namespace

MessageRecord msg_read_record(InputFile& file, int number, int slot_length) {
    MessageRecord record;
    // The first slot is passed over: with slots of 60 bytes, message 0 starts at byte 60 and
    // message 2 at byte 180.
    if (number < 0 || !file.seek((std::int64_t{number} + 1) * slot_length))
        return record;
    int c = file.get();
    for (; c > 0 && record.text.size() < longest_text; c = file.get())
        record.text += char_of(c);
    // A text is complete at its NUL or at 119 characters. The slot length is no limit, so in slots
    // of 60 bytes a longer text runs on into the next slot.
    record.complete = c == 0 || record.text.size() == longest_text;
    return record;
}

msg_handle::msg_handle(InputFile file, int slot_length) : file_(std::move(file)), slot_length_(slot_length) {}

msg_handle::msg_handle(std::vector<std::string> texts) : texts_(std::move(texts)) {}

std::string msg_handle::msg_text(int number) {
    ADTVER(type_word_, ObjectType::message_file, module);
    if (file_)
        return expand_escapes(msg_read_record(*file_, number, slot_length_).text);
    if (number >= 0 && number < std::ssize(texts_))
        return expand_escapes(texts_[to_size(number)]);
    return STRFMT("MSG : %d", number);
}

std::unique_ptr<msg_handle> msg_open(std::string_view file_name, MessageAccess access, int slot_length) {
    auto found = path_fopen(file_name, FileMode::binary);
    if (!found)
        return nullptr;
    if (access == MessageAccess::keep_open)
        return std::make_unique<msg_handle>(std::move(found->file), slot_length);
    std::vector<std::string> texts = read_all_texts(found->file, slot_length);
    return texts.empty() ? nullptr : std::make_unique<msg_handle>(std::move(texts));
}

bool ProgramMessages::msg_load(std::string_view file_name) {
    // The old handle is replaced even when opening fails, so a failed load leaves no messages to
    // get.
    handle_ = msg_open(file_name, MessageAccess::keep_open, plot_program_slot_length);
    return handle_ != nullptr;
}

std::string ProgramMessages::msg_get(int number) const {
    if (!handle_)
        raise_bad_object(nullptr, module, __LINE__);
    return handle_->msg_text(number);
}

} // namespace quastell
