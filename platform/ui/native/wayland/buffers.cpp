// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/native/native.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QtGlobal>

namespace {

constexpr char variable[] = "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION";
constexpr char integration[] = "metalliche-shared-memory";  // the plugin's key

// Where the plugin lies: lib/metalliche/plugins beside the program's folder,
// in the build as installed.
QString PluginFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/metalliche/plugins"));
}

}  // namespace

namespace Native {

void DrawInSharedMemory()
{
    if (QGuiApplication::platformName() != QLatin1String("wayland") || qEnvironmentVariableIsSet(variable)) {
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
