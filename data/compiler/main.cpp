// compile_data <kind> <source> <output> [<namespace>]: makes one shipped file, or one header, from its source.

#include "compiler/driver.h"
#include "compiler/font.h"
#include "compiler/help.h"
#include "compiler/messages.h"
#include "compiler/source.h"
#include "compiler/text.h"

#include <iostream>
#include <string>
#include <vector>

namespace quastell::data {
namespace {

struct Kind {
    std::string_view name;
    std::string (*compile)(const std::filesystem::path& source);
};

// Both the lookup and the usage text in compile() walk this table, so an entry here is all that a
// further kind of this signature needs.
constexpr Kind kinds[] = {
    {"copy", read_file},    {"driver", compile_driver},     {"font", compile_font},
    {"help", compile_help}, {"messages", compile_messages}, {"text", compile_text},
};

// The kind 'message-names' is handled apart from the table because it takes a fourth argument, the
// namespace, for which Kind::compile has no parameter. A wrong number of arguments ends in the
// usage text just as an unknown kind does.
std::string compile(const std::vector<std::string>& arguments) {
    if (arguments.size() == 4 && arguments[0] == "message-names")
        return compile_message_names(arguments[1], arguments[3]);
    for (const Kind& kind : kinds) {
        if (arguments.size() == 3 && arguments[0] == kind.name)
            return kind.compile(arguments[1]);
    }
    std::string usage = "usage: compile_data message-names <source> <header> <namespace>";
    for (const Kind& kind : kinds)
        usage += "\n       compile_data " + std::string(kind.name) + " <source> <output>";
    throw CompileError(usage);
}

} // namespace
} // namespace quastell::data

int main(int argc, char** argv) {
    try {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        const std::string bytes = quastell::data::compile(arguments);
        // compile() returns only for three or four arguments, so arguments[2] exists here. The
        // bytes are complete before the write begins, so a faulty source leaves an earlier output
        // as it was.
        quastell::data::write_file(arguments[2], bytes);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
