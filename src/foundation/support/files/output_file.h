// Buffered writing of a file, or of the printer on LPT1 under the name "PRN:".
#pragma once

#include "foundation/support/core/bytes.h"
#include "foundation/support/files/file_mode.h"
#include "foundation/support/text/format.h"
#include "platform/files.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quastell {

enum class AppendAt {
    end,
    end_of_text, ///< over the Ctrl-Z marks that the file ends with; text mode always appends there
};

/// A failure sticks: later writes are dropped, and `flush` and `close` report it. So write freely, and check `close`.
class OutputFile {
public:
    /// Makes the file, or empties it. Nothing when that fails; DOSERR() then tells why.
    /// To put new contents in the place of a file that matters, see ReplacementFile.
    static std::optional<OutputFile> create(std::string_view path, FileMode mode);

    /// Writes behind what the file holds, and makes it if there is none.
    static std::optional<OutputFile> append(std::string_view path, FileMode mode, AppendAt place = AppendAt::end);

    OutputFile(OutputFile&& other) noexcept = default;
    OutputFile& operator=(OutputFile&& other) noexcept;

    /// Closes a file that is still open, but has nobody to tell of a failure.
    ~OutputFile();

    void put(char byte) {
        state_.buffer.push_back(byte);
        flush_if_full();
    }
    void write(std::string_view bytes) {
        state_.buffer.append(bytes);
        flush_if_full();
    }
    void write(ConstBytes bytes) { write(text_of(bytes)); }

    /// Formats by the data rule: a number or a name that is wider than its field is written whole.
    template <class... Arguments>
    void print(std::string_view format, const Arguments&... arguments) {
        append_data(state_.buffer, format, arguments...);
        flush_if_full();
    }

    /// Positions count the bytes of the file as stored, in text mode too.
    std::int64_t tell() const;
    void seek(std::int64_t position);

    /// Hands what is buffered to the system. False once anything has failed.
    bool flush();

    /// `flush`, and waits until the bytes are on the disk.
    bool sync();

    /// True only when every byte ever written has reached the file. It may be asked again.
    [[nodiscard]] bool close();

    /// Takes the work back, also after `close`: a created file is deleted, and one that was appended to loses what
    /// was added. A printer or another device is only closed.
    void discard();

    bool is_open() const { return state_.file.is_open(); }

    /// Whether a failure is known. Buffered bytes have not been tried yet.
    bool failed() const { return state_.error != platform::DosError::none; }

    /// The reason of the first failure, such as `disk_full`.
    platform::DosError error() const { return state_.error; }

    const std::string& path() const { return state_.path; }

private:
    friend class ReplacementFile;

    static constexpr std::size_t buffer_size = 64 * 1024;

    struct State {
        platform::File file;
        std::string path;
        FileMode mode = FileMode::binary;
        std::string buffer;        ///< as the caller wrote it: line ends are expanded on the way out
        std::int64_t position = 0; ///< where in the file the buffer begins
        platform::DosError error = platform::DosError::none;
        std::string stored_at;                   ///< the real path for `discard`; empty for a device
        std::optional<std::int64_t> kept_length; ///< what `discard` leaves of a file that was appended to
    };

    OutputFile(platform::File file, std::string_view path, FileMode mode);

    void flush_if_full() {
        if (state_.buffer.size() >= buffer_size)
            flush();
    }
    bool note(platform::DosError outcome);

    State state_;
};

} // namespace quastell
