# SPDX-License-Identifier: GPL-3.0-or-later
# The release's time, the one date that the build and the packages write
# (Qt's resources, the package's members): SOURCE_DATE_EPOCH when given, else
# the commit's time, so that a rebuild of the same commit anywhere, at any
# time, gives the same bytes. An archive made by `git archive` carries the
# commit's time in packaging/commit_time (export-subst, .gitattributes).
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(METALLICHE_RELEASE_TIME "$ENV{SOURCE_DATE_EPOCH}")
else()
    file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/commit_time METALLICHE_RELEASE_TIME REGEX "^[^#]")
    find_package(Git QUIET)
    if(NOT METALLICHE_RELEASE_TIME MATCHES "^[0-9]+$" AND GIT_FOUND)
        execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                        OUTPUT_VARIABLE METALLICHE_RELEASE_TIME OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        # A new commit changes the time: configure again then.
        execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --path-format=absolute --git-path logs/HEAD
                        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                        OUTPUT_VARIABLE head_log OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        if(EXISTS "${head_log}")
            set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${head_log})
        endif()
    endif()
endif()
if(NOT METALLICHE_RELEASE_TIME MATCHES "^[0-9]+$")
    message(WARNING "No release time (neither SOURCE_DATE_EPOCH nor a commit's): "
                    "the build and the packages carry the times they are made at")
    unset(METALLICHE_RELEASE_TIME)
    return()
endif()

# Qt's rcc writes each resource's modification time, which is the checkout's,
# unless SOURCE_DATE_EPOCH says otherwise; the custom commands are where it runs.
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
    "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${METALLICHE_RELEASE_TIME}")
