#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the licences and notices of a Qt for Windows built from QT_SOURCE
into FOLDER, for the program's zip and installer: Qt's own licences, one file
with the notice and licence text of each third-party part that Qt's sources
list (qt_attribution.json) under the modules and plugins shipped, and where
the source is.
    qt_notices.py QT_SOURCE FOLDER DEBIAN_VERSION"""
import json
import pathlib
import shutil
import sys

source, folder, version = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), sys.argv[3]

# The modules and plugins in the zip (Qt Test and the offscreen platform serve
# the tests alone), and the third-party code that only other platforms or
# parts left out of this build use.
SHIPPED = ["src/corelib", "src/gui", "src/widgets", "src/plugins/platforms/windows",
           "src/plugins/styles", "src/plugins/imageformats", "src/3rdparty"]
LEFT_OUT = {"src/3rdparty/gradle", "src/3rdparty/VulkanMemoryAllocator", "src/3rdparty/libpsl",
            "src/3rdparty/forkfd", "src/3rdparty/libjpeg", "src/gui/vulkan", "src/gui/opengl"}


def attributions():
    for top in SHIPPED:
        for path in sorted((source / top).rglob("qt_attribution.json")):
            where = path.parent.relative_to(source).as_posix()
            if any(where == left or where.startswith(left + "/") for left in LEFT_OUT):
                continue
            # Qt writes multi-line copyrights as raw newlines in the strings.
            entries = json.loads(path.read_text(encoding="utf-8"), strict=False)
            for entry in entries if isinstance(entries, list) else [entries]:
                yield path.parent, entry


def notice(directory, entry):
    lines = [entry.get("Name", entry.get("Id", "?"))]
    for key in ("Version", "Homepage", "License"):
        if entry.get(key):
            lines.append(f"{key}: {entry[key]}")
    lines += ["", entry.get("Copyright", "").strip(), ""]
    files = entry.get("LicenseFiles") or ([entry["LicenseFile"]] if entry.get("LicenseFile") else [])
    for name in files:
        lines.append((directory / name).read_text(encoding="utf-8", errors="replace").strip())
        lines.append("")
    return "\n".join(lines)


folder.mkdir(parents=True, exist_ok=True)
for name in ("LGPL-3.0-only.txt", "GPL-3.0-only.txt"):
    shutil.copy(source / "LICENSES" / name, folder / f"Qt-{name}")
rule = "\n" + "=" * 78 + "\n\n"
parts = [notice(directory, entry) for directory, entry in attributions()]
(folder / "Qt-third-party-notices.txt").write_text(
    "Third-party code in Qt's libraries and plugins shipped with this program,\n"
    "with each part's notice and licence, as Qt's sources list them.\n" + rule + rule.join(parts),
    encoding="utf-8")
upstream = version.split("+")[0].split("-")[0]
(folder / "Qt-SOURCE.txt").write_text(
    f"Qt's libraries and plugins here are Qt {upstream}, licensed under the GNU Lesser\n"
    "General Public License version 3 (Qt-LGPL-3.0-only.txt, with Qt-GPL-3.0-only.txt\n"
    "which it supplements), built for Windows from Debian's source package\n"
    f"qt6-base {version}, their sources unchanged (scripts/windows.sh leaves only\n"
    "HarfBuzz's font subsetter, which Qt does not call, out of the build):\n"
    f"  https://sources.debian.org/src/qt6-base/{version}/\n"
    f"  https://snapshot.debian.org/package/qt6-base/{version}/\n"
    "You may replace them with a build of your own of the same Qt version.\n",
    encoding="utf-8")
