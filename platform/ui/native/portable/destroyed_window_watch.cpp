// SPDX-License-Identifier: GPL-3.0-or-later
// Where no other client can take a window away (Windows), or no window system
// of ours is known: Qt's own notice that the window is gone stands.
#include "platform/ui/native/native.h"

namespace Native {

class DestroyedWindowWatch::Filter {};

DestroyedWindowWatch::DestroyedWindowWatch(std::function<const QWidget*()>, Gone, std::function<void()>) {}

DestroyedWindowWatch::~DestroyedWindowWatch() = default;

}  // namespace Native
