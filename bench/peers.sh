#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of our program beside the same window in plain Qt and whichever of
# Debian's desktop calculators are installed: the time from starting each to
# its first frame with content on a private X server with openbox
# (bench/first_frame/), in interleaved rounds (every program once a round,
# in a shuffled order). Prints the median of each, and its ratio to ours;
# fails when our program or the plain window shows no frame. Needs the release
# build (scripts/test.sh) and Xvfb, openbox; the test command runs one round.
#   bench/peers.sh [ROUNDS]    (default 20)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-20}
build=${METALLICHE_BUILD:-build/release}  # the folder of the release build
for tool in "$build/bench/first_frame" "$build/app/metalliche" "$build/bench/plain_calculator"; do
    [ -x "$tool" ] || { echo "Build first: $tool is missing (scripts/test.sh)" >&2; exit 1; }
done
source tests/support/x_session.sh

declare -A command=(
    [metalliche]="$build/app/metalliche"
    [plain-qt]="$build/bench/plain_calculator"
)
for peer in galculator speedcrunch kcalc qalculate-gtk gnome-calculator; do
    if command -v "$peer" >/dev/null; then
        command[$peer]=$peer
    fi
done
missing=$(for peer in galculator speedcrunch kcalc qalculate-gtk gnome-calculator; do
    [ -n "${command[$peer]:-}" ] || echo -n "$peer "; done)

start_x_session
trap stop_x_session EXIT
export QT_QPA_PLATFORM=xcb
results=$(mktemp)
for name in "${!command[@]}"; do  # one start each first: caches warm for all alike
    $build/bench/first_frame x11 ${command[$name]} >/dev/null || true
done
for round in $(seq "$rounds"); do
    for name in $(printf '%s\n' "${!command[@]}" | shuf); do
        if frame=$($build/bench/first_frame x11 ${command[$name]}); then
            echo "$name ${frame%% *}" >>"$results"
        elif [ "$name" = metalliche ] || [ "$name" = plain-qt ]; then
            echo "FAILED: $name showed no first frame" >&2
            exit 1
        fi
    done
done

echo "Start to first frame with content, Xvfb + openbox, $rounds interleaved rounds, $(nproc) cores, $(date -u +%F):"
awk '
    { times[$1] = times[$1] " " $2 }
    END {
        for (name in times) {
            n = split(substr(times[name], 2), t, " ")
            for (i = 1; i <= n; ++i) for (j = i + 1; j <= n; ++j) if (t[j] < t[i]) { x = t[i]; t[i] = t[j]; t[j] = x }
            median[name] = n % 2 ? t[(n + 1) / 2] : (t[n / 2] + t[n / 2 + 1]) / 2
        }
        printf "| program | median | ratio to ours |\n|---|---|---|\n"
        for (name in median) printf "| %s | %.1f ms | %.2f |\n", name, median[name], median[name] / median["metalliche"]
    }' "$results" | { read -r header; read -r rule; echo "$header"; echo "$rule"; sort -t'|' -k3 -n; }
[ -z "$missing" ] || echo "Not installed, so not measured: $missing"
rm -f "$results"
