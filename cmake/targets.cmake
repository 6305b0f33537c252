set(SCRIBANT_BIN_DIR ${PROJECT_BINARY_DIR}/bin)

# Everything a user runs, without the tests.
add_custom_target(programs)

# scribant_library(NAME [DEPENDS libraries...] [EXCLUDE regex])
# The static library of the calling folder: all its sources but main.cpp and those that EXCLUDE
# matches. The files of its resources/ folder are compiled in under ":/NAME/".
function(scribant_library name)
    cmake_parse_arguments(arg "" EXCLUDE DEPENDS ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp *.h)
    list(REMOVE_ITEM sources main.cpp)
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${arg_DEPENDS})

    file(GLOB_RECURSE resources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} resources/*)
    if(resources)
        qt_add_resources(${name} ${name}_files PREFIX /${name} BASE resources FILES ${resources})
    endif()
endfunction()

# scribant_program(NAME LIBRARY): the calling folder's main.cpp over its library, in bin/.
function(scribant_program name library)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${library})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SCRIBANT_BIN_DIR})
    add_dependencies(programs ${name})
endfunction()
