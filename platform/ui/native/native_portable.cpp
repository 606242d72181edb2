// SPDX-License-Identifier: GPL-3.0-or-later
// Where no window system of ours is known, or where no other client can take
// a window away and the frame is known from the start (Windows): Qt's own
// answers stand.
#include "platform/ui/native/native.h"

namespace Native {

class DestroyedWindowWatch::Filter {};

DestroyedWindowWatch::DestroyedWindowWatch(std::function<const QWidget*()>, Gone, std::function<void()>) {}

DestroyedWindowWatch::~DestroyedWindowWatch() = default;

class FrameExtentsWatch::Filter {};

FrameExtentsWatch::FrameExtentsWatch(std::function<const QWidget*()>, std::function<void()>) {}

FrameExtentsWatch::~FrameExtentsWatch() = default;

bool DisplayConnectionLost()
{
    return false;
}

}  // namespace Native
