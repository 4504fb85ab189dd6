// Buffered reading of a file. A relative name that is not in the current directory finds a shipped file.
#pragma once

#include "foundation/support/files/file_mode.h"
#include "platform/files.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quastell {

/// A read error ends the data just as the end of the file does. Ask `failed` before trusting that all was read.
class InputFile {
public:
    /// What `get` and `peek` give when there is nothing more.
    static constexpr int end_of_file = -1;

    /// Nothing when the file cannot be opened; DOSERR() then tells why.
    static std::optional<InputFile> open(std::string_view path, FileMode mode);

    /// Takes the next byte, 0 to 255.
    int get() { return has_plain_byte() ? static_cast<unsigned char>(buffer_[next_++]) : get_slowly(); }
    int peek() { return has_plain_byte() || prepare() ? static_cast<unsigned char>(buffer_[next_]) : end_of_file; }
    bool at_end() { return peek() == end_of_file; }

    /// Fills the target unless the file ends first. Returns the number of bytes read.
    std::size_t read(std::span<char> target);
    std::size_t read(std::span<std::uint8_t> target);

    /// The next line without its LF, whatever its length. A last line that has no line end counts.
    /// The text holds until the next call on this file.
    std::optional<std::string_view> read_line();

    /// Everything up to the end.
    std::string read_rest();

    /// Positions count the bytes of the file as stored, in text mode too.
    std::int64_t tell() const { return buffer_offset_ + static_cast<std::int64_t>(next_); }
    bool seek(std::int64_t position);
    std::int64_t size() const;

    /// Whether a read has failed. It stays so.
    bool failed() const { return failed_; }

    const std::string& path() const { return path_; }

private:
    InputFile(platform::File file, std::string_view path, FileMode mode);

    bool has_plain_byte() const { return next_ < plain_end_; }
    int get_slowly();
    bool prepare();
    bool refill();
    void find_plain_end();
    std::string_view plain_bytes();

    platform::File file_;
    std::string path_;
    FileMode mode_;
    std::unique_ptr<char[]> buffer_;
    std::int64_t buffer_offset_ = 0; ///< where in the file the buffer begins
    std::size_t next_ = 0;
    std::size_t plain_end_ = 0; ///< the bytes from next_ to here are handed over as they are
    std::size_t end_ = 0;
    std::string line_;
    bool exhausted_ = false;
    bool failed_ = false;
};

/// The whole file. Nothing when it cannot be opened or read; DOSERR() then tells why.
std::optional<std::string> read_file(std::string_view path, FileMode mode);

} // namespace quastell
