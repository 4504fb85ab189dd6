# How a source in data/ becomes a shipped file. Sources are named from data/, shipped files from the shipped
# directory. The target `shipped_files` builds them all.

add_custom_target(shipped_files ALL)
add_custom_target(message_names)

# quastell_ship(<kind> <source> <shipped file> [<other file that the source reads>...])
# The kinds are those of compiler/main.cpp: copy, text (CR LF line ends), driver, ...
function(quastell_ship kind source shipped)
    set(output "${QUASTELL_SHIPPED_DIR}/${shipped}")
    add_custom_command(OUTPUT "${output}"
        COMMAND compile_data ${kind} "${CMAKE_CURRENT_SOURCE_DIR}/${source}" "${output}"
        DEPENDS compile_data "${source}" ${ARGN}
        COMMENT "Making ${shipped}"
        VERBATIM)
    target_sources(shipped_files PRIVATE "${output}")
    cmake_path(GET shipped PARENT_PATH directory)
    install(FILES "${output}" DESTINATION "share/quastell/${directory}")
endfunction()

# quastell_driver(<name>): driver/<name>.txt becomes driver/<name>.drv.
function(quastell_driver name)
    quastell_ship(driver driver/${name}.txt driver/${name}.drv)
endfunction()

# A message source may include any other.
file(GLOB message_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/messages/*.txt")

# quastell_message_names(<name> <namespace>): a library that USES <name>_messages may include "messages/<name>.h",
# which holds the numbers of messages/<name>.txt as constants in the namespace.
function(quastell_message_names name namespace)
    set(include_root "${PROJECT_BINARY_DIR}/generated")
    set(header "${include_root}/messages/${name}.h")
    add_custom_command(OUTPUT "${header}"
        COMMAND compile_data message-names "${CMAKE_CURRENT_SOURCE_DIR}/messages/${name}.txt" "${header}" ${namespace}
        DEPENDS compile_data ${message_sources}
        COMMENT "Making messages/${name}.h"
        VERBATIM)
    add_library(${name}_messages INTERFACE "${header}")
    target_include_directories(${name}_messages INTERFACE "${include_root}")
    add_dependencies(message_names ${name}_messages)
endfunction()

# quastell_messages(<name> <namespace>): the names as above, and the shipped file <name>.msg.
function(quastell_messages name namespace)
    quastell_message_names(${name} ${namespace})
    quastell_ship(messages messages/${name}.txt ${name}.msg ${message_sources})
endfunction()
