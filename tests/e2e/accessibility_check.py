"""Reads the program's accessibility tree from the AT-SPI bus and checks it
after a Right from the drive's root: usage accessibility_check.py FILE_OF
where FILE_OF maps each top-level directory to its subdirectories and its
one file, as "dir:sub,sub:file;dir:sub:file". Waits up to 30 s for the tree
to show the move; prints the tree and fails when it never does. Then
presses Down and checks that the new current directory is announced, and F6
and checks that the file list's current file is announced as a row."""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


def nodes(acc, depth=0):
    if acc is None or depth > 20:
        return
    yield acc
    for i in range(acc.childCount):
        yield from nodes(acc.getChildAtIndex(i), depth + 1)


def text_of(acc):
    try:
        return acc.queryText().getText(0, -1)
    except NotImplementedError:
        return ""


def has(acc, state):
    return acc.getState().contains(state)


def find_app():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "skylark":
            return app
    return None


def problems(app, drive):
    found = []
    every = list(nodes(app))
    parent, subs = left_column(app), right_column(app)
    if parent is None or subs is None:
        names = [a.name for a in every if a.getRole() == pyatspi.ROLE_LIST]
        return [f"the browser's two columns are not exposed as lists named by their directories: {names}"]
    if parent.name != "Directories in C:":
        found.append(f"left column named {parent.name!r}, expected 'Directories in C:'")
    names = [parent.getChildAtIndex(i).name for i in range(parent.childCount)]
    if sorted(names) != sorted(drive):
        found.append(f"left column {names}, expected the drive's directories {sorted(drive)}")
    marked = [parent.getChildAtIndex(i) for i in range(parent.childCount)
              if has(parent.getChildAtIndex(i), pyatspi.STATE_SELECTED)]
    if len(marked) != 1:
        return found + [f"{len(marked)} directories marked in the left column"]
    current = marked[0].name
    if not has(marked[0], pyatspi.STATE_FOCUSED):
        found.append(f"the current directory {current} is not focused")
    if subs.name != "Subdirectories of C:\\" + current:
        found.append(f"right column named {subs.name!r}, expected the subdirectories of C:\\{current}")
    sub_names = [subs.getChildAtIndex(i).name for i in range(subs.childCount)]
    if sorted(sub_names) != sorted(drive.get(current, ([], ""))[0]):
        found.append(f"right column {sub_names} for {current}")
    labels = {a.name: text_of(a) for a in every if a.getRole() == pyatspi.ROLE_LABEL}
    if labels.get("Current Directory") != "C:\\" + current:
        found.append(f"status panel path {labels.get('Current Directory')!r}, expected C:\\{current}")
    for label in ("Disk", "Available bytes", "Bytes"):
        if label not in labels:
            found.append(f"no status text labelled {label}")
    if not any(name.startswith("DIR ") for name in labels):
        found.append("the command pane's lines are not exposed")
    buttons = [a.name for a in every if a.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    if "Open" not in buttons or "" in buttons:
        found.append(f"toolbar button names {buttons}")
    items = [a.name for a in every if a.getRole() == pyatspi.ROLE_MENU_ITEM]
    if "Open..." not in items or any("\t" in name for name in items):
        found.append(f"menu item names {items}")
    views = [a for a in every if a.getRole() in (pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TABLE)
             or (a.getRole() == pyatspi.ROLE_LIST and not a.name)]
    if len(views) != 1:
        found.append(f"the file list is exposed {len(views)} times")
    else:
        cells = [a.name for a in nodes(views[0]) if a is not views[0]]
        if drive.get(current, ([], ""))[1] not in cells:
            found.append(f"the file list's cells {cells} lack {drive.get(current)}")
        found += row_problems(views[0], drive.get(current, ([], ""))[1])
    return found


def row_problems(view, file):
    """The file list's items are rows (named by the file) holding their
    cells, the file's name first."""
    rows = [view.getChildAtIndex(i) for i in range(view.childCount)]
    if not rows or any(r.getRole() != pyatspi.ROLE_TABLE_ROW for r in rows):
        return [f"the file list's children are not rows: {[r.getRoleName() for r in rows]}"]
    named = [r for r in rows if r.name == file]
    if len(named) != 1:
        return [f"no one row named {file!r} among {[r.name for r in rows]}"]
    cells = [named[0].getChildAtIndex(i) for i in range(named[0].childCount)]
    if len(cells) != 3 or cells[0].name != file or any(c.getRole() != pyatspi.ROLE_TABLE_CELL for c in cells):
        return [f"the row of {file} holds {[(c.getRoleName(), c.name) for c in cells]}"]
    return []


def column(app, prefix):
    return next((a for a in nodes(app) if a.getRole() == pyatspi.ROLE_LIST and a.name.startswith(prefix)), None)


def left_column(app):
    return column(app, "Directories in ") or column(app, "Drives")


def right_column(app):
    return column(app, "Subdirectories of ")


ANNOUNCEMENTS = ("object:state-changed:focused", "object:state-changed:selected")


def announced_after(key, expected, kinds=ANNOUNCEMENTS):
    """Presses the key in the program and answers the (event, name, role)
    triples of the events of the given kinds heard, until each came for the
    expected name or 10 s passed."""
    heard = []

    def listen(event):
        if event.detail1 == 1 and event.source is not None:
            heard.append((event.type, event.source.name, event.source.getRole()))
            if all(any(h[:2] == (kind, expected) for h in heard) for kind in kinds):
                pyatspi.Registry.stop()

    for kind in kinds:
        pyatspi.Registry.registerEventListener(listen, kind)
    GLib.timeout_add(500, lambda: subprocess.call(["xdotool", "key", "--clearmodifiers", key]) and False)
    GLib.timeout_add(10000, lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()
    for kind in kinds:
        pyatspi.Registry.deregisterEventListener(listen, kind)
    return heard


def dump(acc):
    for a in nodes(acc):
        print(f"{a.getRoleName()} {a.name!r} {text_of(a)!r}", file=sys.stderr)


def check_announcement(app, drive):
    """Down moves to the other directory of the drive's root: it is
    announced as focused and as selected."""
    parent = left_column(app)
    current = next(parent.getChildAtIndex(i).name for i in range(parent.childCount)
                   if has(parent.getChildAtIndex(i), pyatspi.STATE_SELECTED))
    names = [parent.getChildAtIndex(i).name for i in range(parent.childCount)]
    following = names[(names.index(current) + 1) % len(names)]
    heard = announced_after("Down", following)
    for kind in ANNOUNCEMENTS:
        if not any(h[:2] == (kind, following) for h in heard):
            print(f"FAIL: Down announced {heard}, not {kind} for {following}", file=sys.stderr)
            return 1
    print(f"accessibility: Down announced {following}")
    return check_file_row_focus(drive[following][1])


def check_file_row_focus(file):
    """F6 takes the focus to the file list: its current file is announced as
    a focused row, by the name it has now (the list was refilled since the
    screen reader last read its rows)."""
    focused = "object:state-changed:focused"
    heard = announced_after("F6", file, (focused,))
    if (focused, file, pyatspi.ROLE_TABLE_ROW) not in heard:
        print(f"FAIL: F6 announced {heard}, not the row of {file} focused", file=sys.stderr)
        return 1
    # The list control's hidden view says nothing.
    if any(h[:2] == (focused, file) and h[2] != pyatspi.ROLE_TABLE_ROW for h in heard):
        print(f"FAIL: F6 announced {file} as something else than its row too: {heard}", file=sys.stderr)
        return 1
    print(f"accessibility: F6 announced the row of {file}")
    return 0


def main():
    drive = {}
    for part in sys.argv[1].split(";"):
        name, subs, file = part.split(":")
        drive[name] = (subs.split(",") if subs else [], file)
    found = ["the program is not on the accessibility bus"]
    app = None
    for _ in range(60):
        app = find_app()
        if app is not None:
            found = problems(app, drive)
            if not found:
                print("accessibility: the tree shows the move")
                return check_announcement(app, drive)
        time.sleep(0.5)
    if app is not None:
        dump(app)
    for problem in found:
        print("FAIL:", problem, file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
