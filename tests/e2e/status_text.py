"""Prints the texts the program's labels show on the AT-SPI bus, one a
line: the status bar's message pane among them. Prints nothing while the
program is not on the bus."""

from accessibility_check import find_app, nodes, text_of

import pyatspi

app = find_app()
if app is not None:
    for acc in nodes(app):
        if acc.getRole() == pyatspi.ROLE_LABEL:
            print(text_of(acc) or acc.name or "")
