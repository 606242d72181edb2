// SPDX-License-Identifier: GPL-3.0-or-later
// Where no window system of ours is known: Qt's own answers stand.
#include "platform/ui/native/native.h"

namespace Native {

std::optional<QMargins> FrameExtents(const QWindow&)
{
    return std::nullopt;
}

bool RequestFrameExtents(const QWindow&)
{
    return false;
}

class DestroyedWindowWatch::Filter {};

DestroyedWindowWatch::DestroyedWindowWatch(std::function<const QWidget*()>, Gone, std::function<void()>) {}

DestroyedWindowWatch::~DestroyedWindowWatch() = default;

bool DisplayConnectionLost()
{
    return false;
}

}  // namespace Native
