# SPDX-License-Identifier: GPL-3.0-or-later
# Script-mode helpers for the DLLs of the Windows packages, run by the install
# (package.cmake). CMake reads a PE file's imports in lower case, and a Linux
# file system keeps Qt's "Qt6Core.dll" as it is spelt: names are matched here
# without regard to case, as Windows matches them.

# windows_imports(FILES RESOLVED UNRESOLVED): what FILES import, but Windows'
# own DLLs (those in SYSTEM, its path in either case, and its API sets).
# RESOLVED: the files found beside the importing file; UNRESOLVED: the names
# found nowhere yet.
function(windows_imports files resolved_out unresolved_out)
    string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" escaped "${SYSTEM}")
    string(TOLOWER "${escaped}" lower)
    file(GET_RUNTIME_DEPENDENCIES
         LIBRARIES ${files}
         DIRECTORIES ${SYSTEM}
         PRE_EXCLUDE_REGEXES "^api-ms-" "^ext-ms-"
         POST_EXCLUDE_REGEXES "^${escaped}/" "^${lower}/"
         RESOLVED_DEPENDENCIES_VAR resolved
         UNRESOLVED_DEPENDENCIES_VAR unresolved)
    set(${resolved_out} ${resolved} PARENT_SCOPE)
    set(${unresolved_out} ${unresolved} PARENT_SCOPE)
endfunction()

# windows_find_dll(NAME FOLDERS OUT): the file of NAME in the first of FOLDERS
# that has it, in any case; empty when none has.
function(windows_find_dll name folders out)
    string(TOLOWER "${name}" wanted)
    foreach(folder IN LISTS folders)
        file(GLOB candidates "${folder}/*.dll" "${folder}/*.DLL")
        foreach(candidate IN LISTS candidates)
            get_filename_component(candidate_name "${candidate}" NAME)
            string(TOLOWER "${candidate_name}" candidate_name)
            if(candidate_name STREQUAL wanted)
                set(${out} "${candidate}" PARENT_SCOPE)
                return()
            endif()
        endforeach()
    endforeach()
    set(${out} "" PARENT_SCOPE)
endfunction()
