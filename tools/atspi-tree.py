#!/usr/bin/python3
"""Prints the client's tree as a screen reader reads it over AT-SPI.

    atspi-tree.py [--press NAME]... [--depth N]

Each --press activates the first shown object of that name (in order) and
waits a little before the next step; the tree is printed at the end.
"""
import argparse
import sys
import time

import pyatspi

APP = "zurmatvdesktop_vantrel"


def find_app(timeout):
    """The client on the bus: by its program name, else the only application."""
    end = time.time() + timeout
    while time.time() < end:
        apps = [app for app in pyatspi.Registry.getDesktop(0) if app is not None]
        for app in apps:
            if app.name == APP:
                return app
        if len(apps) == 1:
            return apps[0]
        time.sleep(0.5)
    return None


def states(node):
    s = node.getState()
    names = []
    for state, label in ((pyatspi.STATE_SHOWING, "showing"), (pyatspi.STATE_CHECKED, "checked"),
                         (pyatspi.STATE_SELECTED, "selected"), (pyatspi.STATE_FOCUSABLE, "focusable"),
                         (pyatspi.STATE_MODAL, "modal")):
        if s.contains(state):
            names.append(label)
    return ",".join(names)


def dump(node, depth, limit, out):
    if depth > limit:
        return
    described = " (%s)" % node.description if node.description else ""
    out.append("%s%s \"%s\"%s [%s]" % ("  " * depth, node.getRoleName(), node.name, described, states(node)))
    for child in node:
        if child is not None:
            dump(child, depth + 1, limit, out)


def press(app, name):
    def match(node):
        return node.name == name and node.getState().contains(pyatspi.STATE_SHOWING)
    node = pyatspi.findDescendant(app, match, True)
    if node is None:
        return False
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("press", "click", "toggle"):
            return action.doAction(i)
    return action.nActions > 0 and action.doAction(0)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--press", action="append", default=[])
    parser.add_argument("--depth", type=int, default=60)
    parser.add_argument("--wait", type=float, default=30)
    args = parser.parse_args()
    app = find_app(args.wait)
    if app is None:
        print("no %s on the accessibility bus" % APP, file=sys.stderr)
        return 1
    time.sleep(2)
    for name in args.press:
        if not press(app, name):
            print("nothing shown named %s" % name, file=sys.stderr)
            return 1
        time.sleep(2)
    out = []
    dump(app, 0, args.depth, out)
    print("\n".join(out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
