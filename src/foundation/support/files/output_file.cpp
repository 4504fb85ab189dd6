#include "foundation/support/files/output_file.h"

#include "foundation/support/system/dos_gate.h"

#include <algorithm>
#include <array>

namespace quastell {
namespace {

using platform::File;
using platform::OpenMode;
using platform::Result;

std::string with_dos_line_ends(std::string_view text) {
    std::string stored;
    stored.reserve(text.size() + text.size() / 4);
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        stored.append(text.substr(0, end)).append("\r\n");
        text.remove_prefix(end + 1);
    }
    stored.append(text);
    return stored;
}

/// The length of a file without the Ctrl-Z marks that it ends with.
Result<std::int64_t> text_length(File& file, std::int64_t length) {
    std::array<char, 512> block;
    while (length > 0) {
        const std::int64_t start = std::max<std::int64_t>(length - std::ssize(block), 0);
        if (const DosError error = file.seek(start); error != DosError::none)
            return error;
        const Result<std::size_t> count = file.read(std::span(block).first(static_cast<std::size_t>(length - start)));
        if (!count)
            return count.error();
        const std::size_t last = std::string_view(block.data(), *count).find_last_not_of(end_of_text_mark);
        if (last != std::string_view::npos)
            return start + static_cast<std::int64_t>(last) + 1;
        length = start;
    }
    return length;
}

Result<std::int64_t> append_position(File& file, bool over_end_marks) {
    const Result<std::int64_t> size = file.size();
    return size && over_end_marks ? text_length(file, *size) : size;
}

} // namespace

std::optional<OutputFile> OutputFile::create(std::string_view path, FileMode mode) {
    Result<File> file = File::open(path, OpenMode::create);
    if (!dos_succeeded(file.error()))
        return std::nullopt;
    return OutputFile(std::move(*file), path, mode);
}

std::optional<OutputFile> OutputFile::append(std::string_view path, FileMode mode, AppendAt place) {
    if (!platform::is_regular_file(path))
        return create(path, mode);

    Result<File> file = File::open(path, OpenMode::update);
    if (!dos_succeeded(file.error()))
        return std::nullopt;
    const Result<std::int64_t> start = append_position(*file, mode == FileMode::text || place == AppendAt::end_of_text);
    if (!dos_succeeded(start.error()) || !dos_succeeded(file->seek(*start)))
        return std::nullopt;

    OutputFile output(std::move(*file), path, mode);
    output.state_.position = *start;
    output.state_.kept_length = *start;
    return output;
}

OutputFile::OutputFile(File file, std::string_view path, FileMode mode)
    : state_{.file = std::move(file), .path = std::string(path), .mode = mode} {
    if (platform::is_regular_file(path))
        state_.stored_at = platform::real_path(path);
}

OutputFile& OutputFile::operator=(OutputFile&& other) noexcept {
    const OutputFile previous(std::move(*this));
    state_ = std::move(other.state_);
    return *this;
}

OutputFile::~OutputFile() {
    if (is_open())
        static_cast<void>(close());
}

std::int64_t OutputFile::tell() const {
    const std::string& buffer = state_.buffer;
    const auto line_ends = state_.mode == FileMode::text ? std::count(buffer.begin(), buffer.end(), '\n') : 0;
    return state_.position + std::ssize(buffer) + line_ends;
}

void OutputFile::seek(std::int64_t position) {
    if (flush())
        note(state_.file.seek(position));
    state_.position = position;
}

bool OutputFile::flush() {
    if (!state_.buffer.empty()) {
        const bool is_text = state_.mode == FileMode::text;
        const std::string expanded = is_text ? with_dos_line_ends(state_.buffer) : std::string();
        const std::string_view stored = is_text ? expanded : state_.buffer;
        if (!failed())
            note(is_open() ? state_.file.write(stored) : DosError::invalid_handle);
        state_.position += std::ssize(stored);
        state_.buffer.clear();
    }
    return dos_succeeded(state_.error);
}

bool OutputFile::sync() {
    return flush() && note(state_.file.sync());
}

bool OutputFile::close() {
    flush();
    return note(is_open() ? state_.file.close() : DosError::none);
}

void OutputFile::discard() {
    state_.buffer.clear();
    state_.file = {};
    const std::string path = std::exchange(state_.stored_at, {});
    if (path.empty())
        return;
    if (!state_.kept_length)
        note(platform::remove_file(path));
    else if (Result<File> file = File::open(path, OpenMode::update))
        note(file->truncate(*state_.kept_length));
}

/// Keeps the first failure, and tells whether there has been none.
bool OutputFile::note(DosError outcome) {
    if (!failed())
        state_.error = outcome;
    return dos_succeeded(state_.error);
}

} // namespace quastell
