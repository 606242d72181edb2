# SPDX-License-Identifier: GPL-3.0-or-later
# mingw_runtime_dlls(OUT): the compiler's runtime DLLs that the programs it
# builds need beside them (libssp: the hardened build's stack protector), as
# the compiler itself finds them. Those it does not
# find (some native toolchains keep them in bin/, not among the libraries)
# are left out with a warning.
function(mingw_runtime_dlls out)
    set(found)
    foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll libssp-0.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                        OUTPUT_VARIABLE file OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(IS_ABSOLUTE "${file}" AND EXISTS "${file}")
            list(APPEND found ${file})
        else()
            message(WARNING "${CMAKE_CXX_COMPILER} does not know where ${runtime} is")
        endif()
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()
