#!/usr/bin/env python3
"""Opens the menu, the café, each of their panels and the tutorial's kitchen in each language and names every text a
player cannot read comfortably (the game's `textcheck` command: line height, contrast, fit).

Run: python3 tools/textcheck/check_screens.py [--game build/release/marubel] [--screen 1080x1920]
     [--lang en,id] [--only NAME,...] [--skip NAME,...] [--all] [--shots DIR] [--list]
Each screen is opened by a short command script in a fresh run of the game (offscreen video, no
display needed) on a data folder whose language was set through the menu's options. The exit
code is 1 when any text falls short, and every shortfall is printed with its figures.
"""

import argparse
import datetime
import json
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

# name -> (scene, commands that open the screen). The café screens start after a wait that lets
# guests walk in, so balloons and the floor are drawn behind the panels.
CAFE = ["wait 25"]
# The tutorial's first steps up to its kitchen: the pages, the welcome, Evan's walk in.
TUTORIAL_KITCHEN = ["wait 0.5", "tap closetutorialbutton", "wait 0.2", "tap txt_container_1", "wait 5.5",
                    "tap btn_kitchen", "wait 0.5"]
SCREENS = {
    "menu": ("Menu", ["wait 1"]),
    "menu_options": ("Menu", ["wait 1", "tap btn_options", "wait 0.5"]),
    "menu_delete_dialog": ("Menu", ["wait 1", "tap btn_options", "wait 0.3", "tap btn_deletedata", "wait 0.5"]),
    "menu_about": ("Menu", ["wait 1", "tap btn_about", "wait 0.5"]),
    "menu_coming_soon": ("Menu", ["wait 1", "tap btn_comingsoon", "wait 0.5"]),
    "menu_first_language": ("Menu", ["wait 1", "tap btn_play", "wait 0.5"]),
    "menu_loading": ("Menu", ["wait 1", "tap btn_play", "wait 0.5", "tap btn_firstlang_play", "frames 2"]),
    "cafe": ("Level1", CAFE),
    "cafe_options": ("Level1", CAFE + ["tap btn_options1", "wait 0.5"]),
    "cafe_exit_dialog": ("Level1", CAFE + ["key back", "wait 0.5"]),
    "cafe_coming_soon": ("Level1", CAFE + ["press \"Main Camera\" HalamanManager.ComingSoon1", "wait 0.5"]),
    "offers": ("Level1", CAFE + ["press rush_hour rushhourscript.callbox", "press instantfinish instantscriptscript.callbox", "wait 1"]),
    "rush_hour_notice": ("Level1", CAFE + ["press rush_hour rushhourscript.callbonus", "wait 0.5"]),
    "upgrades": ("Level1", CAFE + ["tap btn_upgrade", "wait 0.5"]),
    "shop_front": ("Level1", CAFE + ["tap btn_shop", "wait 0.5"]),
    "shop_all": ("Level1", CAFE + ["tap btn_shop", "wait 0.3", "tap btn_shop_all", "wait 0.5"]),
    "shop_recipes": ("Level1", CAFE + ["tap btn_shop", "wait 0.3", "tap btn_shop_recipes", "wait 0.5"]),
    "shop_costumes": ("Level1", CAFE + ["tap btn_shop", "wait 0.3", "tap btn_shop_costumes", "wait 0.5"]),
    "customers": ("Level1", CAFE + ["tap btn_customer", "wait 0.5"]),
    "ara_page": ("Level1", CAFE + ["tap btn_customer", "wait 0.3", "tap btn_ara_story", "wait 0.5"]),
    "gallery": ("Level1", CAFE + ["tap btn_gallery", "wait 0.5"]),
    "gallery_page2": ("Level1", CAFE + ["tap btn_gallery", "wait 0.5", "tap btn_gallery_next", "wait 0.5"]),
    # The notice of a picture earned by the chapter just read, shown as the café opens.
    "gallery_notice": ("Level1", ["wait 1"]),
    # The card that greets a player back after two hours away.
    "welcome_back": ("Level1", ["wait 1"]),
    "kitchen": ("Level1", CAFE + ["tap btn_kitchen", "wait 0.5"]),
    # Foods in the queue: its row in the kitchen; on the counter the tray with its "+N" and, once
    # the first is done, its portions.
    "kitchen_cooking": ("Level1", CAFE + ["press sliderkitchen FillBar.progressStart espresso"] * 3
                        + ["tap btn_kitchen", "wait 0.5"]),
    "cafe_cooking": ("Level1", CAFE + ["press sliderkitchen FillBar.progressStart espresso"] * 3
                     + ["press sliderkitchen FillBar.progressStart \"iced tea\""] * 2 + ["wait 6.5"]),
    # A gray make button tapped with no energy left: the notice that says why.
    "kitchen_refused": ("Level1", CAFE + ["press staminaslider FillBarStamina.useStamina 10,espresso", "wait 1.2",
                                          "tap btn_kitchen", "wait 0.5", "tap espresso_waiting", "wait 0.2"]),
    "kitchen_desserts": ("Level1", CAFE + ["tap btn_kitchen", "wait 0.5", "tap kitchendessert_a", "wait 0.3"]),
    # The tutorial's kitchen: the espresso with its hint and touch marker, then, once it is
    # cooked, the way back to the café.
    "tutorial_kitchen": ("tutorial", TUTORIAL_KITCHEN),
    "tutorial_kitchen_done": ("tutorial", TUTORIAL_KITCHEN + ["tap btn_make_espresso", "wait 5.5"]),
}
# Each guest's story page, opened from its row of the customer panel.
for guest in ("evan", "momo", "yuko", "udin", "dona", "stefan", "tania", "alan"):
    SCREENS[f"story_{guest}"] = ("Level1", CAFE + ["tap btn_customer", "wait 0.3", f"tap guest_row_{guest}", "wait 0.5"])
