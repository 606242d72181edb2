# SPDX-License-Identifier: GPL-3.0-or-later
# The executable as Windows expects it: a GUI program, with no console window,
# a manifest, version details, and as its MAINICON resource the application
# icon made from the stored XPM. Included by app/, whose executable it sets up.
set_target_properties(metalliche PROPERTIES WIN32_EXECUTABLE ON)

if(CMAKE_CROSSCOMPILING)
    # The tool runs during the build, so it is built for the build machine,
    # with its own compiler and Qt (no toolchain file).
    include(ExternalProject)
    set(icon_tool_folder ${CMAKE_CURRENT_BINARY_DIR}/icon_export_for_build_machine)
    set(icon_tool ${icon_tool_folder}/icon_export)
    ExternalProject_Add(icon_export_host
        SOURCE_DIR ${PROJECT_SOURCE_DIR}/packaging/icons
        BINARY_DIR ${icon_tool_folder}
        CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
        INSTALL_COMMAND ""
        BUILD_BYPRODUCTS ${icon_tool})
    set(icon_tool_target icon_export_host)
else()
    add_subdirectory(${PROJECT_SOURCE_DIR}/packaging/icons icons)
    set(icon_tool icon_export)
    set(icon_tool_target icon_export)
endif()

set(icon_file ${CMAKE_CURRENT_BINARY_DIR}/MAINICON.ico)
add_custom_command(OUTPUT ${icon_file}
    COMMAND ${icon_tool} ${CMAKE_CURRENT_SOURCE_DIR}/MAINICON.xpm ico ${icon_file}
    DEPENDS ${icon_tool_target} MAINICON.xpm
    COMMENT "Making the executable's icon")
set(manifest_file ${CMAKE_CURRENT_BINARY_DIR}/metalliche.manifest)
configure_file(${CMAKE_CURRENT_LIST_DIR}/metalliche.manifest.in ${manifest_file} @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/metalliche.rc.in metalliche.rc @ONLY)
target_sources(metalliche PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/metalliche.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/metalliche.rc PROPERTIES OBJECT_DEPENDS "${icon_file};${manifest_file}")

# First of the install: the release's time (packaging/release_time.cmake),
# which strip then writes into the PE headers of the executable and the DLLs
# instead of the time it runs.
if(DEFINED METALLICHE_RELEASE_TIME)
    install(CODE "set(ENV{SOURCE_DATE_EPOCH} ${METALLICHE_RELEASE_TIME})")
endif()
# What the zip holds, laid out as Qt finds it beside the executable: the
# platform and style plugins, every DLL that they and the executable import
# but Windows' own (Qt's libraries, the compiler's runtime, and what a Qt
# built against other libraries brings), and Qt's texts.
install(TARGETS metalliche RUNTIME DESTINATION .)
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsIntegrationPlugin LIBRARY DESTINATION plugins/platforms)
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsVistaStylePlugin LIBRARY DESTINATION plugins/styles)
include(${PROJECT_SOURCE_DIR}/packaging/windows/dll_folders.cmake)
windows_dll_settings(dll_settings)
install(CODE "${dll_settings}
    set(FILES \"\${TREE}/$<TARGET_FILE_NAME:metalliche>\"
              \"\${TREE}/plugins/platforms/$<TARGET_FILE_NAME:Qt6::QWindowsIntegrationPlugin>\"
              \"\${TREE}/plugins/styles/$<TARGET_FILE_NAME:Qt6::QWindowsVistaStylePlugin>\")
    set(DESTINATION \"\${TREE}\")
    include([==[${PROJECT_SOURCE_DIR}/packaging/windows/install_dlls.cmake]==])
")
# Qt's own texts in every language it has them in, which the program loads
# for the user's language as on Linux (TApplication).
file(GLOB qt_texts ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}/qtbase_*.qm)
if(qt_texts)
    install(FILES ${qt_texts} DESTINATION translations)
else()  # a Qt without its translations (MSYS2 has them in mingw-w64-x86_64-qt6-translations)
    message(WARNING "No Qt translations in ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}: the zip will show Qt's own texts in English")
endif()
# Installing with --strip (as the zip is made) strips the libraries too, of
# which the compiler's C++ runtime alone carries 20 MB of debugging symbols.
install(CODE "set(strip \"${CMAKE_STRIP}\")")
install(CODE [[
    if(CMAKE_INSTALL_DO_STRIP)
        file(GLOB_RECURSE libraries "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/*.dll")
        foreach(library IN LISTS libraries)
            execute_process(COMMAND "${strip}" --strip-unneeded "${library}" COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
    endif()
]])
