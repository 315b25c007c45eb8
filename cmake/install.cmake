if(TARGET casebook)
  add_custom_command(TARGET casebook POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/data
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PROJECT_SOURCE_DIR}/packaging/casebook.png
            ${PROJECT_BINARY_DIR}/data/icon.png
    VERBATIM)
endif()

# The game looks for its content in ../share/games/casebook, so these two folders are not for the installer to choose.
install(TARGETS casebook DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/data/ DESTINATION share/games/casebook PATTERN ".*" EXCLUDE)
install(FILES packaging/casebook.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES packaging/casebook.png DESTINATION share/icons/hicolor/128x128/apps)

# The menu entry names the game by its full path, as a desktop's PATH often lacks ~/.local/bin until the next login.
# The prefix is only known when installing.
install(CODE "set(entry_source \"${PROJECT_SOURCE_DIR}/packaging/casebook.desktop\")
  set(entry \"${PROJECT_BINARY_DIR}/casebook.desktop\")")
install(CODE [[
  file(READ "${entry_source}" text)
  string(REPLACE "Exec=casebook" "Exec=\"${CMAKE_INSTALL_PREFIX}/bin/casebook\"" text "${text}")
  file(WRITE "${entry}" "${text}")
]])
install(FILES ${PROJECT_BINARY_DIR}/casebook.desktop DESTINATION share/applications)

# The typefaces, the instruments heard in the music, and the one library that is linked in statically.
foreach(package fonts-ebgaramond fonts-noto-cjk fluid-soundfont-gm libimgui-dev)
  install(FILES /usr/share/doc/${package}/copyright DESTINATION share/doc/casebook/licences RENAME ${package}.txt)
endforeach()
