#include "foundation/support/text/format.h"

#include "foundation/support/core/integers.h"
#include "foundation/support/text/convert.h"
#include "foundation/support/text/strings.h"
#include "platform/process.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <utility>

namespace quastell {
namespace {

constexpr int default_real_precision = 6;
constexpr int widest_field = 32767;
constexpr std::size_t unlimited = std::numeric_limits<std::size_t>::max();

struct FormatState {
    ConversionHook next_hook;
    FloatFormatter float_formatter = nullptr;
    char zero_pad = '0';
};
platform::PerProcess<FormatState> state;

bool skip(std::string_view& format, char c) {
    if (!format.starts_with(c))
        return false;
    format.remove_prefix(1);
    return true;
}

/// The next character, or 0 at the end of the format.
char take_character(std::string_view& format) {
    if (format.empty())
        return '\0';
    const char c = format.front();
    format.remove_prefix(1);
    return c;
}

int take_count(std::string_view& format) {
    int count = 0;
    while (!format.empty() && is_digit(format.front()))
        count = std::min(count * 10 + (take_character(format) - '0'), widest_field);
    return count;
}

int take_precision(std::string_view& format) {
    if (!skip(format, '.'))
        return no_precision;
    const bool negative = !skip(format, '+') && skip(format, '-');
    const int precision = take_count(format);
    return negative && precision != 0 ? no_precision : precision;
}

std::uint64_t as_unsigned(std::int64_t value, bool is_long) {
    if (value >= 0 || !fits32(value))
        return static_cast<std::uint64_t>(value);
    return !is_long && fits16(value) ? wrap_u16(value) : wrap_u32(value);
}

void append_number(std::string& out, char sign, std::uint64_t value, int base) {
    if (sign != '\0')
        out += sign;
    append_digits(out, value, base);
}

void convert_signed(std::string& out, FormatItem& item) {
    if (const FormatArgument argument = item.take_argument(); argument.is_integer())
        append_number(out, argument.integer() < 0 ? '-' : item.sign, magnitude(argument.integer()), 10);
}

void convert_unsigned(std::string& out, FormatItem& item, int base, bool is_long) {
    if (const FormatArgument argument = item.take_argument(); argument.is_integer())
        append_number(out, item.sign, as_unsigned(argument.integer(), is_long), base);
}

void convert_character(std::string& out, FormatItem& item) {
    if (const char c = char_of(low_byte(item.take_argument().integer())); c != '\0')
        out += c;
    item.literal = true;
}

void convert_string(std::string& out, FormatItem& item) {
    const FormatArgument argument = item.take_argument();
    const std::size_t most = item.precision == no_precision ? item.room : std::min(item.room, to_size(item.precision));
    out += argument.text().substr(0, most);
    item.literal = argument.kind() != FormatArgument::Kind::markup;
}

void convert_real(std::string& out, FormatItem& item, char letter) {
    const FormatArgument argument = item.take_argument();
    const FloatFormatter formatter = item.rule == FormatRule::data ? format_real : state->float_formatter;
    if (formatter != nullptr && !argument.is_number())
        return;
    const int precision = item.precision == no_precision ? default_real_precision : item.precision;
    const std::string text = formatter != nullptr
                                 ? formatter(argument.real(), letter, std::min(precision, to_int(item.room)))
                                 : "See StrFmtFlts()";
    if (item.sign != '\0' && !text.starts_with('-'))
        out += item.sign;
    out += text;
}

/// One formatting call.
class Formatter {
public:
    Formatter(std::string& out, FormatRule rule, std::size_t room, std::vector<MarkedText::Stretch>* literal = nullptr)
        : out_(out), limit_(room == unlimited ? unlimited : out.size() + room), literal_(literal), item_{.rule = rule} {
        if (state->next_hook)
            hook_ = std::exchange(state->next_hook, nullptr);
    }

    void run(std::string_view format, FormatArguments arguments) {
        item_.format = format;
        item_.arguments = arguments;
        while (copy_up_to_item())
            write_item();
    }

private:
    struct Field {
        Justify justify = Justify::right;
        bool zero_padded = false;
        std::size_t width = 0;
    };

    std::size_t room() const { return limit_ - out_.size(); }

    /// False at the end of the format or of the room.
    bool copy_up_to_item() {
        std::string_view& format = item_.format;
        const auto plain = static_cast<std::size_t>(std::ranges::find(format, '%') - format.begin());
        if (plain != 0)
            out_.append(format.data(), std::min(plain, room()));
        format.remove_prefix(plain);
        return room() > 0 && skip(format, '%');
    }

