#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader finds through AT-SPI in the running application NAME:
# one line "role|name|description|labels" for each object that shows, below
# its top-level windows, waited for up to 10 s: accessible_tree.py NAME.
# With a field's name, the text that field holds, as a screen reader reads it
# (a field's name is its label's caption): accessible_tree.py NAME FIELD.
# Debian's python3, for its pyatspi.
import sys
import time

import pyatspi


def application(name):
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name and app.childCount > 0:
                return app
        time.sleep(0.1)
    return None


def lines(node, out):
    for child in node:
        if child is None or not child.getState().contains(pyatspi.STATE_SHOWING):
            continue
        labelled = [target.name for relation in child.getRelationSet()
                    if relation.getRelationType() == pyatspi.RELATION_LABEL_FOR
                    for target in (relation.getTarget(i) for i in range(relation.getNTargets()))]
        out.append("|".join([child.getRoleName(), child.name, child.description, ",".join(labelled)]))
        lines(child, out)


def field(node, name):
    for child in node:
        if child is None or not child.getState().contains(pyatspi.STATE_SHOWING):
            continue
        if child.getRole() == pyatspi.ROLE_TEXT and child.name == name:
            return child
        found = field(child, name)
        if found is not None:
            return found
    return None


app = application(sys.argv[1])
if app is None:
    sys.exit(f"no application {sys.argv[1]} on the accessibility bus")
if len(sys.argv) > 2:
    text = field(app, sys.argv[2])
    if text is None:
        sys.exit(f"no field {sys.argv[2]} shown in {sys.argv[1]}")
    print(text.queryText().getText(0, -1))
    sys.exit(0)
out = []
lines(app, out)
print("\n".join(out))
