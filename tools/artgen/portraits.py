"""Chat portraits: portrait_<speaker>_<expression>, head and shoulders on a square tile.

Each speaker is drawn from the same Look as its café figure (characters.py), so hair,
clothes and accessories match; the face takes one of the four chat expressions.
Run: python3 tools/artgen/portraits.py [output folder]
"""

import sys

import figure
from characters import ARA, LOOKS, STORY
from expressions import EXPRESSIONS, expression_face, expression_marks
from style import BUTTER, LEAF, MINT, ROSE, SKY, TOMATO, WHITE, Svg, el, lighten, num, pictures_folder, rrect_d, save_all

SIZE = 360
SCALE = 1.7  # figure frame units to picture pixels: the head fills about 60 % of the tile's width
HEAD_AT = 150  # the head's centre, in pixels from the tile's top

SPEAKERS = ("ara",) + STORY
BACKDROPS = {"ara": MINT, "evan": BUTTER, "momo": ROSE, "yuko": SKY, "udin": TOMATO, "dona": SKY, "stefan": LEAF,
             "tania": MINT, "alan": BUTTER}


def look_of(speaker):
    return ARA["default"] if speaker == "ara" else LOOKS[speaker]


def bust(p, look, mood):
    """Head and shoulders in the figure frame, with the chat expression's face."""
    hy = figure.HEAD_Y
    figure.hair_back(p, look, hy)
    figure.guitar_neck(p, look)
    figure.torso(p, look)
    figure.front_straps(p, look)
    figure.ears(p, look, hy)
    figure.head_skin(p, look, hy)
    expression_face(p, look, hy, mood)
    figure.hair_front(p, look, hy)
    figure.face_extras(p, look, hy)
    figure.head_extras(p, look, hy)
    expression_marks(p, look, hy, mood)


def chat_portrait(speaker, mood):
    p = Svg(SIZE, SIZE)
    tile = rrect_d(6, 6, SIZE - 12, SIZE - 16, 56)
    p.drop(tile, dy=6)
    p.path(tile, lighten(BACKDROPS[speaker], 0.45))
    p.begin()
    p.add(el("circle", cx=SIZE * 0.72, cy=SIZE * 0.24, r=SIZE * 0.3, fill=WHITE, opacity=0.35))
    p.outline = 6.0 / SCALE
    p.begin()
    bust(p, look_of(speaker), mood)
    p.end(transform=f"translate({num(SIZE / 2)},{num(HEAD_AT - figure.HEAD_Y * SCALE)}) scale({num(SCALE)})")
    p.end(clip_path=p.clip(tile))
    p.outline = 6
    p.add(el("path", d=tile, fill="none", **p.line()))
    return p


def pictures():
    return {f"portrait_{speaker}_{mood}": chat_portrait(speaker, mood) for speaker in SPEAKERS for mood in EXPRESSIONS}


def write_all(folder):
    return save_all(pictures(), folder)


if __name__ == "__main__":
    print(f"wrote {write_all(pictures_folder(sys.argv))} chat portraits")
