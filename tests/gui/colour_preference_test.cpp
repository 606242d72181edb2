// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own windows, the error box and a field's context menu, in the user's
// light or dark preference where Qt's platform theme gives no colours (Qt's
// own theme, which the program takes on the desktops drawn with GTK): dark
// and legible under a dark GTK_THEME, light otherwise; the form the same
// pixels either way.
#include "gui_support.h"

#include "platform/ui/controls/application.h"
#include "platform/ui/controls/colour_preference.h"
#include "support/test_names.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <ostream>

namespace {

struct GtkTheme {
    const char* value;
    std::optional<bool> dark;
};

void PrintTo(const GtkTheme& theme, std::ostream* out)
{
    *out << '"' << theme.value << '"';
}

class GtkThemeWord : public testing::TestWithParam<GtkTheme> {};

TEST_P(GtkThemeWord, IsDarkForADarkVariantOrADarkTheme)
{
    EXPECT_EQ(GtkThemeIsDark(QString::fromLatin1(GetParam().value)), GetParam().dark);
}

INSTANTIATE_TEST_SUITE_P(Themes, GtkThemeWord,
                         testing::Values(GtkTheme{"", std::nullopt}, GtkTheme{"Adwaita", false},
                                         GtkTheme{"Adwaita:dark", true}, GtkTheme{"Adwaita:DARK", true},
                                         GtkTheme{"Adwaita-dark", true}, GtkTheme{"Arc-Dark", true},
                                         GtkTheme{"Adwaita:darker", false}, GtkTheme{"Darkroom", false},
                                         GtkTheme{"HighContrast", false}),
                         [](const testing::TestParamInfo<GtkTheme>& theme) { return SpelledOut(theme.param.value); });

// The environment as a case asks for it, and back as it was afterwards.
class Environment {
public:
    void Set(const char* name, const char* value)
    {
        if (!saved_.count(name)) {
            saved_[name] = qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
        }
        if (value) {
            qputenv(name, value);
        } else {
            qunsetenv(name);
        }
    }
    ~Environment()
    {
        for (const auto& [name, value] : saved_) {
            Set(name.c_str(), value ? value->constData() : nullptr);
        }
    }

private:
    std::map<std::string, std::optional<QByteArray>> saved_;
};

TEST(ColourPreference, GtkThemesWordComesBeforeTheDesktopsThenLight)
{
    struct Case {
        const char* gtkTheme;
        std::optional<bool> desktop;
        bool dark;
    };
    for (const Case& c : {Case{nullptr, std::nullopt, false}, Case{nullptr, true, true}, Case{nullptr, false, false},
                          Case{"Adwaita", true, false}, Case{"Adwaita:dark", false, true}, Case{"", true, true}}) {
        Environment environment;
        environment.Set("GTK_THEME", c.gtkTheme);
        EXPECT_EQ(PrefersDark(c.desktop), c.dark) << (c.gtkTheme ? c.gtkTheme : "(unset)");
    }
}

// How a drawn text reads: its background (the commonest colour of `area`)
// and the greatest contrast of any of its pixels against it.
struct Reading {
    QColor background;
    double contrast = 1;
};

Reading Read(const QImage& image, const QRect& area)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    Reading reading;
    int most = 0;
    for (const auto& [colour, count] : counts) {
        if (count > most) {
            most = count;
            reading.background = QColor::fromRgb(colour);
        }
    }
    for (const auto& [colour, count] : counts) {
        reading.contrast = std::max(reading.contrast, Contrast(QColor::fromRgb(colour), reading.background));
    }
    return reading;
}

// Light: Qt's own colours; dark: the background below 0.1 of the way to white.
void ExpectReadsAs(bool dark, const Reading& reading, const char* what)
{
    SCOPED_TRACE(what);
    if (dark) {
        EXPECT_LT(reading.background.lightnessF(), 0.3) << reading.background.name().toStdString();
    } else {
        EXPECT_GT(reading.background.lightnessF(), 0.8) << reading.background.name().toStdString();
    }
    EXPECT_GE(reading.contrast, 7.0) << reading.background.name().toStdString();  // WCAG's AAA for text
}

// The text of the first enabled item of a field's context menu, right of its
// icon (a disabled item's text is dimmed on purpose).
Reading ContextMenuText(TEdit* field)
{
    const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    menu->popup(field->mapToGlobal(QPoint(0, 0)));
    EXPECT_TRUE(QTest::qWaitForWindowExposed(menu.get()));
    const QImage image = menu->grab().toImage();
    const QList<QAction*> actions = menu->actions();
    const auto enabled = std::find_if(actions.cbegin(), actions.cend(), [](const QAction* action) {
        return action->isEnabled() && !action->isSeparator();
    });
    EXPECT_NE(enabled, actions.cend());
    const QRect item = enabled == actions.cend() ? QRect() : menu->actionGeometry(*enabled);
    menu->close();
    return Read(image, item.adjusted(item.height() + 4, 0, 0, 0));
}

class UnderAPreference : public testing::TestWithParam<const char*> {};

TEST_P(UnderAPreference, QtsWindowsFollowItAndTheFormStaysTheSame)
{
    const bool dark = GtkThemeIsDark(QString::fromLatin1(GetParam())).value_or(false);
    const auto lightForm = ShowNewForm();
    lightForm->Edit5->SetText("15994428");
    const QImage light = lightForm->ClientSurface()->grab().toImage();

    Environment environment;
    environment.Set("GTK_THEME", GetParam());
    environment.Set("QT_QPA_PLATFORMTHEME", nullptr);  // as a desktop's session names none
    Application->FollowColourPreference(std::nullopt);
    const auto form = ShowNewForm();
    form->Edit5->SetText("15994428");
    EXPECT_TRUE(form->ClientSurface()->grab().toImage() == light) << "the form's pixels changed";

    SetInputs(*form, "abc", "0", "1", "20");
    const std::vector<SeenBox> boxes = CloseBoxesDuring([&form] { form->Button1->click(); });
    ASSERT_EQ(boxes.size(), 1U);
    ExpectReadsAs(dark, Read(boxes[0].image.convertToFormat(QImage::Format_RGB32), boxes[0].textArea), "error box");
    ExpectReadsAs(dark, ContextMenuText(form->Edit1), "context menu");

    environment.Set("GTK_THEME", nullptr);
    Application->FollowColourPreference(std::nullopt);
    ExpectReadsAs(false, ContextMenuText(form->Edit1), "context menu, light again");
}

INSTANTIATE_TEST_SUITE_P(GtkThemes, UnderAPreference, testing::Values("Adwaita:dark", "Adwaita-dark", "Adwaita"),
                         [](const testing::TestParamInfo<const char*>& theme) { return SpelledOut(theme.param); });

}  // namespace
