// SPDX-License-Identifier: GPL-3.0-or-later
#include "plain_window.h"

#include "calculation/calculation.h"
#include "platform/runtime/exceptions.h"
#include "support/window_table.h"

#include <QLabel>
#include <QMessageBox>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace {

// Builds the calculator window from the layout table with stock Qt widgets. BuildPlainWindow goes
// through the rows once, creating child widgets that the window owns and noting edits and tab
// stops on the way; tab order and button handlers follow once the widgets exist. The edits are
// known by their position among the table's edit rows: 0 to 3 feed the calculation and 3 to 6
// receive its results, so reordering those rows changes what the button reads and writes.
QFont Font(int pixels, bool italic = false, bool underline = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(true);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

// Changes one role in a copy of the widget's palette and sets it back, which keeps colours set by
// earlier calls.
void Colour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

}  // namespace

// Every control of the layout table in creation order, as stock Qt widgets.
PlainWindow BuildPlainWindow()
{
    PlainWindow plain;
    plain.window = std::make_unique<QWidget>();
    QWidget* window = plain.window.get();
    window->setWindowTitle(QString::fromLatin1(WindowTable::caption));
    window->setGeometry(WindowTable::frame);
    Colour(window, QPalette::Window, Colours::lime);
    window->setAutoFillBackground(true);

    std::vector<std::pair<int, QWidget*>> focusable;
    std::size_t editCount = 0;
    QPushButton* esci = nullptr;
    for (const WindowTable::ControlRow& row : WindowTable::controls) {
        const QString kind = QString::fromLatin1(row.className);
        const QString caption = QString::fromLatin1(row.caption);
        QWidget* control = nullptr;
        if (kind == "TLabel") {
            auto* label = new QLabel(caption, window);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setWordWrap(true);
            Colour(label, QPalette::WindowText, row.fontColor);
            // A label does not paint its own background by default, so a lime one simply lets the
            // window show through.
            if (row.background != Colours::lime) {
                Colour(label, QPalette::Window, row.background);
                label->setAutoFillBackground(true);
            }
            control = label;
        } else if (kind == "TEdit") {
            auto* edit = new QLineEdit(window);
            // QLineEdit stops at 32767 characters by default; raising the limit keeps long numbers
            // from being cut.
            edit->setMaxLength(std::numeric_limits<int>::max());
            Colour(edit, QPalette::Text, row.fontColor);
            // The array holds seven edits; at() throws if the table ever has an eighth.
            plain.edits.at(editCount++) = edit;
            control = edit;
        } else {
            auto* button = new QPushButton(caption, window);
            (caption == "Calcola" ? plain.calcola : esci) = button;
            control = button;
        }
        control->setGeometry(row.geometry);
        control->setFont(Font(row.pixelHeight, row.italic, row.underline));
        if (row.tabOrder >= 0) {
            focusable.emplace_back(row.tabOrder, control);
        }
    }
    // setTabOrder links two widgets at a time, so the pairs must come in ascending order: 0 to 1,
    // then 1 to 2.
    std::sort(focusable.begin(), focusable.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < focusable.size(); ++i) {
        QWidget::setTabOrder(focusable[i - 1].second, focusable[i].second);
    }

    // The handler outlives this function, so it captures a copy of the pointers, not a reference
    // to the local struct.
    const auto edits = plain.edits;
    QObject::connect(plain.calcola, &QPushButton::clicked, window, [edits, window] {
        try {
            // The results are written after Calculate returns, so a conversion error leaves the
            // fields as they were. Edit 3 is both an input and a result.
            const CalculationResult result =
                Calculate(edits[0]->text().toStdString(), edits[1]->text().toStdString(),
                          edits[2]->text().toStdString(), edits[3]->text().toStdString());
            edits[3]->setText(QString::fromStdString(result.index));
            edits[4]->setText(QString::fromStdString(result.term));
            edits[5]->setText(QString::fromStdString(result.nextTerm));
            edits[6]->setText(QString::fromStdString(result.gcd));
        } catch (const EConvertError& error) {
            QMessageBox::critical(window, QStringLiteral("plain"), QString::fromStdString(error.Message()));
        }
    });
    QObject::connect(esci, &QPushButton::clicked, window, &QWidget::close);
    return plain;
}
