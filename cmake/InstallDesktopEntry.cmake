# Runs at install time: writes the menu entry with the installed program's and icon's paths
# (~/.local/bin is often not on the menu's PATH) and installs it with the other files.
set(MARUBEL_EXEC "${CMAKE_INSTALL_PREFIX}/bin/marubel")
set(MARUBEL_ICON "${CMAKE_INSTALL_PREFIX}/share/icons/hicolor/512x512/apps/marubel.png")
# The entry quotes the program's path; these characters would need escapes a menu may not read.
string(REGEX MATCH "[\"`$\\%\n]" awkward "${MARUBEL_EXEC}")
if(awkward)
    message(FATAL_ERROR "The menu entry cannot name ${MARUBEL_EXEC}: choose a folder without "
                        "quotes, backquotes, dollars, backslashes or percent signs")
endif()
configure_file("${MARUBEL_DESKTOP_TEMPLATE}" "${MARUBEL_DESKTOP_FILE}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE
     FILES "${MARUBEL_DESKTOP_FILE}")
