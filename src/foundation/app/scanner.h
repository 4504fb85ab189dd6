// The token scanner: reads a file as words, each ended by one of the separators named for that one read.
//
// A NUL reads as LF, and a byte FFh ends the data. In text mode so does Ctrl-Z, and CR LF reads as LF.
#pragma once

#include "foundation/app/separators.h"
#include "foundation/support/core/type_word.h"
#include "foundation/support/files/input_file.h"
#include "foundation/support/text/strings.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quastell {

class OutputFile;

enum class ScanDialect {
    standard,
    /// That of drell, tolvar and torvish: no token reaches beyond an LF, a CR is a character like any other, and
    /// errors are reported with "Token :" and never logged. An LF that is no separator stays in its token, whose
    /// separator is then NUL.
    line_bound,
};

struct ScanOptions {
    FileMode mode = FileMode::text;
    bool along_path = false;
    ScanDialect dialect = ScanDialect::standard;
};

/// Why the data has ended.
enum class ScanEnd { not_yet, end_of_file, end_byte, read_error };

enum class SeekOrigin { start = 0, current = 1, end = 2 };

class scanner {
public:
    static constexpr int end_of_data = -1;
    static constexpr int any_size = std::numeric_limits<int>::max();

    /// The file is open in binary mode whatever the options say; `scan_open` sees to that.
    scanner(InputFile file, std::string_view name, const ScanOptions& options);
    scanner(const scanner&) = delete;
    scanner& operator=(const scanner&) = delete;

    /// The next token without the blanks and tabs around it, cut to `size` - 1 characters; empty when a separator
    /// comes first. Nothing when the data ends before a separator. The view holds until the next read or seek.
    std::optional<std::string_view> scan_token(const Separators& separators, int size = any_size);

    /// As `scan_token`, but the end of the data ends a token that has begun, as an LF among the separators would.
    std::optional<std::string_view> scan_token_or_rest(const Separators& separators, int size = any_size);

    /// The next character, 0 to 254, or `end_of_data` from then on until a seek.
    int scan_getc() { return no_separators.is_plain(*next_) ? code_of(*next_++) : read_special(); }

    /// Passes over blanks, tabs and line ends. False at the end of the data.
    bool scan_skip_white();

    /// The character that ended the last token. A line end is LF in either mode.
    char scan_separator() const {
        verify();
        return separator_;
    }

    /// 1 plus the number of line ends read; a seek does not change it.
    int scan_line() const;

    /// The offset in the file of the next character.
    std::int64_t scan_tell() const {
        verify();
        return window_offset_ + (next_ - window_.get());
    }

    /// Going back to a record just read costs no system call.
    bool scan_seek(std::int64_t offset, SeekOrigin origin = SeekOrigin::start);

    /// The file, as bytes, standing at the scanner's position. Reading it does not move the scanner.
    InputFile& scan_fp();

    /// Tells a file that was read to its end from one that was cut short.
    ScanEnd scan_end() const { return end_; }

    /// Whether the data has ended before the file does.
    bool is_cut_short() const { return end_ == ScanEnd::end_byte || end_ == ScanEnd::read_error; }

    const std::string& file_name() const { return name_; }

    /// Shows the message with the line, the file and the last token, and copies that to the log. The line is the one
    /// that the scanner stands in, whatever seeks have led there.
    void scan_error(std::string_view message);

    /// Null stops logging. The log stays the caller's.
    OutputFile* scan_set_log(OutputFile* log);

private:
    static constexpr std::string_view module = "libscan1";
    static constexpr Separators no_separators = "";

    enum class AtEnd { drop_token, deliver_token };

    struct Place {
        std::int64_t offset = 0;
        std::int64_t line = 1;
    };

    void verify(int line = __builtin_LINE()) const { ADTVER(type_word_, ObjectType::scanner, module, line); }

    bool take_plain_token(const Separators& separators, int size);
    bool take_any_token(const Separators& separators, int size, AtEnd at_end);
    bool is_skipped(char c, const Separators& separators) const;
    int read_to_separator(int c, const Separators& separators, int size, std::string& text);

    int line_in_file();
    std::int64_t count_line_ends(std::int64_t from, std::int64_t to);

    bool skip_white_slowly();
    int read_special();
    bool has_data();
    bool slide_window();
    void empty_window(std::int64_t offset);
    void move_token_out_of_window();

    /// A stretch of the file with an FFh behind it, which stops every inner loop without a test for the end.
    std::unique_ptr<char[]> window_;
    const char* next_ = nullptr;
    const char* window_end_ = nullptr;
    std::int64_t window_offset_ = 0;

    std::string_view token_; ///< in the window or in `token_copy_`
    std::int64_t line_ = 1;
    char separator_ = '\0';
    TypeWord type_word_{ObjectType::scanner};
    ScanEnd end_ = ScanEnd::not_yet;
    ScanOptions options_;

    std::string token_copy_;
    InputFile file_;
    std::string name_;
    OutputFile* log_ = nullptr;
    bool has_moved_by_seek_ = false;
    Place last_counted_;
};

/// All of these give null when the file does not open.
std::unique_ptr<scanner> scan_open(std::string_view name, const ScanOptions& options);
std::unique_ptr<scanner> scan_fopen(std::string_view name);
std::unique_ptr<scanner> scan_path_open(std::string_view name);
std::unique_ptr<scanner> scan_open_mode(std::string_view name, FileMode mode);
std::unique_ptr<scanner> scan_path_open_mode(std::string_view name, FileMode mode);

inline void scan_close(std::unique_ptr<scanner>& open_scanner) {
    open_scanner.reset();
}

inline std::optional<std::string_view> scanner::scan_token(const Separators& separators, int size) {
    if (take_plain_token(separators, size) || take_any_token(separators, size, AtEnd::drop_token)) [[likely]]
        return token_;
    return std::nullopt;
}

inline std::optional<std::string_view> scanner::scan_token_or_rest(const Separators& separators, int size) {
    if (take_plain_token(separators, size) || take_any_token(separators, size, AtEnd::deliver_token)) [[likely]]
        return token_;
    return std::nullopt;
}

inline bool scanner::scan_skip_white() {
    verify();
    token_ = {};
    return (no_separators.is_plain(*next_) && !no_separators.skips(*next_)) || skip_white_slowly();
}

/// Serves a token that lies in the window just as it is delivered, as nearly all do. Moves nothing for any other.
inline bool scanner::take_plain_token(const Separators& separators, int size) {
    verify();
    if (size < 1 || options_.dialect != ScanDialect::standard) [[unlikely]]
        return false;
    const char* start = next_;
    int line_ends = 0;
    for (; separators.skips(*start); ++start)
        line_ends += *start == '\n';
    const char* stop = start;
    while (separators.is_plain(*stop))
        ++stop;
    const char* separator = stop + (stop[0] == '\r' && stop[1] == '\n');
    if (!separators.ends_token(*stop) || *separator == '\r') [[unlikely]]
        return false;
    const char* cut = stop - start < size ? stop : start + (size - 1);
    token_ = STRTRIMR(std::string_view(start, cut));
    separator_ = *separator;
    line_ += line_ends + (*separator == '\n');
    next_ = separator + 1;
    return true;
}

} // namespace quastell
