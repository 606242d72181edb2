# SPDX-License-Identifier: GPL-3.0-or-later
# The release's source beside its packages: `source_archive` makes
# METALLICHE_SOURCE_ARCHIVE in the build folder, the tree of the commit
# checked out (nothing built, nothing uncommitted) under one folder named as
# the archive. git archive dates every entry by the commit and gzip -n leaves
# out the time and the name, so that the same commit gives the same bytes.
find_package(Git QUIET)
execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --is-inside-work-tree
                WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                RESULT_VARIABLE outside_git OUTPUT_QUIET ERROR_QUIET)
if(NOT GIT_FOUND OR outside_git)
    message(STATUS "The source is not a git checkout: no target source_archive")
    return()
endif()
string(REGEX REPLACE "\\.tar\\.gz$" "" source_folder ${METALLICHE_SOURCE_ARCHIVE})
set(source_tar ${PROJECT_BINARY_DIR}/${source_folder}.tar)
add_custom_target(source_archive
    COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} archive --format=tar --prefix=${source_folder}/
            --output=${source_tar} HEAD
    COMMAND gzip -9nf ${source_tar}
    BYPRODUCTS ${PROJECT_BINARY_DIR}/${METALLICHE_SOURCE_ARCHIVE}
    COMMENT "Making ${METALLICHE_SOURCE_ARCHIVE} of the commit checked out"
    VERBATIM)
