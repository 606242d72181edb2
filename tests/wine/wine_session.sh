# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the Wine tests that run the program on an X server, with their
# arguments (PROGRAM.exe WINE...): the program and the command that runs a
# Windows program (Wine itself, or the tests' wrapper that also finds the
# DLLs of the build), the X session's and the checks' helpers, and the
# real-window prefix: a Wine prefix of its own (made on first use, kept
# after), whose desktop process then serves this X server, not the
# display-less one that the offscreen tests' programs start in theirs.
program=$1
wine=("${@:2}")
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"

export WINEPREFIX=${WINEPREFIX:-$HOME/.wine}-real-window
export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-winemenubuilder.exe=d}

wine_setting() {  # wine_setting KEY NAME VALUE [TYPE]
    "${wine[@]}" reg add "$1" /v "$2" /t "${4:-REG_SZ}" /d "$3" /f >/dev/null 2>&1
}
