#!/usr/bin/env python3
"""The program as a Wayland client of weston, nested in a private X server at a display scale.

usage: weston_session.py SCALE PROGRAM LAYOUT [SAVE_DIR]

LAYOUT is the helper that prints the main window's layout. The X server shows weston's output
pixel for pixel, so an X screenshot is what the Wayland client shows and X input reaches it. The
session checks that the main window fades in, that its cut corners show the desktop behind them
and no pixel of the key colour, that nothing says the platform cannot fade the window, that the
window moves when dragged by its caption, and that a calculator opens and closes back to the main
window. SAVE_DIR keeps the screenshots of the steps. Every wait is bounded; the processes end with
the session.
PROGRAM_KEEPS_LOADED in the environment names libraries, separated by colons, that the program
loads at its start and keeps to its end, so that the leak check at its exit still sees what they
hold.
"""
import os
import select
import subprocess
import sys
import tempfile
import time

WIDTH, HEIGHT = 1024, 768  # weston's desktop, in Wayland's logical pixels
PANEL = 32  # the height of weston's panel below it, where the pointer rests out of the way
BACKGROUND = (0x33, 0x66, 0x99)
WAIT_S = 30
POLL_S = 0.2
STEADY_S = 0.4  # a screen unchanged this long has stopped changing

WESTON_INI = """[core]
idle-time=0
[shell]
background-color=0xff{:02x}{:02x}{:02x}
panel-position=bottom
locking=false
animation=none
startup-animation=none
close-animation=none
focus-animation=none
""".format(*BACKGROUND)


class Failed(Exception):
    pass


