#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# No connection of the product's without a context object, where Qt itself
# does not yet enforce QT_NO_CONTEXTLESS_CONNECT (before 6.7): every source
# built with that definition is compiled again, syntax only, against a copy of
# Qt's qobject.h without the two overloads that Qt 6.7 leaves out under it
# (a signal connected to a free function or to a functor, with no context).
#   contextless_connect_test.py BUILD_DIR
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

SIGNATURE = "connect(const typename QtPrivate::FunctionPointer<Func1>::Object *sender, Func1 signal, Func2 slot)"


def without_contextless_connects(header):
    """qobject.h's text without the context-less overloads, and how many it held."""
    lines = header.split("\n")
    kept, removed, i = [], 0, 0
    while i < len(lines):
        if lines[i].strip() == SIGNATURE:
            # Back to the overload's template line, on to its closing brace.
            while not kept[-1].lstrip().startswith("template <"):
                kept.pop()
            kept.pop()
            while lines[i] != "    }":
                i += 1
            removed += 1
        else:
            kept.append(lines[i])
        i += 1
    return "\n".join(kept), removed


def main():
    build = sys.argv[1]
    with open(os.path.join(build, "compile_commands.json")) as file:
        commands = [c for c in json.load(file) if "-DQT_NO_CONTEXTLESS_CONNECT" in c["command"]]
    if not commands:
        print("FAILED: no source is built with QT_NO_CONTEXTLESS_CONNECT")
        return 1
    qt_core = next(word for command in commands for word in shlex.split(command["command"])
                   if word.endswith("/QtCore") and os.path.isfile(word + "/qobject.h"))

    with tempfile.TemporaryDirectory() as shim:
        # QtCore's headers by links beside the copy, so that their quoted
        # includes of qobject.h find the copy too.
        folder = os.path.join(shim, "QtCore")
        os.mkdir(folder)
        for name in os.listdir(qt_core):
            os.symlink(os.path.join(qt_core, name), os.path.join(folder, name))
        os.remove(os.path.join(folder, "qobject.h"))
        with open(os.path.join(qt_core, "qobject.h")) as file:
            text, removed = without_contextless_connects(file.read())
        if removed != 2:
            print(f"FAILED: qobject.h holds {removed} context-less overloads of connect, not 2")
            return 1
        with open(os.path.join(folder, "qobject.h"), "w") as file:
            file.write(text)

        def check(command):
            words = shlex.split(command["command"])
            at = words.index("-o")
            del words[at:at + 2]
            words[1:1] = ["-isystem", folder, "-isystem", shim]
            result = subprocess.run(words + ["-fsyntax-only"], cwd=command["directory"],
                                    capture_output=True, text=True)
            return command["file"], result

        failed = 0
        with ThreadPoolExecutor(max_workers=4) as pool:
            for source, result in pool.map(check, commands):
                if result.returncode == 0:
                    print(f"ok: {source}")
                else:
                    failed += 1
                    errors = [line for line in result.stderr.splitlines() if re.search(r"error", line)]
                    print(f"FAILED: {source} connects without a context:\n    " + "\n    ".join(errors[:4]))
    print(f"{len(commands) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
