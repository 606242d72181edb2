// SPDX-License-Identifier: GPL-3.0-or-later
// The error box as drawn, against the layout of a desktop's message box worked
// out here from its rules, with the style's own metrics and the message's
// font:
// - the stop icon at the top left corner, inside the layout's margins, at the
//   style's message box icon size, at the top beside a message of any height;
// - the message to its right, 7 pixels and the layout's spacing after it,
//   at the top margin too;
// - a message on one line as wide as its text; one wider than half the
//   screen, or than a box of 500 pixels, wrapped at its words in a box that
//   wide; one too tall for the screen in a text that scrolls, as large as the
//   screen leaves beside 160 pixels for the icon, the button and the frame;
// - the box at least as wide as its caption with 50 pixels for the title
//   bar's buttons;
// - the OK button under both, at the bottom right inside the margins, the
//   layout's spacing above it (twice under a message taller than the icon,
//   which spans the message's row and a row under it);
// - the box centred on its window, and pushed back inside the screen at any
//   edge that it would pass.
// Run on every screen size of the ErrorBoxOn* runs, 1024 × 768 in the main one.
#include "gui_support.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {

constexpr int iconTextGap = 7;
constexpr int widestWrappedBox = 500;
constexpr int titleBarButtonsWidth = 50;
constexpr int roomBesideLongText = 160;

QString Shown(const QRect& area)
{
    return QStringLiteral("%1,%2 %3x%4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
}

QRect AreaIn(const QWidget& box, const QWidget* widget)
{
    return widget && widget->isVisible() ? QRect(widget->mapTo(&box, QPoint(0, 0)), widget->size()) : QRect();
}

// The style's metrics that the layout's rules name.
struct Metrics {
    QMargins margins;
    int horizontalSpacing;
    int verticalSpacing;
    int iconSize;
    QSize buttons;  // the OK button's row
};

Metrics MetricsOf(const QWidget& box)
{
    const QStyle* style = box.style();
    const auto metric = [&](QStyle::PixelMetric which) { return style->pixelMetric(which, nullptr, &box); };
    // A grid in a plain dialog: the spacing the style gives any layout.
    QDialog plain;
    auto* grid = new QGridLayout(&plain);
    QDialogButtonBox row(QDialogButtonBox::Ok);
    return {QMargins(metric(QStyle::PM_LayoutLeftMargin), metric(QStyle::PM_LayoutTopMargin),
                     metric(QStyle::PM_LayoutRightMargin), metric(QStyle::PM_LayoutBottomMargin)),
            grid->horizontalSpacing(), grid->verticalSpacing(),
            // The stop sign at the style's size, or at its own largest below it.
            style->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, &box)
                .actualSize(QSize(metric(QStyle::PM_MessageBoxIconSize), metric(QStyle::PM_MessageBoxIconSize)))
                .width(),
            row.sizeHint()};
}

enum class Shape { OneLine, Wrapped, Scrolling };

struct Reference {
    QRect box;
    QRect icon;
    QRect text;
    QRect button;
};

// Where the rules put each part of a box showing `message` captioned
// `caption` on a screen of `available`.
Reference ReferenceFor(Shape shape, const QString& caption, const QString& message, const Metrics& m,
                       const QRect& available)
{
    const QFont font = QApplication::font("QMessageBox");
    const QFontMetrics metrics(font);
    const int textLeft = m.margins.left() + m.iconSize + m.horizontalSpacing + iconTextGap + m.horizontalSpacing;
    const int beside = textLeft + m.margins.right();
    const int titleWidth =
        std::min(QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(caption) +
                     titleBarButtonsWidth,
                 available.width());
    QSize text;
    int width = 0;
    if (shape == Shape::OneLine) {
        text = metrics.boundingRect(QRect(0, 0, available.width(), available.height()), Qt::AlignLeft, message).size();
        width = std::max({beside + text.width(), m.margins.left() + m.buttons.width() + m.margins.right(), titleWidth});
        text.setWidth(width - beside);
    } else if (shape == Shape::Wrapped) {
        width = std::max(std::min(available.width() / 2, widestWrappedBox), titleWidth);
        text.setWidth(width - beside);
        text.setHeight(
            metrics.boundingRect(QRect(0, 0, text.width(), available.height()), Qt::TextWordWrap, message).height());
    } else {
        text = available.size() - QSize(roomBesideLongText, roomBesideLongText);
        width = beside + text.width();
    }
    const int top = m.margins.top();
    // The icon spans the message's row and an empty one under it: the layout's
    // spacing once under the icon, twice under a taller message.
    const int buttonTop = top + std::max(m.iconSize, text.height() + m.verticalSpacing) + m.verticalSpacing;
    const int height = buttonTop + m.buttons.height() + m.margins.bottom();
    return {QRect(0, 0, width, height), QRect(m.margins.left(), top, m.iconSize, m.iconSize),
            QRect(QPoint(textLeft, top), text),
            QRect(QPoint(width - m.margins.right() - m.buttons.width(), buttonTop), m.buttons)};
}

