#!/usr/bin/env python3
"""Counts how often a region of an X window is drawn to.

Usage: damage_count.py WINDOW-ID WxH+X+Y

Asks the X server's DAMAGE extension for every drawing request that touches
the window and counts those that meet the region (in the window's
coordinates). Prints "ready" once the server reports to it, so that the
caller can start what it measures; on end of standard input it prints the
count and exits. Unlike screenshots, which can miss a picture that lasts
less than one capture, this sees every frame a program puts on the window.
"""

import ctypes
import re
import select
import sys

x = ctypes.CDLL("libX11.so.6")
xd = ctypes.CDLL("libXdamage.so.1")

x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XConnectionNumber.argtypes = [ctypes.c_void_p]
x.XPending.argtypes = [ctypes.c_void_p]
x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
xd.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
xd.XDamageCreate.restype = ctypes.c_ulong
xd.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]

REPORT_RAW_RECTANGLES = 0
DAMAGE_NOTIFY = 0


class XRectangle(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short), ("width", ctypes.c_ushort),
                ("height", ctypes.c_ushort)]


class DamageNotify(ctypes.Structure):  # XDamageNotifyEvent
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("drawable", ctypes.c_ulong), ("damage", ctypes.c_ulong),
                ("level", ctypes.c_int), ("more", ctypes.c_int), ("timestamp", ctypes.c_ulong),
                ("area", XRectangle), ("geometry", XRectangle)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("damage", DamageNotify), ("pad", ctypes.c_long * 24)]


def main():
    window = int(sys.argv[1], 0)
    w, h, rx, ry = map(int, re.fullmatch(r"(\d+)x(\d+)\+(\d+)\+(\d+)", sys.argv[2]).groups())
    display = x.XOpenDisplay(None)
    if not display:
        sys.exit("damage_count.py: cannot open the display")
    event_base, error_base = ctypes.c_int(), ctypes.c_int()
    if not xd.XDamageQueryExtension(display, ctypes.byref(event_base), ctypes.byref(error_base)):
        sys.exit("damage_count.py: the X server has no DAMAGE extension")
    xd.XDamageCreate(display, window, REPORT_RAW_RECTANGLES)
    x.XSync(display, 0)
    print("ready", flush=True)

    event = XEvent()

    def drawn_in_region():
        """How many of the queued events are drawings that meet the region."""
        n = 0
        while x.XPending(display):
            x.XNextEvent(display, ctypes.byref(event))
            a = event.damage.area
            if event.type == event_base.value + DAMAGE_NOTIFY and \
                    a.x < rx + w and rx < a.x + a.width and a.y < ry + h and ry < a.y + a.height:
                n += 1
        return n

    count = 0
    fd = x.XConnectionNumber(display)
    while True:
        count += drawn_in_region()
        readable, _, _ = select.select([fd, sys.stdin], [], [])
        if sys.stdin in readable and not sys.stdin.buffer.read1(4096):
            break
    x.XSync(display, 0)
    count += drawn_in_region()
    print(count, flush=True)


main()
