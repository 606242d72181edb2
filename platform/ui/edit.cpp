#include "platform/ui/edit.h"

#include <QFocusEvent>

#include <limits>

TEdit::TEdit(QWidget* parent) : TControl<QLineEdit>(parent, QPalette::Text, QPalette::Base)
{
    setMaxLength(std::numeric_limits<int>::max());  // Qt's default stops at 32767
    SetColor(Graphics::clWindow);
}

void TEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Not when the window is merely activated again: the focus did not move then.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::MouseFocusReason && reason != Qt::ActiveWindowFocusReason &&
        reason != Qt::PopupFocusReason) {
        selectAll();
    }
}
