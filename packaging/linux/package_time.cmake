# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack as it starts (CPACK_PROJECT_CONFIG_FILE): the time it dates
# the package's members by, the release's (packaging/linux/reproducible.cmake).
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} ${CPACK_METALLICHE_RELEASE_TIME})
endif()
