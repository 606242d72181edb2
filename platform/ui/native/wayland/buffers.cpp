// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/native/native.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

namespace {

constexpr char variable[] = "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION";
constexpr char integration[] = "metalliche-shared-memory";  // the plugin's key

// Where the plugins lie, from the program's own folder (the application
// object, which knows it, does not exist yet).
QString PluginFolder()
{
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return QDir::cleanPath(QFileInfo(program).absolutePath() + QLatin1Char('/') +
                           QStringLiteral(METALLICHE_PLUGINS_FROM_PROGRAM));
}

// Drawing with OpenGL asked for (widgets through Qt's rendering hardware
// interface), which only Qt's own integration gives on Wayland.
bool OpenGlAskedFor()
{
    return qEnvironmentVariableIntValue("QT_WIDGETS_RHI") != 0 || !qEnvironmentVariableIsEmpty("QT_WIDGETS_RHI_BACKEND");
}

}  // namespace

namespace Native {

void DrawInSharedMemory()
{
    // The user's choice stands, and so does a need of OpenGL. On another
    // platform than Wayland the variable changes nothing.
    if (qEnvironmentVariableIsSet(variable) || OpenGlAskedFor()) {
        return;
    }
    // Built against Qt's private classes: for this Qt only.
    const QString folder = PluginFolder();
    const QString plugin = QStringLiteral(METALLICHE_WAYLAND_PLUGIN);  // empty where it was not built
    if (plugin.isEmpty() || qstrcmp(qVersion(), QT_VERSION_STR) != 0 ||
        !QDir(folder + QStringLiteral("/wayland-graphics-integration-client")).exists(plugin)) {
        return;
    }
    QCoreApplication::addLibraryPath(folder);
    qputenv(variable, integration);
}

}  // namespace Native
