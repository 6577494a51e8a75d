# Build settings, and the compiler flags that follow from them.

option(ZELVANE_WERROR "Treat warnings as errors" OFF)
option(ZELVANE_SANITIZE "Build with the address, leak and undefined-behaviour sanitizers" OFF)
option(ZELVANE_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
set(ZELVANE_PACK_KEY "5a656c76616e6520706965636573203a" CACHE STRING "Key of the piece packs: 32 hex digits")

string(LENGTH "${ZELVANE_PACK_KEY}" key_length)
if(NOT key_length EQUAL 32 OR NOT ZELVANE_PACK_KEY MATCHES "^[0-9a-fA-F]+$")
    message(FATAL_ERROR "ZELVANE_PACK_KEY must be 32 hex digits")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The build tree is laid out like an installation, so the game finds its files the same way in both.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(ZELVANE_RESOURCE_DIR "${PROJECT_BINARY_DIR}/share/zelvane")

add_compile_options(-Wall -Wextra)
if(ZELVANE_WERROR)
    add_compile_options(-Werror)
endif()

if(ZELVANE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()
if(ZELVANE_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Both only save time; the build works without them.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE}")
endif()
find_program(MOLD mold)
if(MOLD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_link_options(-fuse-ld=mold)
endif()
