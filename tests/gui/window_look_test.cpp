// SPDX-License-Identifier: GPL-3.0-or-later
// What the window shows: pixels of a grab, cursors, icon, scrolling.
#include "gui_support.h"

#include <gtest/gtest.h>

#include <QBitmap>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <memory>

namespace {

using namespace Colours;

QImage Grab(const TForm1& form)
{
    return form.ClientSurface()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool AllPixels(const QImage& image, const QRect& area, const QColor& color)
{
    return PixelsOf(image, area, color) == area.width() * area.height();
}

bool AnyPixel(const QImage& image, const QRect& area, const QColor& color)
{
    return PixelsOf(image, area, color) > 0;
}

TEST(WindowLook, ShowsLimeBackgroundSilverLabelsAndWhiteFields)
{
    const auto form = ShowNewForm();
    const QImage image = Grab(*form);
    EXPECT_TRUE(AllPixels(image, {300, 200, 140, 90}, lime));  // free surface right of the buttons
    EXPECT_TRUE(AllPixels(image, {140, 260, 100, 60}, lime));
    // The caption-less labels show the window's colour and nothing else.
    EXPECT_TRUE(AllPixels(image, form->Label10->geometry(), lime));
    EXPECT_TRUE(AllPixels(image, form->Label12->geometry(), lime));
    // Label9 covers Label11, which lies inside it.
    EXPECT_FALSE(AnyPixel(image, form->Label11->geometry(), lime));
    // Each empty field is white inside its border.
    for (const TEdit* edit : {form->Edit1, form->Edit2, form->Edit3, form->Edit4, form->Edit5, form->Edit7}) {
        SCOPED_TRACE(edit->objectName().toStdString());
        EXPECT_TRUE(AllPixels(image, edit->geometry().adjusted(4, 4, -4, -4), white));
    }
}

// Styles draw frames from the palette's Window colour; the form's lime is the
// background of its client area only, so frames stay the system's grey.
TEST(WindowLook, FieldAndButtonBordersKeepTheSystemsNeutralColours)
{
    const auto form = ShowNewForm();
    const QImage image = Grab(*form);
    for (const QWidget* control : std::initializer_list<const QWidget*>{form->Edit2, form->Edit7, form->Button1, form->Button2}) {  // none has the focus
        SCOPED_TRACE(control->objectName().toStdString());
        const QRect box = control->geometry();
        const QColor border = image.pixelColor(box.left(), box.center().y());
        EXPECT_NE(border, lime);
        EXPECT_LE(std::abs(border.red() - border.green()), 8) << border.name().toStdString();
        EXPECT_LE(std::abs(border.green() - border.blue()), 8) << border.name().toStdString();
        EXPECT_LT(border.green(), 224) << border.name().toStdString();  // a line, not the field's white
    }
}

// The control drawn on top at a point of the surface: the last one there in
// stacking order, labels included.
const QWidget* TopmostAt(const QWidget& surface, QPoint point)
{
    const QWidget* topmost = nullptr;
    for (const QObject* child : surface.children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (widget && widget->geometry().contains(point)) {
            topmost = widget;
        }
    }
    return topmost;
}

TEST(WindowLook, EveryCaptionIsWholeInsideItsOpaqueLabel)
{
    const auto form = ShowNewForm();
    const QImage image = Grab(*form);
    for (const TLabel* label : {form->Label1, form->Label2, form->Label3, form->Label4, form->Label5,
                                form->Label6, form->Label7, form->Label8, form->Label13, form->Label9}) {
        SCOPED_TRACE(label->objectName().toStdString());
        const QRect box = label->geometry();
        const QString caption = label->Caption();
        const QFontMetrics metrics(label->font());
        EXPECT_LE(metrics.horizontalAdvance(caption), box.width());
        EXPECT_LE(metrics.height(), box.height());
        // The last character is drawn in the font's colour, inside the rectangle.
        const int lastStart = metrics.horizontalAdvance(caption.left(caption.size() - 1));
        const QRect lastCharacter(box.left() + lastStart, box.top(),
                                  metrics.horizontalAdvance(caption.right(1)), box.height());
        EXPECT_TRUE(AnyPixel(image, lastCharacter & box, label->palette().color(QPalette::WindowText)));
        EXPECT_EQ(image.pixelColor(box.right() + 1, box.bottom() + 1), lime);
        // Opaque: silver fills what the caption leaves, right up to the corners,
        // where no later control covers them (Label10 covers a corner of Label4).
        for (const QPoint corner : {box.bottomRight(), box.bottomLeft(), box.topRight()}) {
            if (TopmostAt(*form->ClientSurface(), corner) == label) {
                EXPECT_EQ(image.pixelColor(corner), silver) << corner.x() << "," << corner.y();
            }
        }
    }
}

TEST(WindowLook, LaterControlsLieAbove)
{
    const auto form = NewForm();
    QWidget* surface = form->ClientSurface();
    EXPECT_EQ(TopmostAt(*surface, form->Label4->geometry().bottomRight()), form->Label10);
    EXPECT_EQ(TopmostAt(*surface, {140, 80}), form->Label9);  // Label11 lies beneath
    EXPECT_EQ(surface->childAt(300, 121), form->Edit6);  // the lowest rows of Edit5
    EXPECT_EQ(surface->childAt(300, 110), form->Edit5);
}

TEST(WindowLook, CursorsAreHelpOverCalcolaAndTheSplitOverEsci)
{
    const auto form = NewForm();
    EXPECT_EQ(form->Button1->cursor().shape(), Qt::WhatsThisCursor);
    const QCursor split = form->Button2->cursor();
    ASSERT_EQ(split.shape(), Qt::BitmapCursor);
    EXPECT_EQ(split.hotSpot(), QPoint(16, 14));
    const QImage bitmap = split.bitmap().toImage().convertToFormat(QImage::Format_Mono);
    const QImage mask = split.mask().toImage().convertToFormat(QImage::Format_Mono);
    ASSERT_EQ(bitmap.size(), QSize(32, 32));
    ASSERT_EQ(mask.size(), QSize(32, 32));
    auto black = [&](int x, int y) { return bitmap.pixelIndex(x, y) == 1 && mask.pixelIndex(x, y) == 1; };
    auto whiteRim = [&](int x, int y) { return bitmap.pixelIndex(x, y) == 0 && mask.pixelIndex(x, y) == 1; };
    auto clear = [&](int x, int y) { return mask.pixelIndex(x, y) == 0; };
    EXPECT_TRUE(black(14, 6) && black(18, 6) && black(14, 22) && black(18, 22));  // the two bars
    EXPECT_TRUE(black(4, 14) && black(28, 14));                                  // the arrow tips
    EXPECT_TRUE(black(8, 10) && black(24, 18));                                  // the arrowheads
    EXPECT_TRUE(whiteRim(15, 10) && whiteRim(19, 10) && whiteRim(3, 14));
    EXPECT_TRUE(clear(16, 10) && clear(0, 0) && clear(31, 31) && clear(16, 0) && clear(8, 4));
    // Labels, edits and the window keep the ordinary cursors.
    EXPECT_EQ(form->Edit1->cursor().shape(), Qt::IBeamCursor);
    EXPECT_FALSE(form->Label1->testAttribute(Qt::WA_SetCursor));
}

// A field with the focus shows its text cursor where the typing goes: the
// only change focusing it makes inside its frame is one thin upright line,
// after the text before it.
TEST(WindowLook, AFocusedFieldShowsItsTextCursor)
{
    const auto form = ShowNewForm();
    for (TEdit* field : {form->Edit1, form->Edit4}) {
        field->SetText("12");
        form->Edit5->setFocus(Qt::TabFocusReason);
        const QImage unfocused = field->grab().toImage();
        field->setFocus(Qt::MouseFocusReason);  // no selection
        field->setCursorPosition(1);
        const QImage focused = field->grab().toImage();
        const QRect inside = field->rect().adjusted(3, 3, -3, -3);
        QRect changed;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                if (focused.pixel(x, y) != unfocused.pixel(x, y)) {
                    changed |= QRect(x, y, 1, 1);
                }
            }
        }
        SCOPED_TRACE(field->objectName().toStdString());
        ASSERT_FALSE(changed.isNull()) << "no text cursor drawn";
        EXPECT_LE(changed.width(), 2);
        EXPECT_GE(changed.height(), QFontMetrics(field->font()).ascent());
        const int afterOne = field->contentsRect().left() + QFontMetrics(field->font()).horizontalAdvance('1');
        EXPECT_NEAR(changed.left(), afterOne, 4);
    }
}

