#!/usr/bin/env python3
"""Kills timed between the file replacements of a purchase. The real game (headless, scripted)
makes one purchase that changes several save files: a table from the upgrade list (coins and
upgrades) or a recipe from the shop (items, roster and gems). The data folder is watched for
the purchase's renames and removals (inotify: a file or the journal taking its place, the
journal going), and the game is killed with SIGKILL right after the k-th of them, k drawn at
random among the steps of the purchase, so every kill lands inside it. Then the game starts
again on the folder, finishing what a journal holds, and the saves must show the purchase
whole or not at all:
  - upgrade: the table bought exactly when its price was taken from the coins;
  - shop: the recipe owned exactly when its gems were taken;
and every save file reads (the save inspector) and the preference store is a JSON object.
    scripts/proofs/purchase_kills.py [--kills N] [--build DIR] [--seed S]
"""
import argparse
import ctypes
import json
import os
import random
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import threading
import time

import common

IN_MOVED_TO = 0x00000080
IN_DELETE = 0x00000200
IN_CREATE = 0x00000100
MARKER = "purchase-starts"


class Purchase:
    def __init__(self, name, command, files, read_state):
        self.name, self.command, self.files, self.read_state = name, command, files, read_state


def dump_fields(dump, path):
    if not os.path.exists(path):
        return None
    r = subprocess.run([dump, path], capture_output=True, text=True)
    if r.returncode != 0:
        return None
    return json.loads(r.stdout.splitlines()[0])["fields"]


def upgrade_state(dump, data):
    coins = dump_fields(dump, os.path.join(data, "saves", "coinsave.save")) or {}
    upgrades = dump_fields(dump, os.path.join(data, "saves", "upgradessave.save")) or {}
    return coins.get("jumlahCoin"), upgrades.get("jumlahMejaCust", 0)


def shop_state(dump, data):
    items = dump_fields(dump, os.path.join(data, "saves", "itembought.save")) or {}
    gems = dump_fields(dump, os.path.join(data, "saves", "coinpremsave.save")) or {}
    return gems.get("jumlahCoin"), "receipe3_buy" in (items.get("items") or [])


PURCHASES = [
    Purchase("upgrade", 'press "Main Camera" UpgradeScript.UpgradeItems 4,1500',
             ["coinsave.save", "upgradessave.save"], upgrade_state),
    Purchase("shop", "press frontshop shopcontroller.buyItems receipe3_buy",
             ["itembought.save", "charasave.save", "coinpremsave.save"], shop_state),
]


class FolderWatch:
    """Renames into, and removals from, the data folder and its saves/ and prefs/ (inotify)."""

    def __init__(self, data):
        self.libc = ctypes.CDLL("libc.so.6", use_errno=True)
        self.fd = self.libc.inotify_init()
        if self.fd < 0:
            sys.exit("inotify is not available")
        for folder in (data, os.path.join(data, "saves"), os.path.join(data, "prefs")):
            self.libc.inotify_add_watch(self.fd, folder.encode(), IN_MOVED_TO | IN_DELETE)

    def events(self, timeout):
        """(mask, name) of each event within `timeout` seconds, as they come."""
        end = time.monotonic() + timeout
        while True:
            left = end - time.monotonic()
            if left <= 0 or not select.select([self.fd], [], [], left)[0]:
                return
            buf = os.read(self.fd, 65536)
            at = 0
            while at < len(buf):
                _, mask, _, size = struct.unpack_from("iIII", buf, at)
                name = buf[at + 16:at + 16 + size].rstrip(b"\0").decode(errors="replace")
                at += 16 + size
                yield mask, name

    def close(self):
        os.close(self.fd)


def is_step(purchase, mask, name):
    """One step of the purchase: its journal or one of its files put in place, the journal
    removed."""
    if name == "journal":
        return True
    return bool(mask & IN_MOVED_TO) and name in purchase.files


