// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui_support.h"

#include "platform/ui/streaming/description_reader.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QKeyEvent>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

#include <algorithm>
#include <cmath>

std::unique_ptr<TForm1> NewForm()
{
    auto form = std::make_unique<TForm1>();
    ReadFormDescription(*form);
    return form;
}

std::unique_ptr<TForm1> ShowNewForm()
{
    auto form = NewForm();
    form->show();
    QApplication::setActiveWindow(form.get());
    if (!QTest::qWaitForWindowActive(form.get())) {
        ADD_FAILURE() << "the window did not become active";
    }
    return form;
}

std::vector<SeenBox> CloseBoxesDuring(const std::function<void()>& action)
{
    std::vector<SeenBox> seen;
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&seen] {
        auto* box = qobject_cast<ErrorBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            return;
        }
        QStringList names;
        QAccessibleInterface* boxInterface = QAccessible::queryAccessibleInterface(box);
        for (int i = 0; i < boxInterface->childCount(); ++i) {
            if (!boxInterface->child(i)->state().invisible) {  // what a screen reader reads
                names << boxInterface->child(i)->text(QAccessible::Name);
            }
        }
        QLabel* label = box->Label();
        QPlainTextEdit* longText = box->LongText();
        const bool labelShown = label && label->isVisible();
        const bool longTextShown = longText && longText->isVisible();
        const QWidget* textWidget = labelShown ? static_cast<const QWidget*>(label)
                                               : longTextShown ? static_cast<const QWidget*>(longText) : nullptr;
        const QString shown = labelShown ? label->text() : longTextShown ? longText->toPlainText() : QString();
        const bool whole = labelShown ? label->heightForWidth(label->width()) <= label->height() &&
                                            label->minimumSizeHint().width() <= label->width()
                           : longTextShown ? longText->verticalScrollBar()->maximum() == 0 &&
                                                 longText->horizontalScrollBar()->maximum() == 0
                                           : false;
        // The label is one line in the tests that look at its lines; the long
        // text tells where its lines lie.
        QImage textImage;
        QRect firstLine;
        QRect lastLine;
        if (labelShown) {
            textImage = label->grab().toImage();
            firstLine = lastLine = label->rect();
        } else if (longTextShown) {
            textImage = longText->viewport()->grab().toImage();
            QTextCursor cursor(longText->document());
            const auto across = [&textImage](const QRect& line) {
                return QRect(0, line.top(), textImage.width(), line.height());
            };
            firstLine = across(longText->cursorRect(cursor));
            cursor.movePosition(QTextCursor::End);
            lastLine = across(longText->cursorRect(cursor));
        }
        const QLabel* icon = box->Icon();
        // The style's own stop sign, as drawn at its size.
        const QPixmap stop = box->style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, box)
                                 .pixmap(icon->pixmap().deviceIndependentSize().toSize(), icon->pixmap().devicePixelRatio());
        const bool stopIcon = icon->isVisible() && !stop.isNull() && icon->pixmap().toImage() == stop.toImage();
        const auto areaOf = [box](const QWidget* widget) {
            return widget && widget->isVisible() ? QRect(widget->mapTo(box, QPoint(0, 0)), widget->size()) : QRect();
        };
        seen.push_back({box->windowTitle(), box->Text(), stopIcon,
                        static_cast<int>(box->findChildren<QAbstractButton*>().size()), label->textFormat(),
                        box->windowModality(), boxInterface->text(QAccessible::Description), names,
                        box->frameGeometry(), box->screen()->availableGeometry(), shown, labelShown, whole,
                        areaOf(textWidget), areaOf(icon), areaOf(box->OkButton()), box->rect(),
                        box->OkButton()->icon().cacheKey(), icon->pixmap().cacheKey(),
                        textImage, box->grab().toImage(), firstLine, lastLine});
        box->OkButton()->click();
    });
    timer.start();
    action();
    timer.stop();
    return seen;
}

void TypeText(QWidget* widget, const QString& text)
{
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(widget, &release);
    }
}

std::vector<QString> FieldTexts(const TForm1& form)
{
    return {form.Edit1->Text(), form.Edit2->Text(), form.Edit3->Text(), form.Edit4->Text(),
            form.Edit5->Text(), form.Edit6->Text(), form.Edit7->Text()};
}

void SetInputs(TForm1& form, const QString& p, const QString& f0, const QString& f1, const QString& n)
{
    form.Edit1->SetText(p);
    form.Edit2->SetText(f0);
    form.Edit3->SetText(f1);
    form.Edit4->SetText(n);
}

double Contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

int PixelsOf(const QImage& image, const QRect& area, const QColor& color)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += image.pixelColor(x, y) == color ? 1 : 0;
        }
    }
    return count;
}
