// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/controls/button.h"

#include "platform/ui/controls/form.h"

#include <QKeyEvent>

TButton::TButton(QWidget* parent) : TControl<QPushButton>(parent, QPalette::ButtonText, QPalette::Button)
{
    connect(this, &QAbstractButton::clicked, this, &TButton::Click);
}

void TButton::SetCaption(const QString& caption)
{
    caption_ = caption;
    // QAbstractButton takes "&x" as a shortcut; "&&" shows one '&'.
    QString shown = caption;
    setText(shown.replace(QLatin1Char('&'), QStringLiteral("&&")));
}

void TButton::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void TButton::focusInEvent(QFocusEvent* event)
{
    QPushButton::focusInEvent(event);
    setDefault(true);
}

void TButton::focusOutEvent(QFocusEvent* event)
{
    QPushButton::focusOutEvent(event);
    setDefault(false);
}

void TButton::Click()
{
    if (modalResult_ != 0) {
        if (auto* form = qobject_cast<TForm*>(window())) {
            form->SetModalResult(modalResult_);
        }
    }
    onClick_.Invoke(this);
}