    Field read_item() {
        std::string_view& format = item_.format;
        Field field;
        field.justify = skip(format, '-') ? Justify::left : skip(format, '|') ? Justify::centre : Justify::right;
        item_.sign = skip(format, ' ') ? ' ' : skip(format, '+') ? '+' : '\0';
        field.zero_padded = skip(format, '0');
        field.width = std::min(to_size(take_count(format)), room());
        item_.precision = take_precision(format);
        item_.letter = take_character(format);
        item_.room = field.width > 0 && item_.rule == FormatRule::screen ? field.width : room();
        item_.literal = false;
        return field;
    }

    void write_item() {
        const Field field = read_item();
        const std::size_t start = out_.size();
        if (hook_)
            hook_(out_, item_);
        else
            _STRFMTCONV(out_, item_);
        if (out_.size() - start > item_.room)
            out_.resize(start + item_.room);

        const std::size_t length = out_.size() - start;
        const std::size_t in_front = length < field.width ? fill(field, start, field.width - length) : 0;
        if (literal_ != nullptr && item_.literal && length > 0)
            literal_->push_back({start + in_front, length});
    }

    /// Justifies the text from `start` on, and gives the number of characters put in front of it.
    std::size_t fill(const Field& field, std::size_t start, std::size_t missing) {
        const char pad = field.zero_padded ? state->zero_pad : ' ';
        const std::size_t in_front = fill_in_front(field.justify, missing);
        out_.insert(pad == '0' && sign_stays_first(start) ? start + 1 : start, in_front, pad);
        out_.append(missing - in_front, pad);
        return in_front;
    }

    /// No reader of a data file would take 00-12 for a number.
    bool sign_stays_first(std::size_t start) const {
        return item_.rule == FormatRule::data && !item_.literal && start < out_.size() &&
               (out_[start] == '-' || (item_.sign != '\0' && out_[start] == item_.sign));
    }

    std::string& out_;
    std::size_t limit_;
    std::vector<MarkedText::Stretch>* literal_;
    FormatItem item_;
    ConversionHook hook_;
};

std::size_t room_in(int size) {
    return to_size(std::int64_t{size} - 1);
}

} // namespace

FormatArgument FormatItem::take_argument() {
    if (arguments.empty())
        return {};
    const FormatArgument argument = arguments.front();
    arguments = arguments.subspan(1);
    return argument;
}

void _STRFMTCONV(std::string& out, FormatItem& item) {
    const bool is_long = to_lower(item.letter) == 'l';
    const char letter = is_long ? take_character(item.format) : item.letter;
    switch (to_lower(letter)) {
    case 'd':
        return convert_signed(out, item);
    case 'u':
        return convert_unsigned(out, item, 10, is_long);
    case 'o':
        return convert_unsigned(out, item, 8, is_long);
    case 'x':
        return convert_unsigned(out, item, 16, is_long);
    case 'c':
        return convert_character(out, item);
    case 's':
        return convert_string(out, item);
    case 'e':
    case 'f':
    case 'g':
        return convert_real(out, item, letter);
    case 'p':
        if (!item.format.empty())
            state->zero_pad = take_character(item.format);
        return;
    case '%':
    case '\0':
        out += '%';
        return;
    default:
        out += {'%', letter};
    }
}

std::string format_real(double value, char letter, int precision) {
    constexpr int longest_without_fraction = std::numeric_limits<double>::max_exponent10 + 3;
    const char form = to_lower(letter);
    const auto style = form == 'e'   ? std::chars_format::scientific
                       : form == 'g' ? std::chars_format::general
                                     : std::chars_format::fixed;
    precision = std::clamp(precision, 0, widest_field);
    std::string text(to_size(longest_without_fraction + precision), '\0');
    text.resize(
        to_size(std::to_chars(text.data(), text.data() + text.size(), value, style, precision).ptr - text.data()));
    if (is_upper(letter))
        return STRUPPER(text);
    return text;
}

std::string STRNFMTP(int size, std::string_view format, FormatArguments arguments) {
    std::string text;
    Formatter(text, FormatRule::screen, room_in(size)).run(format, arguments);
    return text;
}

std::string STRFMTP(std::string_view format, FormatArguments arguments) {
    return STRNFMTP(default_format_size, format, arguments);
}

void append_formatted(std::string& out, FormatRule rule, std::string_view format, FormatArguments arguments) {
    Formatter(out, rule, rule == FormatRule::data ? unlimited : room_in(default_format_size)).run(format, arguments);
}

MarkedText format_marked(int size, std::string_view format, FormatArguments arguments) {
    MarkedText marked;
    Formatter(marked.text, FormatRule::screen, room_in(size), &marked.literal).run(format, arguments);
    return marked;
}

void _STRSETFMT(ConversionHook hook) {
    state->next_hook = std::move(hook);
}

void _STRFMTFLTS(FloatFormatter formatter) {
    state->float_formatter = formatter;
}

} // namespace quastell
