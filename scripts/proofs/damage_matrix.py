#!/usr/bin/env python3
"""Damaged files: every save record and the preference store, each damaged in every way below,
under the real game (headless). For each case the café must start and quit on its own (no crash,
no hang), and a file the save inspector cannot read must have been set aside with exactly one
log line, its bytes (or the thing itself: a directory, a pipe, a link) kept beside it.
    scripts/proofs/damage_matrix.py [--build DIR] [--jobs N]
"""
import argparse
import concurrent.futures
import glob
import os
import shutil
import subprocess
import sys
import tempfile

import common

# The save file of each record and the vector it is made from.
RECORDS = {
    "settingsave.save": "MainSettingSave_typical", "charasave.save": "SaveChara_midgame",
    "coinsave.save": "SaveCoin_typical", "expsave.save": "ExpSave_typical",
    "staminasave.save": "SaveStamina_typical", "foodqueuesave.save": "SaveQueueFood_three",
    "foodsave.save": "SaveFood_typical", "foodexpsave.save": "SaveFoodExp_31",
    "upgradessave.save": "SaveUpgrades_typical", "deliverysave.save": "SaveDelivery_typical",
    "dotsave.save": "SaveDot_typical", "itembought.save": "SaveItemPurchased_typical",
    "coinpremsave.save": "SavePremCoin_typical",
}
PREFS = {"sysString": {"t": "s", "v": "638700000000000000"}, "lang": {"t": "i", "v": 1}}


def flip(at):
    def damage(b):
        b = bytearray(b)
        if b:
            b[at(len(b))] ^= 0xFF
        return bytes(b)
    return damage


def huge_count(b):
    """The first 32-bit count after the class name (member count or array length) made huge."""
    b = bytearray(b)
    for at in range(17, max(17, len(b) - 4)):
        if b[at:at + 4] in (b"\x01\x00\x00\x00", b"\x02\x00\x00\x00", b"\x03\x00\x00\x00",
                            b"\x04\x00\x00\x00", b"\x10\x00\x00\x00"):
            b[at:at + 4] = b"\xff\xff\xff\x7f"
            return bytes(b)
    return bytes(b) + b"\xff\xff\xff\x7f"


BYTE_DAMAGES = {
    "empty": lambda b: b"",
    "one byte": lambda b: b[:1],
    "cut at a quarter": lambda b: b[:len(b) // 4],
    "cut in half": lambda b: b[:len(b) // 2],
    "last byte missing": lambda b: b[:-1],
    "flip first byte": flip(lambda n: 0),
    "flip byte 17": flip(lambda n: min(17, n - 1)),
    "flip middle byte": flip(lambda n: n // 2),
    "flip last byte": flip(lambda n: n - 1),
    "garbage": lambda b: bytes((i * 131 + 7) % 256 for i in range(max(len(b), 64))),
    "zero-filled": lambda b: bytes(len(b)),
    "huge count": huge_count,
    "trailing bytes": lambda b: b + b"\x00garbage",
    "text": lambda b: b"not a save file\n",
}
THING_DAMAGES = ["a directory", "a FIFO", "a device link"]


def lay_out(data_dir):
    saves = os.path.join(data_dir, "saves")
    os.makedirs(saves)
    os.makedirs(os.path.join(data_dir, "prefs"))
    for name, vector in RECORDS.items():
        shutil.copy(os.path.join(common.ROOT, "tests", "data", "nrbf", vector + ".bin"),
                    os.path.join(saves, name))
    import json
    with open(os.path.join(data_dir, "prefs", "preferences.json"), "w") as f:
        json.dump(PREFS, f)


def damage(path, kind):
    if kind in BYTE_DAMAGES:
        with open(path, "rb") as f:
            good = f.read()
        with open(path, "wb") as f:
            f.write(BYTE_DAMAGES[kind](good))
        return
    os.remove(path)
    if kind == "a directory":
        os.makedirs(os.path.join(path, "inside"))
    elif kind == "a FIFO":
        os.mkfifo(path)
    else:
        os.symlink("/dev/zero", path)


def readable(path, dump, is_prefs):
    if not os.path.isfile(path) or os.path.islink(path):
        return False
    if is_prefs:
        import json
        try:
            with open(path, encoding="utf-8") as f:
                return isinstance(json.load(f), dict)
        except ValueError:
            return False
    return subprocess.run([dump, path], capture_output=True).returncode == 0


def one_case(game, dump, target, kind):
    data_dir = tempfile.mkdtemp(prefix="marubel-damage-")
    try:
        lay_out(data_dir)
        is_prefs = target == "preferences.json"
        path = os.path.join(data_dir, "prefs" if is_prefs else "saves", target)
        damage(path, kind)
        bad = not readable(path, dump, is_prefs)
        before = None if kind in THING_DAMAGES else open(path, "rb").read()
        try:
            r = subprocess.run([game, "--headless", "--verbose", "--data-dir", data_dir, "--scene", "Level1",
                                "--script", "-"], input="wait 2\nscene\nquit\n",
                               capture_output=True, text=True, timeout=90)
        except subprocess.TimeoutExpired:
            return "hung"
        if r.returncode != 0 or "Level1" not in r.stdout:
            return f"exit {r.returncode}: {r.stderr.strip()[-200:]}"
        if not bad:
            return "still valid"  # nothing to set aside
        lines = [l for l in r.stdout.splitlines()
                 if target in l and ("damaged" in l or "cannot be read" in l)]
        if len(lines) != 1:
            return f"{len(lines)} log lines name the damage"
        asides = glob.glob(path + ".damaged*")
        if len(asides) != 1:
            return f"{len(asides)} set-aside copies"
        aside = asides[0]
        if kind == "a directory" and not os.path.isdir(aside):
            return "the directory was not kept"
        if kind == "a FIFO" and not os.path.exists(aside):
            return "the pipe was not kept"
        if kind == "a device link" and os.readlink(aside) != "/dev/zero":
            return "the link was not kept"
        if before is not None and open(aside, "rb").read() != before:
            return "the kept copy differs from the damaged bytes"
        return "set aside"
    finally:
        shutil.rmtree(data_dir, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default=os.path.join(common.ROOT, "build", "test"))
    ap.add_argument("--jobs", type=int, default=4)
    args = ap.parse_args()
    game, dump = common.binaries(args.build)
    cases = [(t, k) for t in list(RECORDS) + ["preferences.json"]
             for k in list(BYTE_DAMAGES) + THING_DAMAGES]
    failed = set_aside = 0
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        results = pool.map(lambda c: (c, one_case(game, dump, *c)), cases)
        for (target, kind), outcome in results:
            if outcome == "set aside":
                set_aside += 1
            elif outcome != "still valid":
                failed += 1
                print(f"{target}, {kind}: {outcome}", flush=True)
    print(f"Damaged-file matrix: {len(RECORDS) + 1} files x "
          f"{len(BYTE_DAMAGES) + len(THING_DAMAGES)} kinds of damage = {len(cases)} cases, "
          f"{set_aside} set aside with their log line, {len(cases) - set_aside - failed} "
          f"still valid files read as they are")
    print(f"damage: {len(cases) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
