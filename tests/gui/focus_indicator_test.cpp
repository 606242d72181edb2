// SPDX-License-Identifier: GPL-3.0-or-later
// The focus as a user sees it under every palette the program may be given:
// a focused button's frame and dots stand out by 3:1 from its unfocused look
// and from the pixels beside them, in their designed places, clear of the
// caption.
#include "gui_support.h"

#include "platform/ui/controls/focus_colour.h"
#include "platform/ui/controls/graphics.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QPalette>

#include <algorithm>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct PaletteCase {
    const char* name;
    std::function<QPalette()> palette;
};

void PrintTo(const PaletteCase& colours, std::ostream* out)
{
    *out << colours.name;
}

// A high-contrast desktop's colours: `ink` on `paper` everywhere, the
// selection the other way round.
QPalette HighContrast(const QColor& ink, const QColor& paper)
{
    QPalette colours(ink, paper, paper, ink, ink, ink, ink, paper, paper);
    colours.setColor(QPalette::Shadow, ink);
    colours.setColor(QPalette::Highlight, ink);
    colours.setColor(QPalette::HighlightedText, paper);
    return colours;
}

// As the program sets them: Qt's own (light), its dark one for a dark
// preference, and the two high-contrast ones a platform theme may give.
const std::vector<PaletteCase> palettes{
    {"Light", [] { return QPalette(); }},
    {"DarkStandard", [] { return Graphics::DarkStandardColours(); }},
    {"HighContrast", [] { return HighContrast(Qt::black, Qt::white); }},
    {"HighContrastInverse", [] { return HighContrast(Qt::white, Qt::black); }},
};

class UnderPalette : public testing::TestWithParam<PaletteCase> {
protected:
    void SetUp() override
    {
        saved_ = QApplication::palette();
        QApplication::setPalette(GetParam().palette());
    }
    void TearDown() override { QApplication::setPalette(saved_); }

private:
    QPalette saved_;
};

QImage Grab(const TForm1& form)
{
    return form.ClientSurface()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The control and the window's pixels one beyond it, unfocused then focused
// by `reason` (the focus starts on Edit1).
struct Looks {
    QImage unfocused;
    QImage focused;
};

Looks LooksOf(const TForm1& form, QWidget& control, Qt::FocusReason reason)
{
    const QRect around = control.geometry().adjusted(-1, -1, 1, 1);
    form.Edit1->setFocus(Qt::OtherFocusReason);
    Looks looks{Grab(form).copy(around), {}};
    control.setFocus(reason);
    EXPECT_TRUE(control.hasFocus());
    looks.focused = Grab(form).copy(around);
    return looks;
}

// The pixels of a control's focus indicator in `looks` (the control's own
// rectangle starts at 1,1), and what it reads as beside all but the caption's ink.
struct Indicator {
    std::vector<QPoint> pixels;
    int contrasting = 0;           // pixels of the whole control ≥ 3:1 from their unfocused look
    double againstUnfocused = 21;  // least contrast of an indicator pixel with its unfocused look
    double againstNeighbours = 21; // least contrast with a pixel beside it that the focus left
                                   // within 3:1 of its unfocused look
};

bool Holds(const std::vector<QPoint>& points, QPoint point)
{
    return std::find(points.begin(), points.end(), point) != points.end();
}

Indicator Measure(const Looks& looks, std::vector<QPoint> pixels, const std::vector<QPoint>& ink)
{
    Indicator indicator{std::move(pixels)};
    const QImage& focused = looks.focused;
    const QRect inside = focused.rect().adjusted(1, 1, -1, -1);
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            indicator.contrasting += Contrast(focused.pixelColor(x, y), looks.unfocused.pixelColor(x, y)) >= 3 ? 1 : 0;
        }
    }
    const auto part = [&indicator](QPoint point) { return Holds(indicator.pixels, point); };
    for (const QPoint& pixel : indicator.pixels) {
        const QColor colour = focused.pixelColor(pixel);
        indicator.againstUnfocused =
            std::min(indicator.againstUnfocused, Contrast(colour, looks.unfocused.pixelColor(pixel)));
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint beside = pixel + step;
            if (focused.rect().contains(beside) && !part(beside) && !Holds(ink, beside) &&
                Contrast(focused.pixelColor(beside), looks.unfocused.pixelColor(beside)) < 3) {
                indicator.againstNeighbours =
                    std::min(indicator.againstNeighbours, Contrast(colour, focused.pixelColor(beside)));
            }
        }
    }
    return indicator;
}

// Where TButton draws its focus: a frame on the button's edge and, three
// pixels in, every other pixel of a rectangle, its corners left out.
struct ButtonFocus {
    std::vector<QPoint> frame;
    std::vector<QPoint> dots;
    std::vector<QPoint> betweenDots;
};

