# The .cpp files below a folder, but for a program's main.cpp.
function(zentara_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# zentara_library(<folder> [USES <folder>...] [PRIVATE <library>...])
# One folder of src/ as the library zentara_<folder>.
function(zentara_library folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;PRIVATE")
    zentara_sources(sources ${folder})
    list(TRANSFORM arg_USES PREPEND zentara_)
    add_library(zentara_${folder} STATIC ${sources})
    target_include_directories(zentara_${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(zentara_${folder} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
endfunction()

# zentara_program(<name> <folder> <library>...)
# All .cpp files of a folder as one development program.
function(zentara_program name folder)
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
