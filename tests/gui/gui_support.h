// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/controls/error_box.h"
#include "support/shown_report.h"
#include "support/window_table.h"
#include "window/form1.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <functional>
#include <ostream>
#include <memory>
#include <vector>

// How many pixels of `area` have `color`.
int PixelsOf(const QImage& image, const QRect& area, const QColor& color);

// WCAG's contrast ratio of two colours, from 1 (the same) to 21.
double Contrast(const QColor& a, const QColor& b);

// gtest shows a QString as its text, not as its bytes.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// A fresh calculator window built from the stored description, shown and
// active so that it takes the keyboard focus.
std::unique_ptr<TForm1> ShowNewForm();

// A fresh window, not shown.
std::unique_ptr<TForm1> NewForm();

// The error box's text for a text that is not an integer (ShownReport).
inline QString ConversionReport(const QString& quoted)
{
    return QString::fromStdString(ShownReport("'" + quoted.toStdString() + "' is not a valid integer value"));
}

struct SeenBox {
    QString title;
    QString text;
    bool stopIcon;                // the style's stop sign beside the text
    int buttonCount;
    Qt::TextFormat format;
    Qt::WindowModality modality;
    QString accessibleDescription;
    QStringList accessibleNames;  // of the visible parts of the box
    QRect frame;                  // the whole box on the screen
    QRect available;              // the screen's available geometry
    QString shownText;            // what the visible text widget shows
    bool labelShown;              // Qt's own label, as for a short message
    bool wholeTextVisible;        // the text needs no scrolling and no wider widget
    QRect textArea;               // the visible text widget, in the box's coordinates
    QRect iconArea;               // the stop icon, likewise
    QRect buttonArea;             // the OK button, likewise
    QRect inside;                 // the box's own rectangle, likewise
    qint64 okIconKey;             // the OK button's icon, as Qt's pixmap cache knows it
    qint64 stopIconKey;           // the stop icon's pixmap, likewise
    QImage textImage;             // the visible text widget as drawn
    QImage image;                 // the whole box as drawn
    QRect firstLine;              // its first line of text, in the image
    QRect lastLine;               // its last line, likewise
};

// Runs `action`, closing with OK every modal message box it shows, and
// returns what the boxes said.
std::vector<SeenBox> CloseBoxesDuring(const std::function<void()>& action);

// The texts of Edit1..Edit7.
std::vector<QString> FieldTexts(const TForm1& form);

// How many pixels two images of one size differ in; a failure when their
// sizes differ.
int DifferingPixels(const QImage& a, const QImage& b);

// Types any text, one character a key event as an input method delivers it;
// QTest::keyClicks takes ASCII only.
void TypeText(QWidget* widget, const QString& text);

// Sets Edit1..Edit4 to p, F(0), F(1) and n.
void SetInputs(TForm1& form, const QString& p, const QString& f0, const QString& f1, const QString& n);
