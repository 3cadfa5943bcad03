# The desktop install (./play --install puts it under the user's own ~/.local): the game in
# PREFIX/bin, its resources in PREFIX/share/marubel (where the game looks beside its program),
# the icon, and the menu entry that starts it. The saves are never part of it: the game keeps
# them in the desktop's data folder for Marubel.
install(TARGETS marubel RUNTIME DESTINATION bin)
install(DIRECTORY ${MARUBEL_RES_DIR}/ DESTINATION share/marubel PATTERN ".stamp" EXCLUDE)
install(FILES ${MARUBEL_RES_DIR}/pictures/app_icon.png DESTINATION share/icons/hicolor/512x512/apps
        RENAME marubel.png)
# The menu entry is written when the prefix is known (cmake/InstallDesktopEntry.cmake).
install(CODE "set(MARUBEL_DESKTOP_TEMPLATE \"${CMAKE_SOURCE_DIR}/cmake/marubel.desktop.in\")
set(MARUBEL_DESKTOP_FILE \"${CMAKE_BINARY_DIR}/marubel.desktop\")")
install(SCRIPT cmake/InstallDesktopEntry.cmake)
