"""Regenerates every SVG picture of the game into assets/pictures/ (or the folder given).

The build never runs this: it only rasterises the SVGs, so run it after changing a
generator and commit the SVGs it writes. The foods come from foods.py when it is there.
Run: python3 tools/artgen/build.py [output folder]
"""

import importlib
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from style import pictures_folder  # noqa: E402  (needs the path above)

GENERATORS = ("ui", "choice", "menu", "hud", "room", "characters", "portraits", "balloons", "shop", "story_ui", "offers",
              "gallery", "prototype", "chat", "backdrops", "kitchen", "app_icon", "welcome")


def run_foods(folder):
    if not (Path(__file__).resolve().parent / "foods.py").exists():
        return 0
    foods = importlib.import_module("foods")
    foods.main([sys.argv[0], str(folder)])
    return len(getattr(foods, "FOODS", {})) + len(getattr(foods, "BACKGROUNDS", {}))


def main(argv):
    folder = pictures_folder(argv)
    total = 0
    for name in GENERATORS:
        count = importlib.import_module(name).write_all(folder)
        print(f"{name}: {count} pictures")
        total += count
    total += run_foods(folder)
    # The tutorial's pages embed the pictures above, so they come last.
    count = importlib.import_module("tutorial").write_all(folder)
    print(f"tutorial: {count} pictures")
    total += count
    print(f"wrote {total} pictures to {folder}")


if __name__ == "__main__":
    main(sys.argv)
