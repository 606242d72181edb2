// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/native/native.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace Native {

void KeepStandardStreamsOpen()
{
    // A closed one would be the next file opened: the display connection,
    // into which every message would then be written.
    for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
        if (fcntl(stream, F_GETFD) == -1 && errno == EBADF) {
            open("/dev/null", O_RDWR);  // the lowest free descriptor: this one
        }
    }
    // A message that cannot be written (its reader gone) fails as a write,
    // rather than ending the program with another exit code.
    std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace Native
