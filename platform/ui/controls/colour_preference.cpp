// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/controls/colour_preference.h"

#include <QtGlobal>

// Turns a theme name into dark, light or no answer; only no answer lets the desktop's setting
// count.
std::optional<bool> GtkThemeIsDark(const QString& gtkTheme)
{
    if (gtkTheme.isEmpty()) {
        return std::nullopt;
    }
    const QString name = gtkTheme.section(QLatin1Char(':'), 0, 0);
    // Empty when there is no colon, so "Arc-Dark" is decided by its ending alone.
    const QString variant = gtkTheme.section(QLatin1Char(':'), 1);
    return variant.compare(QLatin1String("dark"), Qt::CaseInsensitive) == 0 ||
           name.endsWith(QLatin1String("-dark"), Qt::CaseInsensitive);
}

bool PrefersDark(std::optional<bool> desktopPrefersDark)
{
    // An unset variable reads as an empty string, hence no answer.
    return GtkThemeIsDark(qEnvironmentVariable("GTK_THEME")).value_or(desktopPrefersDark.value_or(false));
}
