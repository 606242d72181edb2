// SPDX-License-Identifier: GPL-3.0-or-later
// The error box lies whole on the screen for any message and shows the message
// whole and exact, without scrolling wherever the screen has room. These hold
// for whatever font the machine gives Qt's texts: the presentation expected is
// judged by measuring Qt's own box with the same message in the same font.
#include "gui_support.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QFontDatabase>
#include <QLabel>
#include <QProxyStyle>
#include <QSysInfo>
#include <QTextLayout>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

std::string Shown(const QRect& area)
{
    return std::to_string(area.x()) + "," + std::to_string(area.y()) + " " + std::to_string(area.width()) + "x" +
           std::to_string(area.height());
}

struct MessageCase {
    const char* name;
    QString typed;
};

QString Words(qsizetype length)
{
    QString words;
    while (words.size() < length) {
        words += QStringLiteral("parola ");
    }
    words.truncate(length);
    return words;
}

// From a short text to texts as long as the 4096-character rule lets through
// whole (4065 characters), one of them in characters of two UTF-16 units; a
// word wider than Qt's box grants on a wide screen.
std::vector<MessageCase> MessageCases()
{
    const QString wide = QString(2048, QChar(0x6F22));  // 漢, wide on screen
    return {{"Short", QStringLiteral("abc")},
            {"MediumWithSpaces", Words(400)},
            {"LongWithSpaces", Words(4065)},
            {"MediumWithoutSpaces", QString(150, QLatin1Char('x'))},
            {"LongWithoutSpaces", QString(4065, QLatin1Char('x'))},
            {"WideCharacters", wide + QString(2017, QChar(0xFF17))}};
}

// Whether some face here has the Han characters of the wide case. Where none
// has them, Qt draws boxes, and on Windows (the tests' offscreen run under
// Wine) its layouts do not agree on their widths: the case means nothing there.
bool MachineWritesHan()
{
    return !QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty();
}

// Whether a plain label shows `message` whole with room to spare: wrapped at
// its words in half the screen's width (at most 500 px), every word fits and
// it takes no more than half the screen's height. Such a message needs no
// scrolling text.
bool FitsEasilyAsLabel(const QString& message, const QFont& font, const QRect& available)
{
    QLabel label(message);
    label.setTextFormat(Qt::PlainText);
    label.setFont(font);
    label.setWordWrap(true);
    const int width = std::min(available.width() / 2, 500);
    return label.minimumSizeHint().width() <= width && label.heightForWidth(width) <= available.height() / 2;
}

TEST(ErrorBox, ShowsTheWholeMessageWithinTheScreenBesideItsIconAndButton)
{
    const auto form = ShowNewForm();
    for (const auto& [name, typed] : MessageCases()) {
        SCOPED_TRACE(name);
        if (name == std::string_view("WideCharacters") && !MachineWritesHan() &&
            QSysInfo::kernelType() == QLatin1String("winnt")) {
            std::cout << "[ SKIPPED  ] case WideCharacters: no face here writes Han characters\n";
            continue;  // see MachineWritesHan
        }
        SetInputs(*form, typed, "0", "1", "1");
        const auto boxes = CloseBoxesDuring([&] { QTest::mouseClick(form->Button1, Qt::LeftButton); });
        ASSERT_EQ(boxes.size(), 1U);
        const SeenBox& box = boxes[0];
        EXPECT_EQ(box.available, QGuiApplication::primaryScreen()->availableGeometry());  // the parent's
        EXPECT_TRUE(box.available.contains(box.frame)) << box.frame.x() << "," << box.frame.y() << " "
                                                       << box.frame.width() << "x" << box.frame.height();
        EXPECT_EQ(box.text, ConversionReport(typed));
        EXPECT_EQ(box.shownText, box.text);
        // Heard once: from the text, not again from a description.
        EXPECT_EQ(box.accessibleDescription, "");
        EXPECT_EQ(box.accessibleNames.count(box.text), 1) << box.accessibleNames.join(QLatin1Char('|')).toStdString();

        // The label wherever a label shows the message easily.
        if (FitsEasilyAsLabel(box.text, QApplication::font("QMessageBox"), box.available)) {
            EXPECT_TRUE(box.labelShown);
        }
        // Scrolling only once the box has taken what the screen can give it.
        EXPECT_TRUE(box.wholeTextVisible || box.frame.height() > box.available.height() * 3 / 4)
            << "a text area of " << box.textArea.width() << "x" << box.textArea.height();
        EXPECT_GE(box.textArea.height(), QFontMetrics(form->font()).height());
        for (const QRect& part : {box.textArea, box.iconArea, box.buttonArea}) {
            EXPECT_TRUE(box.inside.contains(part)) << Shown(part) << " in " << Shown(box.inside);
        }
        EXPECT_FALSE(box.textArea.intersects(box.iconArea));
        EXPECT_FALSE(box.textArea.intersects(box.buttonArea));
    }
}