def run_purchase(game, data, purchase, kill_after):
    """Runs the purchase; kills the game right after step `kill_after` (None: never). Returns
    the steps seen, and whether the kill was sent."""
    script = f"wait 1\nscene\nframes 1\n# {MARKER}\nwait 0.5\n{purchase.command}\nwait 2\nquit\n"
    watch = FolderWatch(data)
    proc = subprocess.Popen([game, "--headless", "--data-dir", data, "--scene", "Level1",
                             "--script", "-"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, text=True, bufsize=1)
    armed = threading.Event()

    def reader():
        for line in proc.stdout:
            if line.strip() == "Level1":
                armed.set()

    t = threading.Thread(target=reader, daemon=True)
    t.start()
    proc.stdin.write(script)
    proc.stdin.flush()
    steps, killed = [], False
    deadline = time.monotonic() + 20
    while proc.poll() is None and time.monotonic() < deadline:
        for mask, name in watch.events(0.05):
            if not armed.is_set() or not is_step(purchase, mask, name):
                continue
            steps.append(("+" if mask & IN_MOVED_TO else "-") + name)
            if kill_after is not None and len(steps) == kill_after:
                proc.send_signal(signal.SIGKILL)
                killed = True
                break
        if killed:
            break
    if proc.poll() is None and not killed:
        proc.send_signal(signal.SIGKILL)
    proc.wait()
    t.join(timeout=5)
    watch.close()
    return steps, killed


def prepared(game, dump, purchase, template):
    """A data folder where the purchase can be made: coins to spare and the gems a new game
    starts with; returns the state before the purchase and after it, read from an unbroken
    run, and the steps of that run."""
    script = ("wait 1\npress kitchencanvas money_controller.addCoin 100000\nframes 2\n"
              "press frontshop shopcontroller.buyItems receipe1_buy\nwait 1\nquit\n")
    subprocess.run([game, "--headless", "--data-dir", template, "--scene", "Level1", "--script",
                    "-"], input=script, text=True, capture_output=True, check=True)
    before = purchase.read_state(dump, template)
    trial = template + "-trial"
    shutil.copytree(template, trial)
    steps, _ = run_purchase(game, trial, purchase, None)
    after = purchase.read_state(dump, trial)
    shutil.rmtree(trial)
    if before == after:
        sys.exit(f"{purchase.name}: the purchase changed nothing ({before})")
    return before, after, steps


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--kills", type=int, default=200)
    ap.add_argument("--build", default=os.path.join(common.ROOT, "build", "test"))
    ap.add_argument("--seed", type=int, default=int(time.time()))
    args = ap.parse_args()
    game, dump = common.binaries(args.build)
    rng = random.Random(args.seed)
    work = tempfile.mkdtemp(prefix="marubel-purchase-kills-")
    started = time.monotonic()
    plans = {}
    for p in PURCHASES:
        template = os.path.join(work, p.name)
        plans[p.name] = (p, template) + prepared(game, dump, p, template)
        print(f"{p.name}: {plans[p.name][2]} -> {plans[p.name][3]}, steps {plans[p.name][4]}",
              flush=True)
    mixed, inside, failures = 0, 0, []
    landed = {}
    for kill in range(1, args.kills + 1):
        purchase, template, before, after, steps = plans[rng.choice(list(plans))]
        data = os.path.join(work, f"kill{kill}")
        shutil.copytree(template, data)
        k = rng.randrange(1, len(steps)) if len(steps) > 1 else 1
        seen, killed = run_purchase(game, data, purchase, k)
        where = f"{purchase.name} after {seen[-1] if seen else 'nothing'}"
        landed[where] = landed.get(where, 0) + 1
        inside += killed and 0 < len(seen) < len(steps)
        problems = []
        if not common.reaches_cafe(game, data):
            problems.append("the next start did not reach the café")
        problems += common.check_files(data, dump)
        state = purchase.read_state(dump, data)
        if state not in (before, after):
            mixed += 1
            problems.append(f"mixed state {state}: before {before}, after {after}")
        if problems:
            failures.append((kill, problems))
            print(f"kill {kill} ({where}): " + "; ".join(problems), flush=True)
            print(f"  data directory kept in {data}")
        else:
            shutil.rmtree(data)
        if kill % 50 == 0:
            print(f"{kill} kills, {len(failures)} failed", flush=True)
    minutes = (time.monotonic() - started) / 60
    for where, n in sorted(landed.items()):
        print(f"  {n:4d} kills {where}")
    print(f"Purchase kills (seed {args.seed}): {args.kills} kills in {minutes:.1f} min, "
          f"{inside} inside a purchase, {mixed} mixed states, {len(failures)} failed")
    if not failures:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
