// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/controls/control.h"
#include "platform/ui/streaming/notify_event.h"

#include <QPushButton>
#include <QString>

// A push button. Enter or Space presses it while it has the focus, and it shows
// the default-button look for as long as it has it: a dark frame and a dotted
// rectangle around its caption, plain to see whatever the style's own hint
// looks like. Escape presses nothing.
class TButton : public TControl<QPushButton> {
    Q_OBJECT
    // A stored description may set every property declared here (the reader's rule).
    Q_CLASSINFO("Published", "declared")
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(TFont* Font READ Font)
    Q_PROPERTY(int TabOrder READ TabOrder WRITE SetTabOrder)
    Q_PROPERTY(Graphics::TCursor Cursor READ Cursor WRITE SetCursor)
    Q_PROPERTY(Graphics::TCursor DragCursor READ DragCursor WRITE SetDragCursor)
    Q_PROPERTY(int ModalResult READ ModalResult WRITE SetModalResult)
    Q_PROPERTY(TNotifyEvent OnClick READ OnClick WRITE SetOnClick)

public:
    explicit TButton(QWidget* parent);

    [[nodiscard]] QString Caption() const { return caption_; }
    // Set as plain text: an '&' is shown, never taken as an accelerator.
    void SetCaption(const QString& caption);

    // Shown while the control is dragged, which nothing here starts.
    [[nodiscard]] Graphics::TCursor DragCursor() const { return dragCursor_; }
    void SetDragCursor(Graphics::TCursor cursor) { dragCursor_ = cursor; }

    // Given to the form's ModalResult before OnClick runs.
    [[nodiscard]] int ModalResult() const { return modalResult_; }
    void SetModalResult(int modalResult) { modalResult_ = modalResult; }

    [[nodiscard]] TNotifyEvent OnClick() const { return onClick_; }
    void SetOnClick(const TNotifyEvent& handler) { onClick_ = handler; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Click();

    QString caption_;
    Graphics::TCursor dragCursor_ = Graphics::crDefault;
    int modalResult_ = 0;
    TNotifyEvent onClick_;
};
