// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own windows follow the user's language whole, whichever way it reads,
// however the stored form reads (ctest runs this under Hebrew, Arabic and
// Italian too): the menus Qt opens for the form's controls, the error box,
// with and without a parent.
#include "gui_support.h"

#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace {

// A menu as it was drawn, and the rows of its items in the drawing.
struct SeenMenu {
    Qt::LayoutDirection direction = Qt::LeftToRight;
    QImage image;
    struct Row {
        QRect area;
        bool shortcut;
    };
    std::vector<Row> rows;
};

// The menu that a right click at `at` opens on `widget`, as the user sees it
// (Qt pops up some menus and runs others modally: both are closed once seen).
SeenMenu MenuOpenedBy(QWidget& widget, QPoint at)
{
    SeenMenu seen;
    QTimer::singleShot(0, [&seen] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            return;
        }
        seen.direction = menu->layoutDirection();
        seen.image = menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator() && action->isVisible()) {
                // Within the menu's frame, a line of 1 pixel that the rows reach.
                const QRect row = menu->actionGeometry(action).intersected(menu->rect().adjusted(1, 1, -1, -1));
                seen.rows.push_back({row, action->text().contains(QLatin1Char('\t'))});
            }
        }
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget.mapToGlobal(at));
    QApplication::sendEvent(&widget, &event);
    QTest::qWait(1);
    EXPECT_FALSE(seen.image.isNull()) << "no menu opened";
    return seen;
}

// The columns of a row that differ from its commonest colour, the background.
struct Ink {
    int left;
    int right;
};

Ink InkOf(const QImage& image, const QRect& row)
{
    std::map<QRgb, int> counts;
    for (int y = row.top(); y <= row.bottom(); ++y) {
        for (int x = row.left(); x <= row.right(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    const QRgb background =
        std::max_element(counts.begin(), counts.end(), [](auto a, auto b) { return a.second < b.second; })->first;
    Ink ink{row.right() + 1, row.left() - 1};
    for (int y = row.top(); y <= row.bottom(); ++y) {
        for (int x = row.left(); x <= row.right(); ++x) {
            if (image.pixel(x, y) != background) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
            }
        }
    }
    return ink;
}

// Drawn whole and mirrored whole with the language: no row's text reaches the
// menu's edge; the texts begin at one edge on the reading side, beyond the
// check column, and the shortcuts end at one edge on the other side.
void ExpectWholeInTheLanguagesDirection(const SeenMenu& menu)
{
    const bool rightToLeft = QApplication::layoutDirection() == Qt::RightToLeft;
    EXPECT_EQ(menu.direction, QApplication::layoutDirection());
    std::vector<int> starts;
    std::vector<int> shortcutEnds;
    for (const SeenMenu::Row& row : menu.rows) {
        const Ink ink = InkOf(menu.image, row.area);
        ASSERT_LE(ink.left, ink.right) << "a row without text";
        SCOPED_TRACE("row at " + std::to_string(row.area.y()) + ", ink " + std::to_string(ink.left) + ".." +
                     std::to_string(ink.right) + " of " + std::to_string(row.area.left()) + ".." +
                     std::to_string(row.area.right()));
        EXPECT_GT(ink.left, row.area.left() + 1);
        EXPECT_LT(ink.right, row.area.right() - 1);
        const int startMargin = rightToLeft ? row.area.right() - ink.right : ink.left - row.area.left();
        starts.push_back(rightToLeft ? ink.right : ink.left);
        if (row.shortcut) {
            const int endMargin = rightToLeft ? ink.left - row.area.left() : row.area.right() - ink.right;
            EXPECT_GT(startMargin, endMargin) << "the check column on the reading side";
            shortcutEnds.push_back(rightToLeft ? ink.left : ink.right);
        }
    }
    for (const std::vector<int>* edges : {&starts, &shortcutEnds}) {
        if (!edges->empty()) {
            const auto [low, high] = std::minmax_element(edges->begin(), edges->end());
            EXPECT_LE(*high - *low, 3) << "the rows' texts or shortcuts out of line";
        }
    }
}

// A plain window of Qt's, which draws its menus whole.
struct StockWindow {
    QWidget window;
    QLineEdit* field = new QLineEdit(&window);
    QScrollBar* bar = new QScrollBar(Qt::Horizontal, &window);
    StockWindow()
    {
        bar->setGeometry(0, 40, 200, 16);
        window.resize(200, 60);
        window.show();
    }
};

TEST(QtWindows, AFieldsContextMenuIsDrawnWholeInTheLanguage)
{
    const auto form = ShowNewForm();
    ASSERT_TRUE(form->Edit1->text().isEmpty());  // the same items as the stock field's
    const SeenMenu menu = MenuOpenedBy(*form->Edit1, {5, 5});
    ASSERT_EQ(menu.rows.size(), 7U);
    ExpectWholeInTheLanguagesDirection(menu);

    StockWindow stock;
    const SeenMenu stockMenu = MenuOpenedBy(*stock.field, {5, 5});
    EXPECT_EQ(DifferingPixels(menu.image, stockMenu.image), 0);
}

TEST(QtWindows, AScrollBarsContextMenuIsDrawnWholeInTheLanguage)
{
    const auto form = ShowNewForm();
    form->resize(200, 150);  // smaller than its controls: it scrolls
    QScrollBar* bar = form->findChild<QScrollArea*>()->horizontalScrollBar();
    QTest::qWait(1);
    ASSERT_TRUE(bar->isVisible());
    const SeenMenu menu = MenuOpenedBy(*bar, {5, 5});
    ASSERT_FALSE(menu.rows.empty());
    ExpectWholeInTheLanguagesDirection(menu);

    StockWindow stock;
    const SeenMenu stockMenu = MenuOpenedBy(*stock.bar, {5, 5});
    EXPECT_EQ(DifferingPixels(menu.image, stockMenu.image), 0);
}

struct SeenTip {
    Qt::LayoutDirection direction = Qt::LeftToRight;
    QImage image;
};

// The tip that Qt shows for `widget`, and gone again.
SeenTip TipShownFor(QWidget& widget, const QString& text)
{
    QToolTip::showText(widget.mapToGlobal(QPoint(5, 5)), text, &widget);
    SeenTip seen;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->windowType() == Qt::ToolTip && window->isVisible()) {
            seen = {window->layoutDirection(), window->grab().toImage()};
        }
    }
    QToolTip::hideText();
    QTest::qWait(1);  // deleted: the next tip is a window of its own
    EXPECT_FALSE(seen.image.isNull()) << "no tip shown";
    return seen;
}

