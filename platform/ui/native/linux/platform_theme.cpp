// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/native/native.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

namespace {

constexpr char desktopVariable[] = "XDG_CURRENT_DESKTOP";
QByteArray desktopAsSet;  // while Qt is shown another name
bool renamed = false;

// The desktops for which Qt takes its GTK theme first and its own GNOME theme
// after it, as Qt names them (in capitals).
bool DrawnWithGtk(const QByteArray& desktop)
{
    static const QList<QByteArray> gtkDesktops{"GNOME", "X-CINNAMON", "UNITY", "MATE", "XFCE", "LXDE"};
    return gtkDesktops.contains(desktop.toUpper());
}

bool ThemeNamedByUser()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME");
}

}  // namespace

namespace Native {

void LeaveOutGtkTheme()
{
    if (ThemeNamedByUser()) {
        return;
    }
    // Qt looks for a theme plugin under each name of its list before it makes
    // a theme of its own, so naming its GNOME theme would not keep the GTK one
    // out: the desktop is named to Qt as one it does not know, X-GNOME, for
    // which it makes its GNOME theme (the "X-" left out), as where its GTK
    // theme is not installed.
    desktopAsSet = qgetenv(desktopVariable);
    QList<QByteArray> desktops = desktopAsSet.split(':');
    for (QByteArray& desktop : desktops) {
        if (DrawnWithGtk(desktop)) {
            desktop = "X-GNOME";
            renamed = true;
        }
    }
    if (renamed) {
        qputenv(desktopVariable, desktops.join(':'));
    }
}

void NameDesktopAgain()
{
    if (renamed) {
        qputenv(desktopVariable, desktopAsSet);
        renamed = false;
    }
}

bool PlatformThemeGivesColours()
{
    // Plasma's theme, from kdeglobals (Qt makes it from KDE 4 on); Qt's GNOME
    // theme and its generic one give none.
    return ThemeNamedByUser() ||
           (qgetenv(desktopVariable).toUpper() == "KDE" && qEnvironmentVariableIntValue("KDE_SESSION_VERSION") >= 4);
}

}  // namespace Native