TEST(WindowLook, TheIconIsThirtyTwoPixelsInSixteenColoursAtMost)
{
    const QImage icon(QStringLiteral(":/MAINICON"));
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(32, 32));
    QSet<QRgb> colours;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            colours.insert(icon.pixel(x, y));
        }
    }
    EXPECT_LE(colours.size(), 16);
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    const auto form = NewForm();
    EXPECT_EQ(form->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

// Every event that a change of the window's state brings, handled: the moves,
// resizes and paints the fit answers, each posted by the one before.
void HandlePendingEvents()
{
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

TEST(WindowLook, MaximisedItStaysMaximisedWithTheControlsInPlaceOnLime)
{
    const auto form = ShowNewForm();
    const QRect button1 = form->Button1->geometry();
    form->showMaximized();
    HandlePendingEvents();  // the fit must not undo what the window manager did
    EXPECT_TRUE(form->isMaximized());
    EXPECT_EQ(form->frameGeometry(), form->screen()->availableGeometry());
    EXPECT_EQ(form->Button1->geometry(), button1);
    const QImage image = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(image.size(), form->size());  // the whole client area
    EXPECT_TRUE(AllPixels(image, {image.width() - 100, image.height() - 100, 100, 100}, lime));
    EXPECT_TRUE(AllPixels(image, {0, image.height() - 1, image.width(), 1}, lime));  // the last row
    EXPECT_TRUE(AllPixels(image, {image.width() - 1, 0, 1, image.height()}, lime));  // the last column
    form->showNormal();
    HandlePendingEvents();
    EXPECT_EQ(form->frameGeometry(), QRect(203, 172, 475, 380));
}

TEST(WindowLook, ScrollsWhenSmallerThanTheControlsNeed)
{
    const auto form = ShowNewForm();
    QScrollArea* scroller = form->Scroller();
    struct Case { QSize client; bool horizontal, vertical; };
    for (const auto [client, horizontal, vertical] :
         {Case{{442, 329}, false, false}, Case{{475, 380}, false, false}, Case{{441, 380}, true, false},
          Case{{475, 328}, false, true}, Case{{200, 150}, true, true}}) {
        form->resize(client);
        QApplication::processEvents();
        EXPECT_EQ(scroller->horizontalScrollBar()->isVisible(), horizontal) << client.width() << "x" << client.height();
        EXPECT_EQ(scroller->verticalScrollBar()->isVisible(), vertical) << client.width() << "x" << client.height();
    }
    // Scrolling moves all controls together.
    scroller->verticalScrollBar()->setValue(50);
    QApplication::processEvents();
    EXPECT_EQ(form->Button2->mapTo(form.get(), QPoint(0, 0)).y() - form->Button1->mapTo(form.get(), QPoint(0, 0)).y(), 72);
    EXPECT_EQ(form->Button2->geometry().topLeft(), QPoint(40, 304));

    // A control that takes the focus out of sight is scrolled into view.
    scroller->verticalScrollBar()->setValue(0);
    scroller->horizontalScrollBar()->setValue(0);
    form->Edit4->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 4; ++i) {  // Edit5, Edit6, Button1, Button2
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    ASSERT_EQ(QApplication::focusWidget(), form->Button2);
    const QRect seen(QPoint(0, 0), scroller->viewport()->size());
    const QRect button(form->Button2->mapTo(scroller->viewport(), QPoint(0, 0)), form->Button2->size());
    EXPECT_TRUE(seen.contains(button)) << button.x() << "," << button.y();
}

}  // namespace

namespace {

// A dark desktop theme's colours: light text on dark windows, fields and buttons.
QPalette DarkTheme()
{
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(42, 42, 42));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    return dark;
}

// Under a dark theme the fields and buttons keep their light colours, so the
// window, selection included, looks exactly as under a light theme, and the
// stored text colours stay as legible as there.
TEST(WindowLook, UnderADarkThemeFieldsAndButtonsKeepTheirLightColours)
{
    const auto lightForm = ShowNewForm();
    lightForm->Edit5->SetText("15994428");
    lightForm->Edit5->selectAll();
    const QImage light = Grab(*lightForm);

    const QPalette saved = QApplication::palette();
    QApplication::setPalette(DarkTheme());
    const auto darkForm = ShowNewForm();
    darkForm->Edit5->SetText("15994428");
    darkForm->Edit5->selectAll();
    const QImage dark = Grab(*darkForm);
    for (QWidget* control : std::initializer_list<QWidget*>{darkForm->Edit1, darkForm->Edit5, darkForm->Edit7,
                                                            darkForm->Button1, darkForm->Button2}) {
        const QPalette colours = control->palette();
        const bool field = qobject_cast<QLineEdit*>(control) != nullptr;
        const QColor text = colours.color(field ? QPalette::Text : QPalette::ButtonText);
        const QColor background = colours.color(field ? QPalette::Base : QPalette::Button);
        EXPECT_GE(Contrast(text, background), 3.99) << control->objectName().toStdString();  // red on white: 4.0
        EXPECT_GE(Contrast(colours.color(QPalette::HighlightedText), colours.color(QPalette::Highlight)), 3.0)
            << control->objectName().toStdString();
    }
    QApplication::setPalette(saved);

    EXPECT_EQ(DifferingPixels(dark, light), 0);
}

// A window as the tests compare it: shown, no text cursor, a result in a field.
QImage Settled(const TForm1& form)
{
    form.Edit5->SetText("15994428");
    if (QWidget* focused = QApplication::focusWidget()) {
        focused->clearFocus();
    }
    return Grab(form);
}

// Qt's translation for a right-to-left language (ctest runs this under
// LANG=he_IL.UTF-8) turns the application right to left: the window stays
// the stored one, pixel for pixel, and only Qt's own windows follow (see
// qt_windows_test.cpp).
TEST(RightToLeft, TheWindowIsTheStoredOne)
{
    ASSERT_EQ(QApplication::layoutDirection(), Qt::RightToLeft)
        << "no right-to-left translation of Qt's for " << QLocale().name().toStdString();
    const auto form = ShowNewForm();
    const QImage underTheLanguage = Settled(*form);

    QApplication::setLayoutDirection(Qt::LeftToRight);
    const auto stored = ShowNewForm();
    const QImage leftToRight = Settled(*stored);
    QApplication::setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(DifferingPixels(underTheLanguage, leftToRight), 0);
}

// Whatever style the environment names, the same pixels: one run of ctest's
// writes them (METALLICHE_LOOK_WRITE), the runs under QT_STYLE_OVERRIDE
// compare theirs (METALLICHE_LOOK_COMPARE).
TEST(UnderAnyStyle, TheWindowIsTheSamePixels)
{
    const QString written = qEnvironmentVariable("METALLICHE_LOOK_WRITE");
    const QString compared = qEnvironmentVariable("METALLICHE_LOOK_COMPARE");
    const auto form = ShowNewForm();
    const QImage image = Settled(*form);
    if (!written.isEmpty()) {
        ASSERT_TRUE(image.save(written, "PNG")) << written.toStdString();
        return;
    }
    ASSERT_FALSE(compared.isEmpty()) << "run by ctest, with METALLICHE_LOOK_WRITE or METALLICHE_LOOK_COMPARE";
    const QString named = qEnvironmentVariable("QT_STYLE_OVERRIDE");
    ASSERT_TRUE(QStyleFactory::keys().contains(named, Qt::CaseInsensitive))
        << "the style " << named.toStdString() << " is not installed, so the run proves nothing";
    const QImage reference = QImage(compared).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(reference.isNull()) << compared.toStdString();
    EXPECT_EQ(DifferingPixels(image, reference), 0) << "under " << named.toStdString();
}

}  // namespace
