# tarsel_bake(<target> <sources> <assets>)
#
# Bakes each SVG file under the source folder, but for those in a `parts` folder, into <assets>/art of the
# build. With TARSEL_ASSETS_FROM set, that folder is a link to the other build's.
function(tarsel_bake target sources assets)
  set(baked ${PROJECT_BINARY_DIR}/${assets}/art)
  if(TARSEL_ASSETS_FROM)
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/${assets})
    file(CREATE_LINK ${TARSEL_ASSETS_FROM}/${assets}/art ${baked} SYMBOLIC)
    add_custom_target(${target})
    return()
  endif()

  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${sources} ${sources}/*.svg)
  list(FILTER files EXCLUDE REGEX "(^|/)parts/")
  foreach(file IN LISTS files)
    cmake_path(REMOVE_EXTENSION file LAST_ONLY OUTPUT_VARIABLE name)
    set(depfile ${PROJECT_BINARY_DIR}/depfiles/${target}/${name}.d)
    add_custom_command(
      OUTPUT ${baked}/${name}.json ${baked}/${name}.pictures
      COMMAND tarsel-bake ${sources}/${file} ${baked}/${name}
        --materials ${PROJECT_SOURCE_DIR}/art/parts/materials.svg --depfile ${depfile}
      DEPENDS tarsel-bake ${sources}/${file}
      DEPFILE ${depfile}
      COMMENT "Baking ${name}"
      VERBATIM)
    list(APPEND outputs ${baked}/${name}.json)
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
  set_target_properties(${target} PROPERTIES TARSEL_BAKED "${outputs}")
endfunction()
