#!/usr/bin/python3
"""Finds and closes the windows of the installed programs on an X display, as a desktop would.

  xwin.py wait CLASS [TITLE] [SECONDS]  prints the id of a mapped window of that WM_CLASS (and
                                       title) once one appears; exits 1 if none does in time
  xwin.py absent CLASS TITLE SECONDS   exits 1 if such a window appears within that time
  xwin.py another CLASS ID [SECONDS]   prints the id of a mapped window of that WM_CLASS other
                                       than ID (a dialog of its program) once one appears
  xwin.py geometry ID                  prints x y width height of the window on the screen
  xwin.py close ID                     asks the window to close (WM_DELETE_WINDOW), as a close
                                       box does
"""
import sys
import time

from Xlib import X, display
from Xlib.protocol import event

DISPLAY = display.Display()
ROOT = DISPLAY.screen().root
NET_WM_NAME = DISPLAY.intern_atom("_NET_WM_NAME")
UTF8 = DISPLAY.intern_atom("UTF8_STRING")


def title(window):
    name = window.get_full_property(NET_WM_NAME, UTF8)
    if name is not None:
        return name.value.decode("utf-8", "replace")
    return window.get_wm_name() or ""


def windows(root=ROOT):
    try:
        children = root.query_tree().children
    except Exception:  # the window went while we looked (Wine destroys and reuses windows)
        return
    for child in children:
        yield child
        yield from windows(child)


def find(wm_class, wanted_title=None, other_than=None):
    for window in windows():
        try:
            classes = window.get_wm_class() or ()
            if wm_class not in classes or window.get_attributes().map_state != X.IsViewable:
                continue
            if window.id == other_than:
                continue
            if wanted_title is None or title(window) == wanted_title:
                return window
        except Exception:  # a window may vanish while we look at it
            continue
    return None


def wait(wm_class, wanted_title, seconds, other_than=None):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        window = find(wm_class, wanted_title, other_than)
        if window is not None:
            return window
        time.sleep(0.1)
    return None


def main(argv):
    command = argv[1]
    if command == "wait":
        wanted_title = argv[3] if len(argv) > 3 and argv[3] else None
        seconds = float(argv[4]) if len(argv) > 4 else 15
        window = wait(argv[2], wanted_title, seconds)
        if window is None:
            return 1
        print(window.id)
        return 0
    if command == "another":
        seconds = float(argv[4]) if len(argv) > 4 else 15
        window = wait(argv[2], None, seconds, int(argv[3]))
        if window is None:
            return 1
        print(window.id)
        return 0
    if command == "absent":
        return 1 if wait(argv[2], argv[3], float(argv[4])) is not None else 0
    window = DISPLAY.create_resource_object("window", int(argv[2]))
    if command == "geometry":
        geometry = window.get_geometry()
        origin = window.translate_coords(ROOT, 0, 0)
        print(-origin.x, -origin.y, geometry.width, geometry.height)
        return 0
    if command == "close":
        protocols = DISPLAY.intern_atom("WM_PROTOCOLS")
        delete = DISPLAY.intern_atom("WM_DELETE_WINDOW")
        message = event.ClientMessage(window=window, client_type=protocols,
                                      data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(message, event_mask=X.NoEventMask)
        DISPLAY.flush()
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
