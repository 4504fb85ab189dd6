/*
 * Reads a file through a sliding window and cuts it into tokens, counting lines for error reports.
 * next_ walks through the window; at window_end_, slide_window reads on, and has_data decides
 * whether the data have ended and why. A token is a view that may lie in the window, so it is
 * moved out before the window is overwritten. The file position is shared with scan_fp and the
 * line count, so slide_window puts it right before it reads.
 */
#include "foundation/app/scanner.h"

#include "foundation/app/file_helpers.h"
#include "foundation/support/core/errors.h"
#include "foundation/support/core/integers.h"
#include "foundation/support/files/output_file.h"
#include "foundation/support/keyboard/keyboard.h"
#include "foundation/support/video/standard_output.h"

#include <algorithm>
#include <cstring>

namespace quastell {
namespace {

constexpr std::size_t window_size = 64 * 1024;

/// How much of what was read stays in the window when it slides, for readers that step back to a record's start.
constexpr std::ptrdiff_t look_back = 1024;

constexpr char end_byte = '\xFF';
constexpr std::size_t longest_reported_token = 254;

// A NUL ends a line as LF does. CR does not, so a CR LF pair counts once.
constexpr bool is_line_end(char c) {
    return c == '\n' || c == '\0';
}

} // namespace

// The window has one byte more than its data can fill, for the end_byte that slide_window writes
// behind them.
scanner::scanner(InputFile file, std::string_view name, const ScanOptions& options)
    : window_(std::make_unique_for_overwrite<char[]>(window_size + 1)),
      options_(options),
      file_(std::move(file)),
      name_(name) {
    empty_window(0);
}

int scanner::scan_line() const {
    verify();
    return clamp32(line_);
}

bool scanner::scan_seek(std::int64_t offset, SeekOrigin origin) {
    verify();
    const std::int64_t base = origin == SeekOrigin::start     ? 0
                              : origin == SeekOrigin::current ? scan_tell()
                                                              : file_.size();
    // Targets before byte 0 are refused: from base 100, an offset of -101 fails and -100 goes to
    // the start. The upper bound keeps a huge offset from overflowing the sum.
    if (offset < -base || offset > std::numeric_limits<std::int64_t>::max() / 2)
        return false;
    const std::int64_t index = base + offset - window_offset_;
    if (index >= 0 && index <= window_end_ - window_.get())
        next_ = window_.get() + index;
    else
        empty_window(base + offset);
    end_ = ScanEnd::not_yet;
    has_moved_by_seek_ = true;
    return true;
}

InputFile& scanner::scan_fp() {
    // The file stands where the last read ended, usually ahead of the scan, so it is set to the
    // scan position first. What the caller then reads does not move next_.
    file_.seek(scan_tell());
    return file_;
}

void scanner::scan_error(std::string_view message) {
    // line_in_file may read the file but leaves the window alone, so this view holds until it is
    // printed.
    const std::string_view word = token_.substr(0, longest_reported_token);
    const bool standard = options_.dialect == ScanDialect::standard;
    const int line = line_in_file();
    VDSPSSTD(standard ? "Error in line %d, File %s : %s\n\rOn word : %s\n\r"
                      : "Error in line %d, File %s : %s\n\rToken : %s\n\r",
             line, name_, message, word);
    KBPEEK();
    if (log_ && standard)
        log_->print("Error in line %d, File %s : %s\nOn word : %s\n\r", line, name_, message, word);
}

/// The line counter knows nothing of what a seek skips or repeats. Counting here keeps seeks cheap, and counting from
/// the last report keeps a file full of errors from being read once for each.
int scanner::line_in_file() {
    if (!has_moved_by_seek_)
        return scan_line();
    const std::int64_t here = scan_tell();
    const auto [offset, line] = last_counted_;
    last_counted_ = {here,
                     here >= offset ? line + count_line_ends(offset, here) : line - count_line_ends(here, offset)};
    return clamp32(last_counted_.line);
}

std::int64_t scanner::count_line_ends(std::int64_t from, std::int64_t to) {
    std::int64_t count = 0;
    if (file_.seek(from))
        while (file_.tell() < to && !file_.at_end())
            count += is_line_end(char_of(file_.get()));
    return count;
}

OutputFile* scanner::scan_set_log(OutputFile* log) {
    verify();
    return log_ = log;
}

bool scanner::take_any_token(const Separators& separators, int size, AtEnd at_end) {
    assert_that(size >= 1, "maxlentoken >= 1", module);
    int c = scan_getc();
    while (c != end_of_data && is_skipped(char_of(c), separators))
        c = scan_getc();
    if (c == end_of_data)
        return false;

    // The token is gathered apart from token_copy_, which a sliding window may overwrite
    // meanwhile. This also leaves the previous token in place when the new one is dropped.
    std::string text;
    const int separator = read_to_separator(c, separators, size, text);
    if (separator == end_of_data && at_end == AtEnd::drop_token)
        return false;
    separator_ = separator == end_of_data ? '\n' : char_of(separator);
    token_copy_ = std::move(text);
    token_ = STRTRIMR(token_copy_);
    return true;
}

/// Collects the token that begins with `c`, and gives its separator or `end_of_data`.
int scanner::read_to_separator(int c, const Separators& separators, int size, std::string& text) {
    const bool line_bound = options_.dialect == ScanDialect::line_bound;
    const bool cr_takes_lf_along = options_.mode == FileMode::binary && !line_bound;
    for (; c != end_of_data; c = scan_getc()) {
        if (line_bound ? separators.names(char_of(c)) : separators.ends_token(char_of(c)))
            return c == '\r' && cr_takes_lf_along ? scan_getc() : c;
        // What exceeds the limit is read but not kept: with size 4, ABCDEF gives ABC and the scan
        // still goes on to the separator.
        if (std::ssize(text) < size - 1)
            text += char_of(c);
        // A line end that is no named separator has joined the text by now if there was room; the
        // NUL says that the line ended the token.
        if (line_bound && c == '\n')
            return '\0';
    }
    return end_of_data;
}

bool scanner::is_skipped(char c, const Separators& separators) const {
    return options_.dialect == ScanDialect::line_bound ? is_blank(c) : separators.skips(c);
}

bool scanner::skip_white_slowly() {
    while (has_data() && (no_separators.skips(*next_) || *next_ == '\0')) {
        line_ += is_line_end(*next_);
        ++next_;
    }
    return has_data();
}

int scanner::read_special() {
    if (!has_data())
        return end_of_data;
    char c = *next_++;
    // The LF may lie beyond the window, so the window slides before the look at it. A CR without
    // LF is given as it is.
    if (c == '\r' && options_.mode == FileMode::text && (next_ != window_end_ || slide_window()) && *next_ == '\n')
        c = *next_++;
    if (!is_line_end(c))
        return code_of(c);
    ++line_;
    return '\n';
}

/// Whether `next_` stands at a character. The scanner never passes what ends the data, so the end stays the end.
bool scanner::has_data() {
    // Once an end is noted, no further read is tried until a seek clears it. After a successful
    // slide, the first fresh character still goes through the tests below.
    if (next_ == window_end_ && (end_ != ScanEnd::not_yet || !slide_window()))
        end_ = file_.failed() ? ScanEnd::read_error : ScanEnd::end_of_file;
    else if (*next_ == end_byte)
        end_ = ScanEnd::end_byte;
    else if (*next_ == end_of_text_mark && options_.mode == FileMode::text)
        end_ = ScanEnd::end_of_file;
    return end_ == ScanEnd::not_yet;
}

/// Reads on behind the window. False when there is no more.
bool scanner::slide_window() {
    const std::int64_t offset = window_offset_ + (window_end_ - window_.get());
    if (file_.tell() != offset && !file_.seek(offset))
        return false;
    if (file_.at_end())
        return false;
    move_token_out_of_window();
    // Behind a full first window, 1024 bytes are kept and up to 64512 read: window_offset_ becomes
    // 64512, and next_ at index 1024 stands for byte 65536 of the file.
    const std::ptrdiff_t kept = std::min(look_back, window_end_ - window_.get());
    char* const fresh = window_.get() + kept;
    std::memmove(window_.get(), window_end_ - kept, to_size(kept));
    const std::size_t count = file_.read(std::span(fresh, window_size - to_size(kept)));
    fresh[count] = end_byte;
    window_offset_ = offset - kept;
    next_ = fresh;
    window_end_ = fresh + count;
    return count > 0;
}

void scanner::empty_window(std::int64_t offset) {
    move_token_out_of_window();
    window_offset_ = offset;
    // Nothing is read here. With next_ at window_end_, the next has_data calls slide_window, which
    // seeks to this offset.
    next_ = window_end_ = window_.get();
    window_[0] = end_byte;
}

void scanner::move_token_out_of_window() {
    // token_ may already view token_copy_, so a separate string is built before the old one is
    // replaced.
    token_copy_ = std::string(token_);
    token_ = token_copy_;
}

std::unique_ptr<scanner> scan_open(std::string_view name, const ScanOptions& options) {
    // The file is opened as binary whatever options.mode says, because the scanner itself handles
    // CR LF and the end-of-text mark.
    std::optional<InputFile> file;
    if (!options.along_path)
        file = InputFile::open(name, FileMode::binary);
    else if (auto found = path_fopen(name, FileMode::binary))
        file = std::move(found->file);
    return file ? std::make_unique<scanner>(std::move(*file), name, options) : nullptr;
}

std::unique_ptr<scanner> scan_fopen(std::string_view name) {
    return scan_open_mode(name, FileMode::text);
}

std::unique_ptr<scanner> scan_path_open(std::string_view name) {
    return scan_path_open_mode(name, FileMode::text);
}

std::unique_ptr<scanner> scan_open_mode(std::string_view name, FileMode mode) {
    return scan_open(name, {.mode = mode});
}

std::unique_ptr<scanner> scan_path_open_mode(std::string_view name, FileMode mode) {
    return scan_open(name, {.mode = mode, .along_path = true});
}

} // namespace quastell
