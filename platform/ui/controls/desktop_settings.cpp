// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/controls/desktop_settings.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// Plasma's defaults, which Qt's KDE theme also takes for an absent key; and
// its theme's bounds for a blinking caret.
constexpr int plasmaBlinkRateMs = 1000;
constexpr int plasmaDoubleClickMs = 400;
constexpr int fastestBlinkRateMs = 200;
constexpr int slowestBlinkRateMs = 2000;

const QString kdeGlobals = QStringLiteral("kdeglobals");

// The user's kdeglobals, where System Settings writes.
QString UserKdeGlobals()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + kdeGlobals;
}

// Follows the user's kdeglobals, written or replaced.
class KdeGlobalsWatch : public QObject {
public:
    KdeGlobalsWatch(QObject* context, std::function<void(const Native::DesktopSettings&)> changed)
        : QObject(context), changed_(std::move(changed))
    {
        Native::WatchFile(this, UserKdeGlobals(), [this] { Read(); });
        Read();
    }

private:
    void Read()
    {
        // The system's files first, the user's last, which overrides them.
        QStringList files = QStandardPaths::locateAll(QStandardPaths::GenericConfigLocation, kdeGlobals);
        std::reverse(files.begin(), files.end());
        const Native::DesktopSettings settings = KdeGlobalsSettings(files);
        if (!applied_ || settings != last_) {
            applied_ = true;
            last_ = settings;
            changed_(settings);
        }
    }

    std::function<void(const Native::DesktopSettings&)> changed_;
    Native::DesktopSettings last_;
    bool applied_ = false;
};

}  // namespace

bool InPlasmaSession()
{
    const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'));
    return desktops.contains(QStringLiteral("KDE"), Qt::CaseInsensitive);
}

Native::DesktopSettings KdeGlobalsSettings(const QStringList& files)
{
    int blinkRate = plasmaBlinkRateMs;
    int doubleClick = plasmaDoubleClickMs;
    for (const QString& file : files) {
        const QSettings settings(file, QSettings::IniFormat);
        bool ok = false;
        if (const int rate = settings.value(QStringLiteral("KDE/CursorBlinkRate")).toInt(&ok); ok) {
            blinkRate = rate > 0 ? std::clamp(rate, fastestBlinkRateMs, slowestBlinkRateMs) : 0;
        }
        if (const int interval = settings.value(QStringLiteral("KDE/DoubleClickInterval")).toInt(&ok);
            ok && interval >= 0) {
            doubleClick = interval;
        }
    }
    Native::DesktopSettings desktop;
    desktop.cursorFlashTimeMs = blinkRate;
    desktop.doubleClickIntervalMs = doubleClick;
    return desktop;
}

void ApplyDesktopSettings(const Native::DesktopSettings& settings)
{
    // Qt takes a negative time for "none set": its platform's own then. A
    // field whose caret blinks takes the new time at once (Qt restarts its
    // blink on the change).
    QApplication::setCursorFlashTime(settings.cursorFlashTimeMs.value_or(-1));
    QApplication::setDoubleClickInterval(settings.doubleClickIntervalMs.value_or(-1));
}

void FollowDesktopSettings(QObject* context, std::function<void(std::optional<bool>)> prefersDarkChanged)
{
    auto apply = [prefersDarkChanged = std::move(prefersDarkChanged)](const Native::DesktopSettings& settings) {
        ApplyDesktopSettings(settings);
        prefersDarkChanged(settings.prefersDark);
    };
    if (InPlasmaSession()) {
        new KdeGlobalsWatch(context, std::move(apply));
    } else if (!Native::WatchDesktopSettings(context, apply)) {
        Native::WatchPortalSettings(context, std::move(apply));
    }
}
