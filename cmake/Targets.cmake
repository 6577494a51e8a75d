# The two kinds of target that the project is made of. A folder's sources are the files in it.

include(GoogleTest)

function(zelvane_sources out)
    set(patterns ${ARGN})
    if(NOT patterns)
        set(patterns .)
    endif()
    list(TRANSFORM patterns APPEND "/*.cpp")
    file(GLOB sources CONFIGURE_DEPENDS ${patterns})
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# zelvane_library(NAME [FOLDERS folder...] [PUBLIC lib...] [PRIVATE lib...])
function(zelvane_library name)
    cmake_parse_arguments(arg "" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
    zelvane_sources(sources ${arg_FOLDERS})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC
        "${PROJECT_SOURCE_DIR}/Classes" "${PROJECT_SOURCE_DIR}/platform" "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# zelvane_test(NAME [FOLDERS folder...] LINK lib...)
# Each test program links one layer only, so a reference to a layer above it does not link.
# SERIAL: its tests run alone, for those whose real windows must keep up with a twin in real time.
function(zelvane_test name)
    cmake_parse_arguments(arg "SERIAL" "" "FOLDERS;LINK" ${ARGN})
    zelvane_sources(sources ${arg_FOLDERS})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${arg_LINK} GTest::gmock_main)
    target_compile_definitions(${name} PRIVATE
        ZELVANE_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}" ZELVANE_RESOURCE_DIR="${ZELVANE_RESOURCE_DIR}")
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/test-bin")
    set(serial "")
    if(arg_SERIAL)
        set(serial RUN_SERIAL TRUE)
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES TIMEOUT 600 ${serial})
endfunction()
