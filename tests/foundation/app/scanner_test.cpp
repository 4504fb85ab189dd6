#include "foundation/app/scanner.h"
#include "foundation/support/core/errors.h"
#include "foundation/support/files/output_file.h"
#include "platform/scripted/scripted_machine.h"

#include <gmock/gmock.h>

#include <random>

namespace quastell {
namespace {

using namespace std::string_view_literals;
using testing::HasSubstr;

constexpr ScanOptions text{};
constexpr ScanOptions binary{.mode = FileMode::binary};
constexpr ScanOptions line_bound{.dialect = ScanDialect::line_bound};

struct Scanner : testing::Test {
    std::unique_ptr<scanner> open(std::string_view bytes, const ScanOptions& options = text) {
        machine.write_file("in.txt", bytes);
        return scan_open("in.txt", options);
    }

    platform::ScriptedMachine machine;
};

TEST_F(Scanner, TokensEndAtTheSeparatorsOfTheRead) {
    const struct {
        std::string_view bytes;
        ScanOptions options;
        const char* separators;
        std::string_view tokens;
        int size = 80;
    } cases[] = {
        {"A = 1;\n", text, "=;", "[A]=[1];"},
        {"10,20\r\n30", binary, " ,;\n", "[10],[20]\n"},
        {"10,20\r\n30\r\n", binary, " ,;\r", "[10],[20]\n[30]\n"},
        {"\r\na\r\nb c", text, " ", "[a\nb] "},
        {"\r\na\r\nb c", binary, " ", "[a\r\nb] "},
        {"ABCDEFG;AB  C;", text, ";", "[ABC];[AB];", 4},
        {", x", text, ",", "[],"},
        {"a\0b\0"sv, binary, "\n", "[a]\n[b]\n"},
        {"a;\xFF;b;", binary, ";", "[a];"},
        {"a;\x1A;b;", text, ";", "[a];"},
        {"a;\x1A;", binary, ";", "[a];[\x1A];"},
        {"a\rb\n", text, "\n", "[a]\r[b]\n"},
        {"a\rb\r\n", line_bound, "\n", "[a\rb]\n"},
        {"\n a\nb;", line_bound, ";", "[\n]\0[a\n]\0[b];"sv},
    };
    for (const auto& [bytes, options, separators, expected, size] : cases) {
        const auto in = open(bytes, options);
        std::string tokens;
        while (const auto token = in->scan_token(separators, size))
            tokens += '[' + std::string(*token) + ']' + in->scan_separator();
        EXPECT_EQ(tokens, expected);
        EXPECT_EQ(in->scan_getc(), scanner::end_of_data);
    }
}

TEST_F(Scanner, AnUnendedLastTokenIsDeliveredOnRequest) {
    const auto in = open("a,b \x1A");
    EXPECT_EQ(in->scan_token_or_rest(","), "a");
    EXPECT_EQ(in->scan_token_or_rest(","), "b");
    EXPECT_EQ(in->scan_separator(), '\n');
    EXPECT_EQ(in->scan_token_or_rest(","), std::nullopt);
}

TEST_F(Scanner, TellsWhyTheDataEnded) {
    const auto end_of = [](scanner& in) {
        while (in.scan_getc() != scanner::end_of_data) {
        }
        return in.scan_end();
    };
    EXPECT_EQ(end_of(*open("")), ScanEnd::end_of_file);
    EXPECT_EQ(end_of(*open("a\x1A\xFF")), ScanEnd::end_of_file);
    EXPECT_EQ(end_of(*open("a\xFF")), ScanEnd::end_byte);
    const auto long_file = open(std::string(200'000, 'a'));
    machine.fail(platform::DiskStep::read, 1);
    EXPECT_EQ(end_of(*long_file), ScanEnd::read_error);
}

TEST_F(Scanner, SeeksFromEveryOriginAndSharesItsFile) {
    const auto in = open("0123\xFF"
                         "5678",
                         binary);
    EXPECT_TRUE(in->scan_seek(-2, SeekOrigin::end));
    EXPECT_EQ(in->scan_getc(), '7');
    EXPECT_TRUE(in->scan_seek(-5, SeekOrigin::current));
    EXPECT_FALSE(in->scan_seek(-1));
    EXPECT_EQ(in->scan_fp().read_rest(), "3\xFF"
                                         "5678");
    EXPECT_EQ(in->scan_getc(), '3');
    EXPECT_EQ(in->scan_getc(), scanner::end_of_data);
    EXPECT_TRUE(in->scan_seek(5));
    EXPECT_EQ(in->scan_getc(), '5');
}

TEST_F(Scanner, ErrorsNameLineFileAndLastWholeToken) {
    auto log = OutputFile::create("log", FileMode::binary);
    auto in = open("\n\n%s^R;" + std::string(100'000, 'x'));
    in->scan_set_log(&*log);
    in->scan_token(";");
    EXPECT_FALSE(in->scan_token(";"));
    in->scan_error("100%d wrong");
    ASSERT_TRUE(log->close());
    EXPECT_THAT(machine.output(), HasSubstr("Error in line 3, File in.txt : 100%d wrong\nOn word : %s^R\n"));
    EXPECT_EQ(machine.read_file("log"), "Error in line 3, File in.txt : 100%d wrong\nOn word : %s^R\n\r");

    in = open("word;", line_bound);
    in->scan_token(";");
    in->scan_error("wrong");
    EXPECT_THAT(machine.output(), HasSubstr("wrong\nToken : word\n"));
}

TEST_F(Scanner, ErrorsNameTheLineOfTheFileAfterAnySeek) {
    constexpr std::string_view line = "first;second\r\n";
    std::string bytes;
    for (int count = 0; count < 10'000; ++count)
        bytes += line;
    const auto in = open(bytes, binary);
    while (in->scan_token("\n")) {
    }
    for (const int number : {3, 9'000, 8'999, 1}) {
        ASSERT_TRUE(in->scan_seek((number - 1) * std::ssize(line)));
        in->scan_token(";");
        machine.clear_output();
        in->scan_error("wrong");
        EXPECT_THAT(machine.output(), HasSubstr("Error in line " + std::to_string(number) + ','));
        EXPECT_EQ(in->scan_token("\n"), "second");
    }
}

TEST_F(Scanner, AMissingFileGivesNoScannerAndASizeOf0IsAMistake) {
    EXPECT_FALSE(scan_fopen("missing"));
    EXPECT_EQ(machine.run([&] { return open("a;")->scan_token(";", 0) ? 0 : 1; }), abnormal_exit_code);
    EXPECT_THAT(machine.errors(), HasSubstr("maxlentoken >= 1"));
}

/// The rules applied one character at a time to a file that is all in memory.
struct PlainScanner {
    int get() {
        if (position >= bytes.size() || bytes[position] == '\xFF' || (is_text && bytes[position] == '\x1A'))
            return -1;
        position += is_text && bytes.substr(position, 2) == "\r\n";
        const char c = bytes[position++];
        line += c == '\n' || c == '\0';
        return c == '\0' ? '\n' : c;
    }

    int get_behind(std::string_view skipped) {
        int c = get();
        while (c >= 0 && skipped.find(char_of(c)) != skipped.npos)
            c = get();
        return c;
    }

    std::optional<std::string> token(std::string set, std::size_t size) {
        const bool by_line = set.find_first_of("\r\n") != set.npos;
        set += by_line ? "\r\n" : "";
        std::string word;
        int c = get_behind(by_line ? " \t" : " \t\r\n");
        for (; c >= 0 && set.find(char_of(c)) == set.npos; c = get())
            word += char_of(c);
        if (c == '\r' && !is_text)
            c = get();
        if (c < 0)
            return std::nullopt;
        separator = char_of(c);
        return STRTRIMR(word.substr(0, size - 1));
    }

    bool skip_white() {
        while (position < bytes.size() && " \t\r\n\0"sv.find(bytes[position]) != bytes.npos)
            get();
        return PlainScanner(*this).get() >= 0;
    }

    std::string_view bytes;
    bool is_text;
    std::size_t position = 0;
    int line = 1;
    char separator = '\0';
};

std::string random_text(std::mt19937& random, std::size_t size) {
    constexpr std::string_view pieces[] = {"a", "1234", "word", " ",  " ",  "\t",  ",",
                                           ";", "\r\n", "\r\n", "\n", "\r", "\0"sv};
    std::string bytes;
    while (bytes.size() < size)
        bytes += pieces[random() % std::size(pieces)];
    return bytes;
}

TEST_F(Scanner, AgreesWithAPlainReaderOnRandomReadsAndSeeks) {
    constexpr const char* sets[] = {" ,;\n", ";", "\n", ",\r", " "};
    std::mt19937 random(7);
    std::string bytes = random_text(random, 140'000);
    bytes[135'000] = '\x1A';
    bytes[138'000] = '\xFF';
    for (const ScanOptions& options : {text, binary}) {
        const auto in = open(bytes, options);
        PlainScanner plain{bytes, options.mode == FileMode::text};
        for (int step = 0; step < 25'000; ++step) {
            const auto action = random() % 10;
            if (step > 20'000 && action == 0) {
                plain.position = random() % 50 != 0 ? plain.position - plain.position % 7 : random() % 141'000;
                ASSERT_TRUE(in->scan_seek(static_cast<std::int64_t>(plain.position)));
            } else if (action == 1) {
                ASSERT_EQ(in->scan_getc(), plain.get()) << step;
            } else if (action == 2) {
                ASSERT_EQ(in->scan_skip_white(), plain.skip_white()) << step;
            } else {
                const char* set = sets[random() % std::size(sets)];
                const int size = action == 3 ? 3 : 200;
                ASSERT_EQ(in->scan_token(set, size), plain.token(set, size)) << step;
            }
            ASSERT_EQ(std::tuple(in->scan_tell(), in->scan_line(), in->scan_separator()),
                      std::tuple(static_cast<std::int64_t>(plain.position), plain.line, plain.separator))
                << step;
        }
    }
}

TEST_F(Scanner, ALineEndIsOneWhereverTheBufferEnds) {
    for (const ScanOptions& options : {text, binary}) {
        for (std::size_t length = 65'533; length <= 65'537; ++length) {
            const auto in = open(std::string(length, 'a') + "\r\nb\r\n", options);
            EXPECT_EQ(in->scan_token("\n").value().size(), length);
            EXPECT_EQ(in->scan_separator(), '\n');
            EXPECT_EQ(in->scan_token("\n"), "b");
        }
    }
}

} // namespace
} // namespace quastell
