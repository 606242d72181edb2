// SPDX-License-Identifier: GPL-3.0-or-later
// The window at any scale factor (ctest runs this at QT_SCALE_FACTOR 1, 1.5
// and 2): every control keeps its place relative to the others, and every
// caption and result stays whole inside its rectangle.
#include "gui_support.h"

#include <gtest/gtest.h>

#include <QTest>

#include <cmath>

namespace {

using namespace Colours;

// The rectangle of a control in the grab's device pixels, shrunk by `inset`
// logical pixels.
QRect DeviceRect(const QWidget& control, qreal ratio, int inset = 0)
{
    const QRectF logical = QRectF(control.geometry()).adjusted(inset, inset, -inset, -inset);
    return QRect(QPoint(static_cast<int>(std::ceil(logical.left() * ratio)), static_cast<int>(std::ceil(logical.top() * ratio))),
                 QPoint(static_cast<int>(std::floor(logical.right() * ratio)) - 1,
                        static_cast<int>(std::floor(logical.bottom() * ratio)) - 1));
}

// The bounding box of the pixels in `area` that `isInk` picks.
template <class Predicate>
QRect Ink(const QImage& image, const QRect& area, Predicate isInk)
{
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (isInk(image.pixelColor(x, y))) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

auto Not(const QColor& background)
{
    return [background](const QColor& pixel) { return pixel != background; };
}

TEST(HighDpi, TheWindowScalesAsAWhole)
{
    const auto form = ShowNewForm();
    SetInputs(*form, "1", "0", "1", "43");
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    form->Edit1->setFocus();  // no button wears the darker default frame
    const qreal ratio = form->devicePixelRatioF();
    const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
    EXPECT_DOUBLE_EQ(ratio, factor.isEmpty() ? 1.0 : factor.toDouble());

    const QImage image = form->ClientSurface()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_NEAR(image.width(), form->ClientSurface()->width() * ratio, 1);
    EXPECT_EQ(form->Button2->geometry(), QRect(40, 304, 73, 25));  // logical places do not move

    for (const TLabel* label : {form->Label1, form->Label2, form->Label3, form->Label4, form->Label5,
                                form->Label6, form->Label7, form->Label8, form->Label13, form->Label9}) {
        SCOPED_TRACE(label->objectName().toStdString());
        const QRect box = DeviceRect(*label, ratio);
        // The caption's ink stays off the edges where the label clips it. Lime is
        // never ink: it is Label10, lying over a corner of Label4.
        const QRect ink = Ink(image, box, [](const QColor& pixel) { return pixel != silver && pixel != lime; });
        ASSERT_TRUE(ink.isValid());
        EXPECT_LT(ink.right(), box.right());
        EXPECT_LT(ink.bottom(), box.bottom());
        // The fill is where the label is, scaled.
        const QRect inside = DeviceRect(*label, ratio, 1);
        EXPECT_EQ(image.pixelColor(inside.left(), inside.bottom()), silver);
    }
    for (const TEdit* edit : {form->Edit4, form->Edit5, form->Edit6, form->Edit7}) {
        SCOPED_TRACE(edit->objectName().toStdString());
        QRect inner = DeviceRect(*edit, ratio, 3);
        if (edit == form->Edit5) {  // Edit6 lies over its lowest rows
            inner.setBottom(DeviceRect(*form->Edit6, ratio).top() - 1);
        }
        const QRect ink = Ink(image, inner, Not(white));
        ASSERT_TRUE(ink.isValid());
        EXPECT_LT(ink.right(), inner.right());  // the whole number shows
        EXPECT_GT(ink.top(), inner.top());
        EXPECT_LT(ink.bottom(), inner.bottom());
    }
    for (const TButton* button : {form->Button1, form->Button2}) {
        SCOPED_TRACE(button->objectName().toStdString());
        // The face is shaded; the black caption is what is dark on it. Its
        // underline runs close to the 1-pixel frame, but stays off it.
        const QRect inner = DeviceRect(*button, ratio, 1);
        const QRect ink = Ink(image, inner, [](const QColor& pixel) { return qGray(pixel.rgb()) < 80; });
        ASSERT_TRUE(ink.isValid());
        EXPECT_GT(ink.left(), inner.left());
        EXPECT_LT(ink.right(), inner.right());
    }
}

}  // namespace
