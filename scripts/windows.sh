#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program for 64-bit Windows, made on Debian 12: installs the cross
# compiler and Wine; builds Qt for Windows from Debian's own source package of
# the Qt this system has, once, into a cache folder that later runs reuse;
# cross-builds the program and its tests; runs the tests under Wine; makes
# build/windows-cross/metalliche-VERSION-win64.zip, the installer beside it
# (.exe) and the source archive of the commit (metalliche-VERSION.tar.gz);
# checks that a second build makes the same packages; and tries both under
# Wine as a user would.
#   scripts/windows.sh            everything
#   METALLICHE_CACHE=DIR ...      the cache folder (~/.cache/metalliche)
#   METALLICHE_SET_UP=1 ...       the set-up made already (scripts/test.sh)
set -Eeuo pipefail
cd "$(dirname "$0")/.."
source=$PWD
source scripts/lib/debian-source.sh

# Once: the test command has set up already.
[ -n "${METALLICHE_SET_UP:-}" ] || scripts/install-deps.sh windows

jobs=$(nproc)
toolchain=$source/packaging/windows/mingw-w64-x86_64.cmake

# Qt's parts that the program and its tests use, with the libraries that
# Windows lacks built from Qt's own copies, and nothing that needs what the
# source package leaves out (wintab, DirectWrite 3 without Direct2D's headers).
# Built with precompiled headers and for size, and without the Direct2D
# platform plugin (a second build of the Windows one) and the widgets,
# dialogs and services that nothing here shows or uses: half the CPU time.
qt_options=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_WITH_PCH=ON -DFEATURE_optimize_size=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_doubleconversion=OFF
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_zstd=OFF -DFEATURE_glib=OFF -DFEATURE_icu=OFF
    -DFEATURE_tabletevent=OFF -DFEATURE_directwrite3=OFF -DFEATURE_direct2d=OFF
    -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_xml=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF
    # Qt Core and Qt GUI: services nothing here asks for
    -DFEATURE_mimetype=OFF -DFEATURE_timezone=OFF -DFEATURE_filesystemwatcher=OFF -DFEATURE_process=OFF
    -DFEATURE_sharedmemory=OFF -DFEATURE_systemsemaphore=OFF -DFEATURE_imageformat_ppm=OFF -DFEATURE_imageformat_xbm=OFF
    -DFEATURE_sortfilterproxymodel=OFF -DFEATURE_filesystemmodel=OFF -DFEATURE_undocommand=OFF
    -DFEATURE_pdf=OFF -DFEATURE_movie=OFF -DFEATURE_sessionmanager=OFF -DFEATURE_systemtrayicon=OFF
    -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF
    # Qt Widgets: what the window and its error box do not show (the Windows
    # styles stay: the program draws with Windows Vista's, the tests also
    # with Windows')
    -DFEATURE_graphicsview=OFF -DFEATURE_style_stylesheet=OFF -DFEATURE_style_fusion=OFF
    -DFEATURE_filedialog=OFF -DFEATURE_colordialog=OFF -DFEATURE_fontdialog=OFF -DFEATURE_wizard=OFF
    -DFEATURE_calendarwidget=OFF -DFEATURE_datetimeedit=OFF -DFEATURE_mdiarea=OFF -DFEATURE_dockwidget=OFF
    -DFEATURE_gestures=OFF -DFEATURE_textbrowser=OFF -DFEATURE_splashscreen=OFF -DFEATURE_lcdnumber=OFF
    -DFEATURE_dial=OFF -DFEATURE_keysequenceedit=OFF -DFEATURE_completer=OFF -DFEATURE_treewidget=OFF
    -DFEATURE_tablewidget=OFF -DFEATURE_listwidget=OFF -DFEATURE_columnview=OFF -DFEATURE_fontcombobox=OFF
    -DFEATURE_errormessage=OFF -DFEATURE_toolbox=OFF
)
# HarfBuzz's font subsetter, which nothing in Qt calls, is left out of Qt's
# copy of HarfBuzz: its sources are the costliest of that library to build.
trim_qt_source() {  # trim_qt_source SOURCE_DIR
    sed -i '/src\/hb-subset/d' "$1/src/3rdparty/harfbuzz-ng/CMakeLists.txt"
}
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)