DEFAULT = list(SCREENS)
# Preferences a screen needs set before the game starts (it runs on a copy of the data).
def moment_before_now(seconds):
    """The café's time stamp for a moment `seconds` ago: local time in 100 ns ticks from year 1."""
    then = datetime.datetime.now() - datetime.timedelta(seconds=seconds)
    return str((then - datetime.datetime(1, 1, 1)) // datetime.timedelta(microseconds=1) * 10)


PREFERENCES = {"gallery_notice": {"gallery": {"t": "s", "v": "momo_ch8"}},
               "welcome_back": {"sysString": {"t": "s", "v": moment_before_now(2 * 3600)}}}
# Screens that cook, spend or play the tutorial: each runs on a copy of the data, so the screens
# after it see the game as it was.
CHANGES_THE_GAME = {"kitchen_cooking", "cafe_cooking", "kitchen_refused", "menu_loading", "offers", "rush_hour_notice",
                    "tutorial_kitchen", "tutorial_kitchen_done"}


def run_game(game, data_dir, screen, scene, commands):
    """Runs one command script; returns the textcheck lines and the game's error output."""
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as script:
        script.write("\n".join(commands + ["quit"]) + "\n")
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    try:
        done = subprocess.run(
            [str(game), "--data-dir", data_dir, "--screen", screen, "--window", "270x480",
             "--scene", scene, "--script", script.name], capture_output=True, text=True, env=env, timeout=300)
    finally:
        os.unlink(script.name)
    readings = [json.loads(line) for line in done.stdout.splitlines() if line.startswith('{"textcheck"')]
    problem = done.stderr.strip() if done.returncode != 0 else ""
    return readings, problem


def choose_language(game, data_dir, screen, lang):
    """Picks the language in the menu's options and closes them, which saves the settings."""
    button = "btn_idn" if lang == "id" else "btn_eng"
    _, problem = run_game(game, data_dir, screen, "Menu",
                          ["wait 1", "tap btn_options", "wait 0.3", f"tap {button}", "tap btn_close_options", "wait 0.5"])
    if problem:
        raise SystemExit(f"could not choose the language {lang}: {problem}")


def set_preferences(data_dir, values):
    """Adds preference values (as the game stores them) to a data folder's preferences."""
    if not values:
        return
    path = Path(data_dir) / "prefs" / "preferences.json"
    stored = json.loads(path.read_text(encoding="utf-8")) if path.exists() else {}
    stored.update(values)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(stored), encoding="utf-8")


