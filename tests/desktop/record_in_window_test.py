#!/usr/bin/env python3
"""A game played in the real window by X events and recorded with --record, then replayed headless.

The taps are those of a driver script: the script runs headless first (`--record`), which gives each tap
as the stage point it lands on and the game time between taps; those points are then clicked in the
window under a virtual display, each after at least the same time, with the app sent to the background
and back where the script does so. The window's own recording must replay headless and pass all its own
expectations; with one tap taken out it must fail at one of them.

Usage: record_in_window_test.py GAME SCRIPT [--lines N] [--no-ads] [--expect LABEL]
  --lines N      play only the script's first N lines
  --expect LABEL the screen the window game must end on (its recording's last root.label)
Run on a virtual display (ctest runs it through tests/desktop/with_display.sh); without xdotool it says so and is skipped (exit 77).
"""
import argparse
import os
import queue
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

SKIP = 77
MARGIN_S = 0.35  # real time added to every gap: the window must have finished what the script waited for
STRETCH = 1.25  # and each gap a little longer: a loaded machine runs the window's clock behind the wall clock


def fail(message, log=None):
    print("record_in_window_test: " + message)
    if log:
        print("the game printed:\n" + log)
    sys.exit(1)


def actions_of(recording):
    """The script's touches and lifecycle moves, each with the game time before it since the last, and
    the game time after the last (the end of what the script waited for)."""
    actions, gap, started = [], 0, False
    for line in recording.splitlines():
        words = line.split("#")[0].split()
        if not words:
            continue
        if words[0] == "wait":
            gap += int(words[1])
        elif words[0] == "tap-at" or (words[0] == "pointer" and words[1] in ("down", "up")):
            started = True
            kind = "tap" if words[0] == "tap-at" else words[1]
            x, y = float(words[-2]), float(words[-1])
            actions.append((gap, kind, round(x), round(y)))
            gap = 0
        elif words[0] in ("background", "foreground") and started:
            actions.append((gap, words[0], 0, 0))
            gap = 0
        elif words[0] == "expect" and words[1:2] == ["root.label"]:
            break  # the final state begins
    return actions, gap


def touches(lines):
    """The index ranges of the recording's touches: a tap-at, or a pointer down up to its release."""
    out, start = [], None
    for i, line in enumerate(lines):
        words = line.split("#")[0].split()
        if words[:1] == ["tap-at"]:
            out.append((i, i + 1))
        elif words[:2] == ["pointer", "down"]:
            start = i
        elif words[:2] == ["pointer", "up"] and start is not None:
            out.append((start, i + 1))
            start = None
    return out


class Game:
    def __init__(self, binary, work, no_ads):
        env = dict(os.environ, ER_AUDIO_DEVICE="none")
        args = [binary, "--data-dir", os.path.join(work, "data"), "--report-screens", "--record",
                os.path.join(work, "window.er")] + (["--no-ads"] if no_ads else [])
        self.proc = subprocess.Popen(args, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        self.lines, self.log = queue.Queue(), []
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.proc.stdout:
            self.log.append(line)
            self.lines.put(line.strip())

    def await_screen(self, label, timeout):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            try:
                if self.lines.get(timeout=max(0.1, end - time.monotonic())) == "screen " + label:
                    return
            except queue.Empty:
                pass
        fail("the window never showed the screen " + label, "".join(self.log))


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], check=True, capture_output=True, text=True).stdout


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("script")
    parser.add_argument("--lines", type=int)
    parser.add_argument("--no-ads", action="store_true")
    parser.add_argument("--expect")
    o = parser.parse_args()
    if not shutil.which("xdotool") or not os.environ.get("DISPLAY"):
        print("record_in_window_test: skipped: needs xdotool and a display (tests/desktop/with_display.sh gives one)")
        return SKIP

    work = tempfile.mkdtemp(prefix="er-record-")
    try:
        with open(o.script) as f:
            script = f.readlines()
        if o.lines:
            script = script[:o.lines]
        played = os.path.join(work, "played.er")
        with open(played, "w") as f:
            f.writelines(script)
        made = subprocess.run([o.game, "--headless", "--script", played, "--record",
                               os.path.join(work, "points.er")], capture_output=True, text=True)
        if made.returncode != 0:
            fail("the script does not play headless:\n" + made.stderr)
        with open(os.path.join(work, "points.er")) as f:
            actions, rest = actions_of(f.read())

        game = Game(o.game, work, o.no_ads)
        game.await_screen("playpage", 90)
        win = xdotool("search", "--sync", "--name", "^Eleven Rooms$").split()[0]
        xdotool("windowmove", "--sync", win, 0, 0)
        if not o.no_ads:
            # The launch card covers the play page until its close control (762, 38) is pressed.
            time.sleep(1)
            xdotool("mousemove", "--window", win, 762, 38, "click", 1)
        time.sleep(1)
        for gap, kind, x, y in actions:
            time.sleep(gap / 1000 * STRETCH + MARGIN_S)
            if kind == "tap":
                xdotool("mousemove", "--window", win, x, y, "click", 1)
            elif kind in ("down", "up"):
                xdotool("mousemove", "--window", win, x, y, "mouse" + kind, 1)
            elif kind == "background":
                xdotool("windowunmap", "--sync", win)
            else:
                xdotool("windowmap", "--sync", win)
        time.sleep(rest / 1000 * STRETCH + 1.5)
        game.proc.terminate()
        try:
            status = game.proc.wait(timeout=60)
        except subprocess.TimeoutExpired:
            game.proc.kill()
            fail("the game did not end within 60 s of SIGTERM", "".join(game.log))
        if status != 0:
            fail("the game ended with %d" % status, "".join(game.log))

        recording = os.path.join(work, "window.er")
        with open(recording) as f:
            lines = f.readlines()
        labels = [l for l in lines if l.startswith("expect root.label == ")]
        if not labels:
            fail("the recording has no final state:\n" + "".join(lines))
        if o.expect and labels[-1].strip() != 'expect root.label == "%s"' % o.expect:
            fail("the window game ended on %s, not %s" % (labels[-1].strip(), o.expect), "".join(game.log))
        for move in ("background", "foreground"):
            if any(kind == move for _, kind, _, _ in actions) and move + "\n" not in lines:
                fail("the window's %s was not recorded:\n%s" % (move, "".join(lines)))
        replay = subprocess.run([o.game, "--headless", "--script", recording], capture_output=True, text=True)
        if replay.returncode != 0:
            fail("the recording does not replay:\n" + replay.stderr + "\n" + "".join(lines))

        # Without the first take (play, next and the view come first) the replay must differ at a check.
        spans = touches(lines)
        if len(spans) < 4:
            fail("the recording holds %d touches, fewer than the script's:\n%s" % (len(spans), "".join(lines)))
        a, b = spans[3]
        cut = os.path.join(work, "cut.er")
        with open(cut, "w") as f:
            f.writelines(lines[:a] + lines[b:])
        broken = subprocess.run([o.game, "--headless", "--script", cut], capture_output=True, text=True)
        if broken.returncode != 1 or not re.search(r"^line \d+: expect ", broken.stderr, re.M):
            fail("without one tap the replay should fail at an expectation; it exited %d:\n%s" %
                 (broken.returncode, broken.stderr))
        print("recorded %d lines in the window; the replay passes, and fails without a tap at: %s" %
              (len(lines), broken.stderr.splitlines()[0]))
        return 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
