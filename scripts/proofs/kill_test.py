#!/usr/bin/env python3
"""Kill at any moment: a busy café run of the real game (headless, scripted) is killed with
SIGKILL at a random moment, again and again on one data directory. After every kill:
  - every save file is read by the save inspector and the preference store is a JSON object;
  - the coin save holds the balance the game last reported (a dump after each credit) before
    the kill, or a change saved after that report (logged as saved, or put in place just
    before the kill): no record is older than its last completed change;
  - the moment kept in the preference store is no older than the one the game logged ten
    seconds (plus a scheduling margin) before the kill: the clock, rewritten every second, reaches
    the disk at most every 10 s of play (any other preference within 1 s);
  - the next start reaches the café.
    scripts/proofs/kill_test.py [--kills N] [--build DIR] [--seed S]
"""
import argparse
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

import common

# How long the clock may wait before it reaches the disk (the game's promise), and how much later
# it may come: the machine may be busy and a frame late.
CLOCK_WAIT = 10.0
SCHEDULING_MARGIN = 0.5
# Every third kill comes late enough to check the clock on the disk.
CLOCK_KILL_EVERY = 3
LONG_SCRIPT_STEPS = 12000  # well over fifteen seconds of busy play on this machine


def run_and_kill(game, data_dir, script, delay):
    """Runs the game on `script`, kills it after `delay` seconds; returns the coin balances it
    reported, each with the time it was read, and the moments it logged saving."""
    # --verbose: the log lines that say what was saved come on standard output too.
    proc = subprocess.Popen([game, "--headless", "--verbose", "--data-dir", data_dir, "--scene", "Level1",
                             "--script", "-"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, text=True, bufsize=1)
    coins, moments, output = [], [], []

    def reader():
        for line in proc.stdout:
            now = time.time()
            output.append(f"{now:.3f} {line}")
            if '"txtCoin"' in line and '"text"' in line:
                value = line.split('"text"', 1)[1].split('"')[1]
                if value.lstrip("-").isdigit():
                    coins.append((now, int(value)))
            elif line.startswith("Coin Saved") and coins:
                coins.append((now, None))  # a later change was saved: cooking, a payment
            elif line.startswith("Saving this date to prefs: "):
                moments.append((now, line.strip().split(": ", 1)[1]))

    def writer():
        try:
            proc.stdin.write(script)
            proc.stdin.flush()
        except (BrokenPipeError, OSError, ValueError):
            pass  # the game was killed before it read the whole script

    t = threading.Thread(target=reader, daemon=True)
    t.start()
    # The game reads its script as it plays: a long one fills the pipe, so it is written from a
    # thread of its own and the kill comes `delay` seconds after the start, not after the write.
    threading.Thread(target=writer, daemon=True).start()
    time.sleep(delay)
    killed_at = time.time()
    proc.send_signal(signal.SIGKILL)
    proc.wait()
    t.join(timeout=5)
    return killed_at, coins, moments, output


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--kills", type=int, default=50)
    ap.add_argument("--build", default=os.path.join(common.ROOT, "build", "test"))
    ap.add_argument("--seed", type=int, default=int(time.time()))
    ap.add_argument("--max-delay", type=float, default=4.0)
    args = ap.parse_args()
    game, dump = common.binaries(args.build)
    rng = random.Random(args.seed)
    data_dir = tempfile.mkdtemp(prefix="marubel-kills-")
    failures = []
    pref_checks = coin_checks = 0
    started = time.monotonic()
    for kill in range(1, args.kills + 1):
        late = kill % CLOCK_KILL_EVERY == 0
        # A late kill needs a game still playing after ten seconds: a long script.
        script = common.busy_script(rng, LONG_SCRIPT_STEPS if late else 400)
        delay = (rng.uniform(CLOCK_WAIT + 1, CLOCK_WAIT + 4) if late
                 else rng.uniform(0.05, args.max_delay))
        killed_at, coins, moments, output = run_and_kill(game, data_dir, script, delay)
        problems = common.check_files(data_dir, dump)
        reports = [c for c in coins if c[1] is not None]
        if reports:
            coin_checks += 1
            # The coin save shows the balance last reported, or a change saved after that
            # report: one the game logged as saved, or one put in place just before the kill,
            # between its rename and its log line. (The times lines are read at are late on a busy
            # machine, so they order nothing; the game's own output does.)
            saved = common.saved_coins(data_dir, dump)
            reported = reports[-1][1]
            saved_later = coins[-1][1] is None
            # The moment the file took its place: the rename sets its status-change time.
            placed_at = os.stat(os.path.join(data_dir, "saves", "coinsave.save")).st_ctime
            if saved != reported and not saved_later and placed_at < killed_at - 0.1:
                problems.append(f"coin save {saved} older than the reported {reported}")
        due = [m for (at, m) in moments if at <= killed_at - CLOCK_WAIT - SCHEDULING_MARGIN]
        if due:
            pref_checks += 1
            kept = common.saved_moment(data_dir)
            if kept is None or kept < due[-1]:
                problems.append(f"preference moment {kept} older than {due[-1]}, logged "
                                f"over {CLOCK_WAIT:.0f} s before the kill")
        if not common.reaches_cafe(game, data_dir):
            problems.append("the next start did not reach the café")
        if problems:
            failures.append((kill, problems))
            print(f"kill {kill}: " + "; ".join(problems), flush=True)
            keep = f"{data_dir}-kill{kill}"
            shutil.copytree(data_dir, keep, symlinks=True)
            with open(os.path.join(keep, "game-output.txt"), "w", encoding="utf-8") as f:
                f.write(f"{killed_at:.3f} killed\n" + "".join(output))
            print(f"  data directory kept in {keep}")
        if kill % 50 == 0:
            print(f"{kill} kills, {len(failures)} failed", flush=True)
    shutil.rmtree(data_dir, ignore_errors=True)
    minutes = (time.monotonic() - started) / 60
    print(f"Kill test (seed {args.seed}): {args.kills} kills in {minutes:.1f} min, "
          f"{coin_checks} coin checks, {pref_checks} preference-age checks, "
          f"{len(failures)} failed")
    print(f"kills: {args.kills - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
