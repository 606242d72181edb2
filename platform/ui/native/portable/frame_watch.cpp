// SPDX-License-Identifier: GPL-3.0-or-later
// Where the frame is known from the window itself (Windows) or Qt's own events
// tell it: nothing to watch.
#include "platform/ui/native/native.h"

namespace Native {

class FrameWatch::Filter {};

FrameWatch::FrameWatch(std::function<const QWidget*()>, std::function<void()>) {}

FrameWatch::~FrameWatch() = default;

}  // namespace Native
