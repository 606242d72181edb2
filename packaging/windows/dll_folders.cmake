# SPDX-License-Identifier: GPL-3.0-or-later
# windows_dll_folders(SHIPPED SYSTEM): the folders where the DLLs that the
# program imports are found. SHIPPED: those whose DLLs go beside it (Qt's and
# the compiler's runtime). SYSTEM: Windows' own, whose DLLs every Windows has;
# in a cross build, Wine's, which stand for them.
include(${CMAKE_CURRENT_LIST_DIR}/mingw_runtime.cmake)

function(windows_dll_folders shipped_out system_out)
    mingw_runtime_dlls(runtime_dlls)
    set(shipped ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
    foreach(dll IN LISTS runtime_dlls)
        get_filename_component(folder ${dll} DIRECTORY)
        list(APPEND shipped ${folder})
    endforeach()
    list(REMOVE_DUPLICATES shipped)
    if(CMAKE_CROSSCOMPILING)
        find_path(system kernel32.dll
                  PATHS /usr/lib/x86_64-linux-gnu/wine /usr/lib/wine /usr/lib64/wine
                  PATH_SUFFIXES x86_64-windows NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
        if(NOT system)
            message(FATAL_ERROR "No Wine found here, whose DLLs stand for Windows' own")
        endif()
    else()
        file(TO_CMAKE_PATH "$ENV{SystemRoot}/System32" system)
    endif()
    set(${shipped_out} ${shipped} PARENT_SCOPE)
    set(${system_out} ${system} PARENT_SCOPE)
endfunction()

# windows_dll_settings(OUT): install(CODE) text that sets what dlls.cmake reads
# (SHIPPED, SYSTEM, and how this build reads a PE file's imports).
function(windows_dll_settings out)
    windows_dll_folders(shipped system)
    set(${out} "
        set(SHIPPED [==[${shipped}]==])
        set(SYSTEM [==[${system}]==])
        set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM [==[${CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM}]==])
        set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL [==[${CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL}]==])
        set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND [==[${CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND}]==])
        set(TREE \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
    " PARENT_SCOPE)
endfunction()
