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
