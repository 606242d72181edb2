// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's settings from a desktop portal: the test's own, on the session
// bus that ctest gives this run (dbus-run-session), answering ReadAll with a
// table's settings and signalling changes. The answer comes through the event
// loop, never while the watch is made.
#include "platform/ui/native/native.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QTest>

#include <memory>
#include <optional>
#include <string>

namespace {

using Namespaces = QMap<QString, QVariantMap>;

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString portalInterface = QStringLiteral("org.freedesktop.portal.Settings");

// The portal's Settings interface, as xdg-desktop-portal serves it.
class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    explicit FakePortal(Namespaces settings) : settings_(std::move(settings))
    {
        // Qt D-Bus can marshal the nested map that ReadAll returns only once its type is
        // registered, so this comes before the object is exported.
        qDBusRegisterMetaType<Namespaces>();
        QDBusConnection bus = QDBusConnection::sessionBus();
        // The object is exported before the name is taken, so whoever finds the name on the bus
        // finds the object too. If the export fails, the name is not asked for and Registered()
        // stays false.
        registered_ = bus.registerObject(portalPath, this, QDBusConnection::ExportAllSlots) &&
                      bus.registerService(portalService);
    }
    ~FakePortal() override
    {
        // The next test in this process takes the same name and path, so both are given back here.
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.unregisterService(portalService);
        bus.unregisterObject(portalPath);
    }

    [[nodiscard]] bool Registered() const { return registered_; }

    // Only the signal goes out: settings_ keeps its old value, and a later ReadAll would still
    // answer with that. The value is wrapped in a QDBusVariant so that it travels as a D-Bus
    // variant and not as its bare type.
    void Change(const QString& space, const QString& key, const QVariant& value)
    {
        QDBusMessage signal = QDBusMessage::createSignal(portalPath, portalInterface, QStringLiteral("SettingChanged"));
        signal << space << key << QVariant::fromValue(QDBusVariant(value));
        QDBusConnection::sessionBus().send(signal);
    }

public slots:
    // Namespaces are matched by their exact names, and one the table lacks is left out of the
    // answer instead of being sent empty.
    Namespaces ReadAll(const QStringList& namespaces)
    {
        Namespaces asked;
        for (const QString& space : namespaces) {
            if (settings_.contains(space)) {
                asked[space] = settings_[space];
            }
        }
        return asked;
    }

private:
    Namespaces settings_;
    bool registered_ = false;
};

// What a watch made now reports: its first report, waited for in the event loop.
struct Watch {
    QObject context;
    std::optional<Native::DesktopSettings> seen;
    int reports = 0;
    bool reportedAtOnce = false;

    Watch()
    {
        Native::WatchPortalSettings(&context, [this](const Native::DesktopSettings& settings) {
            seen = settings;
            ++reports;
        });
        // Read before any return to the event loop, so it is true only if the callback ran inside
        // the call above.
        reportedAtOnce = reports > 0;
    }
    // The count is the total since the watch was made, not the number still to come. False after
    // five seconds without it.
    bool AwaitReports(int count) { return QTest::qWaitFor([&] { return reports >= count; }, 5000); }
};

// These names must stand above the table: its rows are built from them, and the objects of one
// file are initialised in the order of their definitions.
const QString interface = QStringLiteral("org.gnome.desktop.interface");
const QString mouse = QStringLiteral("org.gnome.desktop.peripherals.mouse");
const QString appearance = QStringLiteral("org.freedesktop.appearance");

struct Served {
    const char* name;
    Namespaces settings;
    Native::DesktopSettings expected;
};

// Expected values stand in the order blink time, double-click interval, dark scheme. A blink time
// of 30 is raised to 100, switched-off blinking gives 0 whatever the time says, and a cursor-blink
// of 0 counts for nothing because it is an integer, not a boolean.
const Served served[] = {
    {"Nothing", {}, {}},
    {"BlinkingOff", {{interface, {{"cursor-blink", false}, {"cursor-blink-time", 400}}}}, {0, {}, {}}},
    {"BlinkingOnAtACycle", {{interface, {{"cursor-blink", true}, {"cursor-blink-time", 400}}}}, {400, {}, {}}},
    {"ACycleBelowGtksShortest", {{interface, {{"cursor-blink-time", 30}}}}, {100, {}, {}}},
    {"BlinkingOfAnotherType", {{interface, {{"cursor-blink", 0}}}}, {}},
    {"ADoubleClickInterval", {{mouse, {{"double-click", 250}}}}, {{}, 250, {}}},
    {"ADarkScheme", {{appearance, {{"color-scheme", 1u}}}}, {{}, {}, true}},
    {"ALightScheme", {{appearance, {{"color-scheme", 2u}}}}, {{}, {}, false}},
    {"NoPreference", {{appearance, {{"color-scheme", 0u}}}}, {}},
};

class PortalSettingsServed : public testing::TestWithParam<Served> {};

TEST_P(PortalSettingsServed, AreTakenAsGtkTakesThem)
{
    FakePortal portal(GetParam().settings);
    ASSERT_TRUE(portal.Registered()) << "no session bus: run under dbus-run-session";
    Watch watch;
    EXPECT_FALSE(watch.reportedAtOnce);
    ASSERT_TRUE(watch.AwaitReports(1));
    EXPECT_EQ(watch.seen->cursorFlashTimeMs, GetParam().expected.cursorFlashTimeMs);
    EXPECT_EQ(watch.seen->doubleClickIntervalMs, GetParam().expected.doubleClickIntervalMs);
    EXPECT_EQ(watch.seen->prefersDark, GetParam().expected.prefersDark);
}

INSTANTIATE_TEST_SUITE_P(PortalSettings, PortalSettingsServed, testing::ValuesIn(served),
                         [](const auto& named) { return std::string(named.param.name); });

TEST(PortalSettings, FollowTheChangesThePortalSignals)
{
    FakePortal portal({{interface, {{"cursor-blink", true}, {"cursor-blink-time", 1200}}}});
    ASSERT_TRUE(portal.Registered());
    Watch watch;
    ASSERT_TRUE(watch.AwaitReports(1));
    EXPECT_EQ(watch.seen->cursorFlashTimeMs, 1200);
    portal.Change(interface, QStringLiteral("cursor-blink"), false);
    ASSERT_TRUE(watch.AwaitReports(2));
    EXPECT_EQ(watch.seen->cursorFlashTimeMs, 0);
    // This signal carries the switch alone, so the 1200 expected below must be remembered from the
    // first answer. With the double-click change it makes reports three and four.
    portal.Change(interface, QStringLiteral("cursor-blink"), true);
    portal.Change(mouse, QStringLiteral("double-click"), 900);
    ASSERT_TRUE(watch.AwaitReports(4));
    EXPECT_EQ(watch.seen->cursorFlashTimeMs, 1200);
    EXPECT_EQ(watch.seen->doubleClickIntervalMs, 900);
}

}  // namespace

#include "portal_settings_test.moc"
