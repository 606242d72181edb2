# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack on the packages it has made (CPACK_POST_BUILD_SCRIPTS): a .deb
# is an ar archive whose members (debian-binary, control.tar.*, data.tar.*)
# CPack adds with the modes its files got from the umask; each becomes 0644,
# as dpkg-deb writes them. An ar member's header is 60 bytes of text, its
# mode 8 of them at 40, its size 10 at 48; the data follows, padded to even.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.deb$")
        continue()
    endif()
    get_filename_component(folder ${package} DIRECTORY)
    set(mode_file ${folder}/ar-member-mode)
    file(WRITE ${mode_file} "100644  ")
    file(SIZE ${package} package_size)
    set(offset 8)  # after "!<arch>\n"
    while(offset LESS package_size)
        file(READ ${package} header OFFSET ${offset} LIMIT 60)
        string(SUBSTRING "${header}" 40 8 mode)
        string(SUBSTRING "${header}" 48 10 size)
        string(STRIP "${size}" size)
        if(NOT mode MATCHES "^100[0-7][0-7][0-7]  $" OR NOT size MATCHES "^[0-9]+$")
            message(FATAL_ERROR "${package}: no ar member's header at ${offset}")
        endif()
        math(EXPR mode_offset "${offset} + 40")
        execute_process(COMMAND dd of=${package} bs=1 seek=${mode_offset} conv=notrunc status=none
                        INPUT_FILE ${mode_file} RESULT_VARIABLE failure)
        if(failure)
            message(FATAL_ERROR "${package}: the mode of the member at ${offset} not set: ${failure}")
        endif()
        math(EXPR offset "${offset} + 60 + ${size} + ${size} % 2")
    endwhile()
    file(REMOVE ${mode_file})
endforeach()
