# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package the same bytes wherever, whenever and under whatever umask
# it is made. Included before CPack; the files' own times and modes are set
# by the install (install() gives every file its mode) and the
# build (packaging/release_time.cmake), these are the package's.

# CPack dates every member, and the gzip headers, by SOURCE_DATE_EPOCH as it
# runs: the release's time unless the one who packages gives another.
if(DEFINED METALLICHE_RELEASE_TIME)
    set(CPACK_METALLICHE_RELEASE_TIME ${METALLICHE_RELEASE_TIME})
    set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package_time.cmake)
endif()
# The folders' modes, which the umask decides (install() sets the files'),
# and those of the .deb's own three members, which CPack takes from its files
# on disk.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/staging_modes.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/deb_member_modes.cmake)
