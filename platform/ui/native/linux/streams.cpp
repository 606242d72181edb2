// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/native/native.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

namespace {

int realStandardError = -1;  // while start-up's error output is held
int heldOutput = -1;         // an anonymous file that holds it meanwhile

}  // namespace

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

// Libraries print to the error stream themselves (libwayland's "socket path
// ... exceeds"), past Qt's message handler.
void HoldStandardError()
{
    std::fflush(stderr);
    heldOutput = memfd_create("metalliche-start-up", MFD_CLOEXEC);
    realStandardError = heldOutput < 0 ? -1 : fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (realStandardError < 0 || dup2(heldOutput, STDERR_FILENO) < 0) {
        ReleaseStandardError(false);
    }
}

void ReleaseStandardError(bool replay)
{
    std::fflush(stderr);
    if (realStandardError >= 0) {
        dup2(realStandardError, STDERR_FILENO);
        close(realStandardError);
    }
    if (heldOutput >= 0 && realStandardError >= 0 && replay && lseek(heldOutput, 0, SEEK_SET) == 0) {
        char buffer[4096];
        for (ssize_t got = 0; (got = read(heldOutput, buffer, sizeof buffer)) > 0;) {
            if (write(STDERR_FILENO, buffer, static_cast<std::size_t>(got)) != got) {
                break;
            }
        }
    }
    if (heldOutput >= 0) {
        close(heldOutput);
    }
    realStandardError = heldOutput = -1;
}

}  // namespace Native
