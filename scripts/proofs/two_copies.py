#!/usr/bin/env python3
"""Two copies of the game on one data folder. A first copy runs (headless, waiting for its next
script line); a second one started on the same folder, headless or in a window, must say so on
its terminal, exit with status 3 and change nothing in the folder (every entry's name, size,
content and time kept). The first copy then goes on playing and saving, and after it is killed
the next start takes the folder at once.
    scripts/proofs/two_copies.py [--pairs N] [--build DIR]
"""
import argparse
import hashlib
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import common

REFUSED = 3


def snapshot(folder):
    """Every entry under `folder`: its kind, size, modification time and content."""
    seen = {}
    for base, dirs, files in os.walk(folder):
        for name in dirs + files:
            path = os.path.join(base, name)
            info = os.lstat(path)
            digest = ""
            if os.path.isfile(path) and not os.path.islink(path):
                with open(path, "rb") as f:
                    digest = hashlib.sha256(f.read()).hexdigest()
            seen[os.path.relpath(path, folder)] = (info.st_mode, info.st_size, info.st_mtime_ns,
                                                   digest)
    return seen


def start_first(game, data):
    proc = subprocess.Popen([game, "--headless", "--data-dir", data, "--scene", "Level1",
                             "--script", "-"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, text=True, bufsize=1)
    proc.stdin.write("wait 1\nscene\n")
    proc.stdin.flush()
    for line in proc.stdout:
        if line.strip() == "Level1":
            return proc
    sys.exit("the first copy did not reach the café")


def second_copy(game, data, windowed):
    """Runs a second copy that would earn and save coins; returns its status and its terminal
    output."""
    script = "wait 1\npress kitchencanvas money_controller.addCoin 500\nwait 1\nquit\n"
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    args = [game, "--data-dir", data, "--scene", "Level1"]
    args += ["--startup-time"] if windowed else ["--headless", "--script", "-"]
    r = subprocess.run(args, input=script, text=True, capture_output=True, env=env, timeout=60)
    return r.returncode, r.stdout + r.stderr


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--pairs", type=int, default=10)
    ap.add_argument("--build", default=os.path.join(common.ROOT, "build", "test"))
    args = ap.parse_args()
    game, dump = common.binaries(args.build)
    failures = []
    started = time.monotonic()
    for pair in range(1, args.pairs + 1):
        data = tempfile.mkdtemp(prefix="marubel-two-copies-")
        first = start_first(game, data)
        problems = []
        before = snapshot(data)
        for windowed in (False, True):
            code, said = second_copy(game, data, windowed)
            kind = "window" if windowed else "headless"
            if code != REFUSED:
                problems.append(f"second copy ({kind}) exited with {code}, not {REFUSED}")
            if "already" not in said:
                problems.append(f"second copy ({kind}) did not say why: {said.strip()[-200:]}")
        if snapshot(data) != before:
            problems.append("the second copy changed the data folder")
        # The first copy plays on and saves as before.
        first.stdin.write("press kitchencanvas money_controller.addCoin 700\nwait 1\n")
        first.stdin.flush()
        time.sleep(0.5)
        first.send_signal(signal.SIGKILL)
        first.wait()
        problems += common.check_files(data, dump)
        if common.saved_coins(data, dump) != 900:
            problems.append(f"coins {common.saved_coins(data, dump)}, not 900")
        if not common.reaches_cafe(game, data):
            problems.append("after the first copy was killed, the next start did not run")
        if problems:
            failures.append(pair)
            print(f"pair {pair}: " + "; ".join(problems), flush=True)
            print(f"  data directory kept in {data}")
        else:
            shutil.rmtree(data, ignore_errors=True)
    minutes = (time.monotonic() - started) / 60
    print(f"Two copies: {args.pairs} pairs in {minutes:.1f} min, every second copy refused "
          f"before touching the folder: {'yes' if not failures else 'no'}, "
          f"{len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
