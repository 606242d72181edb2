// SPDX-License-Identifier: GPL-3.0-or-later
// Qt reads fontconfig's configuration (its files and caches, some
// milliseconds) when the first text is laid out, after it has connected to
// the display: read here on a thread of its own meanwhile, Qt finds it read.
#include "platform/ui/native/native.h"

#include <fontconfig/fontconfig.h>

#include <thread>

namespace Native {

namespace {

std::jthread& Reader()
{
    static std::jthread reader;  // joined at the latest when the program ends
    return reader;
}

}  // namespace

void ReadFontConfigurationAside()
{
    Reader() = std::jthread([] { FcInit(); });
}

void AwaitFontConfiguration()
{
    if (Reader().joinable()) {
        Reader().join();
    }
}

}  // namespace Native
