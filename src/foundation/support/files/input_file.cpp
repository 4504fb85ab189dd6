#include "foundation/support/files/input_file.h"

#include "foundation/support/core/integers.h"
#include "foundation/support/system/dos_gate.h"

#include <algorithm>
#include <cstring>

namespace quastell {
namespace {

constexpr std::size_t buffer_size = 64 * 1024;

} // namespace

std::optional<InputFile> InputFile::open(std::string_view path, FileMode mode) {
    platform::Result<platform::File> file = platform::File::open(path, platform::OpenMode::read);
    if (!dos_succeeded(file.error()))
        return std::nullopt;
    return InputFile(std::move(*file), path, mode);
}

InputFile::InputFile(platform::File file, std::string_view path, FileMode mode)
    : file_(std::move(file)), path_(path), mode_(mode), buffer_(std::make_unique_for_overwrite<char[]>(buffer_size)) {}

std::size_t InputFile::read(std::span<char> target) {
    std::size_t count = 0;
    while (count < target.size()) {
        const std::size_t taken = plain_bytes().copy(target.data() + count, target.size() - count);
        if (taken == 0)
            break;
        next_ += taken;
        count += taken;
    }
    return count;
}

std::size_t InputFile::read(std::span<std::uint8_t> target) {
    return read(std::span(reinterpret_cast<char*>(target.data()), target.size()));
}

std::optional<std::string_view> InputFile::read_line() {
    if (at_end())
        return std::nullopt;
    line_.clear();
    for (std::string_view bytes = plain_bytes(); !bytes.empty(); bytes = plain_bytes()) {
        const std::size_t line_feed = bytes.find('\n');
        line_.append(bytes.substr(0, line_feed));
        if (line_feed != std::string_view::npos) {
            next_ += line_feed + 1;
            break;
        }
        next_ += bytes.size();
    }
    return line_;
}

std::string InputFile::read_rest() {
    std::string rest;
    if (!at_end())
        rest.reserve(to_size(size() - tell()));
    for (std::string_view bytes = plain_bytes(); !bytes.empty(); bytes = plain_bytes()) {
        rest.append(bytes);
        next_ += bytes.size();
    }
    return rest;
}

bool InputFile::seek(std::int64_t position) {
    if (position >= buffer_offset_ && to_size(position - buffer_offset_) <= end_) {
        next_ = to_size(position - buffer_offset_);
    } else {
        if (!dos_succeeded(file_.seek(position)))
            return false;
        buffer_offset_ = position;
        next_ = end_ = 0;
        exhausted_ = false;
    }
    plain_end_ = next_;
    return true;
}

std::int64_t InputFile::size() const {
    const platform::Result<std::int64_t> size = file_.size();
    return size ? *size : 0;
}

int InputFile::get_slowly() {
    return prepare() ? static_cast<unsigned char>(buffer_[next_++]) : end_of_file;
}

/// The bytes that can be handed over in one piece; none at the end.
std::string_view InputFile::plain_bytes() {
    if (!has_plain_byte() && !prepare())
        return {};
    return {&buffer_[next_], plain_end_ - next_};
}

/// Makes the next byte a plain one: refills the buffer, and steps over the CR of a line end. False at the end.
bool InputFile::prepare() {
    if (next_ == end_ && !refill())
        return false;
    if (mode_ == FileMode::binary) {
        plain_end_ = end_;
        return true;
    }
    if (buffer_[next_] == end_of_text_mark)
        return false;
    if (buffer_[next_] == '\r' && (next_ + 1 < end_ || refill()) && buffer_[next_ + 1] == '\n')
        ++next_;
    find_plain_end();
    return true;
}

/// In text, the plain bytes reach from the next one to a CR or a Ctrl-Z behind it. They also end with a line, so that
/// a seek costs no search through the whole buffer.
void InputFile::find_plain_end() {
    const char* const buffer = buffer_.get();
    const auto needs_a_look = [](char byte) { return byte == '\r' || byte == '\n' || byte == end_of_text_mark; };
    plain_end_ = to_size(std::find_if(buffer + next_ + 1, buffer + end_, needs_a_look) - buffer);
}

/// Moves the unread bytes to the front and reads more behind them. False when there are no more.
bool InputFile::refill() {
    if (exhausted_ || failed_)
        return false;
    std::memmove(buffer_.get(), buffer_.get() + next_, end_ - next_);
    buffer_offset_ = tell();
    end_ -= next_;
    next_ = plain_end_ = 0;

    const std::span room(buffer_.get() + end_, buffer_size - end_);
    const platform::Result<std::size_t> count = file_.read(room);
    if (!dos_succeeded(count.error())) {
        failed_ = true;
        return false;
    }
    exhausted_ = *count < room.size();
    end_ += *count;
    return *count > 0;
}

std::optional<std::string> read_file(std::string_view path, FileMode mode) {
    std::optional<InputFile> file = InputFile::open(path, mode);
    if (!file)
        return std::nullopt;
    std::string contents = file->read_rest();
    if (file->failed())
        return std::nullopt;
    return contents;
}

} // namespace quastell
