/*
 * Compiles a driver source, made of lines of the form name = value, into a header of fixed size
 * and an image of text. The lines may come in any order: type and description are kept back for
 * the header, while the others join the image in source order. The set of names serves twice,
 * against repeated lines during reading and for missing ones at the end.
 */
#include "compiler/driver.h"

#include "compiler/source.h"
#include "foundation/app/driver/driver_format.h"

#include <cctype>
#include <set>

namespace quastell::data {
namespace {

char type_letter(SourceLine& line) {
    using namespace driver_type;
    for (const char letter : {pen_plotter, photoplotter, printer, display, pointer}) {
        if (line.accept({&letter, 1}))
            return letter;
    }
    line.fail("the type must be P, G, L, V or D");
}

std::string description_text(SourceLine& line) {
    std::string text = line.rest();
    // A reader of the header passes over everything before the first letter.
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text.front())))
        line.fail("the description must begin with a letter");
    if (text.size() > driver_description_length)
        line.fail("the description is longer than " + std::to_string(driver_description_length) + " characters");
    return text;
}

std::string header(char type, const std::string& description) {
    // The zero bytes are added as characters, since a string literal would end at them. resize
    // fills up with zeros but would also cut, so the description's length must be checked
    // beforehand.
    std::string bytes = std::string(driver_mark) + '\0' + type + '\0' + description;
    bytes.resize(driver_header_size);
    return bytes;
}

} // namespace

std::string compile_driver(const std::filesystem::path& source) {
    char type = 0;
    std::string description;
    std::string image;
    std::set<std::string> names;
    for (SourceLine& line : read_source(source)) {
        const std::string name = line.word();
        line.expect("=");
        if (!names.insert(name).second)
            line.fail(name + " is given twice");
        if (name == "type")
            type = type_letter(line);
        else if (name == "description")
            description = description_text(line);
        else
            image += name + " = " + line.rest() + '\n';
        line.expect_end();
    }
    // Checked before header is called, so a type still at 0 never reaches the file. The backend
    // line itself stays in the image.
    for (const std::string required : {"type", "description", "backend"}) {
        if (!names.contains(required))
            throw CompileError(source.string() + ": a line '" + required + " = ...' is missing");
    }
    return header(type, description) + image;
}

} // namespace quastell::data
