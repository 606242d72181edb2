// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/native/native.h"

namespace Native {

// A Windows program's missing standard handles are nobody's connection, and
// it has no SIGPIPE.
void KeepStandardStreamsOpen() {}

// Nothing that Windows' libraries print at start reaches a user.
void HoldStandardError() {}
void ReleaseStandardError(bool) {}

}  // namespace Native
