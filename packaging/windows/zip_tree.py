#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The zip of a folder, the same bytes whenever and wherever it is made: the
# members in the order of their names, each at the release's time, programs
# and libraries executable and the rest read-only, whatever the umask; no
# owners, no access or change times.
#   zip_tree.py FOLDER ZIP TIME    FOLDER the top folder in the zip, TIME the
#                                  release's, in seconds since 1970
import os
import sys
import time
import zipfile


def member(name, is_folder, date_time):
    info = zipfile.ZipInfo(name, date_time)
    info.create_system = 3  # Unix, so that the modes below are read
    if is_folder:
        info.external_attr = (0o40755 << 16) | 0x10
    else:
        executable = name.lower().endswith((".exe", ".dll"))
        info.external_attr = (0o100755 if executable else 0o100644) << 16
        info.compress_type = zipfile.ZIP_DEFLATED
    return info


def main(folder, archive, release_time):
    # A zip's times are local times without a zone: UTC's, as CPack writes.
    date_time = time.gmtime(int(release_time))[:6]
    root = os.path.dirname(os.path.abspath(folder))
    names = []
    for parent, folders, files in os.walk(folder):
        for entry in folders:
            names.append(os.path.relpath(os.path.join(parent, entry), root).replace(os.sep, "/") + "/")
        for entry in files:
            names.append(os.path.relpath(os.path.join(parent, entry), root).replace(os.sep, "/"))
    names.append(os.path.basename(os.path.abspath(folder)) + "/")
    with zipfile.ZipFile(archive + ".part", "w", compresslevel=9) as out:
        for name in sorted(names):
            if name.endswith("/"):
                out.writestr(member(name, True, date_time), b"")
            else:
                with open(os.path.join(root, name), "rb") as source:
                    out.writestr(member(name, False, date_time), source.read())
    os.replace(archive + ".part", archive)


if __name__ == "__main__":
    main(*sys.argv[1:])
