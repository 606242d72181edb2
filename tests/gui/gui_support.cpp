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

// The constructor alone does not finish the window: the stored description is read into it before
// the caller gets it. ShowNewForm starts from this same state.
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
    // Activation comes from the window system through events, so the focus can only be relied on
    // after this wait. A timeout records a failure without stopping the test, and the form is
    // still returned.
    if (!QTest::qWaitForWindowActive(form.get())) {
        ADD_FAILURE() << "the window did not become active";
    }
    return form;
}

namespace {

// The names a screen reader reads in the box: those of its visible parts.
QStringList AccessibleNamesOf(ErrorBox* box)
{
    QStringList names;
    QAccessibleInterface* boxInterface = QAccessible::queryAccessibleInterface(box);
    for (int i = 0; i < boxInterface->childCount(); ++i) {
        // Hidden children stay in the accessibility tree and are told apart only by their state,
        // so they are filtered here. Only direct children are looked at.
        if (!boxInterface->child(i)->state().invisible) {
            names << boxInterface->child(i)->text(QAccessible::Name);
        }
    }
    return names;
}

// A null or hidden widget gives an empty rectangle. Otherwise the box must be an ancestor of the
// widget, as mapTo requires.
QRect AreaIn(const ErrorBox& box, const QWidget* widget)
{
    return widget && widget->isVisible() ? QRect(widget->mapTo(&box, QPoint(0, 0)), widget->size()) : QRect();
}

// Whether the shown text needs no scrolling and no wider widget.
bool ShowsWholeText(const QLabel* label, const QPlainTextEdit* longText)
{
    if (label) {
        // The height the text needs when laid out at the present width must fit, and so must the
        // narrowest width the label accepts.
        return label->heightForWidth(label->width()) <= label->height() &&
               label->minimumSizeHint().width() <= label->width();
    }
    // A scroll bar's maximum of 0 means there is nowhere to scroll to. With neither widget shown
    // the result is false.
    return longText && longText->verticalScrollBar()->maximum() == 0 &&
           longText->horizontalScrollBar()->maximum() == 0;
}

// The shown text as drawn, with where its first and last lines lie: the
// label is one line in the tests that look at its lines; the long text tells
// where its lines lie.
void GrabText(QLabel* label, QPlainTextEdit* longText, SeenBox& seen)
{
    if (label) {
        seen.textImage = label->grab().toImage();
        seen.firstLine = seen.lastLine = label->rect();
    } else if (longText) {
        // cursorRect answers in viewport coordinates, so the viewport is grabbed, not the whole
        // widget with its frame. The image must be set before `across` runs, which takes its width
        // from it.
        seen.textImage = longText->viewport()->grab().toImage();
        QTextCursor cursor(longText->document());
        const auto across = [&seen](const QRect& line) {
            return QRect(0, line.top(), seen.textImage.width(), line.height());
        };
        seen.firstLine = across(longText->cursorRect(cursor));
        cursor.movePosition(QTextCursor::End);
        seen.lastLine = across(longText->cursorRect(cursor));
    }
}

// Whether the icon shows the style's own stop sign, as drawn at its size.
bool ShowsStopSign(const ErrorBox& box)
{
    const QLabel* icon = box.Icon();
    // The sign is rendered at the icon's own logical size and pixel ratio, since images of
    // different sizes never compare equal.
    const QPixmap stop = box.style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, &box)
                             .pixmap(icon->pixmap().deviceIndependentSize().toSize(), icon->pixmap().devicePixelRatio());
    // Without the null check, a style that has no such icon would match an empty icon label.
    return icon->isVisible() && !stop.isNull() && icon->pixmap().toImage() == stop.toImage();
}

SeenBox Seen(ErrorBox* box)
{
    QLabel* label = box->Label();
    QPlainTextEdit* longText = box->LongText();
    const bool labelShown = label && label->isVisible();
    QLabel* shownLabel = labelShown ? label : nullptr;
    // The label takes precedence, so at most one of the two pointers is set, and the helpers below
    // rely on that.
    QPlainTextEdit* shownLongText = !labelShown && longText && longText->isVisible() ? longText : nullptr;
    const QWidget* textWidget = shownLabel ? static_cast<const QWidget*>(shownLabel) : shownLongText;
    SeenBox seen{
        .title = box->windowTitle(),
        .text = box->Text(),
        .stopIcon = ShowsStopSign(*box),
        .buttonCount = static_cast<int>(box->findChildren<QAbstractButton*>().size()),
        .format = label->textFormat(),
        .modality = box->windowModality(),
        .accessibleDescription = QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description),
        .accessibleNames = AccessibleNamesOf(box),
        .frame = box->frameGeometry(),
        .available = box->screen()->availableGeometry(),
        .shownText = shownLabel ? label->text() : shownLongText ? longText->toPlainText() : QString(),
        .labelShown = labelShown,
        .wholeTextVisible = ShowsWholeText(shownLabel, shownLongText),
        .textArea = AreaIn(*box, textWidget),
        .iconArea = AreaIn(*box, box->Icon()),
        .buttonArea = AreaIn(*box, box->OkButton()),
        .inside = box->rect(),
        .okIconKey = box->OkButton()->icon().cacheKey(),
        .stopIconKey = box->Icon()->pixmap().cacheKey(),
        .textImage = {},
        .image = box->grab().toImage(),
        .firstLine = {},
        .lastLine = {},
    };
    // Fills the three members left empty above: the text's image and its first and last lines.
    GrabText(shownLabel, shownLongText, seen);
    return seen;
}

}  // namespace

// A modal box keeps `action` from returning while its own event loop runs. The timer fires inside
// that loop, records the box and closes it, which lets `action` go on. The results are in the
// order the boxes were met, and empty if none appeared.
std::vector<SeenBox> CloseBoxesDuring(const std::function<void()>& action)
{
    std::vector<SeenBox> seen;
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&seen] {
        // The cast gives null when no modal widget is active or it is of another type; such a
        // widget is left open.
        auto* box = qobject_cast<ErrorBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            return;
        }
        // The box is recorded before the click, while its parts are still visible and can be
        // grabbed.
        seen.push_back(Seen(box));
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
        // The character travels as the event's text, with no real key code. sendEvent delivers at
        // once, so the order of the text is kept.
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
    // Putting the lighter colour on top makes the order of arguments irrelevant. Black and white
    // give 1.05 / 0.05 = 21; white and the grey 128,128,128, whose luminance is about 0.216, give
    // 1.05 / 0.266, about 3.95.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

int PixelsOf(const QImage& image, const QRect& area, const QColor& color)
{
    int count = 0;
    // QRect's bottom and right are the last pixels inside it, hence `<=`; an empty area counts 0.
    // The area must lie within the image.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += image.pixelColor(x, y) == color ? 1 : 0;
        }
    }
    return count;
}

int DifferingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) {
        ADD_FAILURE() << "images of different sizes";
        // No count can be -1, so a comparison with an expected number of pixels fails as well.
        return -1;
    }
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return differing;
}
