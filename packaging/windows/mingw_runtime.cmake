# SPDX-License-Identifier: GPL-3.0-or-later
# mingw_runtime_dlls(OUT): the compiler's runtime DLLs that the programs it
# builds need beside them (libssp: the hardened build's stack protector). A
# cross compiler finds them among its libraries; native toolchains (MSYS2's,
# Qt's) keep them beside the compiler. Those found nowhere are left out with
# a warning.
function(mingw_runtime_dlls out)
    set(found)
    get_filename_component(compiler_folder ${CMAKE_CXX_COMPILER} DIRECTORY)
    foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll libssp-0.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                        OUTPUT_VARIABLE file OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(NOT IS_ABSOLUTE "${file}" OR NOT EXISTS "${file}")
            set(file ${compiler_folder}/${runtime})
        endif()
        if(EXISTS "${file}")
            list(APPEND found ${file})
        else()
            message(WARNING "No ${runtime} found for ${CMAKE_CXX_COMPILER}")
        endif()
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# install_mingw_runtime_notices(DESTINATION): installs the copyright and
# licence files of the compiler's runtime DLLs (GCC's libraries, under the GPL
# with the GCC Runtime Library Exception; MinGW-w64's winpthreads) as Debian's
# cross compiler or MSYS2 has them. Warns when it finds none.
function(install_mingw_runtime_notices destination)
    get_filename_component(compiler_folder ${CMAKE_CXX_COMPILER} DIRECTORY)
    set(found OFF)
    foreach(notice "/usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright|GCC-runtime-copyright.txt"
                   "/usr/share/doc/mingw-w64-common/copyright|MinGW-w64-copyright.txt"
                   "${compiler_folder}/../share/licenses/gcc-libs|GCC-runtime"
                   "${compiler_folder}/../share/licenses/winpthreads|winpthreads")
        string(REPLACE "|" ";" notice "${notice}")
        list(GET notice 0 path)
        list(GET notice 1 name)
        if(IS_DIRECTORY "${path}")
            install(DIRECTORY "${path}/" DESTINATION ${destination}/${name})
            set(found ON)
        elseif(EXISTS "${path}")
            install(FILES "${path}" DESTINATION ${destination} RENAME ${name})
            set(found ON)
        endif()
    endforeach()
    if(NOT found)
        message(WARNING "No copyright files found for the runtime of ${CMAKE_CXX_COMPILER}")
    endif()
endfunction()
