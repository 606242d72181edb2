#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a tiling Wayland compositor (a headless sway): the
# window fills the tile the compositor gives it with its colour, and still when
# a second window narrows the tile; a text typed into the first field and
# "Calcola" pressed from the keyboard open the error box floating over the
# window, and Enter closes it.
#   tiling_test.sh PROGRAM
set -uo pipefail
program=$(realpath "$1")
source "$(dirname "$0")/../support/checks.sh"
source "$(dirname "$0")/../support/session_bus.sh"

runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
cleanup() {
    kill "${app:-}" "${second:-}" "${sway:-}" "${bus:-}" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$runtime" "${sway_runtime:-}"
}
trap cleanup EXIT

start_session_bus "$runtime"
bus=$session_bus_pid

cat >"$runtime/config" <<'EOF'
output HEADLESS-1 resolution 1024x768
default_border normal
xwayland disable
EOF
# Sway refuses to run as root: as root it runs as nobody (a user namespace
# would not do in a chroot, where none can be made), in a runtime folder of
# its own, whose display the others name by its path.
as_user=()
sway_runtime=$runtime
if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    sway_runtime=$(mktemp -d)
    chmod 700 "$sway_runtime" && chown nobody:nogroup "$sway_runtime"
    cp "$runtime/config" "$sway_runtime/config"
fi
XDG_RUNTIME_DIR=$sway_runtime WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    "${as_user[@]}" sway -c "$sway_runtime/config" >"$runtime/sway.log" 2>&1 &
sway=$!
# Whether sway answers on its socket, found now into SWAYSOCK, or has ended.
sway_ready_or_gone() {
    SWAYSOCK=$(ls "$sway_runtime"/sway-ipc.*.sock 2>/dev/null | head -n 1)
    [ -n "$SWAYSOCK" ] && [ -S "$sway_runtime/wayland-1" ] && swaymsg -s "$SWAYSOCK" -t get_version >/dev/null 2>&1 ||
        ! kill -0 "$sway" 2>/dev/null
}
wait_until --quiet 10 sway_ready_or_gone
export SWAYSOCK
swaymsg -t get_version >/dev/null 2>&1 || { echo "FAILED: sway did not start: $(cat "$runtime/sway.log")"; exit 1; }
export WAYLAND_DISPLAY=$sway_runtime/wayland-1

# A window of process PID in sway's tree, as "x,y wxh": its tile (rect) or
# its surface on the output (the tile less its border).
window_rect() {  # window_rect PID tile|surface [floating]
    swaymsg -t get_tree | /usr/bin/python3 -c 'import json, sys
def find(node):
    if node.get("pid") == int(sys.argv[1]) and (len(sys.argv) < 4 or node["type"] == "floating_con"):
        return node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        found = find(child)
        if found:
            return found
node = find(json.load(sys.stdin))
if node:
    r, w = node["rect"], node["window_rect"]
    if sys.argv[2] == "surface":
        r = {"x": r["x"] + w["x"], "y": r["y"] + w["y"], "width": w["width"], "height": w["height"]}
    print("%d,%d %dx%d" % (r["x"], r["y"], r["width"], r["height"]))' "$@"
}

# The colour of one pixel of the output, as grim takes it: rrggbb.
pixel() {  # pixel X Y
    grim -g "$1,$2 1x1" -t ppm - 2>/dev/null | tail -c 3 | od -An -tx1 | tr -d ' \n'
}

# The colours of a rectangle's four corners, 3 pixels in (a rounded corner of
# a style would not be the window's).
corner_colours() {  # corner_colours GEOMETRY
    local x y w h
    IFS=', x' read -r x y w h <<<"$1"
    echo "$(pixel $((x + 3)) $((y + 3))) $(pixel $((x + w - 4)) $((y + 3)))" \
         "$(pixel $((x + 3)) $((y + h - 4))) $(pixel $((x + w - 4)) $((y + h - 4)))"
}

