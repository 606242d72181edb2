# SPDX-License-Identifier: GPL-3.0-or-later
# What a desktop needs besides the executable: the desktop entry, the icon in
# the hicolor theme at 32 px and larger, and the AppStream metainfo. Included
# by app/, whose executable it installs.
set(METALLICHE_SCREENSHOT_URL "${METALLICHE_HOMEPAGE_URL}/screenshot.png" CACHE STRING
    "Where docs/screenshot.png is published, for the metainfo")
configure_file(${CMAKE_CURRENT_LIST_DIR}/${METALLICHE_APP_ID}.metainfo.xml.in ${METALLICHE_APP_ID}.metainfo.xml @ONLY)

add_subdirectory(${PROJECT_SOURCE_DIR}/packaging/icons icons)
set(icon_folder ${CMAKE_CURRENT_BINARY_DIR}/theme_icons)
set(theme_icons)
foreach(size 32 64 128 256)  # the theme's sizes that icon_export writes
    list(APPEND theme_icons ${icon_folder}/${size}x${size}/apps/${METALLICHE_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${theme_icons}
    COMMAND icon_export ${CMAKE_CURRENT_SOURCE_DIR}/MAINICON.xpm theme ${icon_folder} ${METALLICHE_APP_ID}
    DEPENDS icon_export MAINICON.xpm
    COMMENT "Exporting the icon for the hicolor theme")
add_custom_target(metalliche_theme_icons ALL DEPENDS ${theme_icons})

install(TARGETS metalliche)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${METALLICHE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${METALLICHE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${icon_folder}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# The manual page, and the package's copyright and changelog, compressed as
# Debian ships them.
set(manual_page ${CMAKE_CURRENT_BINARY_DIR}/metalliche.1.gz)
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${manual_page}
    COMMAND gzip -9n -c ${CMAKE_CURRENT_LIST_DIR}/metalliche.1 > ${manual_page}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/metalliche.1)
add_custom_command(OUTPUT ${changelog}
    COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/packaging/changelog > ${changelog}
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog)
add_custom_target(metalliche_documents ALL DEPENDS ${manual_page} ${changelog})
install(FILES ${manual_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})
