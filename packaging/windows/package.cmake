# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows packages of what `cmake --install` lays out: a zip to unpack and
# run anywhere, and a per-user installer (NSIS, where makensis is found). Both
# carry the licences and notices of everything shipped, and say where the
# source is.

# The home page, where one is configured.
set(home_page_line "")
if(METALLICHE_HOMEPAGE_URL)
    set(home_page_line "\nIts home page: ${METALLICHE_HOMEPAGE_URL}")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/README.txt.in README.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${PROJECT_BINARY_DIR}/README.txt DESTINATION .)
configure_file(${PROJECT_SOURCE_DIR}/COPYING COPYING.txt COPYONLY)
install(FILES ${PROJECT_BINARY_DIR}/COPYING.txt DESTINATION licenses RENAME metalliche-GPL-3.0-or-later.txt)
# Qt's own licences, its third-party notices and its source's place, which
# scripts/windows.sh writes beside the Qt it builds (MSYS2's Qt keeps its
# licences in a folder of its own).
set(qt_licences "")
foreach(folder ${QT6_INSTALL_PREFIX}/licenses ${QT6_INSTALL_PREFIX}/share/licenses/qt6-base)
    if(NOT qt_licences AND IS_DIRECTORY ${folder})
        set(qt_licences ${folder})
    endif()
endforeach()
if(qt_licences)
    install(DIRECTORY ${qt_licences}/ DESTINATION licenses)
else()
    message(WARNING "No licences found beside Qt in ${QT6_INSTALL_PREFIX}: the packages will lack them; add them by hand")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/mingw_runtime.cmake)
install_mingw_runtime_notices(licenses)

# Last of the install: nothing imported that the tree lacks.
include(${CMAKE_CURRENT_LIST_DIR}/dll_folders.cmake)
windows_dll_settings(dll_settings)
install(CODE "${dll_settings} include([==[${CMAKE_CURRENT_LIST_DIR}/check_dlls.cmake]==])")

set(CPACK_PACKAGE_NAME metalliche)
set(CPACK_PACKAGE_VENDOR "${METALLICHE_AUTHORS}")
set(CPACK_PACKAGE_FILE_NAME metalliche-${PROJECT_VERSION}-win64)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR ZIP)
set(CPACK_ARCHIVE_ZIP_FILE_NAME ${CPACK_PACKAGE_FILE_NAME})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
# The same bytes from every build of a commit (the PE headers: executable.cmake).
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND AND DEFINED METALLICHE_RELEASE_TIME)
    set(CPACK_METALLICHE_PYTHON ${Python3_EXECUTABLE})
    set(CPACK_METALLICHE_RELEASE_TIME ${METALLICHE_RELEASE_TIME})
    set(CPACK_METALLICHE_ZIP_TREE ${CMAKE_CURRENT_LIST_DIR}/zip_tree.py)
    set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/package_zip.cmake)
else()
    message(STATUS "No Python or no release time: the zip as CPack makes it, whose bytes vary between builds")
endif()

find_program(METALLICHE_MAKENSIS makensis)
if(METALLICHE_MAKENSIS)
    list(APPEND CPACK_GENERATOR NSIS)
    # Our own installer script (packaging/windows/NSIS.template.in): per user.
    set(CPACK_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
    set(CPACK_NSIS_EXECUTABLE ${METALLICHE_MAKENSIS})
    set(CPACK_NSIS_PACKAGE_NAME "${PROJECT_DESCRIPTION}")
    set(CPACK_NSIS_DISPLAY_NAME "${PROJECT_DESCRIPTION}")
    set(CPACK_PACKAGE_INSTALL_DIRECTORY "${PROJECT_DESCRIPTION}")
    set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY ${METALLICHE_APP_ID})
    set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_BINARY_DIR}/COPYING.txt)
    set(CPACK_NSIS_MUI_ICON ${PROJECT_BINARY_DIR}/app/MAINICON.ico)
    set(CPACK_NSIS_MUI_UNIICON ${PROJECT_BINARY_DIR}/app/MAINICON.ico)
    set(CPACK_NSIS_URL_INFO_ABOUT "${METALLICHE_HOMEPAGE_URL}")
    set(CPACK_METALLICHE_SOURCE_ARCHIVE ${METALLICHE_SOURCE_ARCHIVE})
    set(CPACK_METALLICHE_COPYRIGHT_YEAR ${METALLICHE_COPYRIGHT_YEAR})
    # The lists of files and the size, in the order of their names.
    set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/package_files.cmake)
    set(CPACK_NSIS_UNINSTALL_NAME Uninstall)
    set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
else()
    message(STATUS "No makensis: the zip without the installer")
endif()
include(CPack)