# Whether the window's area has a scroll bar's grey along its bottom or right
# edge: "bottom", "right", both or none, looked for along each edge's middle.
scroll_bars() {  # scroll_bars GEOMETRY
    local x y w h bars=""
    IFS=', x' read -r x y w h <<<"$1"
    [ "$(pixel $((x + w / 2)) $((y + h - 4)))" != 00ff00 ] && bars="bottom"
    [ "$(pixel $((x + w - 4)) $((y + h / 2)))" != 00ff00 ] && bars="${bars:+$bars }right"
    echo "${bars:-none}"
}

tiled() {  # tiled PID: whether a window of process PID has its tile
    [ -n "$(window_rect "$1" tile)" ]
}

surface_settled() {  # surface_settled PID EXPECTED: the surface once it is EXPECTED (5 s)
    settled "$2" window_rect "$1" surface
}

env -u DISPLAY QT_QPA_PLATFORM=wayland XDG_SESSION_TYPE=wayland "$program" 2>"$runtime/program.log" &
app=$!
wait_until --quiet 10 tiled "$app"
# The whole output less sway's title bar (25 px) and its 2 px border.
surface=$(surface_settled "$app" "2,25 1020x741")
check_equal "the window's tile, the whole output" "2,25 1020x741" "$surface"
check_equal "the window's colour to the tile's corners" "00ff00 00ff00 00ff00 00ff00" \
    "$(settled "00ff00 00ff00 00ff00 00ff00" corner_colours "$surface")"
check_equal "no scroll bars in a tile larger than the controls" none "$(scroll_bars "$surface")"

# Narrower than the controls (442 wide), then lower (329): a scroll bar along
# the side the tile is short of, the colour still to its corners.
"$program" 2>/dev/null &
second=$!
for case in "width 320:2,25 316x741:bottom" "height 300:2,25 1020x273:right"; do
    IFS=: read -r resize expected bars <<<"$case"
    # The second window beside it for the narrow tile, under it for the low one.
    [ "$bars" = right ] && swaymsg "[pid=$app] focus; layout splitv" >/dev/null
    wait_until 10 tiled "$second"
    swaymsg "[pid=$app] resize set $resize px" >/dev/null
    surface=$(surface_settled "$app" "$expected")
    check_equal "the tile after resize set $resize" "$expected" "$surface"
    check_equal "the colour to the corners left by the scroll bar ($resize)" 00ff00 \
        "$(settled 00ff00 pixel $((${surface%%,*} + 3)) 28)"
    check_equal "scroll bars in a tile of $resize" "$bars" "$(settled "$bars" scroll_bars "$surface")"
done
kill "$second"
wait "$second" 2>/dev/null
surface_settled "$app" "2,25 1020x741" >/dev/null

# wtype types through a virtual keyboard, which sway's seat takes on only as
# its first key comes: that key arrives as held at the keyboard's entry, and
# Qt rightly types nothing for it. So a Shift first, alone. Calcola is the
# seventh in the tab order, Enter presses it.
swaymsg "[pid=$app] focus" >/dev/null
wtype -k Shift_L -d 20 abc -k Tab -k Tab -k Tab -k Tab -k Tab -k Tab -k Return
box_floating() {  # whether the program's error box floats, its rectangle read now into box
    box=$(window_rect "$app" tile floating)
    [ -n "$box" ]
}
wait_until --quiet 10 box_floating
check_equal "error box shown" yes "$([ -n "$box" ] && echo yes || echo no)"
if [ -n "$box" ]; then
    IFS=', x' read -r box_x box_y box_w box_h <<<"$box"
    check_command "error box within the window's tile ($box)" \
        test "$box_x" -ge 2 -a "$box_y" -ge 25 -a $((box_x + box_w)) -le 1022 -a $((box_y + box_h)) -le 766
    check_equal "the box's own colours at its centre, not the window's" no \
        "$([ "$(pixel $((box_x + box_w / 2)) $((box_y + box_h / 2)))" = 00ff00 ] && echo yes || echo no)"
    wtype -k Shift_L -k Return
    check_equal "error box closed by Enter" "" "$(settled "" window_rect "$app" tile floating)"
fi
check_command "program still running" kill -0 "$app"
report_checks
