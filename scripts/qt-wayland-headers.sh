#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The two private headers of Qt's Wayland client that the program's
# shared-memory plugin is built against (platform/ui/native/wayland/), which
# Debian's qt6-wayland-dev leaves out: taken once from Debian's source package
# of the installed Qt Wayland into the cache folder, named by the package's
# whole version, where CMake finds them. The plugin is optional: when the
# headers cannot be had (offline, behind a proxy, a mirror without sources),
# this says so in one line and succeeds, and the program is built without it.
#   METALLICHE_CACHE=DIR ...      the cache folder (~/.cache/metalliche)
set -uo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/debian-source.sh

skipped() {
    echo "== Wayland: the shared-memory plugin is skipped: $1; the program draws as Qt does there"
    exit 0
}

version=$(dpkg-query -W -f='${Version}' libqt6waylandclient6 2>/dev/null) ||
    skipped "Qt's Wayland client (libqt6waylandclient6) is not installed"
# Qt 6.8 and later start no EGL to decide on decorations: no plugin is built.
dpkg --compare-versions "$version" ge 6.8 && exit 0
headers=$cache/qt6-wayland-${version//:/_}-headers
[ -e "$headers/.complete" ] && exit 0

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# apt's first word on what failed: the network, else the sources.
fetch_failure() {
    local why
    why=$(sed -n 's/^W: Failed to fetch [^ ]* *//p' "$1" | head -n 1)
    [ -n "$why" ] || why=$(sed -n 's/^E: //p' "$1" | head -n 1)
    [ -n "$why" ] || why=$(tail -n 1 "$1")
    echo "$why"
}
if ! fetch_debian_source qt6-wayland "$version" "$work" >"$work/fetch.log" 2>&1; then
    skipped "Debian's source package qt6-wayland $version could not be fetched: $(fetch_failure "$work/fetch.log")"
fi
rm -rf "$headers"
mkdir -p "$headers/QtWaylandClient/private"
cp "$work"/source/src/client/hardwareintegration/qwaylandclientbufferintegration{,plugin}_p.h \
    "$headers/QtWaylandClient/private/" || skipped "the source package has no client buffer integration headers"
touch "$headers/.complete"
echo "== Qt Wayland $version's private headers, once, into $headers"
