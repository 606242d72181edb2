// SPDX-License-Identifier: GPL-3.0-or-later
// One click of "Calcola" that changes every result field, in our window and in
// the plain one, offscreen; after each click every result field must show its
// new text on the screen.
#include "checks.h"
#include "plain_window.h"

#include "platform/ui/streaming/description_reader.h"
#include "window/form1.h"

#include <benchmark/benchmark.h>

#include <QScreen>
#include <QTest>

#include <array>
#include <string>

namespace {

// Whether the screen shows `field` as it would paint itself now, where no
// sibling lies above it and inside its frame.
bool ShownOnScreen(QWidget* window, QWidget* field)
{
    QRegion visible(field->rect().adjusted(3, 3, -3, -3));
    const QObjectList& siblings = field->parentWidget()->children();
    for (auto above = siblings.begin() + siblings.indexOf(field) + 1; above != siblings.end(); ++above) {
        if (auto* widget = qobject_cast<QWidget*>(*above); widget && widget->isVisible()) {
            visible -= QRegion(widget->geometry().translated(-field->pos()));
        }
    }
    const QPoint origin = field->mapTo(window, QPoint(0, 0));
    const QImage screen = window->screen()->grabWindow(window->winId(), origin.x(), origin.y(), field->width(),
                                                       field->height()).toImage();
    const QImage painted = field->grab().toImage();
    for (const QRect& part : visible) {
        for (int y = part.top(); y <= part.bottom(); ++y) {
            for (int x = part.left(); x <= part.right(); ++x) {
                if (screen.pixel(x, y) != painted.pixel(x, y)) {
                    return false;
                }
            }
        }
    }
    return true;
}

// Clicks "Calcola" on inputs that alternate between two examples whose four
// results all differ (n written back, F(n), F(n+1) and the gcd, 1 or 2), so
// that every click changes Edit4..Edit7; after each click, untimed, each of
// them must hold its new text and show it on the screen.
void ClickAndCheck(benchmark::State& state, QWidget* window, QPushButton* calcola,
                   const std::array<QLineEdit*, 7>& fields)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) {
        checks::Fail(state, "the window was not exposed");
        return;
    }
    fields[0]->setText(QStringLiteral("1"));
    fields[1]->setText(QStringLiteral("0"));
    const QString seeds[] = {QStringLiteral("1"), QStringLiteral("2")};
    const QString indices[] = {QStringLiteral("-42"), QStringLiteral("-41")};
    const std::array<QString, 4> results[] = {
        {QStringLiteral("42"), QStringLiteral("267914296"), QStringLiteral("433494437"), QStringLiteral("1")},
        {QStringLiteral("41"), QStringLiteral("331160282"), QStringLiteral("535828592"), QStringLiteral("2")}};
    QCoreApplication::processEvents();
    std::size_t example = 0;
    for (auto _ : state) {
        example = 1 - example;
        fields[2]->setText(seeds[example]);
        fields[3]->setText(indices[example]);
        QTest::mouseClick(calcola, Qt::LeftButton);
        QCoreApplication::processEvents();  // the fields repaint
        state.PauseTiming();
        std::string problem;
        for (std::size_t i = 0; i < 4 && problem.empty(); ++i) {
            QLineEdit* field = fields[3 + i];
            if (field->text() != results[example][i]) {
                problem = "Edit" + std::to_string(4 + i) + " holds " + field->text().toStdString() + ", not " +
                          results[example][i].toStdString();
            } else if (!ShownOnScreen(window, field)) {
                problem = "Edit" + std::to_string(4 + i) + " does not show its new text";
            }
        }
        state.ResumeTiming();
        if (!problem.empty()) {
            checks::Fail(state, problem);
        }
    }
}

void BM_CalcolaClick_Layer(benchmark::State& state)
{
    TForm1 form;
    ReadFormDescription(form);
    ClickAndCheck(state, &form, form.Button1,
                  {form.Edit1, form.Edit2, form.Edit3, form.Edit4, form.Edit5, form.Edit6, form.Edit7});
}

void BM_CalcolaClick_Plain(benchmark::State& state)
{
    PlainWindow plain = BuildPlainWindow();
    ClickAndCheck(state, plain.window.get(), plain.calcola, plain.edits);
}

}  // namespace

BENCHMARK(BM_CalcolaClick_Layer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CalcolaClick_Plain)->Unit(benchmark::kMicrosecond);
