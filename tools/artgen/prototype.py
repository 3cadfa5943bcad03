"""Pictures of the two prototype scenes: the guest Kireva (walking in, seated, walking out),
the plate of pasta she orders, and the chat cards of the conversation prototype.

Kireva is drawn from the same parametric figure as the café's guests, in her own look: a
traveller in a sun hat and a lavender dress. Run: python3 tools/artgen/prototype.py [folder]
"""

import sys

import figure
from characters import framed
from figure import SKIN_TAN, Look
from style import (
    BUTTER,
    CARAMEL,
    COFFEE,
    CREAM,
    LEAF,
    MINT,
    ROSE,
    SKY,
    TOMATO,
    WHITE,
    Svg,
    balloon_d,
    el,
    ellipse_d,
    lighten,
    mix,
    num,
    pictures_folder,
    save_all,
)

KIREVA = Look(skin=SKIN_TAN, hair=mix(TOMATO, COFFEE, 0.55), hair_style="wavy", top=mix(ROSE, SKY, 0.45),
              top_style="dress", bottom=mix(ROSE, SKY, 0.45), skirt=True, shoes=mix(TOMATO, COFFEE, 0.3),
              extras=("strawhat", "earrings"), lashes=True, extra_colour={"strawhat": mix(BUTTER, CREAM, 0.35)})


def kireva_pictures():
    look = KIREVA
    return {
        "kireva_w_1": framed(240, 320, 0.96, 314, lambda p: figure.stand_front(p, look, walk=True)),
        "kireva_e_1": framed(240, 320, 0.96, 300, lambda p: figure.sit_front(p, look)),
        "kireva_w_b_4": framed(240, 320, 0.96, 314, lambda p: figure.stand_back(p, look, walk=True)),
    }


def pasta():
    """A plate of spaghetti in tomato sauce with a basil leaf, seen from the side above."""
    p = Svg(200, 200)
    p.ground(100, 150, 86, 18)
    p.shaded(ellipse_d(100, 128, 88, 34), WHITE, shift=(0, -5))
    p.path(ellipse_d(100, 122, 66, 22), lighten(SKY, 0.75), width=4)
    heap = "M42,122 C40,84 70,66 100,66 C132,66 160,84 158,122 C140,138 60,138 42,122 Z"
    p.shaded(heap, BUTTER, shift=(-3, -5))
    for k, (x, y) in enumerate(((64, 100), (86, 88), (112, 90), (134, 104), (78, 116), (120, 118))):
        p.stroke(f"M{x - 16},{y} q16,-12 32,0", mix(BUTTER, CARAMEL, 0.45), width=4)
    p.shaded("M70,92 C68,72 130,70 130,92 C120,104 80,104 70,92 Z", TOMATO, shift=(-2, -4))
    p.path("M98,70 q14,-16 26,-8 q-8,14 -26,8 Z", LEAF, width=3.5)
    return p


def chat_card(colour, tail):
    """A chat line's card: a rounded balloon with its tail on one side (9-slice friendly)."""
    p = Svg(400, 140)
    tail_x = {"left": 60, "right": 340}.get(tail, 200)
    d = balloon_d(8, 8, 384, 100, 40, tail_x, 26, 22, tail_lean={"left": -10, "right": 10}.get(tail, 0))
    p.drop(d, dy=5)
    p.path(d, colour, width=5)
    return p


def pictures():
    table = kireva_pictures()
    table["pasta"] = pasta()
    table["proto_chat_ara"] = chat_card(lighten(MINT, 0.55), "middle")
    table["proto_chat_momo"] = chat_card(lighten(ROSE, 0.6), "middle")
    table["proto_chat_line"] = chat_card(WHITE, "left")
    return table


def write_all(folder):
    return save_all(pictures(), folder)


if __name__ == "__main__":
    print(f"wrote {write_all(pictures_folder(sys.argv))} prototype pictures")
