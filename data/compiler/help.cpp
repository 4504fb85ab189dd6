/*
 * Compiles a help source into a library with one entry for each topic. read_topics starts a Topic
 * at each @topic line and lets add_line join the lines that follow into its text; compile_help
 * then passes the topics to the writer in source order. Each Topic keeps its heading line, so that
 * errors found only during writing can still be reported against it.
 */
#include "compiler/help.h"

#include "compiler/source.h"
#include "schematic/library/writer.h"

#include <algorithm>

namespace quastell::data {
namespace {

constexpr std::size_t longest_name = 12;

// The viewer joins lines, and ends one only at two line feeds in a row.
constexpr std::string_view same_paragraph = "\n";
constexpr std::string_view new_line = "\n\n";
constexpr std::string_view empty_line = "\n\n\n";

constexpr std::string_view bullet = "\xFE ";

struct Topic {
    SourceLine heading;
    std::string name;
    std::string text;
    std::string_view joint = same_paragraph; ///< between the text so far and more running text

    // The gap is dropped before the first words, so no topic begins with line feeds. next_joint is
    // kept for whichever plain line follows.
    void add(std::string_view gap, const std::string& words, std::string_view next_joint) {
        text.append(text.empty() ? "" : gap).append(words);
        joint = next_joint;
    }
};

Topic begin_topic(SourceLine line, const std::vector<Topic>& topics) {
    const std::string name = line.word();
    line.expect_end();
    if (name.size() > longest_name)
        line.fail("the name is longer than " + std::to_string(longest_name) + " characters");
    if (std::any_of(topics.begin(), topics.end(), [&](const Topic& topic) { return topic.name == name; }))
        line.fail(name + " is given twice");
    return {line, name};
}

std::string words_of(SourceLine& line) {
    const std::string words = line.rest();
    // This also refuses tabs and, whether char is signed or not, bytes from 0x80 up. The bullet is
    // such a byte, but it is added after the check.
    if (std::any_of(words.begin(), words.end(), [](char c) { return c < ' ' || c > '~'; }))
        line.fail("help is written in printable ASCII");
    return words;
}

// The lines "* a", "b" and "c" give the bullet with a, two line feeds, b, one line feed and c:
// text after a bullet starts on a new line and then runs on.
void add_line(Topic& topic, SourceLine& line) {
    if (line.accept("*"))
        topic.add(empty_line, std::string(bullet) + words_of(line), new_line);
    else if (line.accept(">"))
        topic.add(empty_line, words_of(line), same_paragraph);
    else
        topic.add(topic.joint, words_of(line), same_paragraph);
}

std::vector<Topic> read_topics(const std::filesystem::path& source) {
    std::vector<Topic> topics;
    for (SourceLine& line : read_source(source)) {
        // The heading must be tried first, since add_line would take it for text. Lines before the
        // first topic have nowhere to go and fail.
        if (line.accept("@topic"))
            topics.push_back(begin_topic(line, topics));
        else if (topics.empty())
            line.fail("expected '@topic'");
        else
            add_line(topics.back(), line);
    }
    return topics;
}

} // namespace

/// The directory is left unsorted, because a topic's place in it is its number.
std::string compile_help(const std::filesystem::path& source) {
    const std::vector<Topic> topics = read_topics(source);
    library::LibraryWriter help = library::lb_create(static_cast<int>(topics.size()), longest_name);
    for (const Topic& topic : topics) {
        if (topic.text.empty())
            topic.heading.fail("the topic is empty");
        // Each entry is started, filled and ended before the next, and both ends of that can fail
        // for lack of room.
        if (help.lb_add_entry(topic.name) != library::AddResult::started)
            topic.heading.fail("too many topics");
        help.put_bytes(topic.text);
        if (!help.lb_end_entry())
            topic.heading.fail("the topic is too long");
    }
    return help.image();
}

} // namespace quastell::data
