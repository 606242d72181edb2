// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/native/native.h"

// Where Qt draws in shared memory (or the platform's own way) by itself.
namespace Native {

void DrawInSharedMemory() {}

}  // namespace Native
