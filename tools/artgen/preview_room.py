"""Composes a preview of the café as the game's camera sees it, for checking the room art.

It reads assets/room_layout.json, places each picture at its world centre in drawing
order, and (optionally) seats sample customers, puts foods on the serving places and
walkers on the paths. The result is an SVG that embeds the pictures; rasterise it with
rsvg-convert. Run: python3 tools/artgen/preview_room.py out.svg [--empty] [--tall] [--door-open] [--hide=name,name]
(the layout holds both the grinder set and the espresso machine; the game shows one of them).
"""

import base64
import json
import sys
from pathlib import Path

import room
from style import UNIT_PX

ROOT = Path(__file__).resolve().parents[2]
PICTURES = ROOT / "assets" / "pictures"
CAMERA_X = 0.3
WALK_POINTS = [(2.0, 1.61), (0.74, 1.02), (-0.41, 0.98), (1.29, -0.19), (-1.89, -0.1), (0.57, -0.85), (-0.53, -1.6)]
SAMPLE = ["npc", "npc2", "npc3", "npc4", "evan", "momo", "yuko", "udin", "dona", "stefan", "tania", "alan"]
FOODS = ["cappucino", "donut", "iced tea", "croissant", "matcha latte", "pancake"]


def picture_size(name):
    head = (PICTURES / f"{name}.svg").read_text(encoding="utf-8")[:400]
    width = float(head.split('width="')[1].split('"')[0])
    height = float(head.split('height="')[1].split('"')[0])
    return width, height


def placed(name, x, y, size=None):
    width, height = size or picture_size(name)
    # Embedded as data so rsvg-convert loads them wherever the preview is written.
    data = base64.b64encode((PICTURES / f"{name}.svg").read_bytes()).decode("ascii")
    return (f'<image href="data:image/svg+xml;base64,{data}" x="{x * UNIT_PX - width / 2:.1f}" '
            f'y="{-y * UNIT_PX - height / 2:.1f}" width="{width:.1f}" height="{height:.1f}"/>')


def main(argv):
    out = Path(argv[1])
    empty = "--empty" in argv
    half_h = 6 if "--tall" in argv else 5
    half_w = 2.77 if "--tall" in argv else 2.8125
    hidden = {"grinderset"}
    for arg in argv:
        if arg.startswith("--hide="):
            hidden = set(arg[len("--hide="):].split(","))
    layout = json.loads((ROOT / "assets" / "room_layout.json").read_text(encoding="utf-8"))
    if "--door-open" in argv:
        for entry in layout:
            if entry["name"] == "door":
                entry["x"], entry["y"] = room.DOOR_OPEN
    items = []
    for entry in layout:
        if entry["name"] in hidden:
            continue
        if entry["picture"]:
            items.append((entry["order"], placed(entry["picture"], entry["x"], entry["y"])))
        elif entry["name"].startswith("foodserve") and not empty:
            k = int(entry["name"][-1]) - 1
            items.append((entry["order"], placed(FOODS[k], entry["x"], entry["y"], (0.55 * UNIT_PX, 0.55 * UNIT_PX))))
    if not empty:
        for seat, (x, y, facing) in enumerate(room.SEATS):
            pose = "e_f" if facing == 1 else "e_b"
            items.append((room.CUSTOMER_ORDER[seat], placed(f"{SAMPLE[seat]}_{pose}", x, y)))
        for i, (x, y) in enumerate(WALK_POINTS[:3]):
            items.append((0, placed(f"{SAMPLE[(i + 5) % 12]}_w_f", x, y)))
    items.sort(key=lambda item: item[0])
    view_w, view_h = half_w * 2 * UNIT_PX, half_h * 2 * UNIT_PX
    x0, y0 = (CAMERA_X - half_w) * UNIT_PX, -half_h * UNIT_PX
    body = "\n".join(text for _, text in items)
    out.write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{view_w:.0f}" height="{view_h:.0f}" '
        f'viewBox="{x0:.1f} {y0:.1f} {view_w:.1f} {view_h:.1f}">\n<rect x="{x0}" y="{y0}" width="{view_w}" height="{view_h}" fill="#000"/>\n{body}\n</svg>\n',
        encoding="utf-8",
    )


if __name__ == "__main__":
    main(sys.argv)