// A quoted text with a right-to-left override (U+202E) or embedding reorders
// only itself: the words around it read left to right, as written.
TEST(ErrorBox, AQuotedTextCannotReorderTheMessageAroundIt)
{
    const auto form = ShowNewForm();
    for (const QString& typed : {QStringLiteral("1\u202E23"), QStringLiteral("\u202Bab\u05D0"),
                                 QStringLiteral("\u2067x")}) {
        SCOPED_TRACE(typed.toStdString());
        SetInputs(*form, typed, "0", "1", "1");
        const auto boxes = CloseBoxesDuring([&] { QTest::mouseClick(form->Button1, Qt::LeftButton); });
        ASSERT_EQ(boxes.size(), 1U);
        const QString& text = boxes[0].text;
        QTextLayout layout(text, form->font());
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(1e6);
        layout.endLayout();
        // Left to right: the opening quote, then each character after the quoted text.
        const qsizetype suffix = text.indexOf(QStringLiteral("' is not"));
        ASSERT_GT(suffix, 0);
        qreal previous = line.cursorToX(1);
        EXPECT_LE(line.cursorToX(0), previous);
        for (qsizetype i = suffix; i < text.size(); ++i) {
            const qreal x = line.cursorToX(static_cast<int>(i + 1));
            EXPECT_GT(x, previous) << "character " << i << " of " << text.size();
            previous = x;
        }
    }
}

// How one line of the box's text runs, as its pixels show it: whether its
// first mark from the left is an opening quote (high in the line), whether its
// last is a full stop (low in the line), and where its ink begins.
struct LineEnds {
    bool beginsWithQuote = false;
    bool endsWithFullStop = false;
    int inkLeft = -1;
};

