# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack after each package is made: the zip made again from the same
# tree by zip_tree.py, whose bytes depend on nothing but the files (CPack's
# follow the file system's order, the umask, and the access and change times).
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(package MATCHES "\\.zip$")
        execute_process(COMMAND "${CPACK_METALLICHE_PYTHON}" "${CPACK_METALLICHE_ZIP_TREE}"
                "${CPACK_TEMPORARY_DIRECTORY}" "${package}" "${CPACK_METALLICHE_RELEASE_TIME}"
            COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
