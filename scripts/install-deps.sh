#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that are missing: `run` for building and running
# the program, `test` (the default) for that and every test and benchmark,
# `windows` for that and the Windows build made here (scripts/windows.sh).
# Uses sudo only when not root.
set -euo pipefail

packages=(
    # build
    cmake ninja-build g++ pkgconf qt6-base-dev libxcb1-dev
    # fontconfig's configuration read while Qt connects to the display
    libfontconfig-dev
    # the window's font: metrics of the font the window was designed with;
    # Qt's own texts (the error box, the context menu) in a proportional face,
    # which fontconfig does not bring when fonts-liberation satisfies it
    fonts-liberation fonts-dejavu-core
    # Wayland sessions run the program natively; its shared-memory plugin is
    # built against Qt's Wayland client and private headers, two of them taken
    # from Debian's source package (unpacked with dpkg-dev and xz-utils)
    qt6-wayland qt6-wayland-dev qt6-base-private-dev dpkg-dev xz-utils
    # Qt's own texts (context menus, buttons) in the user's language
    qt6-translations-l10n
)
mode=${1:-test}
case $mode in
    run | test | windows) ;;
    *) echo "install-deps.sh: no set-up called '$mode' (run, test or windows)" >&2; exit 2 ;;
esac
if [ "$mode" = test ] || [ "$mode" = windows ]; then
    packages+=(
        # tests and benchmarks (X11's DAMAGE: a first frame seen from outside);
        # clang, its runtimes and the symbolizer (function names in sanitizer
        # reports) for the libFuzzer targets
        libgtest-dev libbenchmark-dev libxcb-damage0-dev clang libclang-rt-14-dev llvm-14
        # a headless Wayland compositor, and a real X server, window manager and
        # input, for the tests of the real program
        weston xvfb openbox xdotool xclip wmctrl x11-utils x11-xserver-utils
        # GNOME's and KDE's window managers (KWin with its usual frame), a
        # tiling one, and the session bus of each test's session
        mutter kwin-x11 kwin-style-breeze i3-wm dbus-daemon dbus-bin
        # a tiling Wayland compositor, its output's pixels taken, and typed
        # input through its virtual keyboard
        sway grim wtype
        # a style the environment may name, which must not change the window;
        # the accessibility bus, what a screen reader reads through it and a
        # screen reader itself; the tests' own misbehaving clipboard owner and
        # window manager
        adwaita-qt6 at-spi2-core python3-pyatspi orca python3-xlib
        # Qt's GTK theme, which GNOME's and XFCE's sessions would load, and a
        # desktop's settings daemon, for the sessions of the tests and benchmarks
        qt6-gtk-platformtheme xsettingsd
        # packaging and its checks (dpkg-shlibdeps is dpkg-dev's, above): file,
        # the desktop-entry and AppStream validators, lintian, hardening-check,
        # man, and what names the difference between two builds of a package
        file desktop-file-utils appstream lintian devscripts man-db diffoscope-minimal
    )
fi
if [ "$mode" = windows ]; then
    packages+=(
        # the cross compiler and GoogleTest's source to build with it (Qt's
        # Debian source package is unpacked with dpkg-dev and xz-utils, above)
        g++-mingw-w64-x86-64-posix googletest
        # the Windows programs run here
        wine wine64
        # the installer's maker, and the tools that read the executable's icon
        nsis icoutils
    )
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "install-deps.sh: to install ${missing[*]}, run this as root or install sudo" >&2
            exit 1
        fi
        # Asked without a prompt first. sudo tells a user it refuses from one
        # whose password it wants only once it has been given one, so its prompt
        # is left to a terminal's user in a group that sudo's configuration
        # names by default (sudo on Debian; admin, wheel elsewhere); anyone else
        # gets one line rather than a password asked for nothing.
        if ! sudo -n true 2>/dev/null &&
           ! { [ -t 0 ] && [[ " $(id -nG) " =~ \ (sudo|admin|wheel)\  ]]; }; then
            echo "install-deps.sh: to install ${missing[*]}, run this as root, or run 'sudo -v' first as a user that may use sudo" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# What Debian's packages leave out, from Debian's own sources: once, as the user.
"$(dirname "$0")/qt-wayland-headers.sh"
