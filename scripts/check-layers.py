#!/usr/bin/env python3
"""The folders of the code import only downward: engine <- state <- cafe <- the game folders.

- engine/ includes only engine/ (and the generated build settings);
- state/ includes engine/ and state/;
- cafe/ includes engine/, state/ and cafe/;
- a game folder includes any of those and its own files, and another game folder's files only
  when they are not one of the café's controllers (the components that own a part of the game
  and that others reached into directly before the café model existed).

Prints every include that breaks a rule, with its file and line, and exits 1 when there is one.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
GAME = ["menu", "floor", "kitchen", "economy", "story", "ui", "tutorial", "audio"]
ALLOWED = {
    "engine": {"engine"},
    "state": {"engine", "state"},
    "cafe": {"engine", "state", "cafe"},
}
for folder in GAME:
    ALLOWED[folder] = {"engine", "state", "cafe", *GAME}
# The controllers: no other game folder includes their headers.
CONTROLLERS = {
    "menu/halaman_manager.h",
    "floor/character_script.h",
    "kitchen/kitchen_script.h",
    "kitchen/upgrade_script.h",
    "economy/ads_manager.h",
    "economy/deliveryscript.h",
    "economy/shop_controller.h",
    "story/conv_script.h",
    "ui/reddotscript.h",
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def problems():
    for folder, allowed in ALLOWED.items():
        for path in sorted((ROOT / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                m = INCLUDE.match(line)
                if not m or "/" not in m.group(1):
                    continue
                target = m.group(1)
                top = target.split("/")[0]
                where = f"{path.relative_to(ROOT)}:{number}"
                if top not in allowed:
                    yield f"{where}: {folder}/ may not include {target}"
                elif folder in GAME and top != folder and target in CONTROLLERS:
                    yield f"{where}: {folder}/ includes another folder's controller {target}"


def main():
    found = list(problems())
    for p in found:
        print(p)
    if found:
        print(f"{len(found)} include(s) against the folder rules")
        return 1
    print("folder rules: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
