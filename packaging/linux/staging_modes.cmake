# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack on what it installed to package (CPACK_PRE_BUILD_SCRIPTS): the
# install gives each file its mode but makes the folders as the umask allows
# (CMake's default folder permissions pass through it too); each becomes 0755.
file(GLOB_RECURSE entries LIST_DIRECTORIES true ${CPACK_TEMPORARY_DIRECTORY}/*)
foreach(entry IN LISTS entries)
    if(IS_DIRECTORY ${entry} AND NOT IS_SYMLINK ${entry})
        file(CHMOD ${entry} DIRECTORY_PERMISSIONS
             OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    endif()
endforeach()
