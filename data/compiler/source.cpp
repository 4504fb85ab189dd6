/*
 * Cuts source text into lines that remember their place, and reads and writes whole files. A
 * SourceLine holds what is left of its line and gives it up from the front through take(), which
 * trims the remainder, so that the next call finds a word or the end. Faults in a line go through
 * fail(), which puts the place before the problem.
 */
#include "compiler/source.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>

namespace quastell::data {
namespace {

constexpr std::string_view white_space = " \t\r";

// For text of white space alone the first search finds nothing and min() cuts everything away; the
// second then gives npos, and npos + 1 wraps to 0, so the result is empty.
std::string_view trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(white_space), text.size()));
    return text.substr(0, text.find_last_not_of(white_space) + 1);
}

// All of the digits must be used up: '12a', an empty text and a value too large for int give no
// number. A leading minus is accepted, a plus is not.
std::optional<int> whole_number(std::string_view digits, int base) {
    int value = 0;
    const char* last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, value, base);
    return error == std::errc{} && end == last ? std::optional(value) : std::nullopt;
}

bool is_printable_ascii(char c) {
    return c >= ' ' && c <= '~';
}

} // namespace

SourceLine::SourceLine(std::string place, std::string_view text) : place_(std::move(place)), rest_(trimmed(text)) {}

void SourceLine::expect_end() const {
    if (!at_end())
        fail("unexpected '" + rest_ + "'");
}

// Compares with the whole next word, so 'slot' does not match a line that begins with 'slots'.
bool SourceLine::accept(std::string_view word) {
    if (next_word() != word)
        return false;
    take(word.size());
    return true;
}

void SourceLine::expect(std::string_view word) {
    if (!accept(word))
        fail("expected '" + std::string(word) + "'");
}

std::string SourceLine::word() {
    if (at_end())
        fail("the line ends too early");
    return take(next_word().size());
}

int SourceLine::number(int low, int high) {
    return number(word(), low, high);
}

int SourceLine::number(const std::string& digits, int low, int high) const {
    const auto value = whole_number(digits, 10);
    if (!value || *value < low || *value > high)
        fail("'" + digits + "' is not a number from " + std::to_string(low) + " to " + std::to_string(high));
    return *value;
}

std::string SourceLine::quoted() {
    if (!rest_.starts_with('"'))
        fail("expected a text in double quotes");
    if (!std::all_of(rest_.begin(), rest_.end(), is_printable_ascii))
        fail("only printable ASCII may stand in a text; write other code page 437 characters as \\xHH");
    std::string text;
    for (std::string_view ahead = std::string_view(rest_).substr(1); !ahead.empty();) {
        if (ahead.front() == '"') {
            // Counts up to and including the closing quote: in `"ab" x` six characters are left in
            // all and three from that quote on, so four are taken. This changes rest_, into which
            // `ahead` points, so `ahead` must not be used afterwards.
            take(rest_.size() - ahead.size() + 1);
            return text;
        }
        // A backslash is taken together with what follows, so `\"` does not end the text, while
        // the quote after `\\` does. At the end of the line substr() may give fewer characters,
        // hence the step by item.size() below.
        const std::size_t length = ahead.starts_with("\\x") ? 4 : ahead.front() == '\\' ? 2 : 1;
        const std::string_view item = ahead.substr(0, length);
        if (item.starts_with("\\x")) {
            // `\x41` gives 65. Zero stands for digits that cannot be read, so these are refused
            // along with `\x00`; the test for less than 0 catches `\x-1`, which whole_number()
            // would accept.
            const int code = whole_number(item.substr(2), 16).value_or(0);
            if (code <= 0)
                fail("\\x needs two hexadecimal digits, 01 to FF");
            text += static_cast<char>(code);
        } else {
            text += item == "\\\"" ? "\"" : item;
        }
        ahead.remove_prefix(item.size());
    }
    fail("the text has no closing quote");
}

std::string SourceLine::rest() {
    return take(rest_.size());
}

void SourceLine::fail(const std::string& problem) const {
    throw CompileError(place_ + ": " + problem);
}

// An '=' both ends a word and is one: 'a=b' is read as 'a', '=' and 'b'. With no separator left,
// the rest of the line is the word.
std::string_view SourceLine::next_word() const {
    return std::string_view(rest_).substr(0, rest_.starts_with('=') ? 1 : rest_.find_first_of(" \t="));
}

std::string SourceLine::take(std::size_t count) {
    std::string taken = rest_.substr(0, count);
    // The remainder is copied into a new string first, because the view points into rest_ itself.
    rest_ = std::string(trimmed(std::string_view(rest_).substr(count)));
    return taken;
}

std::vector<SourceLine> source_lines(std::string_view text, const std::string& file_name) {
    std::vector<SourceLine> lines;
    std::istringstream stream{std::string(text)};
    // Skipped lines are counted too, so that the place in an error agrees with an editor's line
    // number.
    int number = 1;
    for (std::string line; std::getline(stream, line); ++number) {
        if (const std::string_view content = trimmed(line); !content.empty() && content.front() != '#')
            lines.emplace_back(file_name + ':' + std::to_string(number), content);
    }
    return lines;
}

std::vector<SourceLine> read_source(const std::filesystem::path& path) {
    return source_lines(read_file(path), path.string());
}

std::string read_file(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw CompileError("cannot open " + path.string());
    std::string bytes(std::filesystem::file_size(path), '\0');
    if (!file.read(bytes.data(), std::ssize(bytes)))
        throw CompileError("cannot read " + path.string());
    return bytes;
}

void write_file(const std::filesystem::path& path, std::string_view bytes) {
    if (std::filesystem::exists(path) && read_file(path) == bytes)
        return;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    // Written beside the target and renamed only when complete, so a write that breaks off does
    // not damage the earlier file.
    const std::filesystem::path partial = path.string() + ".partial";
    std::ofstream file(partial, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes, so the stream must be tested after it; the same test also
    // catches a file that could not be opened.
    file.close();
    if (!file) {
        std::filesystem::remove(partial);
        throw CompileError("cannot write " + path.string());
    }
    std::filesystem::rename(partial, path);
}

} // namespace quastell::data
