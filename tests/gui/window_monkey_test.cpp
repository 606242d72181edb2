// SPDX-License-Identifier: GPL-3.0-or-later
// Thousands of random events from a fixed seed: typing, pastes of hostile
// text, focus moves, editing keys and "Calcola". After every "Calcola" the
// fields must show what the core computes from the texts as they stood, or be
// unchanged with exactly one error box. "<-- Esci" is never pressed.
#include "gui_support.h"

#include "calculation/calculation.h"
#include "platform/runtime/exceptions.h"
#include "support/shown_report.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QTest>

#include <deque>
#include <random>
#include <sstream>

namespace {

// Drives one live window with seeded random input and checks it against a direct call of the core.
// Run repeats Step, which draws one action and sends it to a widget; every press meant to
// calculate goes through Calculate, which works out the expected fields first, then presses and
// compares. All draws share one generator, so each choice shifts the ones after it. The latest
// events are kept in a log that the assertions print when they fail.
constexpr int EventCount = 10000;
constexpr std::uint64_t Seed = 20261218;

const QStringList hostilePastes{
    QStringLiteral("12\n34"), QStringLiteral("7\n"), QStringLiteral("\t5"), QStringLiteral("%s%n%x%d"),
    QString(40000, QLatin1Char('9')), QString(4065, QLatin1Char('x')), QString(4066, QLatin1Char('x')),
    QStringLiteral("\u05D0\u05D1 12"), QStringLiteral("\U0001F600"), QStringLiteral("\uFF11\uFF12"),
    QStringLiteral("\u0663"), QStringLiteral("$80000000"), QStringLiteral("-2147483648"),
    QStringLiteral("2147483647"), QStringLiteral("$FFFFFFFF"), QStringLiteral("<b>1</b>"), QStringLiteral("1e3"),
};

class Monkey {
public:
    Monkey(TForm1& form, std::uint64_t seed) : form_(form), random_(seed) {}

    void Run(int events)
    {
        // A failed ASSERT only returns from the function it stands in, so the loop has to look for
        // it; otherwise later steps would run on a window already known to be wrong.
        for (int i = 0; i < events && !testing::Test::HasFatalFailure(); ++i) {
            Step(i);
        }
    }

    std::string RecentEvents() const
    {
        std::ostringstream out;
        for (const std::string& event : log_) {
            out << "  " << event << "\n";
        }
        return out.str();
    }

    // Counts every completed press, refused ones included, so calculations minus errorBoxes is the
    // number of successes.
    int calculations = 0;
    int errorBoxes = 0;

private:
    // Gives 0 to count - 1, both ends included; count must be at least 1, or the range is invalid.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    QWidget* Focused() const { return QApplication::focusWidget(); }

    TEdit* RandomField()
    {
        TEdit* fields[] = {form_.Edit1, form_.Edit2, form_.Edit3, form_.Edit4,
                           form_.Edit5, form_.Edit6, form_.Edit7};
        return fields[Pick(7)];
    }

    QString RandomNumber()
    {
        switch (Pick(4)) {
        case 0: return QString::number(Pick(11) - 5);
        case 1: return QString::number(Pick(60));
        // The remainder keeps the sign of the draw, giving -2199999999 to 2199999999. About 2.4%
        // of these lie outside the 32-bit range, for example 2147483648.
        case 2: return QString::number(static_cast<qint64>(random_()) % 2200000000LL);
        default: return QStringLiteral("$") + QString::number(static_cast<quint32>(random_()), 16);
        }
    }

    QString RandomText()
    {
        static const QString characters = QStringLiteral("0123456789+-$ abcXYZ.,;'%\u00E8\u00E0\u03C0\u0660\uFF10");
        QString text;
        // Zero to five characters, so the text can be empty.
        for (int n = Pick(6); n > 0; --n) {
            text += characters[Pick(static_cast<int>(characters.size()))];
        }
        return text;
    }

    void Note(const std::string& event)
    {
        // Added before the trim: the 26th event pushes out the first, and 25 remain.
        log_.push_back(event);
        if (log_.size() > 25) {
            log_.pop_front();
        }
    }

