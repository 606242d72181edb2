// SPDX-License-Identifier: GPL-3.0-or-later
// Where no window system of ours is known, or where no other client can take
// a window away nor tells its frame later (Windows): Qt's own answers stand.
#include "platform/ui/native/native.h"

namespace Native {

class DestroyedWindowWatch::Filter {};

DestroyedWindowWatch::DestroyedWindowWatch(std::function<const QWidget*()>, Gone, std::function<void()>) {}

DestroyedWindowWatch::~DestroyedWindowWatch() = default;

class FrameWatch::Filter {};

FrameWatch::FrameWatch(std::function<const QWidget*()>, std::function<void()>) {}

FrameWatch::~FrameWatch() = default;

bool DisplayConnectionLost()
{
    return false;
}

}  // namespace Native
