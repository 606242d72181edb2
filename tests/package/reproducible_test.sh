#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The release's files are the same bytes whoever rebuilds them: the .deb of
# the release build against one built from a copy of the source in folders of
# other names, later, with files dated as a fresh checkout's and under another
# umask (the program alone, what the package needs); the source archive made
# twice, seconds and a umask apart. Both dated by the release's time, which is
# the commit's when SOURCE_DATE_EPOCH is not given.
#   reproducible_test.sh BUILD SOURCE RELEASE_TIME SOURCE_ARCHIVE
set -uo pipefail
build=$(realpath "$1")
source_dir=$(realpath "$2")
release_time=$3
source_archive=$4

source "$(dirname "$0")/../support/checks.sh"
source "$(dirname "$0")/../support/same_bytes.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
run() {  # run LOG COMMAND...: its output only when it fails
    "${@:2}" >"$scratch/$1.log" 2>&1 || { echo "FAILED: ${*:2}"; cat "$scratch/$1.log"; exit 1; }
}

if [ -z "${SOURCE_DATE_EPOCH+set}" ] && git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    check_equal "the release time is the commit's" "$(git -C "$source_dir" log -1 --format=%ct)" "$release_time"
fi

run first-cpack bash -c "cd '$build' && cpack -G DEB -B '$scratch/first'"
first=$(ls "$scratch"/first/*.deb)
release_date=$(TZ=UTC date -d "@$release_time" '+%Y-%m-%d %H:%M:%S')
check_equal "every file of the package is dated by the release" "$release_date" \
    "$(dpkg-deb --fsys-tarfile "$first" | TZ=UTC tar -tv --full-time | awk '{print $4, $5}' | sort -u)"
check_equal "every member of the package is 0644 root's" "rw-r--r-- 0/0" \
    "$(ar tv "$first" | awk '{print $1, $2}' | sort -u)"

# The second: what a rebuilder has, a copy of the source (no .git, so given the
# time) whose files are dated now, in folders of other names, built with the
# first's own settings.
copy=$scratch/elsewhere/metalliche-copy
mkdir -p "$copy"
tar -C "$source_dir" --exclude=./build --exclude=./.git -cf - . | tar -C "$copy" -xm
setting() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
(
    umask 0027
    export SOURCE_DATE_EPOCH=$release_time
    second=$scratch/other-build
    run second-configure cmake -S "$copy" -B "$second" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DMETALLICHE_BUILD_TESTS=OFF -DMETALLICHE_BUILD_BENCHMARKS=OFF \
        "-DCMAKE_CXX_COMPILER=$(setting CMAKE_CXX_COMPILER)" "-DMETALLICHE_HARDENING=$(setting METALLICHE_HARDENING)" \
        "-DMETALLICHE_HOMEPAGE_URL=$(setting METALLICHE_HOMEPAGE_URL)" \
        "-DMETALLICHE_SCREENSHOT_URL=$(setting METALLICHE_SCREENSHOT_URL)"
    run second-build cmake --build "$second" -j2
    run second-cpack bash -c "cd '$second' && cpack -G DEB -B '$scratch/second'"
)
check_same_bytes "the .deb built elsewhere, later, under umask 0027" "$first" "$(ls "$scratch"/second/*.deb)"

# The source archive, where the source is a checkout.
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    folder=${source_archive%.tar.gz}
    run archive-first cmake --build "$build" --target source_archive
    cp "$build/$source_archive" "$scratch/first-source.tar.gz"
    sleep 1
    (umask 0077 && run archive-second cmake --build "$build" --target source_archive)
    check_same_bytes "the source archive made again" "$scratch/first-source.tar.gz" "$build/$source_archive"
    check_equal "the archive holds the commit's files under $folder/" \
        "$(git -C "$source_dir" ls-tree -r --name-only HEAD | sed "s|^|$folder/|" | sort)" \
        "$(tar -tzf "$build/$source_archive" | grep -v '/$' | sort)"
    check_equal "the archive carries the commit's time" "$release_time" \
        "$(tar -xzOf "$build/$source_archive" "$folder/packaging/commit_time" | grep -v '^#')"
fi

report_checks