    void Step(int index)
    {
        const std::string at = "#" + std::to_string(index) + " ";
        // Taken before the click below, which changes field but not this pointer. Tab and the
        // editing keys therefore go to the widget that had focus when the step began. It is null
        // when nothing has focus.
        QWidget* focused = Focused();
        auto* field = qobject_cast<TEdit*>(focused);
        // The draw happens only when no field has focus, so the random sequence depends on where
        // the focus is. An extra draw here would change every later event of the same seed.
        if (!field && Pick(2) == 0) {  // a person clicks into a field before typing
            field = RandomField();
            Note(at + "click " + field->objectName().toStdString());
            QTest::mouseClick(field, Qt::LeftButton);
        }
        // Of 14 equal outcomes, three type a number over a field and four click Button1. The cases
        // that need a field do nothing when there is none, yet still use up a step.
        switch (Pick(14)) {
        case 0:  // as a person who corrects every input
            Note(at + "type numbers over Edit1..Edit4");
            // Refills all four inputs in one step, so bad text left by earlier events does not
            // carry over into the next calculation.
            for (TEdit* input : {form_.Edit1, form_.Edit2, form_.Edit3, form_.Edit4}) {
                input->selectAll();
                QTest::keyClicks(input, RandomNumber());
            }
            break;
        case 1:
        case 8:
        case 9:
            if (field) {  // a number, typed over the whole text
                const QString number = RandomNumber();
                Note(at + "type over " + field->objectName().toStdString() + ": " + number.toStdString());
                field->selectAll();
                QTest::keyClicks(field, number);
            }
            break;
        case 2:
            if (field) {
                const QString text = RandomText();
                Note(at + "type into " + field->objectName().toStdString() + ": " + text.toStdString());
                TypeText(field, text);
            }
            break;
        case 3:
            if (field) {
                const QString text = hostilePastes[Pick(static_cast<int>(hostilePastes.size()))];
                Note(at + "paste into " + field->objectName().toStdString() + ": " + text.left(20).toStdString());
                // Tests the length before the paste. If the field takes them whole, three pastes
                // of 40000 make 120000, and the fourth replaces everything.
                if (field->Text().size() > 100000) {
                    field->selectAll();  // keep the fields from growing without end
                }
                QApplication::clipboard()->setText(text);
                QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            }
            break;
        case 4:
            Note(at + "Tab");
            QTest::keyClick(focused ? focused : form_.Edit1, Qt::Key_Tab);
            break;
        case 5:
            Note(at + "Shift+Tab");
            QTest::keyClick(focused ? focused : form_.Edit1, Qt::Key_Backtab, Qt::ShiftModifier);
            break;
        case 6: {
            TEdit* target = RandomField();
            Note(at + "click " + target->objectName().toStdString());
            // Pick stays below width and height, so the point is always inside the field.
            QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(Pick(target->width()), Pick(target->height())));
            break;
        }
        case 7:
            if (focused) {
                const Qt::Key keys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home, Qt::Key_End,
                                        Qt::Key_Escape, Qt::Key_Return};
                const Qt::Key key = keys[Pick(6)];
                Note(at + "key " + std::to_string(key) + " on " + focused->objectName().toStdString());
                // Return on this button may rewrite the fields, so it needs the full comparison
                // and not the "nothing changed" check below.
                if (focused == form_.Button1 && key == Qt::Key_Return) {
                    Calculate(at + "Enter on Calcola", [&] { QTest::keyClick(focused, key); });
                } else {
                    const std::vector<QString> before = FieldTexts(form_);
                    QTest::keyClick(focused, key);
                    // Also skipped when this step clicked into a field first, since field is then
                    // set although the key goes to the button.
                    if (!field) {  // keys on a button change no field
                        ASSERT_EQ(FieldTexts(form_), before) << RecentEvents();
                    }
                }
            }
            break;
        default:  // 10 to 13
            Calculate(at + "click Calcola", [&] { QTest::mouseClick(form_.Button1, Qt::LeftButton); });
            break;
        }
    }

    template <class Action>
    void Calculate(const std::string& event, Action press)
    {
        Note(event);
        // Must be read before the press, because a success overwrites the fourth input with the
        // resulting index.
        const std::vector<QString> before = FieldTexts(form_);
        std::optional<CalculationResult> expected;
        std::string message;
        try {
            // The leading :: is needed, as the member of the same name hides the core function. A
            // conversion error leaves expected empty, which selects the error branch below.
            expected = ::Calculate(before[0].toStdString(), before[1].toStdString(), before[2].toStdString(),
                                   before[3].toStdString());
        } catch (const EConvertError& error) {
            message = error.Message();
        }
        const auto boxes = CloseBoxesDuring(press);
        ++calculations;
        // Starting from the old texts makes the final comparison cover both outcomes: a refusal
        // must leave all fields alone, a success must leave the first three.
        std::vector<QString> shown = before;
        if (expected) {
            ASSERT_EQ(boxes.size(), 0U) << RecentEvents();
            shown[3] = QString::fromStdString(expected->index);
            shown[4] = QString::fromStdString(expected->term);
            shown[5] = QString::fromStdString(expected->nextTerm);
            shown[6] = QString::fromStdString(expected->gcd);
        } else {
            ++errorBoxes;
            // Has to be fatal, because the next check reads boxes[0].
            ASSERT_EQ(boxes.size(), 1U) << RecentEvents();
            ASSERT_EQ(WithoutDirectionMarks(boxes[0].text.toStdString()), WithoutDirectionMarks(ShownReport(message)))
                << RecentEvents();
        }
        ASSERT_EQ(FieldTexts(form_), shown) << RecentEvents();
        ASSERT_TRUE(form_.isVisible() && form_.isEnabled()) << RecentEvents();
    }

    // Not owned: the form must outlive this object, which the test ensures by creating the form
    // first.
    TForm1& form_;
    std::mt19937_64 random_;
    std::deque<std::string> log_;
};

TEST(WindowMonkey, SurvivesTenThousandRandomEventsWithCorrectResults)
{
    const auto form = ShowNewForm();
    Monkey monkey(*form, Seed);
    // Returns normally even after a fatal failure, so the checks and the summary below still run.
    monkey.Run(EventCount);
    // Both outcomes were reached often enough to mean something.
    EXPECT_GT(monkey.calculations - monkey.errorBoxes, 100) << "seed " << Seed;
    // Clicks alone should give about 10000 * 4 / 14, or 2857 calculations, so 100 of each outcome
    // is a low floor.
    EXPECT_GT(monkey.errorBoxes, 100) << "seed " << Seed;
    std::cout << "seed " << Seed << ": " << EventCount << " events, " << monkey.calculations
              << " calculations, " << monkey.errorBoxes << " error boxes\n";
}

}  // namespace
