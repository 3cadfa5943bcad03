#!/usr/bin/env python3
"""Extreme values through the real game's command line (run it on the sanitizer build, where
any undefined behaviour stops the game with "runtime error"): the device clock moved by the
largest offsets a double holds, infinity and NaN, with a cooking queue waiting; a saved moment
at the end of year 9999 and beyond; a script's infinite, NaN or far too long wait. Each run
must end on its own, say nothing of undefined behaviour, and a bad script number must be
refused with its line.
    scripts/proofs/extreme_values.py [--build DIR]
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

import common

OFFSETS = ["-99999999999", "-9223372036854775808", "-62135596800", "1e300", "-1e300", "nan",
           "-inf", "inf", "99999999999"]
MOMENTS = ["3155378975999999999", "9223372036854775807", "-1", "1e300"]
PLAY = ("wait 1\npress \"btn_make_espresso\" MakeFoodButton.make\nwait 2\n"
        "press \"btn_make_iced tea\" MakeFoodButton.make\nwait 25\nquit\n")


def run(game, data, script, *extra):
    args = [game, "--headless", "--verbose", "--data-dir", data, "--scene", "Level1", "--script",
            "-"]
    r = subprocess.run(args + list(extra), input=script, capture_output=True, text=True,
                       timeout=600)
    return r.returncode, r.stdout + r.stderr


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default=os.path.join(common.ROOT, "build", "test"))
    args = ap.parse_args()
    game, _ = common.binaries(args.build)
    problems, runs = [], 0

    def check(what, code, said, want_code=0, want_said=None):
        nonlocal runs
        runs += 1
        if "runtime error" in said or "AddressSanitizer" in said:
            problems.append(f"{what}: " + said[said.find("runtime error"):][:300])
        elif code != want_code:
            problems.append(f"{what}: exit status {code}, not {want_code}: {said[-300:]}")
        elif want_said and want_said not in said:
            problems.append(f"{what}: did not say '{want_said}'")

    for offset in OFFSETS:
        data = tempfile.mkdtemp(prefix="marubel-extreme-")
        check(f"clock offset {offset}", *run(game, data, PLAY, "--clock-offset", offset))
        check(f"after clock offset {offset}", *run(game, data, PLAY))
        shutil.rmtree(data, ignore_errors=True)
    for moment in MOMENTS:
        data = tempfile.mkdtemp(prefix="marubel-extreme-")
        os.makedirs(os.path.join(data, "prefs"))
        with open(os.path.join(data, "prefs", "preferences.json"), "w") as f:
            json.dump({"sysString": {"t": "s", "v": moment}}, f)
        check(f"saved moment {moment}", *run(game, data, PLAY))
        shutil.rmtree(data, ignore_errors=True)
    for line in ["wait inf", "wait nan", "wait 1e30", "wait -1", "frames 99999999999"]:
        data = tempfile.mkdtemp(prefix="marubel-extreme-")
        check(f"script '{line}'", *run(game, data, f"wait 1\n{line}\n"), want_code=1,
              want_said="script line 2:")
        shutil.rmtree(data, ignore_errors=True)
    data = tempfile.mkdtemp(prefix="marubel-extreme-")
    price = 'press "Main Camera" UpgradeScript.UpgradeItems 4,2147483647'
    check("the largest upgrade price", *run(game, data, f"wait 1\n{price}\nwait 1\nquit\n"),
          want_said="Upgrade button with a bad argument")
    shutil.rmtree(data, ignore_errors=True)
    for p in problems:
        print(p)
    print(f"Extreme values: {runs} runs of the game, {len(problems)} failed")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
