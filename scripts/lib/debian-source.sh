# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced: fetch_debian_source PACKAGE VERSION DIR downloads the Debian source
# package of PACKAGE at VERSION into DIR and unpacks it, Debian's patches
# applied, into DIR/source. It uses a private source list made from this
# system's own `deb` entries and a private state folder, so that the system's
# apt configuration stays as it is. What is made from the sources is kept in
# $cache, the project's cache folder (METALLICHE_CACHE, else ~/.cache/metalliche).

cache=${METALLICHE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/metalliche}

fetch_debian_source() {
    local package=$1 version=$2 work=$3 state=$3/apt
    mkdir -p "$state/sources.list.d" "$state/lists/partial" "$state/cache/archives/partial" "$state/preferences.d"
    : >"$state/sources.list"
    if [ -f /etc/apt/sources.list ]; then
        sed -nE 's/^[[:space:]]*deb[[:space:]]+/deb-src /p' /etc/apt/sources.list >"$state/sources.list"
    fi
    local list
    for list in /etc/apt/sources.list.d/*.sources; do
        [ -e "$list" ] || continue
        sed -E 's/^Types:.*/Types: deb-src/' "$list" >"$state/sources.list.d/$(basename "$list")"
    done
    for list in /etc/apt/sources.list.d/*.list; do
        [ -e "$list" ] || continue
        sed -nE 's/^[[:space:]]*deb[[:space:]]+/deb-src /p' "$list" >"$state/sources.list.d/$(basename "$list")"
    done
    local apt=(apt-get -q -o Dir::Etc::SourceList="$state/sources.list" -o Dir::Etc::SourceParts="$state/sources.list.d"
               -o Dir::State::Lists="$state/lists" -o Dir::Cache="$state/cache"
               -o Dir::Etc::Preferences="$state/preferences" -o Dir::Etc::PreferencesParts="$state/preferences.d")
    "${apt[@]}" update
    (cd "$work" && "${apt[@]}" source --download-only "$package=$version")
    dpkg-source -x "$work"/"${package}"_*.dsc "$work/source"
}
