"""Writes the pictures of a choice between options (the language buttons).

A choice button is three layers: a ring that the game tints (red around the chosen option, a
warm brown around the others), a cream face for an option that can be chosen, and a butter
face with a green tick badge for the chosen one. Ring and faces are 9-slice friendly like the
other buttons (48 px borders). Run: python3 tools/artgen/choice.py [output folder]
"""

import sys

from style import BUTTER, CREAM, INK, LEAF, Svg, el, num, pictures_folder, rrect_d, save_all
from ui import draw_round_button, lipped_button

# Light apricot: times the chosen tint (pure red) a deep red, times the other tint (half gray)
# a warm brown outline.
RING = "#F2A384"


def draw_ring(p):
    p.add(el("path", d=rrect_d(5, 5, p.width - 10, p.height - 10, 36), fill="none", stroke=RING, stroke_width=10))


def draw_face(face):
    def draw(p):
        lipped_button(p, face, 4, 4, p.width - 8, p.height - 20, 28, lip=10)

    return draw


def draw_tick(p):
    cx, cy, r = draw_round_button(p, LEAF)
    k = r * 0.42
    mark = f"M{num(cx - k)},{num(cy + k * 0.05)} L{num(cx - k * 0.25)},{num(cy + k * 0.7)} L{num(cx + k)},{num(cy - k * 0.6)}"
    p.stroke(mark, INK, width=20)
    p.stroke(mark, CREAM, width=11)


PICTURES = {
    "ui_choice_ring": (480, 150, draw_ring),
    "ui_choice_face": (480, 150, draw_face(CREAM)),
    "ui_choice_chosen": (480, 150, draw_face(BUTTER)),
    "ui_tick": (96, 96, draw_tick),
}


def pictures():
    """Every choice picture as name -> drawn Svg."""
    table = {}
    for name, (width, height, draw) in PICTURES.items():
        table[name] = Svg(width, height)
        draw(table[name])
    return table


def write_all(folder):
    return save_all(pictures(), folder)


if __name__ == "__main__":
    print(f"wrote {write_all(pictures_folder(sys.argv))} choice pictures")
