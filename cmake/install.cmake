if(TARGET casebook)
  add_custom_command(TARGET casebook POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/data
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PROJECT_SOURCE_DIR}/packaging/casebook.png
            ${PROJECT_BINARY_DIR}/data/icon.png
    VERBATIM)
endif()

# The game looks for its content in ../share/casebook, so these two folders are not for the installer to choose.
install(TARGETS casebook DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/data/ DESTINATION share/casebook PATTERN ".*" EXCLUDE)
install(FILES packaging/casebook.desktop DESTINATION share/applications)
install(FILES packaging/casebook.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES packaging/casebook.png DESTINATION share/icons/hicolor/128x128/apps)

# The typefaces, the instruments heard in the music, and the one library that is linked in statically.
foreach(package fonts-ebgaramond fonts-noto-cjk fluid-soundfont-gm libimgui-dev)
  install(FILES /usr/share/doc/${package}/copyright DESTINATION share/doc/casebook/licences RENAME ${package}.txt)
endforeach()
