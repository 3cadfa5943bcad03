#!/usr/bin/env python3
"""Opens every screen of the game in each language and names every text a player cannot read
comfortably (the game's `textcheck` command: line height, contrast, fit in its box, and room
inside the card, button or plate it is drawn on and beside its neighbours).

Run: python3 tools/textcheck/check_screens.py [--game build/release/marubel] [--screen 1080x1920]
     [--screens all] [--lang en,id] [--only NAME,...] [--skip NAME,...] [--all] [--shots DIR]
     [--words FILE] [--compare-languages] [--list]
Each screen is opened by a short command script in a fresh run of the game (offscreen video, no
display needed) on a data folder whose language was set through the menu's options. The exit
code is 1 when any text falls short, and every shortfall is printed with its figures.
`--screens all` runs the four phone and tablet shapes (1080x1920, 1080x2340, 1536x2048,
720x1280) one after another: the long form, about four times as long as one shape.
`--words FILE` also writes every text measured, per screen, language and object, as JSON.
`--compare-languages` also opens each screen of the menu and the café in English, switches to
Indonesian while it is open (as the options do when they close) and compares every text with
the other runs: a text may read the same in both languages only when it is names and the few
words of same_in_both.json, and after the switch each text must be what a game started in
Indonesian shows (compare_languages.py).

A new screen is one entry of SCREENS: its scene, the commands that open it, and what it needs
set up beforehand (preferences, a roster cell, whether it changes the game).
"""

import argparse
import datetime
import json
import os
import shutil
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(Path(__file__).resolve().parent))
from compare_languages import compare  # noqa: E402  (needs the path above)

SHAPES = ("1080x1920", "1080x2340", "1536x2048", "720x1280")


@dataclass
class Screen:
    scene: str  # "{LANG}" becomes EN or ID (the chapter scenes are one per language)
    commands: list
    prefs: dict = field(default_factory=dict)  # preference values as the game stores them
    # Cells of the saved roster to set first: (row, column, text); the café writes the roster
    # once before they are set.
    roster: list = field(default_factory=list)
    # Screens that cook, spend, buy or play on run on a copy of the data, so the screens after
    # them see the game as it was.
    changes: bool = False
    # Whether the language comparison switches the language with the screen open (not where
    # the screen is a moment of leaving the scene).
    switchable: bool = True

    def switch(self):
        """The commands that switch to Indonesian with the screen open, as the options do when
        they close; none where the player cannot switch (the tutorial, a chapter)."""
        close = {"Menu": "CloseOption", "Level1": "CloseOption1"}.get(self.scene)
        if not close or not self.switchable:
            return []
        return ["press \"Main Camera\" HalamanManager.selectLang 0", f"press \"Main Camera\" HalamanManager.{close}",
                "wait 0.3"]


def text_pref(value):
    return {"t": "s", "v": value}


def int_pref(value):
    return {"t": "i", "v": value}


