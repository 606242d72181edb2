// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/native/native.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QObject;

// The desktop's settings that the fields and clicks follow while the program
// runs: the caret's blinking and the double-click interval. In a Plasma
// session from KDE's own kdeglobals, the same on X11 and Wayland; in any
// other from the window system's settings daemon (Native::WatchDesktopSettings),
// or where it has none (Wayland) from the desktop portal. What they say of
// the user's light or dark preference goes to `prefersDarkChanged`. For as
// long as `context` lives.
void FollowDesktopSettings(QObject* context, std::function<void(std::optional<bool>)> prefersDarkChanged);

// Whether XDG_CURRENT_DESKTOP names Plasma ("KDE"), where Qt's KDE theme reads
// kdeglobals at start-up and a change made later is the program's to follow.
[[nodiscard]] bool InPlasmaSession();

// What the kdeglobals `files` say, the later overriding the earlier: [KDE]
// CursorBlinkRate and DoubleClickInterval, read as Qt's KDE theme reads them,
// and Plasma's defaults for a key that none states (System Settings removes a
// key set back to its default).
[[nodiscard]] Native::DesktopSettings KdeGlobalsSettings(const QStringList& files);

// Hands the settings to Qt; a setting not stated gives Qt's own back.
void ApplyDesktopSettings(const Native::DesktopSettings& settings);
