# SPDX-License-Identifier: GPL-3.0-or-later
# Run by the install, after everything is laid out: fails unless every DLL
# that a file of the installed tree TREE imports is in the tree (beside the
# file, or beside the executable, where Windows looks) or is one of Windows'
# own, so that the packages start on a Windows that has nothing else.
include(${CMAKE_CURRENT_LIST_DIR}/dlls.cmake)
file(GLOB_RECURSE files "${TREE}/*.exe" "${TREE}/*.dll")
windows_imports("${files}" resolved unresolved)
set(missing)
foreach(name IN LISTS unresolved)
    windows_find_dll("${name}" "${TREE}" dll)
    if(NOT dll)
        list(APPEND missing "${name}")
    endif()
endforeach()
foreach(dll IN LISTS resolved)
    string(FIND "${dll}" "${TREE}/" in_tree)
    if(NOT in_tree EQUAL 0)
        list(APPEND missing "${dll}")
    endif()
endforeach()
if(missing)
    list(REMOVE_DUPLICATES missing)
    list(JOIN missing ", " missing)
    message(FATAL_ERROR "Imported, but neither in ${TREE} nor Windows' own: ${missing}")
endif()
list(LENGTH files count)
message(STATUS "Imports of the ${count} programs and DLLs: each in the tree or Windows' own")