ButtonFocus DesignedFocus(const QRect& button)
{
    ButtonFocus focus{RingOf(button), {}, {}};
    const QRect dotted = button.adjusted(3, 3, -3, -3);
    for (const QPoint& point : RingOf(dotted)) {
        const bool dot = (point.x() - dotted.left() + point.y() - dotted.top()) % 2 == 1;
        (dot ? focus.dots : focus.betweenDots).push_back(point);
    }
    return focus;
}

// The caption's ink in a button's unfocused look: its pixels unlike the face
// by 1.5:1 or more, the face being what the bevel shows in its first column
// inside the outline, which no caption reaches.
std::vector<QPoint> CaptionInk(const QImage& unfocused, const QRect& button)
{
    std::vector<QPoint> ink;
    const QRect inside = button.adjusted(2, 2, -2, -2);
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const QColor face = unfocused.pixelColor(button.left() + 1, y);
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (Contrast(unfocused.pixelColor(x, y), face) >= 1.5) {
                ink.emplace_back(x, y);
            }
        }
    }
    return ink;
}

std::string Figures(const Indicator& indicator)
{
    return std::to_string(indicator.contrasting) + " pixels >= 3:1, against unfocused " +
           std::to_string(indicator.againstUnfocused) + ", against neighbours " +
           std::to_string(indicator.againstNeighbours);
}

TEST_P(UnderPalette, AFocusedButtonStandsOutByThreeToOne)
{
    const auto form = ShowNewForm();
    for (TButton* button : {form->Button1, form->Button2}) {
        const std::string name = button->objectName().toStdString();
        SCOPED_TRACE(name);
        const Looks looks = LooksOf(*form, *button, Qt::TabFocusReason);
        const QRect inside(QPoint(1, 1), button->size());
        const ButtonFocus designed = DesignedFocus(inside);
        // Where a caption reaches the dots (a wide one does), its ink shows, not them.
        const std::vector<QPoint> ink = CaptionInk(looks.unfocused, inside);
        std::vector<QPoint> pixels = designed.frame;
        std::copy_if(designed.dots.begin(), designed.dots.end(), std::back_inserter(pixels),
                     [&ink](QPoint dot) { return !Holds(ink, dot); });
        const Indicator indicator = Measure(looks, pixels, ink);
        RecordProperty(name, Figures(indicator));
        EXPECT_GE(indicator.contrasting, 2 * (button->width() + button->height())) << Figures(indicator);
        EXPECT_GE(indicator.againstUnfocused, 3.0) << Figures(indicator);
        EXPECT_GE(indicator.againstNeighbours, 3.0) << Figures(indicator);
        // Between the dots the face shows through: they are where they are designed to be.
        EXPECT_GE(pixels.size(), designed.frame.size() + designed.dots.size() / 2);
        for (const QPoint& between : designed.betweenDots) {
            EXPECT_LT(Contrast(looks.focused.pixelColor(between), looks.unfocused.pixelColor(between)), 3.0)
                << between.x() << "," << between.y();
        }
    }
}

// A caption whose text fits inside the dots (by its font's metrics) keeps
// its ink a pixel clear of them on every side; the focus leaves it as it was.
TEST_P(UnderPalette, AFocusedButtonsDotsKeepClearOfItsCaption)
{
    const auto form = ShowNewForm();
    for (TButton* button : {form->Button1, form->Button2}) {
        const std::string name = button->objectName().toStdString();
        SCOPED_TRACE(name);
        const Looks looks = LooksOf(*form, *button, Qt::TabFocusReason);
        const QRect inside(QPoint(1, 1), button->size());
        const QRect dotted = inside.adjusted(3, 3, -3, -3);
        const QRect clear = dotted.adjusted(2, 2, -2, -2);
        QRect ink;
        for (const QPoint& point : CaptionInk(looks.unfocused, inside)) {
            ink |= QRect(point, QSize(1, 1));
        }
        ASSERT_FALSE(ink.isEmpty()) << "no caption found";
        const QString where = QStringLiteral("ink from %1,%2 to %3,%4, the dots from %5,%6 to %7,%8")
                                  .arg(ink.left() - 1).arg(ink.top() - 1).arg(ink.right() - 1).arg(ink.bottom() - 1)
                                  .arg(dotted.left() - 1).arg(dotted.top() - 1).arg(dotted.right() - 1)
                                  .arg(dotted.bottom() - 1);
        RecordProperty(name, where.toStdString());
        if (QFontMetrics(button->font()).horizontalAdvance(button->text()) <= clear.width()) {
            EXPECT_TRUE(clear.contains(ink)) << where.toStdString();
        }
        const QColor black(0, 0, 0);
        EXPECT_EQ(PixelsOf(looks.focused, clear, black), PixelsOf(looks.unfocused, clear, black));
    }
}

INSTANTIATE_TEST_SUITE_P(Palettes, UnderPalette, testing::ValuesIn(palettes),
                         [](const testing::TestParamInfo<PaletteCase>& colours) { return std::string(colours.param.name); });

}  // namespace
