#!/usr/bin/python3
"""Reads a study window through the AT-SPI accessibility bus, as a screen
reader does.

atspi_tree.py PROGRAM

Starts an X server (Xvfb) and a private D-Bus session, which starts the
accessibility bus (at-spi2-core) when asked; runs the program there with Qt's
accessibility on; opens "Pont Tout Thyristors" from the keyboard (F10, arrows,
Enter, typed by xdotool); reads the study window's accessible tree with
pyatspi; presses "+" three times through AT-SPI's action interface and reads
the new values. Exits 77 (skipped) with the reason when the bus, the X
server or a tool is missing.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
CAPTION = "Redresseur Commandé Monophasé Double Alternance (Pont Tout Thyristors)"


def skip(reason):
    print(f"SKIP: {reason}")
    sys.exit(SKIP)


def wait_for(what, check, seconds=30.0, step=0.2):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = check()
        if value:
            return value
        time.sleep(step)
    raise AssertionError(f"timed out waiting for {what}")


def relaunch_in_private_session():
    """Runs this script again inside its own D-Bus session bus."""
    runner = shutil.which("dbus-run-session")
    if not runner:
        skip("dbus-run-session is not installed (package dbus-daemon; scripts/install-deps installs it)")
    env = dict(os.environ, KESTRAVA_ATSPI_SESSION="1")
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    sys.exit(subprocess.call([runner, "--", sys.executable] + sys.argv, env=env))


def start_x_server():
    if not shutil.which("Xvfb"):
        skip("Xvfb is not installed")
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        server.kill()
        skip("Xvfb did not start")
    return server, ":" + number


def find(node, predicate, depth=0):
    """Depth-first search of the accessible tree."""
    if predicate(node):
        return node
    if depth > 30:
        return None
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            found = find(child, predicate, depth + 1)
            if found is not None:
                return found
    return None


def showing(node):
    import pyatspi
    return node.getState().contains(pyatspi.STATE_SHOWING)


def shown_nodes(node, depth=0):
    """What a screen reader can reach: the shown objects under node."""
    out = []
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None or not showing(child):
            continue
        out.append((depth, child))
        out.extend(shown_nodes(child, depth + 1))
    return out


def print_program_output(log):
    log.flush()
    log.seek(0)
    text = log.read().strip()
    if text:
        print("the program said:")
        print(text)


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    program = os.path.abspath(sys.argv[1])
    if os.environ.get("KESTRAVA_ATSPI_SESSION") != "1":
        relaunch_in_private_session()

    try:
        import pyatspi
    except ImportError:
        skip("pyatspi is not installed (package python3-pyatspi)")
    if not shutil.which("xdotool"):
        skip("xdotool is not installed")

    server, display = start_x_server()
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               QT_ACCESSIBILITY="1", CUPS_SERVER="/nonexistent/kestrava-test.sock")
    env.pop("WAYLAND_DISPLAY", None)
    os.environ["DISPLAY"] = display
    app_process = None
    app_log = tempfile.TemporaryFile(mode="w+")
    try:
        try:
            desktop = pyatspi.Registry.getDesktop(0)
            desktop.childCount
        except Exception as error:  # the bus could not be reached or started
            skip(f"the accessibility bus cannot be started: {error}")

        app_process = subprocess.Popen([program], env=env, stdout=app_log, stderr=subprocess.STDOUT)

        def application():
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.name.lower() == "kestrava":
                    return app
            return None

        app = wait_for("the program on the accessibility bus", application)
        # After the splash window, the main window with its menu bar.
        wait_for("the main window",
                 lambda: find(app, lambda n: n.getRole() == pyatspi.ROLE_MENU_BAR and showing(n)))

        # The keyboard to the main window, as a window manager gives it to
        # a newly shown window (this X server has none).
        main_window = wait_for("the main window on the X server", lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", "Kestrava$"], env=env,
            capture_output=True, text=True).stdout.split())[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", main_window], env=env, check=True)

        # "Redresseur" > "Monophasé (double alternance)" > "Commandé" >
        # "Pont Tout Thyristors", from the keyboard.
        for key in ["F10", "Down", "Right", "Down", "Right", "Down", "Down", "Return"]:
            subprocess.run(["xdotool", "key", "--delay", "150", key], env=env, check=True)
            time.sleep(0.3)

        window = wait_for("the study window", lambda: find(
            app, lambda n: n.name == CAPTION and showing(n)))
        print(f"window: {window.getRoleName()} '{window.name}'")

        def tree():
            nodes = shown_nodes(window)
            for depth, node in nodes:
                print(f"{'  ' * (depth + 1)}{node.getRoleName()}: '{node.name}'"
                      + (f" - {node.description}" if node.description else ""))
            return [node for _, node in nodes]

        nodes = tree()
        failures = []

        def expect(role, name, description=None):
            matches = [n for n in nodes if n.getRole() == role and n.name == name]
            if not matches:
                failures.append(f"no shown {role} named '{name}'")
            elif description is not None and matches[0].description != description:
                failures.append(f"'{name}': description '{matches[0].description}', not '{description}'")
            return matches[0] if matches else None

        plus = expect(pyatspi.ROLE_PUSH_BUTTON, "Augmenter : Retard à l'amorçage",
                      "Augmente le réglage « Retard à l'amorçage », "
                      "puis redessine les oscillogrammes")
        expect(pyatspi.ROLE_PUSH_BUTTON, "Diminuer : Retard à l'amorçage")
        expect(pyatspi.ROLE_PUSH_BUTTON, "Augmenter les bonds")
        expect(pyatspi.ROLE_PUSH_BUTTON, "Imprimer", "Imprime la fenêtre sur l'imprimante par défaut")
        expect(pyatspi.ROLE_LABEL, "Retard à l'amorçage : x = 90°",
               "Réglage du retard à l'amorçage du redresseur commandé")
        expect(pyatspi.ROLE_LABEL, "Bonds de : 10°")
        expect(pyatspi.ROLE_IMAGE, "Schéma du montage",
               "Pont monophasé à quatre thyristors, la charge en récepteur")
        expect(pyatspi.ROLE_IMAGE, "Oscillogrammes : V, Ud, Uc, x = 90°", CAPTION)
        for node in nodes:
            if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name.strip() in ("", "+", "-"):
                failures.append(f"a button reads only '{node.name}'")
        focused = [n for n in nodes if n.getState().contains(pyatspi.STATE_FOCUSED)]
        if [n.name for n in focused] != ["Imprimer"]:
            failures.append(f"focus on {[n.name for n in focused]}, not on Imprimer")

        # "+" three times, as a screen reader's user does it: the action.
        if plus is not None:
            action = plus.queryAction()
            names = [action.getName(i) for i in range(action.nActions)]
            press = names.index("Press") if "Press" in names else 0
            # The press is animated: wait for each one's value before the next.
            for degrees in (100, 110, 120):
                action.doAction(press)
                expected = f"Retard à l'amorçage : x = {degrees}°"
                wait_for(expected, lambda: find(
                    window, lambda n: n.getRole() == pyatspi.ROLE_LABEL and n.name == expected), seconds=15)
            print("after three presses of +:")
            nodes = tree()
            expect(pyatspi.ROLE_LABEL, "Retard à l'amorçage : x = 120°")
            expect(pyatspi.ROLE_LABEL, "Commentaire : Fonctionnement en onduleur Uc(moy) < 0")
            expect(pyatspi.ROLE_IMAGE, "Oscillogrammes : V, Ud, Uc, x = 120°", CAPTION)

        if failures:
            for failure in failures:
                print("FAIL:", failure)
            print_program_output(app_log)
            return 1
        print("the study window reads as it should through AT-SPI")
        return 0
    except AssertionError as error:
        print("FAIL:", error)
        print_program_output(app_log)
        return 1
    finally:
        if app_process is not None:
            app_process.terminate()
            try:
                app_process.wait(10)
            except subprocess.TimeoutExpired:
                app_process.kill()
        server.terminate()
        server.wait(10)


if __name__ == "__main__":
    sys.exit(main())
