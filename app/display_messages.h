// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt ends the process when it has no display: with abort() after a fatal
// message when none can be opened (or the platform cannot start), with exit(1)
// after a warning when the X11 or Wayland connection breaks later. These turn
// each into one line of our own and exit code 1, with nothing else printed.

// Until EndStartupMessages, holds Qt's messages back, and whatever else is
// written to the error stream.
void BeginStartupMessages();
// Prints what was held, and from now on watches for the display's loss.
void EndStartupMessages();
