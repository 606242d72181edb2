// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/native/native.h"

namespace Native {

// Recognises messages by fixed English wording, case included, so a message worded differently
// gives false.
bool SaysNoDisplayFound(const QString& message)
{
    return message.contains(QLatin1String("could not connect to display")) ||  // xcb
           message.contains(QLatin1String("Failed to create wl_display"));   // wayland
}

bool SaysWaylandConnectionBroke(const QString& message)
{
    // Matched at the start only, where the two other checks find their words anywhere in the
    // message.
    return message.startsWith(QLatin1String("The Wayland connection broke"));
}

bool IsFontShapingNotice(const QString& message)
{
    return message.contains(QLatin1String("OpenType support missing for"));
}

}  // namespace Native
