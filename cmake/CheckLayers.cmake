# Run with cmake -P. Fails when a source includes a header of a layer that it may not know: the linker
# would notice a call upwards, but not an inline function or a type.
cmake_minimum_required(VERSION 3.25)
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH root)

# check_layer(FOLDER ALLOWED...): the sources below FOLDER include only from the folders ALLOWED, and base.
function(check_layer folder)
    list(JOIN ARGN "|" allowed)
    file(GLOB_RECURSE sources "${root}/${folder}/*.h" "${root}/${folder}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/shell/launch/")  # That belongs to the game's target.
    foreach(source IN LISTS sources)
        file(STRINGS "${source}" includes REGEX "^#include \"")
        list(FILTER includes EXCLUDE REGEX "\"(base|${allowed})/")
        if(includes)
            message(SEND_ERROR "${source} reaches outside its layer: ${includes}")
        endif()
    endforeach()
endfunction()

check_layer(platform/base base)
check_layer(platform/engine engine)
check_layer(platform/services services engine)
check_layer(platform/transport transport)
check_layer(server server transport)
check_layer(Classes/rules rules)
check_layer(Classes/RoomClient RoomClient transport)
check_layer(Classes/RoomClient/LoadBalancing RoomClient/LoadBalancing transport)
check_layer(Classes/framework framework engine services)
foreach(folder IN ITEMS game match menus)
    check_layer(Classes/${folder} game match menus framework rules RoomClient transport engine services)
endforeach()
