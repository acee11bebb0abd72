# Compiler settings shared by every Latchkey target: warnings, sanitizers, output folders.
add_library(latchkey_options INTERFACE)
target_compile_options(latchkey_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow=local
                                                  -Wno-missing-field-initializers)
if(LATCHKEY_WERROR)
    target_compile_options(latchkey_options INTERFACE -Werror)
endif()
if(LATCHKEY_SANITIZE)
    target_compile_options(latchkey_options INTERFACE -fsanitize=address,undefined
                                                      -fno-sanitize-recover=undefined
                                                      -fno-omit-frame-pointer)
    target_link_options(latchkey_options INTERFACE -fsanitize=address,undefined)
endif()
if(LATCHKEY_TSAN)
    target_compile_options(latchkey_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer -O1)
    target_link_options(latchkey_options INTERFACE -fsanitize=thread)
endif()
if(LATCHKEY_FUZZ)
    # Coverage for libFuzzer in every library; the targets link libFuzzer's main themselves. Clang
    # spells -Wshadow=local differently and says so on every file without the last option.
    target_compile_options(latchkey_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                                                      -fno-sanitize-recover=undefined
                                                      -fno-omit-frame-pointer -O1 -gline-tables-only
                                                      -Wno-unknown-warning-option)
    target_link_options(latchkey_options INTERFACE -fsanitize=address,undefined)
endif()
target_compile_definitions(latchkey_options INTERFACE
    LATCHKEY_VERSION="${PROJECT_VERSION}"
    $<$<CONFIG:Debug>:LATCHKEY_DEBUG=1>)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# latchkey_add_library(NAME DIR): a static library of every .cpp below DIR (an interface library
# while DIR has no sources yet). Link dependencies with latchkey_link(NAME ...).
function(latchkey_add_library name dir)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} PRIVATE latchkey_options)
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    endif()
endfunction()

# latchkey_link(NAME PUBLIC ... PRIVATE ...): as target_link_libraries, for either kind of library.
function(latchkey_link name)
    cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
    get_target_property(kind ${name} TYPE)
    if(kind STREQUAL "INTERFACE_LIBRARY")
        target_link_libraries(${name} INTERFACE ${ARG_PUBLIC})
    else()
        target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    endif()
endfunction()
