// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's settings from the desktop portal, where no window system's
// daemon serves them (GNOME's Wayland session): GNOME's own keys, which the
// portal passes on, read with one call that the event loop answers, and
// followed through the portal's SettingChanged signal.
#include "platform/ui/native/native.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QMap>
#include <QVariantMap>

#include <algorithm>
#include <optional>
#include <utility>

namespace Native {

namespace {

const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString interface = QStringLiteral("org.freedesktop.portal.Settings");
const QString gnomeInterface = QStringLiteral("org.gnome.desktop.interface");
const QString gnomeMouse = QStringLiteral("org.gnome.desktop.peripherals.mouse");
const QString appearance = QStringLiteral("org.freedesktop.appearance");

// GTK's shortest blink cycle, as for XSETTINGS.
constexpr int shortestBlinkCycleMs = 100;
// org.freedesktop.appearance's color-scheme: no preference, dark, light.
constexpr uint prefersDarkScheme = 1;
constexpr uint prefersLightScheme = 2;

using Namespaces = QMap<QString, QVariantMap>;

// A value as the portal sends it: some wrap it in a variant once more.
QVariant Unwrapped(QVariant value)
{
    while (value.metaType() == QMetaType::fromType<QDBusVariant>()) {
        value = value.value<QDBusVariant>().variant();
    }
    return value;
}

QVariant Setting(const Namespaces& settings, const QString& space, const QString& key)
{
    return Unwrapped(settings.value(space).value(key));
}

DesktopSettings SettingsFrom(const Namespaces& settings)
{
    DesktopSettings desktop;
    const QVariant blink = Setting(settings, gnomeInterface, QStringLiteral("cursor-blink"));
    const QVariant cycle = Setting(settings, gnomeInterface, QStringLiteral("cursor-blink-time"));
    if (blink.metaType() == QMetaType::fromType<bool>() && !blink.toBool()) {
        desktop.cursorFlashTimeMs = 0;
    } else if (cycle.metaType() == QMetaType::fromType<int>()) {
        desktop.cursorFlashTimeMs = std::max(cycle.toInt(), shortestBlinkCycleMs);
    }
    const QVariant interval = Setting(settings, gnomeMouse, QStringLiteral("double-click"));
    if (interval.metaType() == QMetaType::fromType<int>() && interval.toInt() >= 0) {
        desktop.doubleClickIntervalMs = interval.toInt();
    }
    const QVariant scheme = Setting(settings, appearance, QStringLiteral("color-scheme"));
    if (scheme.metaType() == QMetaType::fromType<uint>() &&
        (scheme.toUInt() == prefersDarkScheme || scheme.toUInt() == prefersLightScheme)) {
        desktop.prefersDark = scheme.toUInt() == prefersDarkScheme;
    }
    return desktop;
}

// The settings, by namespace, of an answer to ReadAll; none for an error or
// an answer of another form.
std::optional<Namespaces> ReadAllAnswer(const QDBusMessage& answer)
{
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().size() != 1 ||
        answer.arguments().front().metaType() != QMetaType::fromType<QDBusArgument>()) {
        return std::nullopt;
    }
    const auto argument = answer.arguments().front().value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("a{sa{sv}}")) {
        return std::nullopt;
    }
    Namespaces settings;
    argument >> settings;
    return settings;
}

// One watch, a child of the object it reports to.
class PortalSettingsWatch : public QObject {
    Q_OBJECT

public:
    PortalSettingsWatch(QDBusConnection bus, QObject* context, std::function<void(const DesktopSettings&)> changed)
        : QObject(context), changed_(std::move(changed))
    {
        bus.connect(service, path, interface, QStringLiteral("SettingChanged"), this,
                    SLOT(SettingChanged(QDBusMessage)));
        QDBusMessage readAll = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("ReadAll"));
        readAll << QStringList{gnomeInterface, gnomeMouse, appearance};
        // No activation: a desktop without a portal gives no answer to wait for.
        readAll.setAutoStartService(false);
        auto* answer = new QDBusPendingCallWatcher(bus.asyncCall(readAll), this);
        connect(answer, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
            call->deleteLater();
            if (auto settings = ReadAllAnswer(call->reply())) {
                // Changes signalled before the answer are newer than it.
                for (auto space = settings_.cbegin(); space != settings_.cend(); ++space) {
                    (*settings)[space.key()].insert(space.value());
                }
                settings_ = std::move(*settings);
                answered_ = true;
                Report();
            }
        });
    }

private slots:
    // (namespace, key, value), checked here: a signal of other arguments
    // changes nothing.
    void SettingChanged(const QDBusMessage& change)
    {
        const QVariantList arguments = change.arguments();
        if (arguments.size() != 3 || arguments[0].metaType() != QMetaType::fromType<QString>() ||
            arguments[1].metaType() != QMetaType::fromType<QString>()) {
            return;
        }
        settings_[arguments[0].toString()][arguments[1].toString()] = arguments[2];
        if (answered_) {
            Report();
        }
    }

private:
    void Report()
    {
        const DesktopSettings desktop = SettingsFrom(settings_);
        if (!reported_ || desktop != last_) {
            reported_ = true;
            last_ = desktop;
            changed_(desktop);
        }
    }

    std::function<void(const DesktopSettings&)> changed_;
    Namespaces settings_;
    DesktopSettings last_;
    bool answered_ = false;
    bool reported_ = false;
};

}  // namespace

void WatchPortalSettings(QObject* context, std::function<void(const DesktopSettings&)> changed)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        new PortalSettingsWatch(bus, context, std::move(changed));
    }
}

}  // namespace Native

#include "portal_settings.moc"
