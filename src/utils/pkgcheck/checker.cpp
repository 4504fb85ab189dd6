/*
 * Checks a package file record by record and goes on behind each error. pkg_header reads the names
 * and the shape, then pkg_pin_section reads the groups in parentheses up to the ';'. Decisions
 * rest on the separator that ended the last token, so a method has to look at it before it asks
 * for the next token. The Check results travel upwards, and pkg_error passes over the rest of the
 * faulty record before it returns.
 */
#include "utils/pkgcheck/checker.h"

#include "foundation/support/text/convert.h"
#include "foundation/support/text/format.h"
#include "foundation/support/text/strings.h"

#include <unordered_set>

namespace quastell::pkgcheck {
namespace {

constexpr TokenKind header_token = {";(),:\n\r", 140};
constexpr TokenKind suffix_token = {header_token.separators, 80};
// The ')' is not among the separators, so closing parentheses stay in the text that the error
// shows.
constexpr TokenKind nested_suffix_token = {";(,:\n\r", 140};
constexpr TokenKind shape_token = {";\n\r", 140};
// A ';' does not end a token here; inside a group it becomes part of the text.
constexpr TokenKind group_token = {"(),\n\r", 80};

constexpr std::string_view line_ends = "\n\r";
constexpr char no_type_letter = '\0';

/// A first group of a single number sets no measure for the others.
constexpr std::int64_t open_count = 1;

// Tells the caller how to go on. The pin section continues only after correct, while pkg_header
// answers shape_follows by reading the shape at once and does not pass it on.
enum class Check {
    end_of_file = -1,
    correct = 0,
    shape_follows = 1, ///< a name suffix, and behind it the ':'
    skipped = 3,       ///< an error is reported, and the rest of its record passed over
};

// Lets pkg_number_list serve both gate groups and S groups. holds_pins switches the test for
// duplicates on, and wrong_count is a format that takes the count found and then the count
// expected.
struct NumberList {
    bool holds_pins;
    std::string_view missing_number;
    std::string_view wrong_count;
};

constexpr NumberList gate_pins = {true, "No pin number  ", "%d pin number's, Expected %d pin number's"};
constexpr NumberList spare_numbers = {false, "No number  ", "%d number's, Expected %d number's"};

/// What the groups of one record have to agree on.
struct PinSection {
    char type_letter = no_type_letter;
    // One before 'A', because pkg_gate_letter raises it before comparing: the first gate group
    // expects A, the second B.
    char gate_letter = 'A' - 1;
    std::int64_t expected_count = open_count;
    std::unordered_set<std::string> used_pins; ///< as text, so that no number is too large
};

bool has_blank(std::string_view text) {
    return text.find_first_of(" \t") != std::string_view::npos;
}

std::string_view first_word(std::string_view text) {
    return text.substr(0, text.find(' '));
}

/// One spelling for each value: "+007" is "7".
std::string plain_decimal(std::string_view number) {
    // Signs and leading zeros go together, and only a minus is put back: "-012" becomes "-12",
    // while "-0" and "+00" both become "0".
    const std::size_t first_digit = number.find_first_not_of("+-0");
    if (first_digit == std::string_view::npos)
        return "0";
    return std::string(number.starts_with('-') ? "-" : "").append(number.substr(first_digit));
}

// Holds the state of one pass over a source. The source is kept by reference and has to outlive
// the checker.
class Checker {
public:
    Checker(PackageScanner& source, ErrorSink report) : source_(source), report_(report) {}

    Check check_record() {
        // After a faulty header the source already stands at the record's ';' or at the end of the
        // file, so trying the pin section would read into the next record.
        const Check header = pkg_header();
        return header == Check::correct ? pkg_pin_section() : header;
    }

private:
    std::optional<std::string> next(const TokenKind& kind) { return source_.pscan_token(kind); }
    bool at(char separator) const { return source_.pscan_separator() == separator; }
    bool at_any(std::string_view separators) const {
        return separators.find(source_.pscan_separator()) != std::string_view::npos;
    }

    Check pkg_error(std::string_view message, std::string_view argument = {}, std::optional<std::int64_t> line = {});
    void pkg_skip_record();

    Check pkg_header();
    std::optional<std::string> first_name();
    Check check_listed_name(const std::string& name);
    Check pkg_check_name(std::string_view name);
    Check pkg_name_suffix();
    Check report_unclosed_suffix(std::string text);
    Check check_behind_suffix(const std::string& suffix);
    Check pkg_shape_name();

    Check pkg_pin_section();
    Check check_gap();
    Check pkg_group();
    Check pkg_gate_group(std::string_view text);
    Check pkg_gate_letter(std::string_view text);
    Check pkg_s_group(std::string_view text);
    Check pkg_number_list(std::string_view first, const NumberList& list);
    Check check_number(std::string_view text, const NumberList& list);
    Check check_count(std::int64_t count, const NumberList& list, std::int64_t line);

