"""Prints the texts the program's labels show on the AT-SPI bus, one a
line: the status bar's message pane among them. Prints nothing while the
program is not on the bus."""

import pyatspi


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
        return acc.name or ""


for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.name == "skylark":
        for acc in nodes(app):
            if acc.getRole() == pyatspi.ROLE_LABEL:
                print(text_of(acc))