LineEnds EndsOf(const QImage& image, const QRect& line)
{
    const QRect area = line & image.rect();
    const auto ink = [&image](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    // The runs of columns with ink, and the rows that hold ink at all.
    std::vector<std::pair<int, int>> runs;
    int top = area.bottom();
    int bottom = area.top();
    for (int x = area.left(); x <= area.right(); ++x) {
        bool any = false;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (ink(x, y)) {
                any = true;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        if (any && (runs.empty() || runs.back().second != x - 1)) {
            runs.emplace_back(x, x);
        } else if (any) {
            runs.back().second = x;
        }
    }
    if (runs.empty()) {
        return {};
    }
    const auto rowsOf = [&](std::pair<int, int> run) {
        int first = bottom;
        int last = top;
        for (int x = run.first; x <= run.second; ++x) {
            for (int y = top; y <= bottom; ++y) {
                if (ink(x, y)) {
                    first = std::min(first, y);
                    last = std::max(last, y);
                }
            }
        }
        return std::pair{first, last};
    };
    const int middle = (top + bottom) / 2;
    return {rowsOf(runs.front()).second < middle, rowsOf(runs.back()).first > middle, runs.front().first};
}

// The box's message reads left to right as drawn: the opening quote first on
// the left, the full stop last on the right, its last line from the left.
void ExpectReadsLeftToRight(const SeenBox& box)
{
    ASSERT_FALSE(box.textImage.isNull());
    const LineEnds first = EndsOf(box.textImage, box.firstLine);
    const LineEnds last = EndsOf(box.textImage, box.lastLine);
    EXPECT_TRUE(first.beginsWithQuote);
    EXPECT_TRUE(last.endsWithFullStop);
    EXPECT_LT(last.inkLeft, box.textImage.width() / 4) << "of " << box.textImage.width();
}

// Whatever the quoted text holds, and whichever way Qt's translation turns the
// application, the box's message reads left to right as drawn: the opening
// quote first on the left, the full stop last on the right, every line from
// the left; the message gains direction marks only where the quoted text
// could reorder it.
TEST(ErrorBox, TheMessageReadsLeftToRightAsDrawn)
{
    const auto form = ShowNewForm();
    const QString hebrew = QStringLiteral("\u05D0\u05D1\u05D2");
    struct Case { QString typed; bool marked; };
    const std::vector<Case> cases{{hebrew, true},
                                  {hebrew + QStringLiteral("123"), true},
                                  {QStringLiteral("\u0639\u0631\u0628\u064A"), true},
                                  {QStringLiteral("\u202Eabc"), true},
                                  {QStringLiteral("\u2069\u202Eabc"), true},
                                  {QStringLiteral("\u0661\u0662\u0663"), false},
                                  {QStringLiteral("abc"), false},
                                  {hebrew.repeated(250), true}};
    // Left to right again afterwards, however the test ends: later tests share the application.
    struct LeftToRightAfterwards {
        ~LeftToRightAfterwards() { QApplication::setLayoutDirection(Qt::LeftToRight); }
    } const restore;
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QApplication::setLayoutDirection(direction);
        for (const auto& [typed, marked] : cases) {
            SCOPED_TRACE((direction == Qt::RightToLeft ? "right to left: " : "left to right: ") +
                         typed.left(8).toStdString());
            SetInputs(*form, typed, "0", "1", "1");
            const auto boxes = CloseBoxesDuring([&] { QTest::mouseClick(form->Button1, Qt::LeftButton); });
            ASSERT_EQ(boxes.size(), 1U);
            const SeenBox& box = boxes[0];
            if (marked) {
                EXPECT_EQ(WithoutDirectionMarks(box.text.toStdString()),
                          WithoutDirectionMarks(ConversionReport(typed).toStdString()));
            } else {
                EXPECT_EQ(box.text, ConversionReport(typed));  // exactly: what a copy of it gives
            }
            ExpectReadsLeftToRight(box);
        }
    }
}

// Whether every isolate in `text` is closed, and every pop closes one: the
// quoted text cannot leave the isolate it is set in.
bool IsolatesBalanced(const QString& text)
{
    int open = 0;
    for (const QChar character : text) {
        const QChar::Direction direction = character.direction();
        if (direction == QChar::DirLRI || direction == QChar::DirRLI || direction == QChar::DirFSI) {
            ++open;
        } else if (direction == QChar::DirPDI && --open < 0) {
            return false;
        }
    }
    return open == 0;
}

// Every class of bidirectional control, each alone and unbalanced, as the
// whole quoted text or at its start, middle or end, before a right-to-left
// letter or after a pop that closes nothing: the message still reads
// left to right as drawn, and gains its marks wherever the control could
// reorder it (all but the left-to-right mark, which adds nothing to a left
// to right message), balanced.
TEST(ErrorBox, NoDirectionControlReordersTheMessageAsDrawn)
{
    struct Control { const char* name; char16_t character; };
    const std::vector<Control> controls{
        {"LRE", 0x202A}, {"RLE", 0x202B}, {"LRO", 0x202D}, {"RLO", 0x202E}, {"PDF", 0x202C}, {"LRI", 0x2066},
        {"RLI", 0x2067}, {"FSI", 0x2068}, {"PDI", 0x2069}, {"LRM", 0x200E}, {"RLM", 0x200F}, {"ALM", 0x061C}};
    // reordersBeside: what stands beside the control could reorder the message by itself.
    struct Place { const char* name; QString before; QString after; bool reordersBeside; };
    const std::vector<Place> places{{"alone", "", "", false},
                                    {"at the start", "", "a1b", false},
                                    {"in the middle", "a1", "b", false},
                                    {"at the end", "a1b", "", false},
                                    {"before a right-to-left letter", "", QStringLiteral("\u05D01"), true},
                                    {"after a stray pop", QStringLiteral("\u2069"), "a1b", true}};
    const auto form = ShowNewForm();
    struct LeftToRightAfterwards {
        ~LeftToRightAfterwards() { QApplication::setLayoutDirection(Qt::LeftToRight); }
    } const restore;
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QApplication::setLayoutDirection(direction);
        for (const auto& [name, character] : controls) {
            for (const auto& [where, before, after, reordersBeside] : places) {
                SCOPED_TRACE(std::string(direction == Qt::RightToLeft ? "right to left: " : "left to right: ") +
                             name + " " + where);
                const QString typed = before + QChar(character) + after;
                SetInputs(*form, typed, "0", "1", "1");
                const auto boxes = CloseBoxesDuring([&] { QTest::mouseClick(form->Button1, Qt::LeftButton); });
                ASSERT_EQ(boxes.size(), 1U);
                const SeenBox& box = boxes[0];
                if (character == 0x200E && !reordersBeside) {
                    EXPECT_EQ(box.text, ConversionReport(typed));
                } else {
                    EXPECT_TRUE(box.text.startsWith(QChar(0x200E))) << box.text.toStdString();
                    EXPECT_EQ(WithoutDirectionMarks(box.text.toStdString()),
                              WithoutDirectionMarks(ConversionReport(typed).toStdString()));
                    EXPECT_TRUE(IsolatesBalanced(box.text)) << box.text.toStdString();
                }
                ExpectReadsLeftToRight(box);
            }
        }
    }
}

}  // namespace

