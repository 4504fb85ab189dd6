// Object type checks. A library object embeds a TypeWord, and its operations verify it:
//
//     TypeWord type_word_{ObjectType::timer};
//     ADTVER(type_word_, ObjectType::timer, "tmr");
#pragma once

#include <cstdint>
#include <string_view>

namespace quastell {

/// The high byte names a family, the low byte a member.
enum class ObjectType : std::uint16_t {
    contour = 0x71B1,
    record_pool = 0x7701,
    timer = 0x7A01,
    interrupt_routine = 0x7B01,
    input_field = 0x7C01,
    directory_scan = 0x7E01,
    string_pool = 0x7EE8,
    polygon = 0x7EEB,
    line = 0x7EEC,
    box = 0x7EED,
    arc = 0x7EEE,
    circle = 0x7EEF,
    pad = 0x7EFD,
    trace = 0x7EFE,
    pick_list = 0x7F02,
    popup_menu = 0x7F03,
    menu = 0x7F04,
    window = 0x7F05,
    released = 0xADDE,
    driver = 0xDE01,
    message_file = 0xDE02,
    relocation_reader = 0xF754,
    library_file = 0xF7F5,
    command_line = 0xF7F6,
    scanner = 0xFA0A,
};

/// The word that, when expected, accepts every member of the type's family.
constexpr ObjectType family_of(ObjectType type) {
    return static_cast<ObjectType>(static_cast<int>(type) & 0xFF00);
}

/// Holds its type for as long as the object around it lives, and `released` afterwards.
class TypeWord {
public:
    explicit TypeWord(ObjectType type) : type_(type) {}
    TypeWord(const TypeWord&) = default;
    TypeWord& operator=(const TypeWord&) = default;
    ~TypeWord() { stamp_released(); }

    /// For an object that is closed before it is destroyed.
    void stamp_released() {
        // Volatile, or the compiler drops a store to an object that is about to die.
        *static_cast<volatile ObjectType*>(&type_) = ObjectType::released;
    }

    ObjectType type() const { return type_; }
    bool is(ObjectType expected) const { return type_ == expected || family_of(type_) == expected; }
    bool operator==(const TypeWord&) const = default;

private:
    ObjectType type_;
};

/// How the bad-object message gives the address: "Adtver : Bad object %u:%u" or "Adtverif : Bad object %04x:%04x".
enum class BadObjectWording { decimal, hexadecimal };
void set_bad_object_wording(BadObjectWording wording);

/// Writes the bad-object message to standard output and raises `error_bad_object`.
[[noreturn]] void raise_bad_object(const void* object, std::string_view module, int line);

/// Returns only if the word is there and of the expected type or family. The line is the caller's unless given.
inline bool ADTVER(const TypeWord* word, ObjectType expected, std::string_view module, int line = __builtin_LINE()) {
    if (word == nullptr || !word->is(expected)) [[unlikely]]
        raise_bad_object(word, module, line);
    return true;
}

inline bool ADTVER(const TypeWord& word, ObjectType expected, std::string_view module, int line = __builtin_LINE()) {
    return ADTVER(&word, expected, module, line);
}

inline bool ADTVERIFY(const TypeWord* word, ObjectType expected) {
    return ADTVER(word, expected, "unknown", 0);
}
inline bool ADTVERIFY(const TypeWord& word, ObjectType expected) {
    return ADTVERIFY(&word, expected);
}

} // namespace quastell
