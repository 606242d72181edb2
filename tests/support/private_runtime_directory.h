// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTemporaryDir>
#include <QtGlobal>

// Qt asks for XDG_RUNTIME_DIR, which only a login session sets: where it is
// not set, give it a private one that lasts as long as the process.
inline void UsePrivateRuntimeDirectory()
{
    static QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    }
}
