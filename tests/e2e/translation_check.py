"""Reads the program's menu bar and status panel from the AT-SPI bus:
usage translation_check.py MENU,MENU,... LABEL. Waits up to 30 s for the
menu bar to name exactly the given menus, in order, and for the status
panel to show the given label; prints what it found and fails when it
never does."""

import sys
import time

import pyatspi

from accessibility_check import find_app, nodes


def seen():
    app = find_app()
    if app is None:
        return None, []
    every = list(nodes(app))
    bars = [a for a in every if a.getRole() == pyatspi.ROLE_MENU_BAR]
    menus = [bars[0].getChildAtIndex(i).name for i in range(bars[0].childCount)] if bars else None
    names = [a.name for a in every if a.name]
    return menus, names


def main():
    menus = sys.argv[1].split(",")
    label = sys.argv[2]
    found, names = None, []
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        try:
            found, names = seen()
        except Exception:  # the tree changes while it is read
            found, names = None, []
        if found == menus and label in names:
            print(f"menus {found}, status label {label!r}")
            return 0
        time.sleep(0.3)
    print(f"FAIL: menus {found}, expected {menus}; label {label!r} among {names}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
