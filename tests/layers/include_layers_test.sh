#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The layers, as the #include lines of each folder show them: a folder includes
# only from itself and the folders below it, the user-interface layer's rooms
# too (controls over streaming, each platform's native folder over the seam
# alone), and the core includes no Qt.
#   include_layers_test.sh SOURCE_DIR
set -uo pipefail
cd "$1"
source tests/support/checks.sh

# folder: the folders (or files) its files may include from
native=platform/ui/native
declare -A allowed=(
    [sequence]="sequence"
    [platform/runtime]="platform/runtime"
    [calculation]="calculation sequence platform/runtime"
    [$native]="$native"
    [$native/portable]="$native/native.h"
    [$native/linux]="$native/native.h"
    [$native/fontconfig]="$native/native.h"
    [$native/portal]="$native/native.h"
    [$native/windows]="$native/native.h"
    [$native/wayland]="$native/native.h"
    [$native/xcb]="$native/native.h $native/xcb"
    [platform/ui/streaming]="platform/ui/streaming platform/runtime"
    [platform/ui/controls]="platform/ui/controls platform/ui/streaming $native/native.h platform/runtime"
    [window]="window platform/ui/controls platform/ui/streaming calculation sequence platform/runtime"
    [app]="app window platform/ui/controls $native/native.h calculation sequence platform/runtime"
)
core="sequence platform/runtime calculation"

# Every room of the seam has its line, so that a new one is checked too.
for room in "$native"/*/; do
    room=${room%/}
    listed=no
    [[ -v allowed[$room] ]] && listed=yes
    check_equal "$room is listed" yes "$listed"
done

for folder in "${!allowed[@]}"; do
    while IFS=: read -r file included; do
        ok=no
        for root in ${allowed[$folder]}; do
            [[ $included == "$root"/* || $included == "$root" ]] && ok=yes
        done
        [[ $included == *.moc ]] && ok=yes  # the file's own meta-object code, which moc makes
        check_equal "$file includes $included" yes "$ok"
    done < <(grep -rHo '^#include "[^"]*"' "$folder" --include='*.h' --include='*.cpp' | sed 's/#include "\(.*\)"/\1/')
done
for folder in $core; do
    qt=$(grep -rl '^#include <Q' "$folder" --include='*.h' --include='*.cpp' || true)
    check_equal "no Qt in $folder" "" "$qt"
done

report_checks
