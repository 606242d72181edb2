// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArray>

#include <functional>

class QWidget;

// Tells when the X11 window of a top-level widget is destroyed by another
// client (a session manager, `xdotool windowclose`): Qt itself only notices
// that the window is gone, and keeps running without it.
class DestroyedWindowWatch : public QAbstractNativeEventFilter {
public:
    DestroyedWindowWatch(std::function<const QWidget*()> watched, std::function<void()> onDestroyed);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::function<const QWidget*()> watched_;
    std::function<void()> onDestroyed_;
};