    PackageScanner& source_;
    ErrorSink report_;
    std::string component_;
    PinSection section_;
};

Check Checker::pkg_error(std::string_view message, std::string_view argument, std::optional<std::int64_t> line) {
    // Reported before the rest is passed over, since reading on changes the line number. The sink
    // gets views of the texts, which it must copy if it wants to keep them.
    report_({line.value_or(source_.line_number()), component_, message, argument});
    pkg_skip_record();
    return Check::skipped;
}

void Checker::pkg_skip_record() {
    // Reads nothing when the last token already ended at ';', so the next record stays whole. The
    // end of the file stops the loop too.
    while (!at(';') && next(header_token)) {
    }
}

// Reads names up to the ':'. In "R1,R2(A):S;" R1 passes check_listed_name at the comma, R2 and its
// suffix pass at the '(', and shape_follows then leads straight to the shape S.
Check Checker::pkg_header() {
    std::optional<std::string> name = first_name();
    while (name && !at(':')) {
        const Check result = check_listed_name(*name);
        if (result == Check::shape_follows)
            return pkg_shape_name();
        if (result != Check::correct)
            return result;
        if (at(';'))
            pkg_error("No ':' or Shape name ", *name);

        // Noted before the next token replaces the separator. A name broken by a line end is
        // joined with what follows, so "AB" and "CD" on two lines count as "ABCD"; after a comma a
        // new name begins.
        const bool name_goes_on = at_any(line_ends);
        const std::optional<std::string> token = next(header_token);
        if (token && name_goes_on)
            *name += *token;
        else
            name = token;
    }
    if (!name)
        return Check::end_of_file;
    // The name that ends at the ':' leaves the loop unchecked, so it is tested here.
    const Check last_name = pkg_check_name(*name);
    return last_name == Check::correct ? pkg_shape_name() : last_name;
}

/// Passes over the lines in front of a record that hold no separator.
std::optional<std::string> Checker::first_name() {
    std::optional<std::string> name = next(header_token);
    while (name && at_any(line_ends))
        name = next(header_token);
    if (name && !name->empty())
        component_ = *name;
    return name;
}

/// A name that has not ended at the ':'.
Check Checker::check_listed_name(const std::string& name) {
    if (at(')'))
        return pkg_error("Parenthesis Error ", name + ')');
    if (!at_any(",("))
        return Check::correct;
    // pkg_check_name reads nothing when the name is correct, so the test for '(' still sees the
    // separator behind the name.
    const Check result = pkg_check_name(name);
    return result == Check::correct && at('(') ? pkg_name_suffix() : result;
}

Check Checker::pkg_check_name(std::string_view name) {
    if (has_blank(name))
        return pkg_error("Comma Expected ", name);
    return name.empty() ? pkg_error("No Component Name ") : Check::correct;
}

Check Checker::pkg_name_suffix() {
    const std::optional<std::string> text = next(suffix_token);
    if (!text)
        return Check::end_of_file;
    return at(')') ? check_behind_suffix('(' + *text + ')') : report_unclosed_suffix(*text);
}

// Gathers the opening parentheses in front and the texts behind them: for "A(B(C):" the error
// shows "((BC)".
Check Checker::report_unclosed_suffix(std::string text) {
    std::string opened = "(";
    while (at('(')) {
        opened += '(';
        const std::optional<std::string> more = next(nested_suffix_token);
        if (!more)
            break;
        text += *more;
    }
    return pkg_error("Parenthesis Error ", opened + text);
}

Check Checker::check_behind_suffix(const std::string& suffix) {
    std::string stray;
    // A line end or a '(' does not stop the gathering, so a ',' or ':' on a later line still
    // completes the suffix.
    do {
        const std::optional<std::string> token = next(header_token);
        if (!token)
            return Check::end_of_file;
        stray += *token;
    } while (!at_any(",:;)"));

    if (at(')')) {
        stray += ')';
        // Further closing parentheses are added with the text before them, so that "(A)))" is
        // shown whole.
        for (auto token = next(header_token); token && at(')'); token = next(header_token))
            stray += *token + ')';
        return pkg_error("Parenthesis Error ", suffix + stray);
    }
    if (!stray.empty())
        return pkg_error("Comma Expected ", suffix + stray);
    return at(':') ? Check::shape_follows : Check::correct;
}

Check Checker::pkg_shape_name() {
    // Only ';' and line ends stop a shape name; commas, colons and parentheses belong to it.
    const std::optional<std::string> shape = next(shape_token);
    if (!shape)
        return Check::end_of_file;
    if (has_blank(*shape))
        return pkg_error("Blanks in Shape name ", *shape);
    return shape->empty() ? pkg_error("No Shape name ") : Check::correct;
}

Check Checker::pkg_pin_section() {
    // Clears the letters, the expected count and the used pins, so a pin number has to be unique
    // only within its record.
    section_ = {};
    Check result = Check::correct;
    // A shape that ended at ';' has no groups behind it; the loop then does not run and the record
    // is correct.
    while (result == Check::correct && !at(';'))
        result = at('(') ? pkg_group() : check_gap();
    return result;
}

/// What stands between two groups.
Check Checker::check_gap() {
    const std::optional<std::string> token = next(header_token);
    if (!token)
        return Check::end_of_file;
    // An empty token is all that may stand here. A ')' is refused even then, because no group is
    // open.
    return token->empty() && !at(')') ? Check::correct : pkg_error("Parenthesis Error Expected ", "(");
}

Check Checker::pkg_group() {
    const std::optional<std::string> text = next(group_token);
    if (!text)
        return Check::end_of_file;
    if (at('(')) {
        next(header_token);
        return pkg_error("Parenthesis Error ((", *text);
    }
    if (text->starts_with("G ") || text->starts_with("I "))
        return pkg_gate_group(*text);
    if (section_.type_letter == no_type_letter)
        return pkg_error("Expected G or I not ", first_word(*text));
    if (text->starts_with("S "))
        return pkg_s_group(*text);
    return pkg_error("Expected ", format_data("S or %c not %s", section_.type_letter, first_word(*text)));
}

Check Checker::pkg_gate_group(std::string_view text) {
    if (section_.type_letter == no_type_letter)
        section_.type_letter = text.front();
    if (text.front() != section_.type_letter)
        return pkg_error("Expected ", format_data("%c not %c", section_.type_letter, text.front()));
    return pkg_gate_letter(STRTRIM(text.substr(1)));
}

Check Checker::pkg_gate_letter(std::string_view text) {
    // Raised even when the group turns out wrong, and untouched by S groups. With A expected, "A
    // 1" has its blank at index 1 and passes, while "AB 1" has it at 2 and is refused.
    const char expected = section_.gate_letter = char_of(code_of(section_.gate_letter) + 1);
    // The first pin may follow the letter without a blank, as in "A1".
    if (!text.starts_with(expected) || STRIDXC(' ', text) > 1)
        return pkg_error(format_data("Gate char %s , Expected %c", first_word(text), expected), " ");
    return pkg_number_list(text.substr(1), gate_pins);
}

Check Checker::pkg_s_group(std::string_view text) {
    return pkg_number_list(text.substr(1), spare_numbers);
}

/// A missing ')' shows only in what follows the group, so faults of the whole list name the line of the token before.
Check Checker::pkg_number_list(std::string_view first, const NumberList& list) {
    std::int64_t count = 0;
    std::int64_t line = source_.line_number();
    // The first text is the rest of a token that pkg_group has already read, so the first round
    // tests the separator behind that token.
    for (std::optional<std::string> text(STRTRIM(first)); text; text = next(group_token)) {
        // A token that ends at a line end is neither checked nor counted, which lets a list go on
        // in the next line after a comma.
        if (at_any(",)")) {
            if (const Check result = check_number(*text, list); result != Check::correct)
                return result;
            ++count;
        }
        if (at(')'))
            return check_count(count, list, line);
        if (at('('))
            return pkg_error("Parenthesis Error Expected ", ")", line);
        line = source_.line_number();
    }
    return Check::end_of_file;
}

Check Checker::check_number(std::string_view text, const NumberList& list) {
    if (has_blank(text))
        return pkg_error("Comma Expected  ", text);
    if (!CVTATOI(text).is_number())
        return pkg_error(list.missing_number);
    // Compared in plain form, so "7" and "+007" are duplicates. For spare numbers the test stops
    // at holds_pins and nothing is stored.
    if (list.holds_pins && !section_.used_pins.insert(plain_decimal(text)).second)
        return pkg_error("Duplicate pin number ", plain_decimal(text));
    return Check::correct;
}

Check Checker::check_count(std::int64_t count, const NumberList& list, std::int64_t line) {
    // As long as the expected count is 1, the present group replaces it. Groups of 1, 4 and 4
    // numbers agree; with 1, 4 and 3 the third is an error.
    if (section_.expected_count == open_count)
        section_.expected_count = count;
    if (count == section_.expected_count)
        return Check::correct;
    return pkg_error(format_data(list.wrong_count, count, section_.expected_count), " ", line);
}

} // namespace

void check_records(PackageScanner& source, ErrorSink report) {
    Checker checker(source, report);
    // Both correct and skipped lead on to the next record; only the end of the file ends the loop.
    while (checker.check_record() != Check::end_of_file) {
    }
}

} // namespace quastell::pkgcheck
