// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/native/native.h"

namespace Native {

// A Windows program's missing standard handles are nobody's connection, and
// it has no SIGPIPE.
void KeepStandardStreamsOpen() {}

}  // namespace Native
