# SPDX-License-Identifier: GPL-3.0-or-later
# What a desktop needs besides the executable: the desktop entry, the icon in
# the hicolor theme at 32 px and larger, and the AppStream metainfo. Included
# by app/, whose executable it installs.
set(METALLICHE_SCREENSHOT_URL "" CACHE STRING
    "Where docs/screenshot.png is published, for the metainfo (empty: screenshot.png on the home page, if any)")
set(screenshot_url "${METALLICHE_SCREENSHOT_URL}")
if(NOT screenshot_url AND METALLICHE_HOMEPAGE_URL)
    set(screenshot_url "${METALLICHE_HOMEPAGE_URL}/screenshot.png")
endif()
# Only the addresses that exist: the home page and the screenshot, each where
# it is configured; the description names the source archive whatever else
# there is (an address in its text is refused by the validator).
set(METALLICHE_METAINFO_URLS "")
if(METALLICHE_HOMEPAGE_URL)
    string(APPEND METALLICHE_METAINFO_URLS "  <url type=\"homepage\">${METALLICHE_HOMEPAGE_URL}</url>\n")
endif()
if(screenshot_url)
    string(APPEND METALLICHE_METAINFO_URLS [=[
  <screenshots>
    <screenshot type="default">
      <caption>La finestra dopo p=2, F(0)=0, F(1)=1, n=20</caption>
      <image>]=] "${screenshot_url}" [=[</image>
    </screenshot>
  </screenshots>
]=])
endif()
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
# The copyright file names where the source is: the archive, and the home
# page where there is one.
set(METALLICHE_SOURCE_FIELD "${METALLICHE_SOURCE_ARCHIVE}, the release's source, published beside this package")
if(METALLICHE_HOMEPAGE_URL)
    string(APPEND METALLICHE_SOURCE_FIELD "\n ${METALLICHE_HOMEPAGE_URL}")
endif()
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright copyright @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright ${changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})
