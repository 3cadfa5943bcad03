"""Shared by the proofs in this folder: where the game and the save inspector are, a busy café
script, and the checks every file of a data directory must pass."""
import datetime
import json
import os
import random
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SEATS = 6
FOODS = ["espresso", "iced tea", "cappucino", "donut", "croissant", "french fries"]


def binaries(build_dir):
    """The game binary and the save inspector of a build tree."""
    game = os.path.join(build_dir, "marubel")
    dump = os.path.join(build_dir, "tools", "savedump")
    if os.path.isdir(dump):
        dump = os.path.join(dump, "savedump")
    for path in (game, dump):
        if not os.access(path, os.X_OK):
            sys.exit(f"{path} is missing: build first (./test or ./play)")
    # The game's resources are those of the same build, wherever the tree has been copied to.
    os.environ.setdefault("MARUBEL_RES", os.path.join(build_dir, "res"))
    return game, dump


def busy_script(rng, steps):
    """A player who never rests: cooks, serves every seat and takes coins. Every command works in any state of the café. Every coin credit is followed by a dump of the coin label, so that whoever reads
    the output knows the balance that was saved by then."""
    lines = ["wait 1"]
    for _ in range(steps):
        roll = rng.random()
        if roll < 0.3:
            lines.append(f"press \"btn_make_{rng.choice(FOODS)}\" MakeFoodButton.make")
        elif roll < 0.6:
            lines.append(f"press \"Main Camera\" CharacterScript.GiveFood {rng.randrange(SEATS)}")
        elif roll < 0.85:
            lines.append("press kitchencanvas money_controller.addCoin 1")
            lines.append("dump txtCoin")
        else:
            lines.append(f"wait {rng.uniform(0.1, 2.0):.2f}")
        lines.append("frames 2")
    lines.append("quit")
    return "\n".join(lines) + "\n"


def check_files(data_dir, dump):
    """Problems with the files of `data_dir`: each save file must be read by the save inspector
    and the preference store must be a JSON object. Set-aside copies are not looked at."""
    problems = []
    saves = os.path.join(data_dir, "saves")
    for name in sorted(os.listdir(saves)) if os.path.isdir(saves) else []:
        if not name.endswith(".save"):
            continue
        r = subprocess.run([dump, os.path.join(saves, name)], capture_output=True, text=True)
        if r.returncode != 0:
            problems.append(f"{name} unreadable: {r.stderr.strip()[:200]}")
    prefs = os.path.join(data_dir, "prefs", "preferences.json")
    if os.path.exists(prefs):
        try:
            with open(prefs, encoding="utf-8") as f:
                if not isinstance(json.load(f), dict):
                    problems.append("preferences.json is not an object")
        except (ValueError, OSError) as e:
            problems.append(f"preferences.json unreadable: {e}")
    return problems


def saved_coins(data_dir, dump):
    path = os.path.join(data_dir, "saves", "coinsave.save")
    if not os.path.exists(path):
        return None
    r = subprocess.run([dump, path], capture_output=True, text=True)
    text = r.stdout
    start = text.find('"jumlahCoin"')
    if start < 0:
        return None
    digits = text[start:].split(":", 1)[1].strip().split(",")[0].split("}")[0].strip()
    return int(digits)


def saved_moment(data_dir):
    """The moment the café last kept in the preference store, as "YYYY-MM-DD HH:MM:SS"."""
    try:
        with open(os.path.join(data_dir, "prefs", "preferences.json"), encoding="utf-8") as f:
            prefs = json.load(f)
    except (OSError, ValueError):
        return None
    value = prefs.get("sysString")
    if isinstance(value, dict):
        value = value.get("v")
    try:
        ticks = int(value)
    except (TypeError, ValueError):
        return None
    moment = datetime.datetime(1, 1, 1) + datetime.timedelta(microseconds=ticks // 10)
    return moment.strftime("%Y-%m-%d %H:%M:%S")


def reaches_cafe(game, data_dir, timeout=60):
    """True if the next start on `data_dir` reaches the café."""
    r = subprocess.run([game, "--headless", "--data-dir", data_dir, "--scene", "Level1",
                        "--script", "-"], input="wait 1\nscene\nquit\n", capture_output=True,
                       text=True, timeout=timeout)
    return r.returncode == 0 and "Level1" in r.stdout
