# What the readers of the desktop tests under openbox share: the program found on the
# accessibility bus, its objects found by a test and waited for, and the failures gathered.
import sys
import time

import pyatspi

failures = []
_tag = ""


def tag_failures(tag):
    """Each failure said from now on names tag, as "FAIL (tag): ..."."""
    global _tag
    _tag = tag


def fail(text):
    print("FAIL (%s): %s" % (_tag, text) if _tag else "FAIL: " + text)
    failures.append(text)


def fresh(obj):
    # The reader's cache may hold an old name; ask the program itself.
    try:
        obj.clearCache()
    except Exception:
        pass
    return obj


def name(obj):
    return fresh(obj).name or ""


def find(root, test, depth=0):
    if root is None or depth > 12:
        return None
    try:
        if test(root):
            return root
        for child in root:
            hit = find(child, test, depth + 1)
            if hit is not None:
                return hit
    except Exception:
        return None
    return None


def until(what, test, seconds=8):
    end = time.time() + seconds
    while time.time() < end:
        value = test()
        if value:
            return value
        time.sleep(0.1)
    fail(what)
    return None


def application():
    """The program on the accessibility bus, waited for up to 20 s; the reader ends failed without it."""
    app = until("the program does not show on the accessibility bus", lambda: find(
        pyatspi.Registry.getDesktop(0), lambda o: o.getRoleName() == "application" and (o.name or "") == "Melnoka", 2),
        20)
    if app is None:
        sys.exit(1)
    return app


def finish():
    sys.exit(1 if failures else 0)
