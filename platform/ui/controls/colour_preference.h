// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// GTK_THEME's word on the user's light or dark preference: dark for a theme's
// dark variant ("Adwaita:dark") or a dark theme ("Adwaita-dark", "Arc-Dark"),
// light for any other theme it names, none when it names none.
[[nodiscard]] std::optional<bool> GtkThemeIsDark(const QString& gtkTheme);

// The user's preference for Qt's own windows: GTK_THEME's, which GTK itself
// puts before the desktop's setting, else the desktop's (`desktopPrefersDark`,
// where one is read), else light.
[[nodiscard]] bool PrefersDark(std::optional<bool> desktopPrefersDark);
