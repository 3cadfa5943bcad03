#!/usr/bin/env python3
"""Photographs the screens a player sees on every screen shape, in both languages.

For each screen size and language: the menu and its options panel; the welcome-back card that
greets the returning player; the café full of guests
with their order balloons, a payment's "+N" rising from a guest, the kitchen with foods
waiting to cook, the café with that queue, the café's options panel and the exit dialog.

A first run in the café cooks a few foods and leaves; the second run starts eleven minutes
later, so the guests who came meanwhile are seated and the counter is stocked.

Run: python3 tools/shots/take_shots.py [--screens 1080x1920,...] [--langs en,id] [--out DIR]
     [--game build/release/marubel]
It drives the game's command script (--script -) in an offscreen window, so no display is needed.
The pictures land in DIR/<lang>_<screen>/ (default build/shots/).
"""

import argparse
import json
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "journey"))
import play_journey as journey  # noqa: E402  (needs the path above)

SCREENS = ("1080x1920", "1080x2340", "1536x2048", "720x1280")
SEATS = 12
# Eleven minutes: the welcome-back card needs ten away, and the first run's own waits (its
# clock runs on while it plays) must not bring the time away under them.
AWAY_SECONDS = 660
FIRST_FOODS = ("espresso", "espresso", "iced tea", "iced tea")


class Game(journey.Game):
    """The journey's game runner, with a look at single objects."""

    def __init__(self, binary, data_dir, screen, clock_offset=0):
        super().__init__(binary, data_dir, screen, ("--seed", "3", "--clock-offset", str(clock_offset)))

    def wait(self, seconds):
        self.send(f"wait {seconds}")

    def dump(self, name):
        """The object's state, or None when the scene has no such object."""
        for line in self.send(f"dump \"{name}\"")[0]:
            if line.startswith("{"):
                return json.loads(line)
        return None

    def shown(self, name):
        d = self.dump(name)
        return bool(d and d["active"] and d["scale"][0] != 0 and d.get("layer") != "Default")


class Shots:
    def __init__(self, game, out):
        self.game, self.out, self.taken = game, out, []

    def shot(self, name):
        path = self.out / f"{len(self.taken) + 1:02d}_{name}.png"
        self.game.send(f"screenshot {path}")
        self.taken.append(path)
        print(path)

    def choose_language(self, lang, options_button, close_button):
        g = self.game
        g.send(f"tap {options_button}")
        g.wait(0.3)
        g.send(f"tap {'btn_eng' if lang == 'en' else 'btn_idn'}")
        g.send(f"tap {close_button}")
        g.wait(0.3)

    def cook(self, foods):
        for food in foods:
            self.game.send(f"press \"btn_make_{food}\" MakeFoodButton.make")

    def balloons(self, asking):
        """The seats whose balloon is shown and asks for something `asking` accepts."""
        found = []
        for k in range(1, SEATS + 1):
            if self.game.shown(f"baloon{k}"):
                request = self.game.dump(f"baloon{k}_request")["picture"]
                if asking(request):
                    found.append(k)
        return found

    def serve_until_a_coin(self, limit=40):
        """Serves the orders shown until some guest shows a coin balloon; returns its seat."""
        g = self.game
        for _ in range(limit):
            coins = self.balloons(lambda r: r == "coin")
            if coins:
                return coins[0]
            for k in self.balloons(lambda r: r not in ("coin", "conv", "baloon")):
                g.send(f"tap baloon{k}")
            g.wait(1)
        return None


def first_visit(binary, data, screen, lang):
    """The first run: choose the language in the café, cook, and close the game."""
    game = Game(binary, data, screen)
    shots = Shots(game, None)
    game.wait(1)  # the menu writes its version marker first, or the next start wipes the saves
    game.send("press \"Main Camera\" HalamanManager.MulaiPermainan")  # straight to the café
    game.wait_for("Level1")
    game.wait(1)
    shots.choose_language(lang, "btn_options1", "btn_close_Options")
    shots.cook(FIRST_FOODS)
    game.wait(0.5)
    game.close()


def photograph(binary, data, screen, lang, out):
    game = Game(binary, data, screen, clock_offset=AWAY_SECONDS)
    shots = Shots(game, out)
    g = game
    g.wait(1.5)
    shots.shot("menu")
    g.send("tap btn_options")
    g.wait(0.5)
    shots.shot("menu_options")
    g.send("tap btn_close_options")
    g.wait(0.3)
    g.send("tap btn_play")
    g.wait_for("Level1")
    g.wait(0.5)
    shots.shot("welcome_back")  # eleven minutes away: the card says what happened meanwhile
    g.send("tap welcome_back_dim")
    g.wait(8.5)  # the seated guests order
    shots.shot("cafe_orders")
    seat = shots.serve_until_a_coin()
    if seat:
        shots.shot("cafe_coin_balloon")
        g.send(f"tap baloon{seat}")
        g.wait(0.4)
        shots.shot("cafe_pay_popup")
    g.wait(4.5)  # the level-up banner of the payment goes
    g.send("tap btn_kitchen")
    g.wait(0.5)
    shots.cook(FIRST_FOODS)
    g.wait(0.5)
    shots.shot("kitchen_queue")
    g.send("tap btn_close_kitchencanvas")
    g.wait(0.5)
    shots.shot("cafe_queue")
    g.send("tap btn_options1")
    g.wait(0.5)
    shots.shot("cafe_options")
    g.send("tap btn_close_Options")
    g.wait(0.5)
    g.send("key back")
    g.wait(0.5)
    shots.shot("exit_dialog")
    game.close()
    return shots.taken


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--screens", default=",".join(SCREENS))
    parser.add_argument("--langs", default="en,id")
    parser.add_argument("--out", default=str(ROOT / "build" / "shots"))
    default_game = ROOT / "build" / "release" / "marubel"
    if not default_game.exists():
        default_game = ROOT / "build" / "test" / "marubel"
    parser.add_argument("--game", default=str(default_game))
    args = parser.parse_args()
    total = 0
    for screen in args.screens.split(","):
        for lang in args.langs.split(","):
            out = Path(args.out) / f"{lang}_{screen}"
            out.mkdir(parents=True, exist_ok=True)
            with tempfile.TemporaryDirectory(prefix="marubel-shots-") as data:
                first_visit(args.game, data, screen, lang)
                total += len(photograph(args.game, data, screen, lang, out))
    print(f"{total} screenshots in {args.out}")


if __name__ == "__main__":
    sys.exit(main())
