"""The game's icon for the desktop's menu: Ara, smiling, under the café's striped awning, with a
steaming cup of her coffee, on a rounded tile. Drawn big and simple so it still reads at 48 px.
Run: python3 tools/artgen/app_icon.py [output folder]
"""

import sys

import figure
import portraits
import scenery as sc
from characters import ARA
from style import CREAM, LATTE, TOMATO, WHITE, Svg, el, g, lighten, num, pictures_folder, rrect_d, save_all

SIZE = 512
SCALE = 2.3  # figure frame units to icon pixels: her head fills about half the tile
AWNING_BOTTOM = 118


def awning(p):
    """Tomato and cream stripes across the tile's top, ending in a scalloped edge."""
    stripes = [el("rect", x=x, y=0, width=64, height=AWNING_BOTTOM + 40, fill=TOMATO if (x // 64) % 2 == 0 else CREAM)
               for x in range(0, SIZE, 64)]
    edge = f"M0,0 H{SIZE} V{AWNING_BOTTOM} " + " ".join(
        f"Q{x - 32},{AWNING_BOTTOM + 44} {x - 64},{AWNING_BOTTOM}" for x in range(SIZE, 0, -64)) + " Z"
    p.drop(edge, dy=10)
    p.add(g(*stripes, clip_path=p.clip(edge)))
    p.add(el("path", d=edge, fill="none", **p.line(8)))


def icon():
    p = Svg(SIZE, SIZE)
    tile = rrect_d(8, 8, SIZE - 16, SIZE - 20, 112)
    p.drop(tile, dy=8)
    p.path(tile, lighten(LATTE, 0.35))
    p.begin()
    p.add(el("circle", cx=SIZE * 0.5, cy=SIZE * 0.56, r=SIZE * 0.36, fill=WHITE, opacity=0.4))
    p.outline = 8.0 / SCALE
    p.begin()
    portraits.bust(p, ARA["default"], "happy")
    head_at = 300
    p.end(transform=f"translate({num(SIZE / 2)},{num(head_at - figure.HEAD_Y * SCALE)}) scale({num(SCALE)})")
    p.outline = 8
    awning(p)
    sc.mug(p, 404, 452, TOMATO, w=84, h=80)
    p.end(clip_path=p.clip(tile))
    p.add(el("path", d=tile, fill="none", **p.line(10)))
    return p


def pictures():
    return {"app_icon": icon()}


def write_all(folder):
    return save_all(pictures(), folder)


if __name__ == "__main__":
    print(f"wrote {write_all(pictures_folder(sys.argv))} icon")
