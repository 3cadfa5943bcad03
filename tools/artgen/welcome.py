"""The picture of the welcome-back card: Ara at the café's open door under its bell, waving the
player in, the lamps lit behind her and a cup steaming on the counter. A wide strip that sits at
the top of the card.
Run: python3 tools/artgen/welcome.py [output folder]
"""

import sys

import scenery as sc
from characters import ARA
from poses import SY, person
from figure import HEAD_Y
from style import BUTTER, CREAM, INK, MINT, TOMATO, WHITE, Svg, el, lighten, mix, num, pictures_folder, rrect_d, save_all

W, H = 720, 400


def bell(p, x, y):
    """The little brass bell over the door, still swinging: a curved line either side."""
    p.stroke(f"M{x},{y - 30} V{y}", INK, width=4)
    p.shaded(f"M{x - 26},{y + 40} Q{x - 24},{y} {x},{y} Q{x + 24},{y} {x + 26},{y + 40} Z", BUTTER, shift=(-3, -4))
    p.path(rrect_d(x - 32, y + 36, 64, 10, 5), mix(BUTTER, TOMATO, 0.3), width=4)
    p.add(el("circle", cx=x, cy=y + 52, r=7, fill=mix(BUTTER, INK, 0.3), stroke=INK, stroke_width=3))
    for side in (-1, 1):
        p.stroke(f"M{x + side * 44},{y + 6} q{side * 10},16 0,34", INK, width=4)


def door(p, x, y, w, h):
    """The mint door standing open, its glass catching the light."""
    p.drop(rrect_d(x, y, w, h, 18), dx=6, dy=6)
    p.shaded(rrect_d(x, y, w, h, 18), MINT, shift=(-5, -6))
    p.path(rrect_d(x + 22, y + 26, w - 44, h * 0.5, 12), lighten(mix(BUTTER, CREAM, 0.5), 0.2), width=4)
    p.add(el("path", d=f"M{x + 36},{y + h * 0.46} L{x + w * 0.62},{y + 40}", stroke=WHITE, stroke_width=10,
             stroke_linecap="round", opacity=0.55))
    p.path(rrect_d(x + w - 30, y + h * 0.58, 14, 50, 7), BUTTER, width=4)


def welcome(p):
    sc.wall(p, W, 300)
    sc.pendant(p, 520, 0, glow=0.3, drop_from=0)
    sc.shelf(p, 420, 150, 270, seed=12)
    sc.counter(p, 400, 760, 300, 420)
    sc.mug(p, 640, 292, TOMATO, w=56, h=56)
    # The open door on the left with the street's daylight beyond, the bell above it.
    p.add(el("rect", x=40, y=70, width=220, height=340, fill=p.linear([(0, lighten(mix(MINT, CREAM, 0.5), 0.2)),
                                                                         (1, lighten(BUTTER, 0.35))])))
    p.add(el("path", d=rrect_d(40, 70, 220, 340, 0), fill="none", **p.line(8)))
    door(p, 4, 76, 96, 330)
    bell(p, 150, 34)
    # Ara, coming round the counter to the door, one hand up in a wave.
    wave = [(40, SY), (82, SY - 40), (96, HEAD_Y - 10)]
    person(p, ARA["default"], 300, 470, 1.55, left=[(-40, SY), (-56, SY + 30), (-40, SY + 52)], right=wave, mood="happy",
           body="stand", tilt=-6, turn=-6, late=("right",))
    for x, y, r in ((420, 80, 14), (230, 150, 12), (400, 180, 10)):
        sc.sparkle(p, x, y, r)


def picture():
    p = Svg(W, H)
    card = rrect_d(4, 4, W - 8, H - 8, 32)
    p.begin()
    welcome(p)
    p.end(clip_path=p.clip(card))
    p.add(el("path", d=card, fill="none", **p.line(8)))
    return p


def pictures():
    return {"welcome_back_art": picture()}


def write_all(folder):
    return save_all(pictures(), folder)


if __name__ == "__main__":
    print(f"wrote {write_all(pictures_folder(sys.argv))} picture")
