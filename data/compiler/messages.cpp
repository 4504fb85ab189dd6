/*
 * Turns a message source into a table of fixed-length slots or into a header of constants. Both
 * entry points build a Catalogue, which reads the source line by line, follows each include where
 * it stands, and throws at the first fault. Because includes are read in place, a slot line in an
 * included source also serves the messages after it. The messages are kept in a map by number, so
 * both outputs come out in rising order whatever the order in the sources.
 */
#include "compiler/messages.h"

#include "compiler/source.h"

#include <algorithm>
#include <map>
#include <set>

namespace quastell::data {
namespace {

constexpr int longest_slot = 120;
constexpr int highest_number = 9999;
constexpr int deepest_include = 8;
constexpr std::string_view escape_letters = "bfnrtBFNRT\\";

struct Message {
    std::string name;
    std::string text;
};

// Needs a name that is not empty, as SourceLine::word() ensures. Digits and the underscore come
// before 'a' in ASCII, so the first test keeps them from the front.
bool is_identifier(std::string_view name) {
    return name.front() >= 'a' && name.find_first_not_of("abcdefghijklmnopqrstuvwxyz_0123456789") == name.npos;
}

// Goes on two characters after each backslash, so that the second one of a pair `\\` is not taken
// for the start of another escape. SourceLine::quoted() has resolved `\"` and `\xHH` by then.
bool has_known_escapes(std::string_view text) {
    for (std::size_t at = text.find('\\'); at != text.npos; at = text.find('\\', at + 2)) {
        if (at + 1 == text.size() || escape_letters.find(text[at + 1]) == text.npos)
            return false;
    }
    return true;
}

/// The messages of a source and of the sources it includes.
class Catalogue {
public:
    explicit Catalogue(const std::filesystem::path& source) {
        read(source, 0);
        if (messages_.empty())
            throw CompileError(source.string() + ": holds no message");
    }

    std::size_t slot_length() const { return slot_length_; }
    const std::map<int, Message>& messages() const { return messages_; }

private:
    // The depth limit is what ends a circle of includes: the first source has depth 0, and an
    // include line in one at depth 8 fails. Paths are relative to the including source.
    void read(const std::filesystem::path& source, int depth) {
        for (SourceLine& line : read_source(source)) {
            // accept() takes a keyword only when it matches, so a message line reaches
            // add_message() whole, beginning with its number.
            if (line.accept("slot"))
                set_slot_length(line);
            else if (!line.accept("include"))
                add_message(line);
            else if (depth < deepest_include)
                read(source.parent_path() / line.word(), depth + 1);
            else
                line.fail("the sources include each other");
            line.expect_end();
        }
    }

    void set_slot_length(SourceLine& line) {
        const auto length = static_cast<std::size_t>(line.number(2, longest_slot));
        // Repeating the same length is allowed, so each source of a set may state it.
        if (slot_length_ != 0 && slot_length_ != length)
            line.fail("the slot length is already " + std::to_string(slot_length_));
        slot_length_ = length;
    }

    void add_message(SourceLine& line) {
        const int number = line.number(0, highest_number);
        // Initialisers in braces run from left to right, so the name is taken off the line before
        // the text.
        const Message message{.name = line.word(), .text = line.quoted()};
        check_text(message.text, line);
        if (!is_identifier(message.name))
            line.fail("'" + message.name + "' is not a name in snake_case");
        if (!names_.insert(message.name).second)
            line.fail("the name " + message.name + " is taken");
        // When the number is in use, emplace() changes nothing and returns the entry already
        // there, which gives the error its name.
        if (const auto [holder, added] = messages_.emplace(number, message); !added)
            line.fail("number " + std::to_string(number) + " is taken by " + holder->second.name);
    }

    void check_text(const std::string& text, const SourceLine& line) const {
        if (slot_length_ == 0)
            line.fail("a line 'slot <length>' must come before the first message");
        // At least one byte of each slot stays zero behind the text: a slot of 40 takes 39
        // characters. An escape such as `\n` is stored as written and counts as two.
        if (text.size() >= slot_length_)
            line.fail("the text has " + std::to_string(text.size()) + " characters, but its slot holds " +
                      std::to_string(slot_length_ - 1));
        if (!has_known_escapes(text))
            line.fail("unknown escape; there are \\b \\f \\n \\r \\t \\\\ \\\" and \\xHH");
    }

    std::size_t slot_length_ = 0;
    std::map<int, Message> messages_;
    // Taken from the start, because compile_message_names() defines a constant of that name
    // itself.
    std::set<std::string> names_{"slot_length"};
};

} // namespace

std::string compile_messages(const std::filesystem::path& source) {
    const Catalogue catalogue(source);
    std::string file;
    for (const auto& [number, message] : catalogue.messages()) {
        // One slot is left zero ahead of message 0. With slots of 40 bytes, message 0 begins at
        // byte 40 and message 2 at byte 120.
        const std::size_t offset = static_cast<std::size_t>(number + 1) * catalogue.slot_length();
        // Numbers rise, so this only ever lengthens the file; the added bytes are zero, which
        // fills the rest of each slot and the slots of unused numbers.
        file.resize(offset + catalogue.slot_length());
        file.replace(offset, message.text.size(), message.text);
    }
    return file;
}

std::string compile_message_names(const std::filesystem::path& source, std::string_view name_space) {
    const Catalogue catalogue(source);
    std::string header = "// Generated from " + source.filename().string() + "; edit that file.\n#pragma once\n\n";
    const auto define = [&](const std::string& name, auto value) {
        header += "inline constexpr int " + name + " = " + std::to_string(value) + ";\n";
    };
    header += "namespace " + std::string(name_space) + " {\n\n";
    define("slot_length", catalogue.slot_length());
    for (const auto& [number, message] : catalogue.messages())
        define(message.name, number);
    return header + "\n}\n";
}

} // namespace quastell::data
