/*
 * Splits an input into items that "*S" and a name line begin, and passes each body on as text or
 * as a compiled symbol. Calls alternate: `next_item` searches for the next mark and leaves the
 * file behind the name line, then `write_body` takes the body from there. A body must leave the
 * '*' that ends it unread, or the next search would miss that record. `LineFile` does this on a
 * text file, while the other two share the search and the header version in `ScannedFile`.
 */
#include "libbuild/source_file.h"

#include "foundation/app/scanner.h"
#include "foundation/support/core/integers.h"
#include "foundation/support/text/convert.h"
#include "libbuild/symbol_compiler.h"

#include <algorithm>

namespace quastell::libbuild {
namespace {

using library::LibraryWriter;
using schematic::FileVersion;

constexpr char record_mark = '*';
constexpr char item_letter = 'S';
constexpr char header_letter = 'P';
constexpr int longest_item_name = 256;

class LineFile final : public SourceFile {
public:
    explicit LineFile(InputFile file) : file_(std::move(file)) {}

    std::optional<std::string> next_item() override {
        // Records with other letters are passed over: mark and letter are consumed, and the search
        // goes on behind them. The second `get` runs only after a mark.
        for (int c = file_.get(); c != InputFile::end_of_file; c = file_.get())
            if (c == record_mark && file_.get() == item_letter)
                return read_name();
        return std::nullopt;
    }

    ItemResult write_body(LibraryWriter& output) override {
        // Peeking, not getting, leaves the mark in the file for `next_item`.
        while (!file_.at_end() && file_.peek() != record_mark)
            output.lb_put_byte(char_of(file_.get()));
        // The end of the file is a proper end of a body, unless a failed read caused it.
        return file_.at_end() && is_cut_short() ? ItemResult::unreadable : ItemResult::compiled;
    }

    bool is_cut_short() const override { return file_.failed(); }

private:
    std::optional<std::string> read_name() {
        const std::optional<std::string_view> line = file_.read_line();
        return line ? std::optional(std::string(STRTRIMR(line->substr(0, longest_item_name)))) : std::nullopt;
    }

    InputFile file_;
};

class ScannedFile : public SourceFile {
public:
    explicit ScannedFile(std::unique_ptr<scanner> source) : source_(std::move(source)) {}

    std::optional<std::string> next_item() final {
        for (int c = source_->scan_getc(); c != scanner::end_of_data; c = source_->scan_getc()) {
            if (c != record_mark)
                continue;
            // Only "*S" ends the search. A "*P" on the way changes the version for the items
            // behind it, and the search goes on.
            const int letter = source_->scan_getc();
            if (letter == item_letter)
                return std::optional<std::string>(read_line(longest_item_name));
            if (letter == header_letter)
                read_header();
        }
        return std::nullopt;
    }

    bool is_cut_short() const final { return source_->is_cut_short(); }

protected:
    scanner& source() { return *source_; }
    FileVersion version() const { return version_; }
    // Steps back one byte, so it is right only while the mark is the last byte read.
    void put_back_record_mark() { source_->scan_seek(-1, SeekOrigin::current); }

private:
    static constexpr int longest_header_line = 79;

    std::optional<std::string_view> read_line(int longest) {
        static constexpr Separators line_end = "\r\n";
        return source_->scan_token(line_end, longest + 1);
    }

    /// The line behind the tag begins with the two numbers of the version. One that is missing counts as 0.
    void read_header() {
        // The first call takes the rest of the tag's own line, the second the line with the
        // numbers.
        read_line(longest_header_line);
        const std::string_view numbers = read_line(longest_header_line).value_or("");
        // For "4 21" this gives " 21". Without a blank `find` gives npos, which `min` turns into
        // the length, so `substr` gives an empty text where npos would make it throw.
        const std::string_view minor = numbers.substr(std::min(numbers.find(' '), numbers.size()));
        version_ = {CVTATOI(numbers).value, CVTATOI(minor).value};
    }

    std::unique_ptr<scanner> source_;
    // Holds for items that come before a header, or in a file without one.
    FileVersion version_ = schematic::current_version;
};

class StoredFile final : public ScannedFile {
public:
    using ScannedFile::ScannedFile;

    ItemResult write_body(LibraryWriter& output) override {
        int c = source().scan_getc();
        for (; c != record_mark && c != scanner::end_of_data; c = source().scan_getc())
            output.lb_put_byte(char_of(c));
        // The loop has consumed the mark that stopped it. At the end of the data there is nothing
        // to put back.
        if (c == record_mark)
            put_back_record_mark();
        return is_cut_short() ? ItemResult::unreadable : ItemResult::compiled;
    }
};

class SymbolFile final : public ScannedFile {
public:
    SymbolFile(std::unique_ptr<scanner> source, SymbolCompiler& compiler)
        : ScannedFile(std::move(source)), compiler_(compiler) {}

    /// The readers may take the start of the next record for a field or for the end of a list, and the symbol that
    /// begins there must not be lost with it.
    ItemResult write_body(LibraryWriter& output) override {
        // The lower limit for stepping back, so that the search cannot find this item's own name
        // line again and loop.
        const std::int64_t body_start = source().scan_tell();
        // After an unreadable body the search resumes up to 1024 bytes before the point where
        // reading stopped. With a body from 5000, a stop at 5300 goes back to 5000, and a stop at
        // 9000 to 7976. After other results only a '*' that was consumed as a separator is put
        // back.
        const ItemResult result = compiler_.compile_symbol(source(), version(), output);
        if (result == ItemResult::unreadable)
            source().scan_seek(std::max(body_start, source().scan_tell() - furthest_step_back));
        else if (source().scan_separator() == record_mark)
            put_back_record_mark();
        return result;
    }

private:
    /// Without a bound, a file full of damaged symbols would be read once for each of them.
    static constexpr std::int64_t furthest_step_back = 1024;

    // Not owned: the compiler must outlive this file, and its pools go on growing from one file to
    // the next.
    SymbolCompiler& compiler_;
};

} // namespace

std::unique_ptr<SourceFile> open_as_lines(std::string_view path) {
    std::optional<InputFile> file = InputFile::open(path, FileMode::text);
    return file ? std::make_unique<LineFile>(std::move(*file)) : nullptr;
}

std::unique_ptr<SourceFile> open_as_stored(std::string_view path) {
    std::unique_ptr<scanner> source = scan_open_mode(path, FileMode::binary);
    return source ? std::make_unique<StoredFile>(std::move(source)) : nullptr;
}

std::unique_ptr<SourceFile> open_as_symbols(std::string_view path, SymbolCompiler& compiler) {
    std::unique_ptr<scanner> source = scan_open_mode(path, FileMode::binary);
    return source ? std::make_unique<SymbolFile>(std::move(source), compiler) : nullptr;
}

} // namespace quastell::libbuild
