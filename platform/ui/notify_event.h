#pragma once

#include <QMetaMethod>
#include <QMetaType>
#include <QPointer>

// A published method of a form, bound to a control's event by the description:
// called with the control that raised the event as its only argument.
struct TNotifyEvent {
    QPointer<QObject> receiver;
    QMetaMethod method;

    [[nodiscard]] bool IsAssigned() const { return receiver && method.isValid(); }
};

Q_DECLARE_METATYPE(TNotifyEvent)
