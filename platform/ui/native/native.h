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

// What the platform knows and Qt does not tell. The window system's part has
// one implementation for X11 (native_xcb.cpp); elsewhere the frame is read
// from Windows (frame_windows.cpp) or left to Qt (frame_portable.cpp), and the
// rest is portable (native_portable.cpp); the way windows are drawn is
// Wayland's concern alone (buffers_wayland.cpp). Chosen when the project is
// configured.
namespace Native {

// Opens /dev/null in the place of a closed standard input, output or error,
// and has a write to a pipe whose reader has gone fail rather than end the
// program (streams.cpp; nothing to do on Windows, streams_windows.cpp). First
// of all, before anything opens a file.
void KeepStandardStreamsOpen();

// Holds what is written to the standard error stream from now on, until
// ReleaseStandardError writes it out (`replay`) or drops it: start-up's output,
// which a failed start replaces by one line of its own. Once each.
void HoldStandardError();
void ReleaseStandardError(bool replay);

// The faces that stored descriptions name and this platform lacks, replaced
// by faces with their metrics: free ones (fonts.cpp), or Windows' TrueType
// successor (fonts_windows.cpp). Before any text is laid out.
void SubstituteMissingFonts();

// The Qt style the stored window is drawn in: the one Qt itself picks on this
// platform when nothing names another (style.cpp, style_windows.cpp). The
// environment (QT_STYLE_OVERRIDE) and platform themes (qt6ct) may name any
// style, whose frames and colours would change the stored window.
[[nodiscard]] QString StandardStyleName();

// The window manager's frame around `window` in device pixels, as X11's
// _NET_FRAME_EXTENTS or the Windows window itself states it; Qt gives it only
// in logical pixels, rounded, and on Windows without its invisible part.
// None where the window system does not state it.
[[nodiscard]] std::optional<QMargins> FrameExtents(const QWindow& window);

// Asks the window manager for the frame it will give `window`, which is not yet
// mapped (EWMH _NET_REQUEST_FRAME_EXTENTS), and waits briefly for its answer
// (Windows knows it from the start); afterwards FrameExtents tells it. So the
// window can map at its final size.
// False where the window system or the window manager does not offer it.
bool RequestFrameExtents(const QWindow& window);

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
// object exists.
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
// unfinished.
// On X11 the transfer runs in the event loop, so that a slow or hung owner never
// makes the window wait (clipboard_xcb.cpp); elsewhere the clipboard answers
// at once (clipboard_portable.cpp). Not called once `context` is gone.
void ReadClipboardText(QObject* context, qsizetype maxCharacters, std::function<void(const QString&)> done);

// Has Qt draw the windows in shared memory, as it does on X11: on Wayland it
// would load an OpenGL driver for them (Mesa's, with LLVM: some 50 MiB) that
// nothing here draws with. Before the first window is made. On Wayland with
// the program's own plugin, where it lies beside the program and was built for
// this very Qt (buffers_wayland.cpp, native/wayland/); a choice the user made
// in QT_WAYLAND_CLIENT_BUFFER_INTEGRATION stands. Nothing to do elsewhere
// (buffers_portable.cpp).
void DrawInSharedMemory();

// Whether the connection to the display has broken: Qt warns just before it
// ends the process then.
[[nodiscard]] bool DisplayConnectionLost();

}  // namespace Native
