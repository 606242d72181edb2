// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaMethod>
#include <QMetaType>
#include <QPointer>

#include <exception>
#include <functional>

// A published method of a form, bound to a control's event by the description:
// called with the control that raised the event as its only argument.
struct TNotifyEvent {
    QPointer<QObject> receiver;
    QMetaMethod method;

    [[nodiscard]] bool IsAssigned() const { return receiver && method.isValid(); }

    // Calls the method. An exception that leaves it goes to the handler set
    // with SetErrorHandler (the application's error report) and no further:
    // never up through Qt's own event delivery.
    void Invoke(QObject* sender) const;

    using ErrorHandler = std::function<void(const std::exception&)>;
    static void SetErrorHandler(ErrorHandler handler);
};

Q_DECLARE_METATYPE(TNotifyEvent)