// No control of the stored form has a tip; one that Qt showed for a control
// would be Qt's own window, in the language's direction.
TEST(QtWindows, ATipForAControlIsInTheLanguage)
{
    const auto form = ShowNewForm();
    const QString text = QStringLiteral("\u05D0\u05D1\u05D2 Ctrl+Z \u0639\u0631\u0628\u064A\nF(n)");
    const SeenTip tip = TipShownFor(*form->Edit1, text);
    EXPECT_EQ(tip.direction, QApplication::layoutDirection());

    StockWindow stock;
    const SeenTip stockTip = TipShownFor(*stock.field, text);
    EXPECT_EQ(DifferingPixels(tip.image, stockTip.image), 0);
}

// The box's icon on the reading side, its message beside it; with the form
// as its parent (a wrong input) and with none (the program's last resort).
TEST(QtWindows, TheErrorBoxIsLaidOutInTheLanguage)
{
    const auto form = ShowNewForm();
    SetInputs(*form, "x", "0", "1", "1");
    const auto fromTheForm = CloseBoxesDuring([&] { QTest::mouseClick(form->Button1, Qt::LeftButton); });
    const auto withoutParent = CloseBoxesDuring([] { ShowErrorBox("Metalliche", "Out of memory.", nullptr); });
    ASSERT_EQ(fromTheForm.size(), 1U);
    ASSERT_EQ(withoutParent.size(), 1U);
    const bool rightToLeft = QApplication::layoutDirection() == Qt::RightToLeft;
    for (const SeenBox& box : {fromTheForm[0], withoutParent[0]}) {
        SCOPED_TRACE(box.text.toStdString());
        EXPECT_TRUE(box.stopIcon);
        EXPECT_EQ(box.iconArea.center().x() > box.inside.center().x(), rightToLeft);
        EXPECT_EQ(box.iconArea.center().x() > box.textArea.center().x(), rightToLeft);
        // The icon drawn where it lies: its pixels differ from the box's face there.
        const QRgb face = box.image.pixel(box.inside.center().x(), box.inside.bottom() - 1);
        int drawn = 0;
        for (int y = box.iconArea.top(); y <= box.iconArea.bottom(); ++y) {
            for (int x = box.iconArea.left(); x <= box.iconArea.right(); ++x) {
                drawn += box.image.pixel(x, y) != face ? 1 : 0;
            }
        }
        EXPECT_GT(drawn, box.iconArea.width() * box.iconArea.height() / 4);
    }
}

}  // namespace
