// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's settings on X11, as its settings daemon publishes them: the
// owner of the XSETTINGS manager selection of the program's screen keeps them
// in a property of its window. Followed from the event loop through Qt's own
// connection: the owner's property changes, its window's end, and the
// MANAGER message on the root by which a new owner (a daemon started late or
// again) announces itself. Only replies are asked for, and every event is
// left to Qt, whose own XSETTINGS reader watches the same window with the
// same event mask.
#include "platform/ui/native/native.h"
#include "platform/ui/native/xcb/connection.h"
#include "platform/ui/native/xcb/xsettings.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <utility>

namespace Native {

namespace {

using Xcb::ReplyPointer;

// More than any daemon's list (a desktop's is a few kilobytes), in 32-bit units.
constexpr std::uint32_t longestSettingsList = 1u << 18;

constexpr std::uint32_t ownerEvents = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;

// The screen the connection was opened on: the one $DISPLAY names, since the
// program hands Qt no -display.
xcb_screen_t* DisplayScreen(xcb_connection_t* connection, int& number)
{
    char* host = nullptr;
    int display = 0;
    number = 0;
    if (xcb_parse_display(nullptr, &host, &display, &number) == 0) {
        number = 0;
    }
    std::free(host);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < number && screens.rem > 1; ++i) {
        xcb_screen_next(&screens);
    }
    return screens.data;
}

// One watch, a child of the object it reports to, so that it ends with it.
class DesktopSettingsWatch : public QObject, public QAbstractNativeEventFilter {
public:
    DesktopSettingsWatch(xcb_connection_t* connection, QObject* context,
                         std::function<void(const DesktopSettings&)> changed)
        : QObject(context), connection_(connection), changed_(std::move(changed))
    {
        int number = 0;
        const xcb_window_t root = DisplayScreen(connection, number)->root;
        // The atoms and the root's events asked for together: one round trip.
        const std::string selectionName = "_XSETTINGS_S" + std::to_string(number);
        const auto selection = Intern(selectionName);
        const auto settings = Intern("_XSETTINGS_SETTINGS");
        const auto manager = Intern("MANAGER");
        const auto rootAttributes = xcb_get_window_attributes(connection, root);
        selection_ = Atom(selection);
        settings_ = Atom(settings);
        manager_ = Atom(manager);
        // The MANAGER message comes to those who watch the root's structure:
        // added to what Qt itself watches there, not in its place.
        const ReplyPointer<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(connection, rootAttributes, nullptr), &std::free);
        if (attributes && (attributes->your_event_mask & XCB_EVENT_MASK_STRUCTURE_NOTIFY) == 0) {
            const std::uint32_t events = attributes->your_event_mask | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &events);
        }
        QCoreApplication::instance()->installNativeEventFilter(this);
        FollowOwner();
    }

    // The connection lasts as long as the application object.
    ~DesktopSettingsWatch() override
    {
        if (QCoreApplication* application = QCoreApplication::instance()) {
            application->removeNativeEventFilter(this);
        }
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t" || selection_ == XCB_ATOM_NONE) {
            return false;
        }
        const int type = static_cast<const xcb_generic_event_t*>(message)->response_type & ~0x80;
        if (type == XCB_PROPERTY_NOTIFY) {
            const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
            if (owner_ != XCB_WINDOW_NONE && change->window == owner_ && change->atom == settings_) {
                ReadSettings();
            }
        } else if (type == XCB_DESTROY_NOTIFY) {
            if (owner_ != XCB_WINDOW_NONE && static_cast<const xcb_destroy_notify_event_t*>(message)->window == owner_) {
                owner_ = XCB_WINDOW_NONE;
                FollowOwner();  // none, or one that took over before the old one ended
            }
        } else if (type == XCB_CLIENT_MESSAGE) {
            const auto* announcement = static_cast<const xcb_client_message_event_t*>(message);
            if (announcement->type == manager_ && announcement->format == 32 &&
                announcement->data.data32[1] == selection_) {
                FollowOwner();
            }
        }
        return false;
    }

private:
    xcb_intern_atom_cookie_t Intern(const std::string& name)
    {
        return xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(name.size()), name.data());
    }

    xcb_atom_t Atom(xcb_intern_atom_cookie_t cookie)
    {
        const ReplyPointer<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(connection_, cookie, nullptr),
                                                         &std::free);
        return atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    // Watches the selection's owner, if any, and reads what it says.
    void FollowOwner()
    {
        if (selection_ == XCB_ATOM_NONE) {
            ReadSettings();  // a connection that broke: nothing stated
            return;
        }
        const ReplyPointer<xcb_get_selection_owner_reply_t> reply(
            xcb_get_selection_owner_reply(connection_, xcb_get_selection_owner(connection_, selection_), nullptr),
            &std::free);
        const xcb_window_t owner = reply ? reply->owner : xcb_window_t{XCB_WINDOW_NONE};
        if (owner != owner_ && owner != XCB_WINDOW_NONE) {
            // A window that has gone meanwhile is no error of the program's:
            // the reading below finds it gone.
            xcb_discard_reply(connection_,
                              xcb_change_window_attributes_checked(connection_, owner, XCB_CW_EVENT_MASK, &ownerEvents)
                                  .sequence);
        }
        owner_ = owner;
        ReadSettings();
    }

    void ReadSettings()
    {
        DesktopSettings desktop;
        if (owner_ != XCB_WINDOW_NONE) {
            xcb_generic_error_t* error = nullptr;
            const ReplyPointer<xcb_get_property_reply_t> reply(
                xcb_get_property_reply(connection_,
                                       xcb_get_property(connection_, 0, owner_, settings_, settings_, 0,
                                                        longestSettingsList),
                                       &error),
                &std::free);
            std::free(error);
            if (!reply) {
                owner_ = XCB_WINDOW_NONE;  // gone: a new owner announces itself
            } else if (reply->format == 8) {
                const auto* bytes = static_cast<const std::uint8_t*>(xcb_get_property_value(reply.get()));
                const auto length = static_cast<std::size_t>(xcb_get_property_value_length(reply.get()));
                if (const auto settings = Xcb::ParseXSettings(std::span(bytes, length))) {
                    desktop = Xcb::DesktopSettingsFrom(*settings);
                }
            }
        }
        if (!reported_ || desktop != last_) {
            reported_ = true;
            last_ = desktop;
            changed_(desktop);
        }
    }

    xcb_connection_t* connection_;
    std::function<void(const DesktopSettings&)> changed_;
    xcb_atom_t selection_ = XCB_ATOM_NONE;
    xcb_atom_t settings_ = XCB_ATOM_NONE;
    xcb_atom_t manager_ = XCB_ATOM_NONE;
    xcb_window_t owner_ = XCB_WINDOW_NONE;
    DesktopSettings last_;
    bool reported_ = false;
};

}  // namespace

bool WatchDesktopSettings(QObject* context, std::function<void(const DesktopSettings&)> changed)
{
    xcb_connection_t* connection = Xcb::Connection();
    if (!connection) {
        return false;  // another window system
    }
    new DesktopSettingsWatch(connection, context, std::move(changed));
    return true;
}

}  // namespace Native
