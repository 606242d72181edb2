#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the Windows zip holds, read as Windows reads it: the executable's icon
# at the sizes that Explorer, the task bar and Alt+Tab ask for (the largest as
# PNG), its manifest and version details, the licences beside it, where its
# source is, and Qt's texts in every language.
#   package_test.sh ZIP
set -uo pipefail
zip=$(realpath "$1")
source "$(dirname "$0")/../support/checks.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && cmake -E tar xf "$zip")
tree=$(echo "$work"/*/)
exe=$tree/metalliche.exe

wrestool -x --type=14 --name=MAINICON "$exe" >"$work/icon.ico" 2>/dev/null
check_equal "icon sizes" "16 20 24 32 40 48 64 256" \
    "$(icotool -l "$work/icon.ico" | sed -n 's/.*--width=\([0-9]*\).*/\1/p' | tr '\n' ' ' | sed 's/ $//')"
largest=$(wrestool -l --type=3 "$exe" | sed -n 's/.*--name=\([0-9]*\).*/\1/p' | sort -n | tail -n 1)
check_equal "the 256 px image as PNG" "89504e47" \
    "$(wrestool -x -R --type=3 --name="$largest" "$exe" 2>/dev/null | head -c 4 | od -An -tx1 | tr -d ' \n')"

manifest=$(wrestool -x -R --type=24 --name=1 "$exe" 2>/dev/null)
check_command "manifest: Windows 10 and 11" grep -q '8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a' <<<"$manifest"
check_command "manifest: per-monitor DPI awareness v2" grep -q '>PerMonitorV2<' <<<"$manifest"
check_command "manifest: UTF-8 code page" grep -q '>UTF-8</activeCodePage>' <<<"$manifest"
check_command "manifest: well-formed XML" /usr/bin/python3 -c 'import sys, xml.dom.minidom; xml.dom.minidom.parseString(sys.stdin.buffer.read())' <<<"$manifest"

details=$(wrestool -x -R --type=16 "$exe" 2>/dev/null | iconv -f UTF-16LE -t UTF-8 2>/dev/null | tr "\0" "\n")
check_command "version details: CompanyName" grep -qx 'Successioni metalliche developers' <<<"$details"
check_command "version details: LegalCopyright" grep -q '^Copyright © 2026 Successioni metalliche developers' <<<"$details"
check_command "version details: the project's version" grep -qx '1.0.0' <<<"$details"

for licence in metalliche-GPL-3.0-or-later.txt Qt-LGPL-3.0-only.txt Qt-GPL-3.0-only.txt Qt-third-party-notices.txt \
               Qt-SOURCE.txt GCC-runtime-copyright.txt MinGW-w64-copyright.txt; do
    check_command "licence: $licence" test -s "$tree/licenses/$licence"
done
check_command "README names the source archive" grep -q '^warranty. Its source: metalliche-1.0.0.tar.gz, published beside this' "$tree/README.txt"
check_equal "README names no home page, none being configured" "" "$(grep -i 'https\?:' "$tree/README.txt")"

# Qt's own texts in every language that the Linux program finds them in.
check_equal "Qt's translations: those of qt6-translations-l10n" \
    "$(cd /usr/share/qt6/translations && ls qtbase_*.qm | tr '\n' ' ')" \
    "$(cd "$tree/translations" && ls qtbase_*.qm | tr '\n' ' ')"

report_checks
