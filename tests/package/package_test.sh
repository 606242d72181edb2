#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a release build, checks its control fields and
# file list, runs lintian on it, unpacks it into a scratch root, checks the
# binary's strip and hardening, the copyright file, changelog and manual page,
# validates the desktop entry and the metainfo there, checks that both name
# the source archive and a home page only where one is configured, and starts
# the unpacked program offscreen.
set -uo pipefail
build=$(realpath "$1")
app_id=$2
source_archive=$3
homepage=$(sed -n 's/^METALLICHE_HOMEPAGE_URL:[A-Z]*=//p' "$build/CMakeCache.txt")

source "$(dirname "$0")/../support/checks.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
(cd "$build" && cpack -G DEB -B "$scratch/out") >"$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log"; exit 1; }
deb=$(ls "$scratch"/out/*.deb)

depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6waylandclient6 libstdc++6 libc6 fonts-liberation fonts-dejavu-core; do
    check_command "Depends names $package" grep -q "\b$package\b" <<<"$depends"
done
check_equal "Recommends" "qt6-wayland, qt6-translations-l10n" "$(dpkg-deb -f "$deb" Recommends)"
check_command "Package is metalliche" test "$(dpkg-deb -f "$deb" Package)" = metalliche
check_equal "Homepage is the configured one, or none" "$homepage" "$(dpkg-deb -f "$deb" Homepage)"
check_command "Architecture is the machine's" test "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)"

files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for file in usr/bin/metalliche usr/share/applications/$app_id.desktop usr/share/metainfo/$app_id.metainfo.xml \
            usr/share/icons/hicolor/{32x32,64x64,128x128,256x256}/apps/$app_id.png \
            usr/share/man/man1/metalliche.1.gz usr/share/doc/metalliche/{copyright,changelog.gz} \
            usr/lib/metalliche/plugins/wayland-graphics-integration-client/libmetalliche-shared-memory.so; do
    check_command "contains $file" grep -qx "./$file" <<<"$files"
done
check_command "nothing outside usr/" test -z "$(grep -v '^\./usr/' <<<"$files" | grep -v '^\./$')"

check_command "the extended description has three lines or more" \
    test "$(dpkg-deb -f "$deb" Description | tail -n +2 | wc -l)" -ge 3
# Every tag lintian gives is an error or a warning not explained in the README: none.
lintian --tag-display-limit 0 "$deb" >"$scratch/lintian.log" 2>&1
check_equal "lintian" "" "$(grep -E '^[EW]: ' "$scratch/lintian.log")"

root=$scratch/root
dpkg -x "$deb" "$root"
binary=$root/usr/bin/metalliche
check_command "the binary is stripped" grep -q ', stripped' <(file "$binary")
hardening=$(hardening-check "$binary")
for feature in "Position Independent Executable" "Stack protected" "Fortify Source functions" \
               "Read-only relocations" "Immediate binding"; do
    check_command "hardening: $feature" grep -q "^ $feature: yes" <<<"$hardening"
done
doc=$root/usr/share/doc/metalliche
check_command "copyright is machine-readable" grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$doc/copyright"
check_command "copyright names the licence" grep -q '^License: GPL-3.0-or-later$' "$doc/copyright"
check_command "copyright refers to the GPL's text" grep -q '/usr/share/common-licenses/GPL-3' "$doc/copyright"
gzip -dc "$doc/changelog.gz" >"$scratch/changelog"
check_equal "the changelog's version is the package's" "$(dpkg-deb -f "$deb" Version)" \
    "$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)"
check_command "the manual page renders" grep -q 'EXIT STATUS' <(MANWIDTH=80 man -l "$root/usr/share/man/man1/metalliche.1.gz" 2>/dev/null)
check_command "desktop entry is valid" desktop-file-validate "$root/usr/share/applications/$app_id.desktop"
check_command "metainfo is valid" appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml"
check_command "metainfo names the licences" grep -q '<project_license>GPL-3.0-or-later</project_license>' \
    "$root/usr/share/metainfo/$app_id.metainfo.xml"
check_command "copyright names the source archive" grep -q "^Source: $source_archive\b" "$doc/copyright"
check_command "the metainfo names the source archive" grep -q "\b$source_archive\b" \
    "$root/usr/share/metainfo/$app_id.metainfo.xml"
check_equal "the metainfo's home page is the configured one, or none" "$homepage" \
    "$(sed -n 's|.*<url type="homepage">\(.*\)</url>.*|\1|p' "$root/usr/share/metainfo/$app_id.metainfo.xml")"
if [ -z "$homepage" ]; then
    check_command "no address under a home page without one" \
        test -z "$(grep -rl 'example\.org/metalliche\|<screenshot' "$root/usr/share" "$doc")"
fi
exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$app_id.desktop")
check_command "the desktop entry starts the installed binary" test -x "$root/usr/bin/$exec_line"
check_command "the 32 px icon is 32 x 32" grep -q '32 x 32' <(file "$root/usr/share/icons/hicolor/32x32/apps/$app_id.png")
check_command "the 256 px icon is 256 x 256" grep -q '256 x 256' <(file "$root/usr/share/icons/hicolor/256x256/apps/$app_id.png")

# Still running after 3 s, so that timeout ends it: 124.
QT_QPA_PLATFORM=offscreen timeout 3 "$root/usr/bin/metalliche" >/dev/null 2>&1
check_command "the installed program starts and keeps running" test $? -eq 124

report_checks
