// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window system's frame cannot be asked for: Qt's own figure stands.
#include "platform/ui/native/native.h"

namespace Native {

std::optional<QMargins> FrameExtents(const QWindow&)
{
    return std::nullopt;
}

bool AskFrameExtents(const QWindow&)
{
    return false;
}

bool AwaitFrameExtents(const QWindow&)
{
    return false;
}

bool AskForClientArea(const QWindow&, const QRect&, const QMargins&)
{
    return false;
}

bool FrameExtentsComeLater()
{
    return false;
}

bool PlaceFrameInDevicePixels(const QWindow&, const QRect&)
{
    return false;
}

}  // namespace Native
