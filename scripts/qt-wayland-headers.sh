#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The two private headers of Qt's Wayland client that the program's
# shared-memory plugin is built against (platform/ui/native/wayland/), which
# Debian's qt6-wayland-dev leaves out: taken once from Debian's source package
# of the installed Qt Wayland into the cache folder, where CMake finds them.
#   METALLICHE_CACHE=DIR ...      the cache folder (~/.cache/metalliche)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/debian-source.sh

version=$(dpkg-query -W -f='${Version}' libqt6waylandclient6)
headers=$cache/qt6-wayland-${version%%-*}-headers
[ -e "$headers/.complete" ] && exit 0

echo "== Qt Wayland $version's private headers, once, into $headers"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fetch_debian_source qt6-wayland "$version" "$work" >"$work/fetch.log" 2>&1 || { tail -n 20 "$work/fetch.log"; exit 1; }
rm -rf "$headers"
mkdir -p "$headers/QtWaylandClient/private"
cp "$work"/source/src/client/hardwareintegration/qwaylandclientbufferintegration{,plugin}_p.h \
    "$headers/QtWaylandClient/private/"
touch "$headers/.complete"
