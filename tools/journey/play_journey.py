#!/usr/bin/env python3
"""Plays a new player's first run through the real game and takes a screenshot at each step.

Menu -> first language -> Ara's introduction -> the tutorial's picture pages and first half ->
Evan's introduction -> the second half -> the café; then the game starts again and Play takes
the returning player straight to the café. Every hint of the tutorial, the three pages and the
loading pictures between scenes are photographed.

Run: python3 tools/journey/play_journey.py [--lang en|id] [--screen 1080x1920] [--out DIR]
     [--game build/release/marubel]
It drives the game's command script (--script -) in an offscreen window, so no display is needed.
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
# The answer to "scene" closes every command; the game's log lines never equal a scene's name.
SCENES = set(json.loads((ROOT / "scenes" / "index.json").read_text(encoding="utf-8"))["scenes"])


class Game:
    """One run of the game, fed commands one at a time."""

    def __init__(self, binary, data_dir, screen, options=()):
        """`options`: more of the game's options (such as --clock-offset S)."""
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen")
        self.proc = subprocess.Popen(
            [str(binary), "--data-dir", data_dir, "--screen", screen, "--window", screen, *options, "--script", "-"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, env=env)

    def send(self, command):
        """Runs one command and waits until the game has done it."""
        self.proc.stdin.write(command + "\nscene\n")
        self.proc.stdin.flush()
        lines = []
        while True:
            line = self.proc.stdout.readline()
            if not line:
                raise SystemExit(f"the game stopped at \"{command}\": {self.proc.stderr.read().strip()}")
            line = line.rstrip("\n")
            if line in SCENES:
                return lines, line
            lines.append(line)

    def scene(self):
        return self.send("frames 0")[1]

    def has(self, name):
        lines, _ = self.send("tree")
        return any(f'"name":"{name}"' in line for line in lines)

    def shown(self, name):
        lines, _ = self.send("tree")
        for line in lines:
            if f'"name":"{name}"' in line:
                return '"active":true' in line and '"scale":[0.0,0.0' not in line
        return False

    def wait_for(self, scene, limit=300):
        for _ in range(limit):
            if self.scene() == scene:
                return
            self.send("frames 1")
        raise SystemExit(f"never reached the scene {scene}, still in {self.scene()}")

    def close(self):
        self.proc.stdin.write("quit\n")
        self.proc.stdin.flush()
        self.proc.wait(timeout=30)


class Journey:
    def __init__(self, game, out, lang):
        self.game, self.out, self.lang, self.count = game, out, lang, 0

    def shot(self, step):
        self.count += 1
        path = self.out / f"{self.count:02d}_{self.lang}_{step}.png"
        self.game.send(f"screenshot {path}")
        print(path)

    def tap(self, name, then=0.0):
        self.game.send(f"tap {name}")
        if then:
            self.game.send(f"wait {then}")

    def leave_for(self, scene, step):
        """One frame into a change of scene the loading picture is in front."""
        self.game.send("frames 1")
        self.shot(f"loading_{step}")
        self.game.wait_for(scene)
        self.game.send("wait 0.5")

    def read_conversation(self, name):
        self.shot(name)
        if self.game.has("btn_next"):  # a scene that still stands in for the conversation
            self.tap("btn_next")
            return
        while self.game.shown("chatblocker"):
            self.tap("chatblocker", 0.6)
        self.shot(f"{name}_end")
        self.tap("btnexit")

    def first_run(self):
        g = self.game
        g.send("wait 1")
        self.shot("menu")
        self.tap("btn_play", 0.3)
        self.shot("first_language")
        self.tap("btn_firstlang_eng" if self.lang == "en" else "btn_firstlang_idn", 0.2)
        self.tap("btn_firstlang_play")
        self.leave_for("araIntroduced", "ara")
        self.read_conversation("ara_introduction")
        self.leave_for("tutorial", "tutorial")
        self.shot("page1")
        for page in (2, 3):
            g.send("swipe left")
            g.send("wait 1")
            self.shot(f"page{page}")
        self.tap("closetutorialbutton", 0.3)
        self.shot("hint1_welcome")
        self.tap("txt_container_1", 5)
        self.shot("hint2_first_customer")
        self.tap("btn_kitchen", 0.3)
        self.shot("hint7_espresso")
        self.tap("btn_make_espresso", 2)
        self.shot("cooking")
        g.send("wait 3.2")
        self.shot("cooked")
        self.tap("btn_kitchen_exit", 0.3)
        self.shot("hint3_counter")
        g.send("wait 7")
        self.shot("hint4_order")
        self.tap("order_baloon", 2)
        self.shot("eating")
        g.send("wait 3.2")
        self.shot("hint12_conversation")
        self.tap("order_baloon")
        self.leave_for("evanIntro", "evan")
        self.read_conversation("evan_introduction")
        self.leave_for("tutorial", "second_half")
        g.send("wait 3")
        self.shot("hint5_payment")
        self.tap("order_baloon", 0.5)
        self.shot("hint6_leaving")
        g.send("wait 4")
        self.shot("hint8_customer_button")
        self.tap("btn_customer", 0.3)
        self.shot("hint9_view")
        self.tap("btn_view_evan", 0.3)
        self.shot("hint10_chapters")
        g.send("wait 5")
        self.shot("hint11_good_luck")
        g.send("wait 5")
        self.leave_for("Level1", "cafe")
        g.send("wait 1.5")
        self.shot("cafe")

    def returning(self):
        self.game.send("wait 1")
        self.tap("btn_play")
        self.leave_for("Level1", "returning")
        self.game.send("wait 1.5")
        self.shot("returning_cafe")

    def prototypes(self):
        """The two demonstration scenes, opened from the café as the menu controller opens them."""
        g = self.game
        g.send("press \"Main Camera\" HalamanManager.KeChat")
        g.wait_for("SceneConversation1")
        g.send("wait 3")
        self.shot("chat_demo_start")
        g.send("wait 17")
        self.shot("chat_demo_feed")
        self.tap("speaker", 9)
        self.shot("chat_demo_zigzag")
        g.send("wait 14")
        self.tap("btn_proto_serving")
        g.wait_for("SceneLevel1")
        g.send("wait 6.5")
        self.shot("serving_demo_seated")
        self.tap("btn_make_pasta", 3.5)
        self.shot("serving_demo_order")
        self.tap("baloonPizza", 10.2)
        self.shot("serving_demo_coin")
        self.tap("baloonCoin", 1)
        self.shot("serving_demo_paid")
        g.send("key back")
        g.wait_for("Menu")
        g.send("wait 0.5")
        self.shot("back_to_menu")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--lang", choices=("en", "id"), default="en")
    parser.add_argument("--screen", default="1080x1920")
    parser.add_argument("--out", default=str(ROOT / "build" / "journey"))
    default_game = ROOT / "build" / "release" / "marubel"
    if not default_game.exists():
        default_game = ROOT / "build" / "test" / "marubel"
    parser.add_argument("--game", default=str(default_game))
    args = parser.parse_args()
    out = Path(args.out) / f"{args.lang}_{args.screen}"
    out.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="marubel-journey-") as data:
        game = Game(args.game, data, args.screen)
        journey = Journey(game, out, args.lang)
        journey.first_run()
        game.close()
        again = Game(args.game, data, args.screen)
        journey.game = again
        journey.returning()
        journey.prototypes()
        again.close()
    print(f"{journey.count} screenshots in {out}")


if __name__ == "__main__":
    sys.exit(main())
