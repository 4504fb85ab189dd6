# Compiler settings, and the three kinds of target that the tree is made of.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Designated initialisers leave the other members at their defaults on purpose.
add_compile_options(-Wall -Wextra -Wconversion -Werror -Wno-missing-field-initializers -Wno-sign-conversion)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 reports overlaps that do not exist inside std::string.
    add_compile_options(-Wno-restrict)
endif()

if(QUASTELL_SANITIZERS)
    add_compile_options(-fsanitize=${QUASTELL_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${QUASTELL_SANITIZERS} -fuse-ld=lld)
else()
    # Loading the shared C++ library would be a third of a short run.
    add_link_options(-static-libstdc++ -static-libgcc -Wl,--gc-sections)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

# A program finds the shipped files at ../share/quastell from where it lies, built or installed.
set(QUASTELL_PROGRAM_DIR "${QUASTELL_OUTPUT_DIR}/bin")
set(QUASTELL_SHIPPED_DIR "${QUASTELL_OUTPUT_DIR}/share/quastell")

# quastell_library(<name> SOURCES <file>... [USES <library>...])
function(quastell_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_library(${name} STATIC ${arg_SOURCES})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${arg_USES})
endfunction()

# quastell_program(<name> SOURCES <main.cpp> USES <library>...)
function(quastell_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_USES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${QUASTELL_PROGRAM_DIR}")
    install(TARGETS ${name} RUNTIME DESTINATION bin)
endfunction()

# quastell_test(<name>_tests SOURCES <file>... USES <library>... [RUNS <program or data target>...])
function(quastell_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES;RUNS")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_USES} test_support GTest::gmock_main)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/tests")
    if(arg_RUNS)
        add_dependencies(${name} ${arg_RUNS})
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
