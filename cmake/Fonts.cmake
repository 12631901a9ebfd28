# The target `fonts` copies the four faces of Caladea among the assets, so that the game carries its own.
foreach(face Regular Bold Italic BoldItalic)
  find_file(CALADEA_${face} Caladea-${face}.ttf REQUIRED
    PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES truetype/crosextra)
  set(copy ${PROJECT_BINARY_DIR}/assets/fonts/Caladea-${face}.ttf)
  add_custom_command(OUTPUT ${copy} DEPENDS ${CALADEA_${face}}
    COMMAND ${CMAKE_COMMAND} -E copy ${CALADEA_${face}} ${copy}
    COMMENT "Copying Caladea ${face}")
  list(APPEND font_files ${copy})
endforeach()
add_custom_target(fonts ALL DEPENDS ${font_files})