// A style whose dialog buttons show icons, as KDE's and some others' do.
class ButtonsWithIcons : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        return hint == SH_DialogButtonBox_ButtonsHaveIcons ? 1 : QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// Qt's pixmap cache keeps every icon drawn: the boxes share theirs, so that
// box after box costs nothing more.
TEST(ErrorBox, EveryBoxSharesItsIcons)
{
    // The application's style again afterwards, however the test ends: later tests share it.
    struct StyleAfterwards {
        QString name = QApplication::style()->name();
        ~StyleAfterwards() { QApplication::setStyle(name); }
    } const restore;
    QApplication::setStyle(new ButtonsWithIcons);
    const auto form = ShowNewForm();
    SetInputs(*form, "abc", "0", "1", "1");
    std::vector<SeenBox> boxes;
    for (int i = 0; i < 3; ++i) {
        const auto seen = CloseBoxesDuring([&] { QTest::mouseClick(form->Button1, Qt::LeftButton); });
        boxes.insert(boxes.end(), seen.begin(), seen.end());
    }
    ASSERT_EQ(boxes.size(), 3U);
    for (const SeenBox& box : boxes) {
        EXPECT_NE(box.okIconKey, 0);
        EXPECT_EQ(box.okIconKey, boxes[0].okIconKey);
        EXPECT_NE(box.stopIconKey, 0);
        EXPECT_EQ(box.stopIconKey, boxes[0].stopIconKey);
    }
}

// Ctrl+C copies the whole box as text, and Escape answers it, as on a
// desktop's message box.
TEST(ErrorBox, CtrlCCopiesTheBoxAndEscapeAnswersIt)
{
    const auto form = ShowNewForm();
    SetInputs(*form, "abc", "0", "1", "1");
    QGuiApplication::clipboard()->clear();
    bool answered = false;
    QString title;
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&answered, &title] {
        auto* box = qobject_cast<ErrorBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || answered) {
            return;
        }
        title = box->windowTitle();
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Escape);
        answered = true;
    });
    timer.start();
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    timer.stop();
    EXPECT_TRUE(answered);
    const QString copied = QGuiApplication::clipboard()->text();
    const QString rule = QStringLiteral("---------------------------\n");
    EXPECT_TRUE(copied.startsWith(rule + title + QLatin1Char('\n') + rule + ConversionReport(QStringLiteral("abc")) +
                                  QLatin1Char('\n') + rule))
        << copied.toStdString();
}