def check(game, screen, langs, names, show_all, shots):
    shortfalls = 0
    for lang in langs:
        with tempfile.TemporaryDirectory(prefix="marubel-textcheck-") as data_dir:
            choose_language(game, data_dir, screen, lang)
            for name in names:
                scene, opening = SCREENS[name]
                commands = list(opening)
                if shots:
                    commands.append(f"screenshot {Path(shots).resolve() / f'{name}_{lang}_{screen}.png'}")
                commands.append("textcheck all" if show_all else "textcheck")
                if name in CHANGES_THE_GAME or name in PREFERENCES:
                    with tempfile.TemporaryDirectory(prefix="marubel-textcheck-copy-") as copy:
                        shutil.copytree(data_dir, copy, dirs_exist_ok=True)
                        set_preferences(copy, PREFERENCES.get(name, {}))
                        readings, problem = run_game(game, copy, screen, scene, commands)
                else:
                    readings, problem = run_game(game, data_dir, screen, scene, commands)
                if problem:
                    print(f"{name} ({lang}): the game stopped: {problem}")
                    shortfalls += 1
                    continue
                summary = next((r for r in readings if r["textcheck"] == "summary"), None)
                if summary is None:
                    print(f"{name} ({lang}): no text check was made")
                    shortfalls += 1
                    continue
                faults = [r for r in readings if r["textcheck"] == "fault"]
                shortfalls += len(faults)
                status = "ok" if not faults else f"{len(faults)} short"
                print(f"{name} ({lang}, {screen}): {summary['measured']} texts measured, {status}")
                for r in readings:
                    if r["textcheck"] == "summary" or (r["textcheck"] != "fault" and not show_all):
                        continue
                    figures = ", ".join(r.get("faults", [])) or r.get("skipped", "ok")
                    print(f"  {r['path']} {json.dumps(r['text'], ensure_ascii=False)}: {figures}"
                          + (f" [line {r['lineHeight']}, contrast {r['contrast']}]" if "lineHeight" in r else ""))
    return shortfalls


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", default=str(ROOT / "build" / "release" / "marubel"))
    parser.add_argument("--screen", default="1080x1920")
    parser.add_argument("--lang", default="en,id")
    parser.add_argument("--only", default="", help="screens to check, by name (see --list)")
    parser.add_argument("--skip", default="", help="screens to leave out, by name")
    parser.add_argument("--all", action="store_true", help="print every text, not only shortfalls")
    parser.add_argument("--shots", default="", help="also save a screenshot of each screen here")
    parser.add_argument("--list", action="store_true", help="print the screens' names")
    args = parser.parse_args()
    if args.list:
        print("\n".join(SCREENS))
        return 0
    skipped = [n for n in args.skip.split(",") if n]
    names = [n for n in ([n for n in args.only.split(",") if n] or DEFAULT) if n not in skipped]
    unknown = [n for n in names + skipped if n not in SCREENS]
    if unknown:
        raise SystemExit(f"no such screen: {', '.join(unknown)} (see --list)")
    if args.shots:
        Path(args.shots).mkdir(parents=True, exist_ok=True)
    shortfalls = check(args.game, args.screen, args.lang.split(","), names, args.all, args.shots)
    print(f"{shortfalls} texts fall short" if shortfalls else "every text is readable")
    return 1 if shortfalls else 0


if __name__ == "__main__":
    sys.exit(main())
