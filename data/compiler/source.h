// What all kinds of data source have in common: numbered lines, comments, words, quoted texts and located errors.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quastell::data {

/// Stops the build. Where the fault has a place, the text begins with "file:line: ", which editors can follow.
struct CompileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One line of a source, taken apart from left to right. Whatever is not as asked for throws a CompileError.
class SourceLine {
public:
    SourceLine(std::string place, std::string_view text);

    bool at_end() const { return rest_.empty(); }
    void expect_end() const;

    /// Takes `word` if the line goes on with it.
    bool accept(std::string_view word);
    void expect(std::string_view word);

    /// A run of characters up to white space or '='; an '=' is a word of its own.
    std::string word();
    int number(int low, int high);
    /// The same for digits that were taken from the line before.
    int number(const std::string& digits, int low, int high) const;

    /// A text in double quotes. \" and \xHH are resolved; other backslash pairs are left for the caller to judge.
    std::string quoted();

    /// All that is left of the line.
    std::string rest();

    [[noreturn]] void fail(const std::string& problem) const;

private:
    std::string_view next_word() const;
    std::string take(std::size_t count);

    std::string place_;
    std::string rest_;
};

/// The lines of a source, without the empty ones and those that begin with '#'.
std::vector<SourceLine> source_lines(std::string_view text, const std::string& file_name);
std::vector<SourceLine> read_source(const std::filesystem::path& path);

std::string read_file(const std::filesystem::path& path);

/// Creates the directory if need be. A failed write leaves no file that a later build could take for finished.
/// A file that already holds these bytes is not touched, so that what includes it is not compiled again.
void write_file(const std::filesystem::path& path, std::string_view bytes);

} // namespace quastell::data
