#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a tiling window manager (i3, or the one X_SESSION_WM
# names): the window takes the tile it is given and fills it with its colour,
# a calculation typed and clicked shows its results, the error box opens over
# the window's centre as the window manager places dialogs, and the window
# manager's own close ends the program with exit code 0.
#   tiling_test.sh PROGRAM
set -uo pipefail
program=$(realpath "$1")
export X_SESSION_WM=${X_SESSION_WM:-i3}
source "$(dirname "$0")/../support/x_session.sh"
source "$(dirname "$0")/../support/checks.sh"

start_x_session || exit 1
trap stop_x_session EXIT
check_equal "window manager" "$X_SESSION_WM" "$(window_manager_name)"
check_command "accessibility switched on" switch_accessibility_on  # the fields read through AT-SPI

# A window's container in i3's tree, as "x,y wxh", and its client area in it.
container() {  # container ID rect|window_rect
    i3-msg -t get_tree | /usr/bin/python3 -c 'import json, sys
def find(node):
    if node.get("window") == int(sys.argv[1]):
        return node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        found = find(child)
        if found:
            return found
node = find(json.load(sys.stdin))
if node:
    r = node[sys.argv[2]]
    print("%d,%d %dx%d" % (r["x"], r["y"], r["width"], r["height"]))' "$1" "$2"
}

"$program" 2>/dev/null &
app=$!
window=$(main_window_id)
tile=$(container "$window" rect)
read -r tile_x tile_y < <(geometry_centre "$tile")
IFS=', x' read -r left top width height <<<"$(container "$window" window_rect)"
IFS=', x' read -r x y _ _ <<<"$tile"
check_equal "client area the tile's" "$((x + left)),$((y + top)) ${width}x${height}" "$(client_geometry "$window")"
check_command "a tile larger than the stored frame ($tile)" test "$width" -gt 475 -a "$height" -gt 380
check_equal "the window's colour to the tile's corners" "00ff00 00ff00 00ff00" \
    "$(settled "00ff00 00ff00 00ff00" client_corner_colours "$window")"

calculate 1 0 1 10
check_results 10 55 89 1

# i3 takes the position a dialog asks for as its container's, title included.
reject_text abc
if [ -n "$box" ]; then
    read -r box_x box_y < <(geometry_centre "$(container "$box" rect)")
    check_command "error box over the window's centre ($box_x,$box_y against $tile_x,$tile_y)" \
        test $((box_x - tile_x)) -ge -2 -a $((box_x - tile_x)) -le 2 -a \
        $((box_y - tile_y)) -ge -2 -a $((box_y - tile_y)) -le 20
    answer_box_with_enter abc
fi

i3-msg "[id=$window] kill" >/dev/null
wait_for_program
check_equal "exit code after the window manager's close" 0 "$exit_code"
report_checks
