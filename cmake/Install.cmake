# Installing KelvraDiet on a Linux desktop: the program, its help page, the menu entry with
# its icons and the AppStream data; and the Debian package made from them by CPack
# (scripts/package).
#
#   <prefix>/bin/kelvradiet
#   <prefix>/share/kelvradiet/{KelvraDiet.htm,KelvraDiet_de.htm}
#   <prefix>/share/kelvradiet/starter/{ifct2017-foods.csv,IFCT2017-LICENSE.txt,exercises.csv}
#   <prefix>/share/applications/<app id>.desktop
#   <prefix>/share/metainfo/<app id>.metainfo.xml
#   <prefix>/share/icons/hicolor/{scalable,<n>x<n>}/apps/<app id>.{svg,png}
#   <prefix>/share/doc/kelvradiet/copyright
#
# The addresses below name where the project is published. The defaults are placeholders:
# a build for publishing sets them (cmake -DKELVRA_WEB_URL=... -DKELVRA_SOURCE_URL=...
# -DKELVRA_MAINTAINER=...), and `appstreamcli validate` without --no-net then checks that the
# homepage and screenshots can be fetched from there.

include(GNUInstallDirs)

# One name for the menu entry, its icon, the AppStream component and the Wayland app id.
set(KELVRA_APP_ID "com.kelvrasoftware.KelvraDiet")
set(KELVRA_WEB_URL "https://example.org/kelvradiet" CACHE STRING
    "Web address of the project; the AppStream screenshots are its docs/screenshots/ files")
set(KELVRA_SOURCE_URL "${KELVRA_WEB_URL}" CACHE STRING
    "Web address of the source code, for the package's copyright file")
# The program's licence (LICENSE); not a setting of the build.
set(KELVRA_LICENSE "GPL-3.0-or-later")
set(KELVRA_MAINTAINER "Kelvra Software <kelvradiet@example.org>" CACHE STRING
    "Maintainer line of the Debian package")

set(KELVRA_HELP_DIR "${CMAKE_INSTALL_DATADIR}/kelvradiet")
set(KELVRA_DESKTOP_DIR "${CMAKE_CURRENT_SOURCE_DIR}/resources/desktop")
set(KELVRA_DESKTOP_ICONS "${CMAKE_CURRENT_SOURCE_DIR}/resources/icons/desktop")

# The program finds its help page beside itself (the build folder, see the copy above) or
# in the help folder relative to its own, so an install under any prefix works.
file(RELATIVE_PATH kelvra_help_from_program "${CMAKE_INSTALL_FULL_BINDIR}"
     "${CMAKE_INSTALL_PREFIX}/${KELVRA_HELP_DIR}")
target_compile_definitions(kelvra_core PRIVATE
  KELVRA_HELP_FOLDER_FROM_PROGRAM="${kelvra_help_from_program}")
target_compile_definitions(kelvradiet PRIVATE KELVRA_APP_ID="${KELVRA_APP_ID}")

install(TARGETS kelvradiet RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES ${KELVRA_HELP_PAGES} DESTINATION "${KELVRA_HELP_DIR}")
install(FILES ${KELVRA_STARTER_FILES} DESTINATION "${KELVRA_HELP_DIR}/starter")
install(FILES "${KELVRA_DESKTOP_DIR}/${KELVRA_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
configure_file("${KELVRA_DESKTOP_DIR}/${KELVRA_APP_ID}.metainfo.xml.in"
               "${CMAKE_CURRENT_BINARY_DIR}/${KELVRA_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/${KELVRA_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
# The licence and copyright of what the package holds, where Debian keeps them.
configure_file(resources/package/copyright.in "${CMAKE_CURRENT_BINARY_DIR}/copyright" @ONLY)
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/copyright"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/kelvradiet")
# The application icon, drawn by tools/icons/DrawIcons.cpp.
install(FILES "${KELVRA_DESKTOP_ICONS}/app.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
        RENAME "${KELVRA_APP_ID}.svg")
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES "${KELVRA_DESKTOP_ICONS}/app-${size}.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
          RENAME "${KELVRA_APP_ID}.png")
endforeach()

# The Debian package: kelvradiet_<version>_<arch>.deb, installing under /usr, its
# dependencies found from the shared libraries the program links (dpkg-shlibdeps).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvradiet)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Kelvra Software")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "diet, weight and exercise tracker")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KELVRA_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The summary above is the description's first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "KelvraDiet is a personal nutrition, weight and exercise tracker for the
desktop. One person, or several profiles on one computer, logs what they eat
by meal, their weight and body measurements and their exercise, against daily
targets computed from their profile. The food database holds 54 nutrients per
food with weighted servings; menus and recipes build on it; everything moves
in and out as CSV. All data lives in one local database file in the user's
data folder.")
include(CPack)
