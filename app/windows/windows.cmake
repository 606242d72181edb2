# SPDX-License-Identifier: GPL-3.0-or-later
# The executable as Windows expects it: a GUI program, with no console window,
# whose MAINICON resource is the application icon made from the stored XPM.
set_target_properties(metalliche PROPERTIES WIN32_EXECUTABLE ON)

if(CMAKE_CROSSCOMPILING)
    # The converter runs during the build, so it is built for the build
    # machine, with its own compiler (no toolchain file).
    include(ExternalProject)
    set(converter_folder ${CMAKE_CURRENT_BINARY_DIR}/xpm_to_ico_host)
    set(converter ${converter_folder}/xpm_to_ico)
    ExternalProject_Add(xpm_to_ico_host
        SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/windows/xpm_to_ico
        BINARY_DIR ${converter_folder}
        CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
        INSTALL_COMMAND ""
        BUILD_BYPRODUCTS ${converter})
    set(converter_target xpm_to_ico_host)
else()
    add_subdirectory(windows/xpm_to_ico)
    set(converter xpm_to_ico)
    set(converter_target xpm_to_ico)
endif()

set(icon_file ${CMAKE_CURRENT_BINARY_DIR}/MAINICON.ico)
add_custom_command(OUTPUT ${icon_file}
    COMMAND ${converter} ${CMAKE_CURRENT_SOURCE_DIR}/MAINICON.xpm ${icon_file}
    DEPENDS ${converter_target} MAINICON.xpm
    COMMENT "Making the executable's icon")
configure_file(windows/metalliche.rc.in metalliche.rc @ONLY)
target_sources(metalliche PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/metalliche.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/metalliche.rc PROPERTIES OBJECT_DEPENDS ${icon_file})

# What the zip holds, laid out as Qt finds it beside the executable: Qt's
# libraries, the platform and style plugins, the compiler's runtime and Qt's
# Italian texts.
install(TARGETS metalliche RUNTIME DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets> DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION plugins/platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION plugins/styles)
include(${PROJECT_SOURCE_DIR}/packaging/windows/mingw_runtime.cmake)
mingw_runtime_dlls(runtime_dlls)
install(FILES ${runtime_dlls} DESTINATION .)
set(italian_texts ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}/qtbase_it.qm)
if(EXISTS ${italian_texts})
    install(FILES ${italian_texts} DESTINATION translations)
else()  # a Qt without its translations (MSYS2 has them in mingw-w64-x86_64-qt6-translations)
    message(WARNING "No ${italian_texts}: the zip will show Qt's own texts in English")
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
