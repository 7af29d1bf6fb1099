# plimbury_module(NAME FOLDER [RECURSE] [OBJECT] [EXCEPT file...] [USES target...] [PRIVATELY target...])
#
# A library from the sources in FOLDER. It can include only its own headers and those of the modules
# that it USES: each module's include path holds nothing but a link to its own folder.
function(plimbury_module name folder)
    cmake_parse_arguments(module "RECURSE;OBJECT" "" "EXCEPT;USES;PRIVATELY" ${ARGN})
    set(home ${PROJECT_SOURCE_DIR}/${folder})

    if(module_RECURSE)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${home}/*.cpp)
    else()
        file(GLOB sources CONFIGURE_DEPENDS ${home}/*.cpp)
    endif()
    foreach(file IN LISTS module_EXCEPT)
        list(REMOVE_ITEM sources ${home}/${file})
    endforeach()

    string(REGEX REPLACE "^(src|tools)/(.*)" "\\2" prefix ${folder})
    set(includes ${PROJECT_BINARY_DIR}/include/${name})
    cmake_path(GET prefix PARENT_PATH above)
    file(MAKE_DIRECTORY ${includes}/${above})
    file(CREATE_LINK ${home} ${includes}/${prefix} SYMBOLIC)

    if(module_OBJECT)
        add_library(${name} OBJECT ${sources})
    else()
        add_library(${name} STATIC ${sources})
    endif()
    set_target_properties(${name} PROPERTIES ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
    target_include_directories(${name} PUBLIC ${includes})
    target_link_libraries(${name} PUBLIC ${module_USES} PRIVATE ${module_PRIVATELY})
endfunction()
