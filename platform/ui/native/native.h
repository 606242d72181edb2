// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QObject;
class QWidget;
class QWindow;

// What the platform knows and Qt does not tell, implemented in rooms: windows/
// and linux/ for each platform's own choices, xcb/ for X11's facts, wayland/
// for its drawing, fontconfig/ for the font configuration, portal/ for the
// desktop portal, and portable/ for what needs nothing of the platform or
// leaves the answer to Qt. Each part below is one file, named alike in every
// room that implements it (streams.cpp, frame.cpp...); the platform's rooms,
// and the room each part is taken from, are chosen in platform/ui/CMakeLists.txt.
namespace Native {

// Opens /dev/null in the place of a closed standard input, output or error,
// and has a write to a pipe whose reader has gone fail rather than end the
// program (linux/streams.cpp; nothing to do on Windows, windows/streams.cpp). First
// of all, before anything opens a file.
void KeepStandardStreamsOpen();

// Holds what is written to the standard error stream from now on, until
// ReleaseStandardError writes it out (`replay`) or drops it: start-up's output,
// which a failed start replaces by one line of its own. Once each.
void HoldStandardError();
void ReleaseStandardError(bool replay);

// The faces that stored descriptions name and this platform lacks, replaced
// by faces with their metrics: free ones (linux/fonts.cpp), or Windows'
// TrueType successor (windows/fonts.cpp). Before any text is laid out.
void SubstituteMissingFonts();

// Starts reading the platform's font configuration on a thread of its own
// (fontconfig's, fontconfig/fonts_aside.cpp), so that it is read while Qt
// connects to the display; AwaitFontConfiguration waits for it to be read,
// before any text is laid out. Nothing to read where Qt reads no fontconfig
// (portable/fonts_aside.cpp).
void ReadFontConfigurationAside();
void AwaitFontConfiguration();

// The Qt style the stored window is drawn in: the one Qt itself picks on this
// platform when nothing names another (linux/style.cpp, windows/style.cpp). The
// environment (QT_STYLE_OVERRIDE) and platform themes (qt6ct) may name any
// style, whose frames and colours would change the stored window.
[[nodiscard]] QString StandardStyleName();

// The window manager's frame around `window` in device pixels, as X11's
// _NET_FRAME_EXTENTS or the Windows window itself states it; Qt gives it only
// in logical pixels, rounded, and on Windows without its invisible part.
// None where the window system does not state it. This and the rest of the
// frame's part: xcb/frame.cpp, windows/frame.cpp, portable/frame.cpp.
[[nodiscard]] std::optional<QMargins> FrameExtents(const QWindow& window);

// Asks the window manager for the frame it will give `window`, which is not yet
// mapped (EWMH _NET_REQUEST_FRAME_EXTENTS), without waiting for the answer;
// AwaitFrameExtents waits briefly for it, and then FrameExtents tells it. So
// the window can map at its final size, and what is done between the two is
// done while the window manager answers (Windows knows the frame from the
// start). Both false where the window system or the window manager does not
// offer it.
bool AskFrameExtents(const QWindow& window);
bool AwaitFrameExtents(const QWindow& window);
// Whether the frame is told by another process, whose answer takes a while
// (X11's window manager), so that it pays to ask for it early. Windows tells
// it from the window itself, at once: a window made early there would take
// Qt's logical placement after its showing, a pixel off at 150 %.
[[nodiscard]] bool FrameExtentsComeLater();

// Asks the window manager to give the client area of `window`, inside its
// `frame`, the rectangle `client`, all in device pixels, past Qt: Qt takes a
// geometry it asks for as given until the window manager says otherwise, and
// a refusal, which repeats the window's geometry, never says so. Qt follows
// the answer as it follows any move or resize. False where the window system
// has no window manager to ask (X11's, through its configure requests); Qt's
// own geometry is the window's there.
bool AskForClientArea(const QWindow& window, const QRect& client, const QMargins& frame);

// Calls `onStated` when the window manager states the frame of the window of
// the widget that `watched` names (X11's _NET_FRAME_EXTENTS), which Qt
// notices only at the window's next move or resize: a window manager that
// keeps the window where it is makes none. For as long as the object lives,
// after the application object exists; never where the frame is known from
// the window itself (Windows) or Qt's own events tell it (xcb/frame_watch.cpp,
// portable/frame_watch.cpp).
class FrameWatch {
public:
    FrameWatch(std::function<const QWidget*()> watched, std::function<void()> onStated);
    ~FrameWatch();
    FrameWatch(const FrameWatch&) = delete;
    FrameWatch& operator=(const FrameWatch&) = delete;

    class Filter;

private:
    std::unique_ptr<Filter> filter_;
};

// Places the whole window rectangle of `window` at `frame`, in device pixels
// of the primary screen, where the window system places windows by that
// rectangle (Windows): Qt's logical pixels cannot give an odd device offset or
// size at 200 % and above. False where the window system does not.
bool PlaceFrameInDevicePixels(const QWindow& window, const QRect& frame);

// What takes a window away from outside: another client destroying it (a
// session manager, `xdotool windowclose`), or also withdrawing it while it is
// shown (`xdotool windowunmap`, which the window manager answers by dropping
// the window's ICCCM state). A window that the window manager iconifies, hides
// on another desktop or leaves while it restarts is not taken away.
enum class Gone { Destroyed, DestroyedOrWithdrawn };

// Calls `onGone` when another client takes away the window of the widget that
// `watched` names: Qt itself only notices that the window is gone and keeps
// running without it. For as long as the object lives, after the application
// object exists (xcb/destroyed_window_watch.cpp, portable/destroyed_window_watch.cpp).
class DestroyedWindowWatch {
public:
    DestroyedWindowWatch(std::function<const QWidget*()> watched, Gone gone, std::function<void()> onGone);
    ~DestroyedWindowWatch();
    DestroyedWindowWatch(const DestroyedWindowWatch&) = delete;
    DestroyedWindowWatch& operator=(const DestroyedWindowWatch&) = delete;

