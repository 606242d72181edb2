#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Source coverage of the core (platform/runtime/, sequence/, calculation/)
# reached by the fuzz targets over their corpora: the seeds in fuzz/corpus/ and
# what the last fuzz run grew in build/fuzz/fuzz/corpus/ (scripts/test.sh).
# Prints llvm-cov's report; the HTML report is left in build/coverage/html.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset coverage >/dev/null
cmake --build --preset coverage -j "$(nproc)"
out=build/coverage/profiles
rm -rf "$out" && mkdir -p "$out"
binaries=()
for target in integer_text calculation window; do
    binary=build/coverage/fuzz/${target}_fuzz
    binaries+=("$binary")
    corpora=(fuzz/corpus/$target)
    [ -d build/fuzz/fuzz/corpus/$target ] && corpora+=(build/fuzz/fuzz/corpus/$target)
    QT_QPA_PLATFORM=offscreen LLVM_PROFILE_FILE="$out/$target-%p.profraw" \
        "$binary" -runs=0 -max_len=20000 -artifact_prefix="$out/" "${corpora[@]}" >"$out/$target.log" 2>&1
done
llvm-profdata-14 merge -sparse "$out"/*.profraw -o "$out/merged.profdata"
objects=()
for binary in "${binaries[@]:1}"; do objects+=(-object "$binary"); done
sources=(platform/runtime sequence calculation)
llvm-cov-14 report "${binaries[0]}" "${objects[@]}" -instr-profile="$out/merged.profdata" "${sources[@]}"
llvm-cov-14 show "${binaries[0]}" "${objects[@]}" -instr-profile="$out/merged.profdata" -format=html \
    -output-dir=build/coverage/html "${sources[@]}" >/dev/null
