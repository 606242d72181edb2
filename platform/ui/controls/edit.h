// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/controls/control.h"

#include <QLineEdit>
#include <QString>

// A single-line text field of up to 32,767 characters, the classic edit
// control's limit counted as Qt counts them, in UTF-16 units: what would go
// beyond is cut off, between characters, so that no paste, however
// large, makes every later keystroke lay out a huge line. Taking the focus
// other than by a mouse click selects its whole text, so that typing replaces
// it. What the user pastes or drops is cut at its first line break, as
// single-line fields do, so that a copied spreadsheet cell ("7\n") reads as 7.
// A paste of nothing (an empty clipboard, or one whose owner does not answer)
// leaves the text as it was, the selected part too.
class TEdit : public TControl<QLineEdit> {
    Q_OBJECT
    // A stored description may set every property declared here (the reader's rule).
    Q_CLASSINFO("Published", "declared")
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(Graphics::TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(TFont* Font READ Font)
    Q_PROPERTY(int TabOrder READ TabOrder WRITE SetTabOrder)

public:
    static constexpr int MaxTextLength = 32767;

    explicit TEdit(QWidget* parent);

    [[nodiscard]] QString Text() const { return text(); }
    void SetText(const QString& text) { setText(text); }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CutInsertedLineBreak(const QString& edited);
    void DropHalfCharacter();
    // Qt's paste replaces the selection with the clipboard's text, even with
    // none, and waits for the clipboard's owner, twice.
    void PasteSomething();
};