    class Filter;

private:
    std::unique_ptr<Filter> filter_;
};

// Reads the clipboard's text for a paste, at most `maxCharacters` of it, and
// hands it to `done`: up to its first NUL, as a text clipboard holds it; empty
// when there is none, or its owner does not answer or leaves its transfer
// unfinished. A text that comes in pieces (X11's large transfers) is read no
// further than `maxCharacters`, and one that passes them counts as unfinished;
// nor further than its first line break, where a single-line field cuts a
// paste (the line break is handed on).
// On X11 the transfer runs in the event loop, so that a slow or hung owner never
// makes the window wait (xcb/clipboard.cpp); elsewhere the clipboard answers
// at once (portable/clipboard.cpp). Not called once `context` is gone.
void ReadClipboardText(QObject* context, qsizetype maxCharacters, std::function<void(const QString&)> done);

// Calls `changed` whenever the file at `path` is written, replaced or made,
// for as long as `context` lives: a desktop's own settings file, such as
// Plasma's kdeglobals (linux/file_watch.cpp). Nothing on Windows, where no
// such desktop runs (windows/file_watch.cpp).
void WatchFile(QObject* context, const QString& path, std::function<void()> changed);

// Has Qt draw the windows in shared memory, as it does on X11: on Wayland a
// Qt before 6.8 would load an OpenGL driver for them (Mesa's, with LLVM: some
// 50 MiB) that nothing here draws with. Before the application object exists,
// so before Qt loads its platform. With the program's own plugin, where it
// lies beside the program and was built for this very Qt (wayland/buffers.cpp
// and the plugin beside it); a choice the user made in
// QT_WAYLAND_CLIENT_BUFFER_INTEGRATION stands, and so does Qt's own
// integration when the environment asks for drawing with OpenGL
// (QT_WIDGETS_RHI). Nothing to do elsewhere (portable/buffers.cpp).
void DrawInSharedMemory();

// Keeps Qt from taking its GTK platform theme, which it takes on the desktops
// drawn with GTK (GNOME, XFCE, MATE, Cinnamon...) where it is installed: it
// loads GTK and some 40 libraries with it, twice the start-up's time and half
// again its memory, for colours, dialogs and a style that the window does not
// use. Qt takes its own theme for such a desktop instead, as where the GTK
// theme is not installed (linux/platform_theme.cpp); a theme the user names
// in QT_QPA_PLATFORMTHEME stands, and so does Plasma's. Before the application
// object exists, so before Qt picks its theme; once it is made,
// NameDesktopAgain gives the desktop its own name back for whatever reads it
// after. Nothing to do on Windows (windows/platform_theme.cpp).
void LeaveOutGtkTheme();
void NameDesktopAgain();

// Whether Qt's platform theme gives colours of its own: Plasma's (kdeglobals'),
// Windows', the one the user names. Where it gives none, the program follows
// the user's light or dark preference itself.
[[nodiscard]] bool PlatformThemeGivesColours();

// What the desktop says of the settings that Qt on its own does not follow.
// Each is none where the desktop does not state it, which leaves Qt's own.
struct DesktopSettings {
    // The caret's whole on-and-off period, as Qt's cursorFlashTime; 0: the
    // caret does not blink.
    std::optional<int> cursorFlashTimeMs;
    // The longest time between the two clicks of a double click.
    std::optional<int> doubleClickIntervalMs;
    // Whether the desktop's theme is a dark one (a theme named "...-dark").
    std::optional<bool> prefersDark;

    bool operator==(const DesktopSettings&) const = default;
};

// Calls `changed` at once with what the window system's settings daemon
// says, and again whenever that changes: a new value, a daemon started late,
// restarted or gone (then with nothing stated). For as long as `context`
// lives, after the application object exists. On X11 from the XSETTINGS
// manager (xcb/desktop_settings.cpp: gsd-xsettings, xfsettingsd,
// xsettingsd...). False, and nothing called, where the window system has no
// such daemon (Wayland, Windows: portable/desktop_settings.cpp).
bool WatchDesktopSettings(QObject* context, std::function<void(const DesktopSettings&)> changed);

// The same from the desktop portal (org.freedesktop.portal.Settings on the
// session bus: GNOME's own keys, as GNOME's Wayland session serves them), asked
// without waiting: `changed` is called when the answer comes, from the event
// loop, and at each change the portal signals; never where no portal answers
// (portal/portal_settings.cpp; portable/portal_settings.cpp without Qt's D-Bus).
void WatchPortalSettings(QObject* context, std::function<void(const DesktopSettings&)> changed);

// Whether the connection to the display has broken: Qt warns just before it
// ends the process then (xcb/display_connection.cpp; portable/display_connection.cpp,
// where Wayland's sign is its message below).
[[nodiscard]] bool DisplayConnectionLost();

// What Qt's platform plugins say in their own words (portable/platform_messages.cpp):
// that they found no display to connect to (X11's and Wayland's, before the
// fatal message), that the Wayland connection broke (its only sign, just
// before Qt exits), and that no installed face can shape a script's text (at
// each paste of one; the text is drawn as well as the faces allow).
[[nodiscard]] bool SaysNoDisplayFound(const QString& message);
[[nodiscard]] bool SaysWaylandConnectionBroke(const QString& message);
[[nodiscard]] bool IsFontShapingNotice(const QString& message);

}  // namespace Native