build_qt() {
    local work=$cache/qt-work
    rm -rf "$work" "$qt"
    mkdir -p "$work"
    echo "== Qt $qt_version for Windows, once, into $qt"
    fetch_debian_source qt6-base "$qt_version" "$work"
    trim_qt_source "$work/source"
    # The linker stamps each DLL's exports with the time it ran, unless told
    # one: the source package's own date, so that every build of this Qt is
    # the same bytes.
    local SOURCE_DATE_EPOCH
    SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$work/source/debian/changelog" -STimestamp)
    export SOURCE_DATE_EPOCH
    # Debian's own Qt tools (moc, rcc, uic) serve as the build machine's.
    cmake -S "$work/source" -B "$work/build" -G Ninja -Wno-dev -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_INSTALL_PREFIX="$qt" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        "${qt_options[@]}" >"$work/configure.log" || { tail -n 40 "$work/configure.log"; return 1; }
    cmake --build "$work/build" --parallel "$jobs" >"$work/build.log" || { grep -B2 -A20 '^FAILED' "$work/build.log" | head -n 60; return 1; }
    cmake --install "$work/build" >/dev/null
    # Qt's licences and third-party notices, and where its source is, for the
    # program's packages.
    /usr/bin/python3 "$source/packaging/windows/qt_notices.py" "$work/source" "$qt/licenses" "$qt_version"
    # Qt's texts in every language, as the system's Qt has them (the files
    # are the same on every platform).
    mkdir -p "$qt/translations"
    cp /usr/share/qt6/translations/qtbase_*.qm "$qt/translations"
    touch "$qt/.complete"
    rm -rf "$work"
}
# A new folder whenever the version, the options, the build or the toolchain change.
qt_key=$( (echo "$qt_version"; printf '%s\n' "${qt_options[@]}"; declare -f trim_qt_source build_qt; cat "$toolchain") | sha256sum | cut -c1-12)
qt=$cache/qt-${qt_version%%+*}-mingw-$qt_key
[ -e "$qt/.complete" ] || build_qt

# Wine in a prefix of its own, with one server for the whole run rather than
# one started by every test program.
export WINEPREFIX=$cache/wine
export WINEDEBUG=-all WINEDLLOVERRIDES=winemenubuilder.exe=d
if [ ! -e "$WINEPREFIX/system.reg" ]; then
    wineboot --init
fi
# The real-window tests' prefix (tests/wine/wine_session.sh), whose desktop
# serves their X server: its Windows folder shares the files that are the same
# in both (Wine's 630 MB of DLLs) with this one's, as hard links: linked
# again at each run, since a new Wine rewrites them.
if [ ! -e "$WINEPREFIX-real-window/system.reg" ]; then
    WINEPREFIX=$WINEPREFIX-real-window wineboot --init
    WINEPREFIX=$WINEPREFIX-real-window wineserver --wait
fi
hardlink --quiet --content "$WINEPREFIX/drive_c/windows" "$WINEPREFIX-real-window/drive_c/windows"
wineserver --kill 2>/dev/null || true  # the one that set the prefix up, or a stale one
wineserver --persistent
trap 'wineserver --kill' EXIT

# Configure, build, test under Wine, make the zip (CMakePresets.json).
export METALLICHE_WINDOWS_QT=$qt
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$jobs}
# A build folder configured against another Qt for Windows (one built before
# a change of its options) starts afresh: CMake keeps the Qt it found first.
cache_file=build/windows-cross/CMakeCache.txt
if [ -f "$cache_file" ] && grep -q '^Qt6Core_DIR:PATH=' "$cache_file" &&
    ! grep -q "^Qt6Core_DIR:PATH=$qt/" "$cache_file"; then
    rm "$cache_file"
fi
cmake --workflow --preset windows-cross

# The zip as a user has it: unpacked anywhere, run by Wine alone.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/windows-cross/CMakeCache.txt)
package=metalliche-$version-win64
zip=build/windows-cross/$package.zip
installer=build/windows-cross/$package.exe
unpacked=$(mktemp -d)
trap 'wineserver --kill; rm -rf "$unpacked"' EXIT
(cd "$unpacked" && cmake -E tar xf "$source/$zip")
echo "== what the zip holds"
bash tests/wine/package_test.sh "$zip"
# The release's source, beside the packages that name it.
archive=build/windows-cross/metalliche-$version.tar.gz
cmake --build build/windows-cross --target source_archive >/dev/null
echo "== the packages, built again elsewhere"
bash tests/wine/reproducible_test.sh build/windows-cross
echo "== the program from the zip, under Wine"
bash tests/wine/real_window_test.sh "$unpacked/$package/metalliche.exe" wine
# The installer, into a fresh prefix of its own.
echo "== the installer, under Wine"
bash tests/wine/installer_test.sh "$installer"
echo "== $zip: $(du -h "$zip" | cut -f1); $installer: $(du -h "$installer" | cut -f1); $archive: $(du -h "$archive" | cut -f1)"
