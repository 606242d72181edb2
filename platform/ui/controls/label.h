// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/controls/control.h"

#include <QPointer>
#include <QString>
#include <QWidget>

// A caption drawn on the form: opaque, from the top-left corner, words wrapped
// at its width and clipped to its rectangle. Takes no focus and no input, and
// lies beneath every other kind of control. The control it labels
// (FocusControl) is announced to screen readers by the caption, less a final '='.
class TLabel : public TControl<QWidget> {
    Q_OBJECT
    // A stored description may set every property declared here (the reader's rule).
    Q_CLASSINFO("Published", "declared")
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(Graphics::TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(TFont* Font READ Font)
    Q_PROPERTY(QWidget* FocusControl READ FocusControl WRITE SetFocusControl)

public:
    explicit TLabel(QWidget* parent);

    [[nodiscard]] QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);

    [[nodiscard]] QWidget* FocusControl() const { return focusControl_; }
    void SetFocusControl(QWidget* control);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void NameFocusControl();

    QString caption_;
    QPointer<QWidget> focusControl_;
};
