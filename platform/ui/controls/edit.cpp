// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/controls/edit.h"

#include "platform/ui/native/native.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QRegularExpression>

TEdit::TEdit(QWidget* parent) : TControl<QLineEdit>(parent, QPalette::Text, QPalette::Base)
{
    setMaxLength(MaxTextLength);
    SetColor(Graphics::clWindow);
    connect(this, &QLineEdit::textEdited, this, &TEdit::CutInsertedLineBreak);
    connect(this, &QLineEdit::textEdited, this, &TEdit::DropHalfCharacter);
}

// The length limit counts UTF-16 units: a paste cut there may end in the
// first half of a character beyond U+FFFF (an emoji), which no face draws.
void TEdit::DropHalfCharacter()
{
    const QString current = text();
    const qsizetype cursor = cursorPosition();
    const bool halfBefore = cursor > 0 && current[cursor - 1].isHighSurrogate() &&
                            (cursor == current.size() || !current[cursor].isLowSurrogate());
    if (halfBefore) {
        setText(current.left(cursor - 1) + current.mid(cursor));
        setCursorPosition(static_cast<int>(cursor - 1));
    }
}

// After a user's edit the inserted text ends at the cursor, and no line break
// stands before it unless the edit brought one: keep what precedes the first.
void TEdit::CutInsertedLineBreak(const QString& edited)
{
    static const QRegularExpression lineBreak(QStringLiteral("[\\r\\n]"));
    const qsizetype cursor = cursorPosition();
    const qsizetype firstBreak = edited.indexOf(lineBreak);
    if (firstBreak < 0 || firstBreak >= cursor) {
        return;
    }
    setText(edited.left(firstBreak) + edited.mid(cursor));
    setCursorPosition(static_cast<int>(firstBreak));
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

// The context menu's Paste needs no such care: Qt disables it when the
// clipboard has no text.
void TEdit::PasteSomething()
{
    Native::ReadClipboardText(this, MaxTextLength, [this](const QString& pasted) {
        if (!pasted.isEmpty() && !isReadOnly()) {
            insert(pasted);  // as paste() does, within the length limit
        }
    });
}

void TEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        PasteSomething();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
