# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack once the tree is laid out, before each package is made: the
# installer's lists of the files to install and to remove, in the order of
# their names (NSIS's own `File /r` and CPack's lists follow the order the
# file system gives), and the size Settings shows, in KiB.
set(tree "${CPACK_TEMPORARY_DIRECTORY}")
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${tree}" "${tree}/*")
file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE "${tree}" "${tree}/*")
set(folders ${entries})
list(REMOVE_ITEM folders ${files})
list(SORT files)
list(SORT folders)

set(install "")
set(remove "")
set(bytes 0)
set(current_folder "")
foreach(file IN LISTS files)
    get_filename_component(folder "${file}" DIRECTORY)
    string(REPLACE "/" "\\" windows_file "${file}")
    string(REPLACE "/" "\\" windows_folder "${folder}")
    if(NOT folder STREQUAL current_folder OR install STREQUAL "")
        string(APPEND install "  SetOutPath \"$INSTDIR\\${windows_folder}\"\n")
        set(current_folder "${folder}")
    endif()
    string(APPEND install "  File \"${tree}/${file}\"\n")
    string(APPEND remove "  Delete \"$INSTDIR\\${windows_file}\"\n")
    file(SIZE "${tree}/${file}" size)
    math(EXPR bytes "${bytes} + ${size}")
endforeach()
# Folders deepest first, each after what it holds.
list(REVERSE folders)
foreach(folder IN LISTS folders)
    string(REPLACE "/" "\\" windows_folder "${folder}")
    string(APPEND remove "  RMDir \"$INSTDIR\\${windows_folder}\"\n")
endforeach()
math(EXPR kibibytes "(${bytes} + 1023) / 1024")

file(WRITE "${CPACK_TOPLEVEL_DIRECTORY}/files.nsh"
"; The files, made by packaging/windows/package_files.cmake.
!define ESTIMATED_SIZE ${kibibytes}
!macro INSTALL_FILES
${install}  SetOutPath \"$INSTDIR\"
!macroend
!macro REMOVE_FILES
${remove}!macroend
")
