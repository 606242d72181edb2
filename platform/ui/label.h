#pragma once

#include "platform/ui/control.h"

#include <QString>
#include <QWidget>

// A caption drawn on the form: opaque, from the top-left corner, words wrapped
// at its width and clipped to its rectangle. Takes no focus and no input, and
// lies beneath every other kind of control.
class TLabel : public TControl<QWidget> {
    Q_OBJECT
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(Graphics::TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(TFont* Font READ Font)

public:
    explicit TLabel(QWidget* parent);

    [[nodiscard]] QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};
