#include "foundation/support/core/type_word.h"

#include "foundation/support/core/errors.h"
#include "foundation/support/core/integers.h"
#include "foundation/support/video/standard_output.h"
#include "foundation/support/video/styles.h"
#include "platform/process.h"

namespace quastell {
namespace {

platform::PerProcess<BadObjectWording> chosen_wording;

} // namespace

void set_bad_object_wording(BadObjectWording wording) {
    *chosen_wording = wording;
}

void raise_bad_object(const void* object, std::string_view module, int line) {
    // The low two words of the host address stand for segment and offset.
    const auto address = reinterpret_cast<std::intptr_t>(object);
    const std::string_view format = *chosen_wording == BadObjectWording::hexadecimal
                                        ? "\n\rAdtverif : Bad object %04x:%04x in %s, line %d"
                                        : "\n\rAdtver : Bad object %u:%u in %s, line %d";
    VSTSETATTR(0);
    VDSPSSTD(format, high_word(address), low_word(address), module, line);
    SYLONGJMP(error_bad_object);
}

} // namespace quastell
