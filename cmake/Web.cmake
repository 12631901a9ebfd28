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
    ${TARSEL_ASSETS_FROM}/tarsel-even ${TARSEL_ASSETS_FROM}/tarsel-playtest
  DEPENDS ${page_files}
  COMMENT "Laying out the page's folder"
  VERBATIM)
add_dependencies(site tarsel)

# The tests: the page in headless Chromium on a phone's screen, touched as the desktop build's headless game is
# (tests/web/), and the server that ./play --web runs. Their node packages are those of tests/web/.
enable_testing()
find_program(NODE node REQUIRED)
set(web_tests ${PROJECT_SOURCE_DIR}/tests/web)
# tarsel_web_test(<name> <file> <case>): a case of one of the test files.
function(tarsel_web_test name file case)
  add_test(NAME Web.${name} COMMAND ${NODE} ${web_tests}/${file}.mjs ${case})
  set_tests_properties(Web.${name} PROPERTIES TIMEOUT 300 ENVIRONMENT
    "TARSEL_WEB_SITE=${site};TARSEL_DESKTOP_BUILD=${TARSEL_ASSETS_FROM};TARSEL_WEB_SHOTS=${PROJECT_BINARY_DIR}/shots")
endfunction()
tarsel_web_test(TheStudysRouteIsTouchedToItsEndPage route episode1)
tarsel_web_test(EachPageOfTheShellLooksAsOnTheDesktop looks shell)
tarsel_web_test(WithoutAWorkerThePageDrawsTheSame looks on-page)
tarsel_web_test(DrawingsThatComeFasterThanTheyAreDrawnAreDrawnAsOne looks catching-up)
tarsel_web_test(ADrawingIsDrawnAsItsPicturesComeWhileThePageIsBusy looks as-they-come)
tarsel_web_test(APictureThatSeveralFilesHoldIsShownFromTheFileThatDrewIt looks shared)
tarsel_web_test(AFingerHeldOnASpotHasItsCloseUpReadyAsItLifts looks foreseen)
tarsel_web_test(WhatATapMayShowHasItsTimelineReadWhileThePageIsIdle looks read-ahead)
tarsel_web_test(PicturesAndMasksLieOnTheDesktopsWholePixels looks whole-pixels)
tarsel_web_test(WhatAnOpaquePictureHidesIsLeftOut looks hidden)
tarsel_web_test(AGlowMovesWithItsPictureAndLooksTheSame looks moved-glow)
tarsel_web_test(ARoomsViewShowsItsSpotsBeforeItsCloseUpsFilesCome looks spots-first)
tarsel_web_test(APictureOfOneColourIsFilledWithIt looks even)
foreach(n RANGE 1 8)
  tarsel_web_test(Room${n}AndOneOfItsCloseUpsLookAsOnTheDesktop looks room${n})
endforeach()
tarsel_web_test(HiddenThePageSavesAsTheDesktopWould saves hidden)
tarsel_web_test(LeftThePageSavesAsTheDesktopWould saves left)
tarsel_web_test(AReloadThenContinueIsWhereTheGameWas saves reload)
tarsel_web_test(ADamagedSaveIsSetAsideAndTheEpisodeStartsAfresh saves damaged)
tarsel_web_test(FullStorageIsReportedAndPlayGoesOn saves full)
tarsel_web_test(OfflineShowsTheConnectionPopUpAndOnlineResumesPlay network resumes)
tarsel_web_test(TheConnectionPopUpsOkSavesAndClosesTheGame network closes)
tarsel_web_test(SoundStartsAtTheFirstTouchAndIsSilentWhileHidden page sound)
tarsel_web_test(LinksOpenInANewTabWithoutTheOpenerWebLinksOnly page links)
tarsel_web_test(UprightThePageAsksToBeTurned page upright)
tarsel_web_test(TheManifestAndIconsMakeAFullScreenLandscapeApp page manifest)
# The longest first, so that it runs beside the others.
set_tests_properties(Web.TheStudysRouteIsTouchedToItsEndPage PROPERTIES COST 1000)
add_test(NAME Site.TheMusicsPartsEndToEndAreTheDesktopsLoop
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/site/music_test.py ${site} ${assets})
add_test(NAME Serve.ServesOnlyTheSiteGzippedAndCached
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/serve/serve_test.py)
