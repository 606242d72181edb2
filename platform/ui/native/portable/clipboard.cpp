// SPDX-License-Identifier: GPL-3.0-or-later
// Where the clipboard answers at once (Windows, Wayland's compositor-held
// offer, Qt's offscreen platform): Qt's own clipboard.
#include "platform/ui/native/native.h"

#include <QClipboard>
#include <QGuiApplication>

namespace Native {

void ReadClipboardText(QObject*, qsizetype maxCharacters, std::function<void(const QString&)> done)
{
    // Up to its first NUL, as a text clipboard holds it.
    done(QGuiApplication::clipboard()->text().section(QChar(0), 0, 0).left(maxCharacters));
}

}  // namespace Native
