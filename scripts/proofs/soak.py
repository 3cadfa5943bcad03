#!/usr/bin/env python3
"""The soak: the game binary plays a random busy player for HOURS of simulated play, fed a
command at a time, under the real SDL backend (offscreen video) or headless. At every look (a dump of the coin
label and the counter) the café must still be the café, the coin balance a whole number from 0
to 2147483647, and every counter count a whole number in range; the process's resident memory
is sampled every ten simulated minutes. At the end every file of the data directory must read.
    scripts/proofs/soak.py [--hours H] [--wall-hours W] [--headless] [--build DIR] [--seed S]
With --wall-hours the soak also ends after W hours of real time, whichever comes first.
"""
import argparse
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

import common


def resident_kb(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return -1


def field(line, name):
    at = line.find(f'"{name}":"')
    return line[at + len(name) + 4:].split('"', 1)[0] if at >= 0 else None


def look_problems(lines, played):
    """What is wrong with the coin label and the counter's counts of one look."""
    problems = []
    for line in lines:
        name, text = field(line, "name"), field(line, "text")
        if name == "txtCoin" or (name or "").startswith("countFoodServe"):
            if text == "" and name != "txtCoin":
                continue  # a counter slot not in use
            if text is None or not text.isdigit() or int(text) > 2147483647:
                problems.append(f"{name} shows {text!r} after {played:.0f} s")
    return problems


class Game:
    def __init__(self, game, data_dir, seed, headless):
        with open(os.path.join(common.ROOT, "scenes", "index.json"), encoding="utf-8") as f:
            self.scenes = set(json.load(f)["scenes"])
        self.scene = "Level1"
        self.errors = tempfile.TemporaryFile(mode="w+")
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        self.proc = subprocess.Popen([game] + (["--headless"] if headless else []) +
                                     ["--data-dir", data_dir, "--seed", str(seed),
                                      "--scene", "Level1", "--script", "-"],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=self.errors, text=True,
                                     bufsize=1, env=env)

    def close(self):
        if self.proc.poll() is None:
            self.proc.stdin.write("quit\n")
            self.proc.stdin.close()
        self.proc.wait(timeout=120)

    def shown(self, press):
        """Whether the button a `press "NAME" ...` command presses is shown: the kitchen hides
        a make button while the balance or the energy cannot pay for it."""
        button = press.split('"')[1]
        lines, scene = self.ask(f'dump "{button}"')
        return scene == "Level1" and any(line.startswith('{"active":true') for line in lines)

    def ask(self, command):
        """Sends one command and `scene`, whose answer (a scene's name) ends the reply; returns
        the lines before it and the scene."""
        self.proc.stdin.write(command + "\nscene\n")
        self.proc.stdin.flush()
        lines = []
        while True:
            line = self.proc.stdout.readline()
            if not line:
                self.errors.seek(0)
                error = self.errors.read()[-300:]
                if "in scene" in error and 'in scene "Level1"' not in error:
                    self.scene = "a chapter"  # it opened under the command: no café object there
                    return lines, self.scene
                raise RuntimeError(f"the game ended (exit {self.proc.wait()}) after {command!r}: "
                                   + error)
            line = line.rstrip("\n")
            if line in self.scenes:
                self.scene = line
                return lines, line
            lines.append(line)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--hours", type=float, default=2.0)
    ap.add_argument("--build", default=os.path.join(common.ROOT, "build", "test"))
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--headless", action="store_true")
    ap.add_argument("--wall-hours", type=float, default=None)
    args = ap.parse_args()
    game_path, dump = common.binaries(args.build)
    rng = random.Random(args.seed)
    data_dir = tempfile.mkdtemp(prefix="marubel-soak-")
    game = Game(game_path, data_dir, args.seed, args.headless)
    started = time.monotonic()
    played = next_sample = 0.0
    looks, restarts, problems, samples = 0, 0, [], []
    try:
        def wall_left():
            return args.wall_hours is None or time.monotonic() - started < args.wall_hours * 3600

        while played < args.hours * 3600 and wall_left() and not problems:
            for command in common.busy_script(rng, 20).splitlines()[1:-1]:
                if game.scene != "Level1":
                    # A chapter opened: the player closes the game there and opens it again.
                    game.close()
                    game = Game(game_path, data_dir, args.seed, args.headless)
                    restarts += 1
                if command.startswith("wait "):
                    played += float(command.split()[1])
                elif command.startswith("frames "):
                    played += int(command.split()[1]) / 60
                if command.startswith('press "btn_make_') and not game.shown(command):
                    continue  # a hidden make button: a finger cannot press it
                game.ask(command)
            if game.scene != "Level1":
                continue
            look = ["dump txtCoin"] + [f"dump countFoodServe{n}" for n in range(1, 7)]
            lines, scene = game.ask("\n".join(look))
            looks += 1
            problems += look_problems(lines, played) if scene == "Level1" else []
            if played >= next_sample:
                samples.append((played, resident_kb(game.proc.pid)))
                print(f"soak: {played / 60:.0f} min played, resident {samples[-1][1]} kB, "
                      f"{time.monotonic() - started:.0f} s of real time", flush=True)
                next_sample += 600
        samples.append((played, resident_kb(game.proc.pid)))
        game.close()
        problems += common.check_files(data_dir, dump)
    finally:
        if game.proc.poll() is None:
            game.proc.kill()
        shutil.rmtree(data_dir, ignore_errors=True)
    for p in problems:
        print(p)
    print(f"{'Headless' if args.headless else 'Backend'} soak: {played / 3600:.2f} h played in {(time.monotonic() - started) / 60:.1f}"
          f" min, {looks} looks, {restarts} restarts after a chapter opened, resident {samples[0][1] if samples else '?'} kB at start, "
          f"{samples[-1][1] if samples else '?'} kB at the end")
    print(f"soak: {0 if problems else 1} passed, {1 if problems else 0} failed")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
