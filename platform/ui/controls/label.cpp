// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/controls/label.h"

#include <QPainter>

// Draws a caption and passes it on as the accessible name of the control it labels. The two
// setters may come in either order, since both end in NameFocusControl, which does nothing until a
// control is set. Construction fixes the label's place only among the siblings that exist by then.
TLabel::TLabel(QWidget* parent) : TControl<QWidget>(parent, QPalette::WindowText, QPalette::Window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Beneath the lowest control that is not a label, above the labels before it.
    if (parent) {
        for (QObject* sibling : parent->children()) {
            auto* widget = qobject_cast<QWidget*>(sibling);
            if (widget && widget != this && !qobject_cast<TLabel*>(widget)) {
                stackUnder(widget);
                // stackUnder reorders the list being walked, so the loop must end here.
                break;
            }
        }
    }
}

void TLabel::SetCaption(const QString& caption)
{
    caption_ = caption;
    NameFocusControl();
    update();
}

void TLabel::SetFocusControl(QWidget* control)
{
    focusControl_ = control;
    NameFocusControl();
}

void TLabel::NameFocusControl()
{
    if (focusControl_) {
        QString name = caption_;
        // Only one sign goes: "Size=" is announced as "Size", but "Size==" as "Size=".
        if (name.endsWith(QLatin1Char('='))) {
            name.chop(1);
        }
        focusControl_->setAccessibleName(name);
    }
}

void TLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setLayoutDirection(layoutDirection());  // a painter starts with the application's
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs,
                     caption_);
}