class Shot:
    """An RGB screenshot of weston's output."""

    def __init__(self, data, width, height):
        self.data, self.width, self.height = data, width, height

    def pixel(self, x, y):
        at = (y * self.width + x) * 3
        return tuple(self.data[at:at + 3])

    def count(self, colour):
        wanted, found, at = bytes(colour), 0, self.data.find(bytes(colour))
        while at >= 0:
            found += at % 3 == 0
            at = self.data.find(wanted, at + 1)
        return found

    def bounds(self):
        """(left, top, width, height) of everything that is not the desktop, or None."""
        row_bytes = self.width * 3
        empty = bytes(BACKGROUND) * self.width
        rows = [y for y in range(self.height)
                if self.data[y * row_bytes:(y + 1) * row_bytes] != empty]
        if not rows:
            return None
        left, right = self.width, -1
        for y in rows:
            row = self.data[y * row_bytes:(y + 1) * row_bytes]
            left = min(left, first_difference(row, empty) // 3)
            right = max(right, self.width - 1 - first_difference(row[::-1], empty[::-1]) // 3)
        return left, rows[0], right - left + 1, rows[-1] - rows[0] + 1

    def save(self, path):
        with open(path, "wb") as file:
            file.write(b"P6\n%d %d\n255\n" % (self.width, self.height) + self.data)


def first_difference(a, b):
    """The first index where two sequences of one length differ, which they do somewhere."""
    low, high = 0, len(a)  # a[:low] == b[:low], a[:high] != b[:high]
    while high - low > 1:
        middle = (low + high) // 2
        if a[:middle] == b[:middle]:
            low = middle
        else:
            high = middle
    return low


class Session:
    def __init__(self, scale, program, save_dir):
        self.scale = scale
        self.save_dir = save_dir
        self.shots_saved = 0
        self.processes = []
        self.work = tempfile.TemporaryDirectory()
        self.runtime = os.path.join(self.work.name, "runtime")
        os.mkdir(self.runtime, 0o700)
        os.mkdir(os.path.join(self.work.name, "home"), 0o700)
        self.program_path = program
        self.program_log = os.path.join(self.work.name, "program.log")
        self.weston_log = os.path.join(self.work.name, "weston.log")
        self.program = None

    # The processes

    def start(self, command, env, log_path):
        with open(log_path, "w") as log:
            process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL,
                                       stdout=log, stderr=subprocess.STDOUT)
        self.processes.append(process)
        return process

    def start_x_server(self):
        read, write = os.pipe()
        screen = "{}x{}x24".format(WIDTH * self.scale, (HEIGHT + PANEL) * self.scale)
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", screen,
                                 "-nolisten", "tcp"], pass_fds=[write],
                                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        self.processes.append(xvfb)
        os.close(write)
        number = b""
        deadline = time.monotonic() + WAIT_S
        while not number.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([read], [], [], left)[0]:
                break
            chunk = os.read(read, 16)
            if not chunk:
                break
            number += chunk
        os.close(read)
        if not number.strip():
            raise Failed("the X server did not start")
        self.display = ":" + number.decode().strip()

    def x_env(self):
        env = dict(os.environ, DISPLAY=self.display)
        env.pop("WAYLAND_DISPLAY", None)
        return env

    def start_weston(self):
        ini = os.path.join(self.work.name, "weston.ini")
        with open(ini, "w") as file:
            file.write(WESTON_INI)
        env = dict(self.x_env(), XDG_RUNTIME_DIR=self.runtime)
        self.start(["weston", "--backend=x11-backend.so", "--use-pixman",
                    "--width={}".format(WIDTH), "--height={}".format(HEIGHT + PANEL),
                    "--scale={}".format(self.scale), "--socket=wayland-test",
                    "--config=" + ini], env, self.weston_log)
        self.wait_for("weston's socket",
                      lambda: os.path.exists(os.path.join(self.runtime, "wayland-test")))
        # Its window is mapped and drawn once a screenshot shows the empty desktop, with weston's
        # pointer at rest below it. Weston may miss the X pointer's first moves, so they are made
        # again while something else shows.
        last = {"bounds": None, "synced": None}

        def empty():
            last["bounds"] = self.shot().bounds()
            if last["synced"] is not None and last["bounds"] is None:
                return True
            if last["synced"] is None or time.monotonic() - last["synced"] > 1:
                self.sync_pointer()
                last["synced"] = time.monotonic()
            return False

        try:
            self.wait_for("weston's desktop", empty)
        except Failed as failure:
            raise Failed("{}: the screen shows something at {} (left, top, width, height), "
                         "weston's pointer or a window".format(failure, last["bounds"])) from None

    def start_program(self):
        env = dict(os.environ, QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY="wayland-test",
                   XDG_RUNTIME_DIR=self.runtime, HOME=os.path.join(self.work.name, "home"))
        env.pop("DISPLAY", None)
        keep = os.environ.get("PROGRAM_KEEPS_LOADED")
        if keep:
            # Only the program: weston and the tools are not built with the sanitizers. Its
            # sanitizer runtime no longer comes first, which is harmless for libraries that do
            # not define the allocation functions.
            env["LD_PRELOAD"] = ":".join(filter(None, [keep, env.get("LD_PRELOAD")]))
            env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"),
                                                         "verify_asan_link_order=0"]))
        self.program = self.start([self.program_path], env, self.program_log)

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self.work.cleanup()

    # Seeing and acting

    def shot(self):
        """The desktop above the panel."""
        width, height = WIDTH * self.scale, HEIGHT * self.scale
        result = subprocess.run(
            ["import", "-display", self.display, "-window", "root", "-crop",
             "{}x{}+0+0".format(width, height), "+repage", "-depth", "8", "ppm:-"],
            capture_output=True, timeout=WAIT_S, check=True)
        # A binary PPM: P6, width, height and the largest value, then the pixels.
        fields = result.stdout.split(maxsplit=4)
        return Shot(fields[4], int(fields[1]), int(fields[2]))

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *map(str, arguments)], env=self.x_env(), check=True,
                       timeout=WAIT_S)

    def sync_pointer(self):
        """Brings weston's pointer to the X pointer, then both to rest.

        Weston's X backend moves its pointer by the X pointer's moves, within its output, from
        where each happened to stand: an unknown offset. A move to the far corner takes weston's
        pointer to that corner or short of it, a move back to the origin then takes it to the
        origin; from there both move alike.
        """
        self.xdotool("mousemove", WIDTH * self.scale - 1, (HEIGHT + PANEL) * self.scale - 1)
        self.xdotool("mousemove", 0, 0)
        self.rest_pointer()

    def rest_pointer(self):
        # On the panel's bottom row, below the screenshots and where weston places no window.
        self.xdotool("mousemove", WIDTH * self.scale // 2, (HEIGHT + PANEL) * self.scale - 1)

    def wait_for(self, what, condition, pause=POLL_S):
        deadline = time.monotonic() + WAIT_S
        while time.monotonic() < deadline:
            if self.program and self.program.poll() is not None:
                raise Failed("the program ended with code {} while waiting for {}".format(
                    self.program.returncode, what))
            if condition():
                return
            time.sleep(pause)
        raise Failed("no {} within {} s".format(what, WAIT_S))

    def steady(self, what, accept, name, blinks=False, levels=None):
        """The first screenshot, after the screen has stopped changing, whose bounds `accept`.
        Where a text cursor `blinks`, only the bounds have to stop changing. Given `levels`, the
        screenshots follow each other as fast as they come, and the list gains the brightness
        (the sum of all bytes) of each one that differs from the one before."""
        last = {"seen": None, "since": 0.0, "shot": None}

        def settled():
            shot, now = self.shot(), time.monotonic()
            seen = shot.bounds() if blinks else shot.data
            if seen != last["seen"]:
                last.update(seen=seen, since=now)
                if levels is not None:
                    levels.append(sum(shot.data))
            last["shot"] = shot
            return now - last["since"] >= STEADY_S and accept(shot.bounds())

        self.wait_for(what, settled, 0 if levels is not None else POLL_S)
        if self.save_dir:
            self.shots_saved += 1
            last["shot"].save(os.path.join(
                self.save_dir, "{}x-{}-{}.ppm".format(self.scale, self.shots_saved, name)))
        return last["shot"]

    def on_desktop(self, bounds):
        """An X position on weston's desktop away from the window at `bounds`."""
        corners = [(2, 2), (WIDTH * self.scale - 3, 2), (2, HEIGHT * self.scale - 3),
                   (WIDTH * self.scale - 3, HEIGHT * self.scale - 3)]
        middle = (bounds[0] + bounds[2] // 2, bounds[1] + bounds[3] // 2)
        return max(corners, key=lambda c: abs(c[0] - middle[0]) + abs(c[1] - middle[1]))

    def at(self, bounds, point):
        """The X position of a point of the main window given in its pixels at 100 %."""
        return bounds[0] + point[0] * self.scale, bounds[1] + point[1] * self.scale


def read_log(path):
    """What a process wrote to its log; nothing when it never started."""
    if not os.path.exists(path):
        return ""
    with open(path, errors="replace") as log:
        return log.read()


def read_layout(helper):
    facts = {}
    for line in subprocess.run([helper], capture_output=True, text=True,
                               check=True).stdout.splitlines():
        name, *numbers = line.split()
        facts[name] = tuple(int(n) for n in numbers)
    return facts


def run(session, layout):
    scale = session.scale
    size = (layout["size"][0] * scale, layout["size"][1] * scale)
    key = layout["key"]
    results = []

    def check(name, problem):
        results.append((name, problem))
        print(("ok " if not problem else "FAIL ") + name + (": " + problem if problem else ""))

    def shows_main(bounds):
        return bounds is not None and bounds[2:] == size

    def fades_in(levels):
        # Every screen between the empty desktop and the window lies between the two, each
        # nearer the window than the one before.
        desktop, window = levels[0], levels[-1]
        between = levels[1:-1]
        if not between:
            return "no screen between the empty desktop and the window"
        towards = sorted(between, reverse=window < desktop)
        if between != towards or not min(desktop, window) < min(between) <= max(between) < max(
                desktop, window):
            return "the screens between the desktop ({}) and the window ({}) do not go from one " \
                   "to the other: {}".format(desktop, window, between)
        return None

    def cut_corners(shot, bounds):
        left, top, width, height = bounds
        corners = [(left, top), (left + width - 1, top), (left, top + height - 1),
                   (left + width - 1, top + height - 1)]
        shown = [shot.pixel(x, y) for x, y in corners]
        keyed = shot.count(key)
        if keyed:
            return "{} pixels of the key colour {} on screen".format(keyed, key)
        if any(pixel != BACKGROUND for pixel in shown):
            return "the corners show {}, not the desktop {}".format(shown, BACKGROUND)
        return None

    session.start_x_server()
    session.start_weston()
    session.start_program()

    levels = []
    shot = session.steady("main window of {}x{} pixels".format(*size), shows_main, "main",
                          levels=levels)
    bounds = shot.bounds()
    check("the main window's corners show the desktop", cut_corners(shot, bounds))
    check("the main window fades in", fades_in(levels))

    # Drag by the caption towards the middle of the screen, in steps as a hand does.
    start = session.at(bounds, layout["caption"])
    step = (40 if bounds[0] < WIDTH * scale // 2 else -40,
            40 if bounds[1] < HEIGHT * scale // 2 else -40)
    session.xdotool("mousemove", *start)
    time.sleep(POLL_S)  # the window learns the pointer has entered it before the press
    session.xdotool("mousedown", 1)
    # weston starts moving the window only once the program has asked it to, after the press
    # reached it: moves before then are lost, and after the release the request is refused.
    for i in range(1, 4):
        time.sleep(POLL_S)
        session.xdotool("mousemove", start[0] + i * step[0], start[1] + i * step[1])
    time.sleep(POLL_S)
    session.xdotool("mouseup", 1)
    session.rest_pointer()
    moved = (bounds[0] + 3 * step[0], bounds[1] + 3 * step[1])
    try:
        shot = session.steady("main window at {},{}".format(*moved),
                              lambda b: shows_main(b) and b[:2] == moved, "dragged")
        bounds = shot.bounds()
        check("dragging the caption moves the main window", None)
    except Failed as failure:
        check("dragging the caption moves the main window",
              "{}; it lies at {}".format(failure, session.shot().bounds()))

    session.xdotool("mousemove", *session.at(bounds, layout["calculator"]))
    time.sleep(POLL_S)
    session.xdotool("click", 1)
    session.rest_pointer()
    try:
        shot = session.steady("calculator window in place of the main window",
                              lambda b: b is not None and b[2:] != size, "calculator",
                              blinks=True)
        check("a calculator opens in place of the main window",
              "{} pixels of the key colour on screen".format(shot.count(key))
              if shot.count(key) else None)
        # X gives the key to the window under the pointer: weston's, which gives it to the
        # calculator, its active window.
        session.xdotool("mousemove", *session.on_desktop(shot.bounds()))
        session.xdotool("key", "Escape")
        session.rest_pointer()
        shot = session.steady("main window back", shows_main, "back")
        bounds = shot.bounds()
        check("closing the calculator brings the main window back", cut_corners(shot, bounds))
    except Failed as failure:
        check("a calculator opens and closes back to the main window", str(failure))

    session.xdotool("mousemove", *session.at(bounds, layout["exit"]))
    time.sleep(POLL_S)
    session.xdotool("click", 1)
    try:
        code = session.program.wait(WAIT_S)
        check("the exit tile ends the program with code 0",
              None if code == 0 else "it ended with code {}".format(code))
    except subprocess.TimeoutExpired:
        check("the exit tile ends the program", "still running after {} s".format(WAIT_S))

    said = read_log(session.program_log)
    unsupported = [line for line in said.splitlines() if "does not support" in line]
    check("the program says nothing is unsupported",
          "{} such lines, the first: {}".format(len(unsupported), unsupported[0])
          if unsupported else None)
    return results


def main():
    if len(sys.argv) not in (4, 5):
        sys.exit(__doc__.split("\n\n")[1])
    scale, program, helper = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    save_dir = sys.argv[4] if len(sys.argv) == 5 else None
    if save_dir:
        os.makedirs(save_dir, exist_ok=True)
    session = Session(scale, program, save_dir)
    try:
        results = run(session, read_layout(helper))
    except Failed as failure:
        results = [("the session", str(failure))]
        print("FAIL the session:", failure)
    finally:
        said = read_log(session.program_log)
        weston_said = read_log(session.weston_log)
        session.stop()
    failed = sum(1 for _, problem in results if problem)
    if failed:
        print("--- the program printed:\n" + said)
        print("--- weston printed (last lines):\n" + "\n".join(weston_said.splitlines()[-20:]))
    print("{} passed, {} failed".format(len(results) - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
