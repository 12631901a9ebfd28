# tarsel_layer(<name> <folder> [USES <target>...] [PRIVATE <target>...] [WITHOUT <subfolder>...])
#
# Makes a library of the sources in one folder. Its headers are included by the folder's path
# ("timeline/clip.h"), and only by the targets that use it: each layer is put on the include path through
# a link of its own, so an include against the arrows does not build.
function(tarsel_layer name folder)
  cmake_parse_arguments(ARG "" "" "USES;PRIVATE;WITHOUT" ${ARGN})
  set(root ${PROJECT_BINARY_DIR}/layers/${name})
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${root}/${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  foreach(subfolder ${ARG_WITHOUT})
    list(FILTER sources EXCLUDE REGEX "/${folder}/${subfolder}/")
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
endfunction()
