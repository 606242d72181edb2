// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/native/native.h"

#include <QGuiApplication>
#include <QtGlobal>

#include <atomic>

namespace {

// No integration has this name: Qt then draws the windows in shared memory.
constexpr char noIntegration[] = "none";
constexpr char variable[] = "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION";

std::atomic<bool> chosenHere = false;
std::atomic<bool> listFollows = false;

}  // namespace

namespace Native {

void DrawInSharedMemory()
{
    if (QGuiApplication::platformName() == QLatin1String("wayland") && !qEnvironmentVariableIsSet(variable)) {
        qputenv(variable, noIntegration);
        chosenHere = true;
    }
}

// Qt says that it failed to load the integration named, then which ones it has.
bool IsSharedMemoryNotice(const QMessageLogContext& context, const QString& message)
{
    if (!chosenHere || !context.category || qstrcmp(context.category, "qt.qpa.wayland") != 0) {
        return false;
    }
    if (message.startsWith(QLatin1String("Failed to load client buffer integration:")) &&
        message.contains(QLatin1String(noIntegration))) {
        listFollows = true;
        return true;
    }
    return message.startsWith(QLatin1String("Available client buffer integrations:")) && listFollows.exchange(false);
}

}  // namespace Native
