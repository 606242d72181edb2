// SPDX-License-Identifier: GPL-3.0-or-later
// Windows gives a window its whole frame when the window is made. Qt's frame
// margins leave out the part of the border that Windows 10 and later draw
// invisibly, while the stored bounds, as every Windows program's, are the
// whole window rectangle: so the frame is read from the window itself.
#include "platform/ui/native/native.h"

#include <QWindow>

#include <windows.h>

namespace Native {

std::optional<QMargins> FrameExtents(const QWindow& window)
{
    if (!window.handle()) {
        return std::nullopt;
    }
    const auto hwnd = reinterpret_cast<HWND>(window.winId());
    RECT frame{};
    RECT client{};
    POINT origin{0, 0};
    if (!GetWindowRect(hwnd, &frame) || !GetClientRect(hwnd, &client) || !ClientToScreen(hwnd, &origin)) {
        return std::nullopt;
    }
    return QMargins(static_cast<int>(origin.x - frame.left), static_cast<int>(origin.y - frame.top),
                    static_cast<int>(frame.right - (origin.x + client.right)),
                    static_cast<int>(frame.bottom - (origin.y + client.bottom)));
}

bool AskFrameExtents(const QWindow& window)
{
    return FrameExtents(window).has_value();
}

bool AwaitFrameExtents(const QWindow& window)
{
    return FrameExtents(window).has_value();
}

bool AskForClientArea(const QWindow&, const QRect&, const QMargins&)
{
    return false;
}

bool FrameExtentsComeLater()
{
    return false;
}

bool PlaceFrameInDevicePixels(const QWindow& window, const QRect& frame)
{
    if (!window.handle()) {
        return false;
    }
    // The window rectangle itself, which is what SetWindowPos places.
    return SetWindowPos(reinterpret_cast<HWND>(window.winId()), nullptr, frame.x(), frame.y(), frame.width(),
                        frame.height(), SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_NOACTIVATE) != 0;
}

}  // namespace Native
