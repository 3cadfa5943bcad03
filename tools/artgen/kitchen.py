"""The kitchen panel's own pictures: its title ribbon, the make buttons (ready and waiting), the
plate of the cooking queue and the food row card.

The faces are deep enough that the cream words on them read at 4.5:1 or better, and the gray
waiting face carries dark ink. Every curve stays inside the border the scene slices them with.
Run: python3 tools/artgen/kitchen.py [output folder]
"""

import sys

from style import (
    BUTTER,
    CARAMEL,
    COFFEE,
    CREAM,
    GRAY,
    INK,
    LATTE,
    TOMATO,
    darken,
    el,
    lighten,
    mix,
    pictures_folder,
    rrect_d,
    num,
    draw_all,
)
from ui import draw_ribbon

# The kitchen's coral: the house tomato taken down until cream reads on it at 6.5:1, enough for
# the smallest phones, where the edges of small letters blend into the ground.
DEEP_CORAL = "#963A30"


def flat_button(face):
    """A rounded button with a lip and a thin gloss line at the very top, and no lighter band
    behind its words, so the whole face keeps one colour under the label."""

    def draw(p):
        x, y, w, h, r, lip = 6, 6, p.width - 12, p.height - 24, 30, 12
        face_d = rrect_d(x, y, w, h, r)
        p.drop(rrect_d(x, y + lip, w, h, r), dy=4)
        p.path(rrect_d(x, y + lip, w, h, r), darken(face, 0.25))
        p.path(face_d, face)
        p.add(el("path", d=rrect_d(x + r, y + 8, w - 2 * r, 8, 4), fill=CREAM, opacity=0.45))
        p.add(el("path", d=face_d, fill="none", **p.line()))

    return draw


def draw_title(p):
    """The title ribbon: a deep coral band over two folded tails."""
    w = p.width
    draw_ribbon(p, DEEP_CORAL, 0.12)
    p.add(el("path", d=rrect_d(58, 20, w - 116, 8, 4), fill=CREAM, opacity=0.4))


def draw_queue_plate(p):
    """The cooking queue's tray: a cream plate in a latte rim, flat inside for the pictures."""
    w, h = p.width, p.height
    outer = rrect_d(4, 4, w - 8, h - 12, 34)
    p.drop(outer, dy=5)
    p.path(outer, mix(LATTE, CARAMEL, 0.35))
    p.path(rrect_d(14, 12, w - 28, h - 30, 26), CREAM, width=4, line_colour=darken(LATTE, 0.3))


def draw_row_card(p):
    """A food's row in the kitchen list: latte frame, cream face; decorations inside 40 px."""
    w, h = p.width, p.height
    p.add(el("path", d=rrect_d(6, 10, w - 12, h - 16, 30), fill=darken(CARAMEL, 0.15)))
    p.path(rrect_d(4, 4, w - 12, h - 16, 30), LATTE)
    p.add(el("rect", x=18, y=18, width=w - 40, height=h - 44, rx=18, fill=CREAM,
             stroke=mix(INK, LATTE, 0.4), stroke_width=4))


def draw_lock_veil(p):
    """The veil over a locked food's picture: a soft dark rounded square."""
    w, h = p.width, p.height
    p.add(el("path", d=rrect_d(0, 0, w, h, 30), fill=mix(GRAY, INK, 0.45), opacity=0.7))


def draw_padlock(p):
    """A butter padlock with a gray shackle, alone, to sit on the veil of a locked food."""
    cx, cy = p.width / 2, p.height / 2 + 18
    shackle = f"M{num(cx - 30)},{num(cy - 18)} V{num(cy - 44)} A30,30 0 0 1 {num(cx + 30)},{num(cy - 44)} V{num(cy - 18)}"
    p.add(el("path", d=shackle, fill="none", **p.line(24)))
    p.add(el("path", d=shackle, fill="none", stroke=lighten(GRAY, 0.35), stroke_width=13, stroke_linecap="round"))
    body = rrect_d(cx - 52, cy - 24, 104, 80, 18)
    p.drop(body, dy=6)
    p.shaded(body, BUTTER, shift=(-3, -8), width=6)
    p.path(f"M{num(cx)},{num(cy + 2)} m-10,0 a10,10 0 1,0 20,0 a10,10 0 1,0 -20,0 M{num(cx - 5)},{num(cy + 8)} h10 l3,22 h-16 Z",
           mix(COFFEE, CARAMEL, 0.3), width=3)


PICTURES = {
    "kitchen_title": (700, 140, draw_title),
    "kitchen_cook": (480, 150, flat_button(DEEP_CORAL)),
    "kitchen_cook_off": (480, 150, flat_button(lighten(GRAY, 0.1))),
    "kitchen_queue_plate": (400, 160, draw_queue_plate),
    "kitchen_row_card": (600, 260, draw_row_card),
    "kitchen_lock_veil": (200, 200, draw_lock_veil),
    "kitchen_padlock": (160, 160, draw_padlock),
}


def write_all(folder):
    return draw_all(PICTURES, folder)


if __name__ == "__main__":
    print(f"wrote {write_all(pictures_folder(sys.argv))} kitchen pictures")