def moment_before_now(seconds):
    """The café's time stamp for a moment `seconds` ago: local time in 100 ns ticks from year 1."""
    then = datetime.datetime.now() - datetime.timedelta(seconds=seconds)
    return str((then - datetime.datetime(1, 1, 1)) // datetime.timedelta(microseconds=1) * 10)


# The café screens start after a wait that lets guests walk in, so balloons and the floor are
# drawn behind the panels.
CAFE = ["wait 25"]
# The tutorial's first steps up to its kitchen: the pages, the welcome, Evan's walk in.
TUTORIAL_KITCHEN = ["wait 0.5", "tap closetutorialbutton", "wait 0.2", "tap txt_container_1", "wait 5.5",
                    "tap btn_kitchen", "wait 0.5"]
# The tutorial's second half (after Evan's introduction): his payment, his leaving, the guests.
TUTORIAL_GUESTS = ["wait 3", "tap order_baloon", "wait 4.5", "tap btn_customer", "wait 0.5"]
# A chapter as the story page starts it: Momo's first chapter, a few bubbles in.
CHAPTER = {"convochar": text_pref("momo_w_f"), "convostory": int_pref(2)}
COOK = ["press sliderkitchen FillBar.progressStart espresso"]

SCREENS = {
    "menu": Screen("Menu", ["wait 1"]),
    "menu_options": Screen("Menu", ["wait 1", "tap btn_options", "wait 0.5"]),
    "menu_delete_dialog": Screen("Menu", ["wait 1", "tap btn_options", "wait 0.3", "tap btn_deletedata", "wait 0.5"]),
    "menu_about": Screen("Menu", ["wait 1", "tap btn_about", "wait 0.5"]),
    "menu_coming_soon": Screen("Menu", ["wait 1", "tap btn_comingsoon", "wait 0.5"]),
    "menu_first_language": Screen("Menu", ["wait 1", "tap btn_play", "wait 0.5"]),
    "menu_loading": Screen("Menu", ["wait 1", "tap btn_play", "wait 0.5", "tap btn_firstlang_play", "frames 2"],
                           changes=True, switchable=False),
    "cafe": Screen("Level1", CAFE),
    "cafe_options": Screen("Level1", CAFE + ["tap btn_options1", "wait 0.5"]),
    "cafe_exit_dialog": Screen("Level1", CAFE + ["key back", "wait 0.5"]),
    "cafe_coming_soon": Screen("Level1", CAFE + ["press \"Main Camera\" HalamanManager.ComingSoon1", "wait 0.5"]),
    "offers": Screen("Level1", CAFE + ["press rush_hour rushhourscript.callbox",
                                       "press instantfinish instantscriptscript.callbox", "wait 1"], changes=True),
    "rush_hour_notice": Screen("Level1", CAFE + ["press rush_hour rushhourscript.callbonus", "wait 0.5"], changes=True),
    # The adverts: the rewarded video from the instant-finish card, the interstitial.
    "advert_rewarded": Screen("Level1", CAFE + ["press \"Main Camera\" AdsManager.ShowRewardedAd 1", "wait 1"],
                              changes=True),
    "advert_interstitial": Screen("Level1", CAFE + ["press \"Main Camera\" AdsManager.ShowInterstitial", "wait 1"],
                                  changes=True),
    # Banners: a food unlocked, a player level reached (five points of experience).
    "banner_unlock": Screen("Level1", CAFE + ["press unlockCanvas NotifUnlck.receiveNotification americano",
                                              "wait 1"], changes=True),
    "banner_level": Screen("Level1", CAFE + ["press expslider FillBarExp.addExp"] * 5 + ["wait 1"], changes=True),
    # Six figures of coins, as a long game gathers: the number keeps clear of its coin.
    "cafe_many_coins": Screen("Level1", CAFE + ["press kitchencanvas money_controller.addCoin 987600", "wait 0.5"],
                              changes=True),
    "upgrades": Screen("Level1", CAFE + ["tap btn_upgrade", "wait 0.5"]),
    "shop_front": Screen("Level1", CAFE + ["tap btn_shop", "wait 0.5"]),
    "shop_all": Screen("Level1", CAFE + ["tap btn_shop", "wait 0.3", "tap btn_shop_all", "wait 0.5"]),
    "shop_recipes": Screen("Level1", CAFE + ["tap btn_shop", "wait 0.3", "tap btn_shop_recipes", "wait 0.5"]),
    "shop_costumes": Screen("Level1", CAFE + ["tap btn_shop", "wait 0.3", "tap btn_shop_costumes", "wait 0.5"]),
    # A costume bought and worn: its entry says so.
    "shop_costume_worn": Screen("Level1", CAFE + ["tap btn_shop", "wait 0.3", "tap btn_shop_costumes", "wait 0.3",
                                                  "press frontshop shopcontroller.buyItems costume2_buy", "wait 0.2",
                                                  "press frontshop shopcontroller.useCostume costume2_use",
                                                  "wait 0.5"], changes=True),
    "customers": Screen("Level1", CAFE + ["tap btn_customer", "wait 0.5"]),
    "ara_page": Screen("Level1", CAFE + ["tap btn_customer", "wait 0.3", "tap btn_ara_story", "wait 0.5"]),
    "gallery": Screen("Level1", CAFE + ["tap btn_gallery", "wait 0.5"]),
    "gallery_page2": Screen("Level1", CAFE + ["tap btn_gallery", "wait 0.5", "tap btn_gallery_next", "wait 0.5"]),
    # Momo's two pictures earned (her chapter counter past the epilogue), the first one large.
    "gallery_view": Screen("Level1", ["wait 1", "tap btn_gallery", "wait 0.5", "tap momo1", "wait 0.5"],
                           roster=[("momo", 13, "11")], changes=True),
    # The notice of a picture earned by the chapter just read, shown as the café opens.
    "gallery_notice": Screen("Level1", ["wait 1"], prefs={"gallery": text_pref("momo_ch8")}, changes=True),
    # The card that greets a player back after two hours away.
    "welcome_back": Screen("Level1", ["wait 1"], prefs={"sysString": text_pref(moment_before_now(2 * 3600))},
                           changes=True),
    "kitchen": Screen("Level1", CAFE + ["tap btn_kitchen", "wait 0.5"]),
    # Foods in the queue: its row in the kitchen; on the counter the tray with its "+N" and, once
    # the first is done, its portions.
    "kitchen_cooking": Screen("Level1", CAFE + COOK * 3 + ["tap btn_kitchen", "wait 0.5"], changes=True),
    "cafe_cooking": Screen("Level1", CAFE + COOK * 3 + ["press sliderkitchen FillBar.progressStart \"iced tea\""] * 2
                           + ["wait 6.5"], changes=True),
    # A gray make button tapped with no energy left: the notice that says why.
    "kitchen_refused": Screen("Level1", CAFE + ["press staminaslider FillBarStamina.useStamina 10,espresso", "wait 1.2",
                                                "tap btn_kitchen", "wait 0.5", "tap espresso_waiting", "wait 0.2"],
                              changes=True),
    "kitchen_desserts": Screen("Level1", CAFE + ["tap btn_kitchen", "wait 0.5", "tap kitchendessert_a", "wait 0.3"]),
    # The other tabs, whose locked foods each name what opens them.
    "kitchen_coffee": Screen("Level1", CAFE + ["tap btn_kitchen", "wait 0.5", "tap kitchencoffee_a", "wait 0.3"]),
    "kitchen_cakes": Screen("Level1", CAFE + ["tap btn_kitchen", "wait 0.5", "tap kitchencake_a", "wait 0.3"]),
    "kitchen_food": Screen("Level1", CAFE + ["tap btn_kitchen", "wait 0.5", "tap kitchenfood_a", "wait 0.3"]),
    "kitchen_drinks": Screen("Level1", CAFE + ["tap btn_kitchen", "wait 0.5", "tap kitchennoncoffee_a", "wait 0.3"]),
    # The tutorial's kitchen: the espresso with its hint and touch marker, then, once it is
    # cooked, the way back to the café.
    "tutorial_kitchen": Screen("tutorial", TUTORIAL_KITCHEN, changes=True),
    "tutorial_kitchen_done": Screen("tutorial", TUTORIAL_KITCHEN + ["tap btn_make_espresso", "wait 5.5"], changes=True),
    # The tutorial's guest panel with Evan's row, then his page.
    "tutorial_guests": Screen("tutorial", TUTORIAL_GUESTS, prefs={"progress": text_pref("conv")}, changes=True),
    "tutorial_evan_page": Screen("tutorial", TUTORIAL_GUESTS + ["tap btn_view_evan", "wait 0.5"],
                                 prefs={"progress": text_pref("conv")}, changes=True),
    # A chapter: its first bubbles, then a few taps further on.
    "chapter": Screen("momo_w_fConv{LANG}", ["wait 2"], prefs=CHAPTER, changes=True),
    "chapter_later": Screen("momo_w_fConv{LANG}", ["wait 2"] + ["tap chatblocker", "wait 0.8"] * 6, prefs=CHAPTER,
                            changes=True),
}
# Each guest's story page, opened from its row of the customer panel.
for guest in ("evan", "momo", "yuko", "udin", "dona", "stefan", "tania", "alan"):
    SCREENS[f"story_{guest}"] = Screen("Level1", CAFE + ["tap btn_customer", "wait 0.3", f"tap guest_row_{guest}",
                                                         "wait 0.5"])
DEFAULT = list(SCREENS)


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


def set_roster(game, savedump, data_dir, screen, cells):
    """Sets cells of the saved roster, which a short visit to the café writes first."""
    if not cells:
        return
    roster = Path(data_dir) / "saves" / "charasave.save"
    if not roster.exists():
        _, problem = run_game(game, data_dir, screen, "Level1", ["wait 1"])
        if problem:
            raise SystemExit(f"could not open the café to write its roster: {problem}")
    for row, column, text in cells:
        done = subprocess.run([str(savedump), "--set", str(roster), row, str(column), text],
                              capture_output=True, text=True)
        if done.returncode != 0:
            raise SystemExit(f"could not set the roster's {row} {column}: {done.stderr.strip()}")


def measure(game, savedump, data_dir, screen, name, run, lang, extra, show_all, shots, words):
    """Opens one screen (then runs `extra`) and checks its texts; returns the shortfalls."""
    s = SCREENS[name]
    scene = s.scene.replace("{LANG}", lang.upper())
    commands = list(s.commands) + extra
    if shots:
        commands.append(f"screenshot {Path(shots).resolve() / f'{name}_{run}_{screen}.png'}")
    commands.append("textcheck all" if show_all or words is not None else "textcheck")
    if s.changes or s.prefs or s.roster or extra:
        with tempfile.TemporaryDirectory(prefix="marubel-textcheck-copy-") as copy:
            shutil.copytree(data_dir, copy, dirs_exist_ok=True)
            set_preferences(copy, s.prefs)
            set_roster(game, savedump, copy, screen, s.roster)
            readings, problem = run_game(game, copy, screen, scene, commands)
    else:
        readings, problem = run_game(game, data_dir, screen, scene, commands)
    if problem:
        print(f"{name} ({run}): the game stopped: {problem}")
        return 1
    summary = next((r for r in readings if r["textcheck"] == "summary"), None)
    if summary is None:
        print(f"{name} ({run}): no text check was made")
        return 1
    if words is not None:
        words.setdefault(name, {})[run] = {r["path"]: r["text"] for r in readings if r["textcheck"] in ("ok", "fault")}
    faults = [r for r in readings if r["textcheck"] == "fault"]
    status = "ok" if not faults else f"{len(faults)} short"
    print(f"{name} ({run}, {screen}): {summary['measured']} texts measured, {status}")
    for r in readings:
        if r["textcheck"] == "summary" or (r["textcheck"] != "fault" and not show_all):
            continue
        figures = ", ".join(r.get("faults", [])) or r.get("skipped", "ok")
        print(f"  {r['path']} {json.dumps(r['text'], ensure_ascii=False)}: {figures}"
              + (f" [line {r['lineHeight']}, contrast {r['contrast']}]" if "lineHeight" in r else ""))
    return len(faults)


def check(game, savedump, screen, langs, names, show_all, shots, words, switch):
    """Every screen in every language; with `switch`, once more started in English and switched
    to Indonesian while the screen is open (the run "switched")."""
    shortfalls = 0
    with tempfile.TemporaryDirectory(prefix="marubel-textcheck-") as folders:
        data = {}
        for lang in langs:
            data[lang] = str(Path(folders) / lang)
            choose_language(game, data[lang], screen, lang)
        for lang in langs:
            for name in names:
                shortfalls += measure(game, savedump, data[lang], screen, name, lang, lang, [], show_all, shots, words)
        if switch:
            for name in names:
                if SCREENS[name].switch():
                    shortfalls += measure(game, savedump, data["en"], screen, name, "switched", "en",
                                          SCREENS[name].switch(), show_all, shots, words)
    return shortfalls


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", default=str(ROOT / "build" / "release" / "marubel"))
    parser.add_argument("--savedump", default="", help="the save tool (default: tools/savedump beside the game)")
    parser.add_argument("--screen", default="1080x1920")
    parser.add_argument("--screens", default="", help="several shapes, comma-separated, or 'all' for the four")
    parser.add_argument("--lang", default="en,id")
    parser.add_argument("--only", default="", help="screens to check, by name (see --list)")
    parser.add_argument("--skip", default="", help="screens to leave out, by name")
    parser.add_argument("--all", action="store_true", help="print every text, not only shortfalls")
    parser.add_argument("--shots", default="", help="also save a screenshot of each screen here")
    parser.add_argument("--words", default="", help="write every measured text here, as JSON")
    parser.add_argument("--compare-languages", action="store_true",
                        help="also switch each screen from English to Indonesian while open, and compare the texts")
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
    shapes = SHAPES if args.screens == "all" else [s for s in args.screens.split(",") if s] or [args.screen]
    savedump = Path(args.savedump or Path(args.game).resolve().parent / "tools" / "savedump")
    langs = args.lang.split(",")
    if args.compare_languages and sorted(langs) != ["en", "id"]:
        raise SystemExit("--compare-languages needs both languages")
    words = {} if args.words or args.compare_languages else None
    shortfalls = 0
    mixed = []
    for shape in shapes:
        shortfalls += check(args.game, savedump, shape, langs, names, args.all, args.shots, words,
                            args.compare_languages)
        if args.compare_languages:
            mixed += [f"{shape} {line}" for line in compare(words)]
    if args.words:
        Path(args.words).write_text(json.dumps(words, ensure_ascii=False, indent=1), encoding="utf-8")
    for line in mixed:
        print(line)
    print(f"{shortfalls} texts fall short" if shortfalls else "every text is readable")
    if args.compare_languages:
        print(f"{len(mixed)} texts not in the language shown" if mixed else "every text is in the language shown")
    return 1 if shortfalls or mixed else 0


if __name__ == "__main__":
    sys.exit(main())