QString Words(qsizetype length)
{
    QString words;
    while (words.size() < length) {
        words += QStringLiteral("parola ");
    }
    words.truncate(length);
    return words.trimmed();
}

struct LayoutCase {
    const char* name;
    QString caption;
    QString message;
    Shape shape;
};

std::vector<LayoutCase> LayoutCases()
{
    const QString caption = QStringLiteral("metalliche");
    return {{"one line", caption, QStringLiteral("'abc' is not a valid integer value."), Shape::OneLine},
            {"one short line, a long caption", QString(30, QLatin1Char('m')), QStringLiteral("'x' errato."),
             Shape::OneLine},
            {"wrapped at its words", caption, Words(600), Shape::Wrapped},
            {"scrolling", caption, QString(120000, QLatin1Char('x')), Shape::Scrolling}};
}

// The box shown beside `form` with `message`, laid out and placed.
std::unique_ptr<ErrorBox> ShownBox(TForm1& form, const QString& caption, const QString& message)
{
    auto box = std::make_unique<ErrorBox>(caption, message, &form);
    box->show();
    if (!QTest::qWaitForWindowExposed(box.get())) {
        ADD_FAILURE() << "the box was not shown";
    }
    return box;
}

TEST(ErrorBox, IsLaidOutAsADesktopsMessageBox)
{
    const auto form = ShowNewForm();
    for (const auto& [name, caption, message, shape] : LayoutCases()) {
        SCOPED_TRACE(name);
        const auto box = ShownBox(*form, caption, message);
        const QRect available = box->screen()->availableGeometry();
        const Reference expected = ReferenceFor(shape, caption, message, MetricsOf(*box), available);
        const QWidget* text = shape == Shape::Scrolling ? static_cast<const QWidget*>(box->LongText())
                                                        : static_cast<const QWidget*>(box->Label());
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(Shown(box->rect()), Shown(expected.box));
        EXPECT_EQ(Shown(AreaIn(*box, box->Icon())), Shown(expected.icon));
        EXPECT_EQ(Shown(AreaIn(*box, text)), Shown(expected.text));
        EXPECT_EQ(Shown(AreaIn(*box, box->OkButton())), Shown(expected.button));
        if (shape == Shape::Scrolling) {
            EXPECT_GT(box->LongText()->verticalScrollBar()->maximum(), 0);
        }
        box->close();
    }
}

// Where the window lies, as the place of its centre on the screen (0 the
// screen's left or top edge, 1 its right or bottom); where the box's left and
// top edges then lie, -1 for centred on the window.
struct EdgeCase {
    const char* name;
    double centreX;
    double centreY;
    int left;
    int top;
};

TEST(ErrorBox, LiesWithinTheScreenAgainstAnyEdgeItWouldPass)
{
    const auto form = ShowNewForm();
    const QRect available = form->screen()->availableGeometry();
    const QString message = Words(600);
    const QSize size = ShownBox(*form, QStringLiteral("metalliche"), message)->frameGeometry().size();
    const int right = available.right() + 1 - size.width();
    const int bottom = available.bottom() + 1 - size.height();
    for (const EdgeCase& c : {EdgeCase{"centred", 0.5, 0.5, -1, -1}, EdgeCase{"left edge", 0, 0.5, 0, -1},
                              EdgeCase{"right edge", 1, 0.5, right, -1}, EdgeCase{"top edge", 0.5, 0, -1, 0},
                              EdgeCase{"bottom edge", 0.5, 1, -1, bottom}, EdgeCase{"top left", 0, 0, 0, 0},
                              EdgeCase{"bottom right", 1, 1, right, bottom}}) {
        SCOPED_TRACE(c.name);
        const QPoint centre(available.left() + static_cast<int>(c.centreX * available.width()),
                            available.top() + static_cast<int>(c.centreY * available.height()));
        form->move(centre - QPoint(form->width() / 2, form->height() / 2));
        const auto box = ShownBox(*form, QStringLiteral("metalliche"), message);
        const QRect parent = form->frameGeometry();
        // Centred: the same centre, to the pixel that halving an odd side loses.
        const int left = c.left >= 0 ? available.left() + c.left : parent.center().x() - size.width() / 2;
        const int top = c.top >= 0 ? available.top() + c.top : parent.center().y() - size.height() / 2;
        EXPECT_NEAR(box->frameGeometry().left(), left, 1) << Shown(box->frameGeometry()).toStdString();
        EXPECT_NEAR(box->frameGeometry().top(), top, 1) << Shown(box->frameGeometry()).toStdString();
        EXPECT_TRUE(available.contains(box->frameGeometry())) << Shown(box->frameGeometry()).toStdString();
        box->close();
    }
}

}  // namespace
