# The game for a browser page: the layers beneath the host and the web host over them, built by em++. The
# art, sounds, fonts and pages are those that a desktop build has made (TARSEL_ASSETS_FROM); the page's folder,
# `site/`, takes them as the page fetches them.
if(NOT TARSEL_ASSETS_FROM)
  message(FATAL_ERROR "The web build plays with the assets of a desktop build: set TARSEL_ASSETS_FROM")
endif()

# emscripten's optimiser is a node script, which looks for its modules in Debian's folder only when told.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

# The shared code throws.
add_compile_options(-fwasm-exceptions -Wno-defaulted-function-deleted)
add_link_options(-fwasm-exceptions)

# Debian's header, without the rest of the machine's include folder.
find_path(NLOHMANN_JSON_FOLDER nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/layers/json)
file(CREATE_LINK ${NLOHMANN_JSON_FOLDER}/nlohmann ${PROJECT_BINARY_DIR}/layers/json/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${PROJECT_BINARY_DIR}/layers/json)

find_package(Python3 REQUIRED COMPONENTS Interpreter)

include(cmake/Layers.cmake)
add_subdirectory(src)

set(site ${PROJECT_BINARY_DIR}/site)
set(assets ${TARSEL_ASSETS_FROM}/assets)
file(GLOB page_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/web/page/*)
add_custom_target(site ALL
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/src/web/page/lay_out.py
    ${PROJECT_SOURCE_DIR}/src/web/page ${assets} ${PROJECT_SOURCE_DIR}/art/shell/parts/icon.svg ${site}
  DEPENDS ${page_files}
  COMMENT "Laying out the page's folder"
  VERBATIM)
add_dependencies(site tarsel)
