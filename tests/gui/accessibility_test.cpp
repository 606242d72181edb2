// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told: each field by its label's caption without
// the "=", each button by its caption, every caption as a text of its own,
// the window as a frame by its caption, the error box by its message, once;
// the results of Calcola, once, as a notification that draws nothing.
#include "gui_support.h"

#include "platform/ui/controls/announcement.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QPainter>
#include <QTest>

namespace {

QString AccessibleName(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

TEST(Accessibility, FieldsAndButtonsAreNamedByTheirCaptions)
{
    const auto form = ShowNewForm();
    struct Case { QObject* control; const char* name; };
    for (const auto [control, name] : {Case{form->Edit1, "p"}, Case{form->Edit2, "F(0)"}, Case{form->Edit3, "F(1)"},
                                       Case{form->Edit4, "n"}, Case{form->Edit5, "F(n)"}, Case{form->Edit6, "F(n+1)"},
                                       Case{form->Edit7, "Mcd(F(n),F(n+1))"}, Case{form->Button1, "Calcola"},
                                       Case{form->Button2, "<-- Esci"}}) {
        EXPECT_EQ(AccessibleName(control), name) << control->objectName().toStdString();
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->Edit1)->role(), QAccessible::EditableText);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->Button1)->role(), QAccessible::Button);
    // Nothing visible changed: the captions and texts are as stored.
    EXPECT_EQ(form->Label1->Caption(), "p=");
    EXPECT_EQ(form->Button2->text(), "<-- Esci");
    EXPECT_EQ(form->Edit1->Text(), "");
}

// The static texts found by walking down from the window, as a screen
// reader's review of the window does.
QStringList StaticTextsBelow(QAccessibleInterface* node)
{
    QStringList texts;
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child->role() == QAccessible::StaticText) {
            texts << child->text(QAccessible::Name);
        }
        texts << StaticTextsBelow(child);
    }
    return texts;
}

TEST(Accessibility, EveryCaptionIsATextAndTheWindowAFrame)
{
    const auto form = ShowNewForm();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "SUCCESIONONI di FIBONACCI e SUCCESSIONI METALLICHE");
    const QStringList reviewed = StaticTextsBelow(window);
    for (const char* caption : {"FENTRAVOLLISK", "Successioni metalliche F(n)=pF(n-1)+F(n-2)",
                                "Numeri Interi tipo LongInt", "p=", "F(0)=", "F(1)=", "n=", "F(n)=", "F(n+1)=",
                                "Mcd(F(n),F(n+1))="}) {
        EXPECT_EQ(reviewed.count(caption), 1) << caption;
    }
    // A label that names a field says which.
    struct Case { TLabel* label; QWidget* field; };
    for (const auto [label, field] : {Case{form->Label1, form->Edit1}, Case{form->Label13, form->Edit4},
                                      Case{form->Label6, form->Edit7}, Case{form->Label8, nullptr}}) {
        SCOPED_TRACE(label->objectName().toStdString());
        const auto relations = QAccessible::queryAccessibleInterface(label)->relations(QAccessible::Labelled);
        ASSERT_EQ(relations.size(), field ? 1 : 0);
        if (field) {
            EXPECT_EQ(relations[0].first->object(), field);
        }
    }
}

TEST(Accessibility, TheErrorBoxAnnouncesItsMessage)
{
    const auto form = ShowNewForm();
    SetInputs(*form, "abc", "0", "1", "1");
    const auto boxes = CloseBoxesDuring([&] { QTest::mouseClick(form->Button1, Qt::LeftButton); });
    ASSERT_EQ(boxes.size(), 1U);
    // Once: a description that repeats the text is read after it.
    EXPECT_EQ(boxes[0].accessibleDescription, "");
    EXPECT_EQ(boxes[0].accessibleNames.count(ConversionReport("abc")), 1);
}

// The widgets that came into view while `action` ran: Qt tells screen readers
// of each as it does (the offscreen platform has no bridge to watch).
class ShowWatch : public QObject {
public:
    ShowWatch() { qApp->installEventFilter(this); }
    ~ShowWatch() override { qApp->removeEventFilter(this); }
    ShowWatch(const ShowWatch&) = delete;
    ShowWatch& operator=(const ShowWatch&) = delete;

    QObjectList shown;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            shown.append(watched);  // compared, never followed: the box's parts are gone after
        }
        return false;
    }
};

QObjectList ShownDuring(const std::function<void()>& action)
{
    const ShowWatch watch;
    action();
    return watch.shown;
}

// The form as drawn with the result fields (n normalised among them) blanked.
QImage WithoutResults(TForm1& form)
{
    QImage image = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QPainter painter(&image);
    for (const QWidget* field : {form.Edit4, form.Edit5, form.Edit6, form.Edit7}) {
        painter.fillRect(QRect(field->mapTo(&form, QPoint()), field->size()), Qt::black);
    }
    return image;
}

TEST(Accessibility, CalcolaAnnouncesTheResultsByTheirNames)
{
    struct Case { const char* n; const char* term; };
    for (const auto [n, term] : {Case{"20", nullptr}, Case{"100", "Troppo grande"}}) {
        SCOPED_TRACE(n);
        const auto form = ShowNewForm();
        SetInputs(*form, "2", "0", "1", n);
        form->Button1->setFocus();
        const QImage before = WithoutResults(*form);
        for (int press = 1; press <= 2; ++press) {  // the same results again are read again
            const QObjectList shown = ShownDuring([&] { QTest::keyClick(form->Button1, Qt::Key_Return); });
            const std::vector<QString> fields = FieldTexts(*form);
            if (term) {
                EXPECT_EQ(fields[4], term);
            }
            const auto announcements = form->findChildren<Announcement*>();
            ASSERT_EQ(announcements.size(), 1);
            EXPECT_EQ(shown.count(announcements[0]), 1) << press;
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(announcements[0]);
            EXPECT_EQ(read->role(), QAccessible::Notification);
            EXPECT_EQ(read->text(QAccessible::Name), "F(n) " + fields[4] + ", F(n+1) " + fields[5] +
                                                         ", Mcd(F(n),F(n+1)) " + fields[6]);
            EXPECT_FALSE(read->state().invisible);
            // Nothing for a sighted user: the focus stays, not a pixel but the results changes.
            EXPECT_EQ(QApplication::focusWidget(), form->Button1);
            EXPECT_EQ(announcements[0]->focusPolicy(), Qt::NoFocus);
            EXPECT_TRUE(WithoutResults(*form) == before) << "pixels other than the results changed";
        }
    }
}

TEST(Accessibility, ARejectedTextAnnouncesNothingButTheBox)
{
    const auto form = ShowNewForm();
    SetInputs(*form, "2", "0", "1", "20");
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    const auto announcements = form->findChildren<Announcement*>();
    ASSERT_EQ(announcements.size(), 1);
    const QString results = QAccessible::queryAccessibleInterface(announcements[0])->text(QAccessible::Name);
    form->Edit1->SetText("abc");
    QObjectList shown;
    const auto boxes = CloseBoxesDuring([&] {
        shown = ShownDuring([&] { QTest::mouseClick(form->Button1, Qt::LeftButton); });
    });
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(shown.count(announcements[0]), 0);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(announcements[0])->text(QAccessible::Name), results);
}

}  // namespace
