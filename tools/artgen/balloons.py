"""Writes the balloons and small café pictures: the order balloon, coin and chapter marks, the
empty plate, the lettered reaction balloons, kitchen filter tabs, the lock veil and the banner.
Run: python3 tools/artgen/balloons.py [output folder]
"""

import sys

from hud import coin_face
from style import (
    BUTTER,
    CARAMEL,
    COFFEE,
    CREAM,
    GRAY,
    INK,
    LATTE,
    MINT,
    ROSE,
    TOMATO,
    WHITE,
    Svg,
    balloon_d,
    darken,
    el,
    ellipse_d,
    heart_d,
    lighten,
    mix,
    num,
    pictures_folder,
    rrect_d,
    shade,
    star_d,
)


def order_balloon(tail_x, lean):
    """An empty order balloon whose tail leaves its bottom edge at tail_x and leans toward the
    guest it belongs to: the game puts the wanted food inside."""
    def draw(p):
        d = balloon_d(10, 8, 130, 106, 40, tail_x, 30, 26, tail_lean=lean)
        p.drop(d, dy=6)
        p.shaded(d, CREAM, shift=(-4, -7), width=5)
        p.add(el("path", d=rrect_d(30, 18, 44, 9, 4.5), fill=WHITE, opacity=0.9))

    return draw


# Over the guest's head, the tail down; beside the head on its left, the tail down to the right.
draw_baloon = order_balloon(62, -6)
draw_baloon_right = order_balloon(108, 16)


def draw_coin(p):
    coin_face(p, 55, 56, 42, line=5)
    p.add(el("path", d=star_d(88, 22, 14, 4, 4, rotation=0), fill=WHITE, **p.line(3)))
    p.add(el("path", d=star_d(88, 22, 14, 4, 4, rotation=0), fill=WHITE))
    p.add(el("path", d=star_d(20, 88, 8, 2.5, 4, rotation=0), fill=WHITE, opacity=0.9))


def draw_conv(p):
    """An open story book with a little chat bubble over it: a chapter is waiting."""
    left = "M55,50 C44,42 26,40 12,44 L12,92 C26,88 44,90 55,98 Z"
    right = "M55,50 C66,42 84,40 98,44 L98,92 C84,88 66,90 55,98 Z"
    p.add(el("path", d="M8,48 L8,98 C26,94 44,96 55,104 C66,96 84,94 102,98 L102,48 Z", fill=INK, opacity=0.2, transform="translate(0,4)"))
    p.path("M8,48 L8,98 C26,94 44,96 55,104 C66,96 84,94 102,98 L102,48 Z", TOMATO, width=4.5)
    p.path(left, CREAM, width=4.5)
    p.path(right, mix(CREAM, LATTE, 0.3), width=4.5)
    for y in (58, 68, 78):
        p.stroke(f"M22,{y} q14,-3 26,2", mix(INK, CREAM, 0.5), width=3)
        p.stroke(f"M62,{y + 2} q12,-5 26,-2", mix(INK, CREAM, 0.5), width=3)
    bubble = balloon_d(52, 4, 52, 34, 16, 66, 12, 10, tail_lean=-6)
    p.shaded(bubble, MINT, shift=(-2, -4), width=4)
    for x in (66, 78, 90):
        p.add(el("circle", cx=x, cy=21, r=4, fill=CREAM))


def draw_plate(p):
    p.ground(72, 56, 64, 24)
    p.path(ellipse_d(70, 48, 64, 30), darken(CREAM, 0.1), width=4)
    p.path(ellipse_d(70, 44, 64, 30), CREAM, width=4)
    p.add(el("path", d=ellipse_d(70, 46, 40, 17), fill=darken(CREAM, 0.05), stroke=darken(CREAM, 0.15), stroke_width=3))
    p.add(el("path", d=ellipse_d(44, 30, 14, 5), fill=WHITE, opacity=0.9))


# ---------------------------------------------------------------- reaction balloons (220 x 140)

REACTIONS = {
    "b_arigato": ("Arigato!", ROSE),
    "b_uwu": ("UwU", ROSE),
    "b_amazing": ("Amazing!", ROSE),
    "e_delicious": ("Delicious!", BUTTER),
    "e_thankyou": ("Thank you!", BUTTER),
    "e_thebest": ("The best!", BUTTER),
    "i_enak": ("Enak!", MINT),
    "i_makasih": ("Makasih!", MINT),
    "i_terimakasih": ("Terima kasih!", MINT),
}


def lines_for(words):
    """One line when it fits at a readable size, else two (split at the blank)."""
    if len(words) > 10 and " " in words:
        first, second = words.split(" ", 1)
        return [first, second]
    return [words]


def draw_reaction(words, tint):
    def draw(p):
        body = lighten(tint, 0.62)
        d = balloon_d(8, 8, 204, 100, 42, 60, 34, 26, tail_lean=-14)
        p.drop(d, dy=6)
        p.shaded(d, body, shift=(-4, -7), width=5)
        p.add(el("path", d=rrect_d(34, 16, 60, 9, 4.5), fill=WHITE, opacity=0.85))
        lines = lines_for(words)
        widest = max(len(line) for line in lines)
        size = min(44, 176 / (0.58 * widest)) if len(lines) == 1 else min(38, 176 / (0.58 * widest))
        if len(lines) == 1:
            p.text(110, 58 + size * 0.36, words, size, fill=INK)
        else:
            p.text(110, 54, lines[0], size, fill=INK)
            p.text(110, 54 + size * 0.95, lines[1], size, fill=INK)
        accent = darken(tint, 0.05) if tint != BUTTER else TOMATO
        p.path(heart_d(196, 20, 22, 20), accent if tint != ROSE else TOMATO, width=3.5)
        p.add(el("path", d=star_d(20, 26, 10, 3, 4, rotation=0), fill=BUTTER, **p.line(2.5)))

    return draw


# ---------------------------------------------------------------- tabs, veil, banner


def tab(face, raised):
    """A kitchen filter tab: rounded top, a lip under the face; the chosen one stands taller."""
    def draw(p):
        w, h = p.width, p.height
        top = 6 if raised else 16
        d = rrect_d(6, top, w - 12, h - top - 14, 26)
        p.drop(d, dy=6)
        p.path(rrect_d(6, top + 8, w - 12, h - top - 14, 26), darken(face, 0.22), width=4)
        p.path(d, face, width=4)
        p.add(el("path", d=rrect_d(9, top + 3, w - 18, (h - top - 14) * 0.42, 22), fill=lighten(face, 0.15)))
        p.add(el("path", d=rrect_d(30, top + 9, w - 60, 7, 3.5), fill=WHITE, opacity=0.5))
        p.add(el("path", d=d, fill="none", **p.line(4)))

    return draw


def chosen_tab(p):
    """The chosen kitchen tab: a raised butter face in a coral ring, so the same dark words read
    on it (9:1) as on the latte tabs beside it."""
    tab(BUTTER, True)(p)
    w, h = p.width, p.height
    p.add(el("path", d=rrect_d(12, 12, w - 24, h - 32, 22), fill="none", stroke=TOMATO, stroke_width=6))


def draw_lock_cover(p):
    w, h = p.width, p.height
    p.add(el("path", d=rrect_d(0, 0, w, h, 36), fill=mix(GRAY, INK, 0.25), opacity=0.62))
    cx, cy = w / 2, h / 2 + 16
    p.add(el("circle", cx=cx, cy=cy - 6, r=86, fill=WHITE, opacity=0.14))
    shackle = f"M{num(cx - 34)},{num(cy - 20)} V{num(cy - 50)} A34,34 0 0 1 {num(cx + 34)},{num(cy - 50)} V{num(cy - 20)}"
    p.add(el("path", d=shackle, fill="none", **p.line(26)))
    p.add(el("path", d=shackle, fill="none", stroke=lighten(GRAY, 0.35), stroke_width=14, stroke_linecap="round"))
    body = rrect_d(cx - 58, cy - 26, 116, 90, 20)
    p.drop(body, dy=7)
    p.shaded(body, BUTTER, shift=(-3, -8), width=6)
    p.path(f"M{num(cx)},{num(cy + 2)} m-11,0 a11,11 0 1,0 22,0 a11,11 0 1,0 -22,0 M{num(cx - 5)},{num(cy + 8)} h10 l3,26 h-16 Z",
           mix(COFFEE, CARAMEL, 0.3), width=3)
    p.add(el("path", d=rrect_d(cx - 44, cy - 18, 32, 9, 4.5), fill=WHITE, opacity=0.6))


def draw_banner(p):
    """A notification plate: cream card in a mint frame; everything at the edges stays in a 64 px border."""
    w, h = p.width, p.height
    outer = rrect_d(6, 4, w - 12, h - 16, 54)
    p.drop(outer, dy=8)
    p.path(outer, MINT)
    p.clipped(outer, el("rect", x=0, y=h - 32, width=w, height=30, fill=shade(MINT)))
    p.add(el("path", d=rrect_d(14, 11, w - 28, h - 32, 46), fill="none", stroke=lighten(MINT, 0.3), stroke_width=3))
    p.add(el("path", d=outer, fill="none", **p.line()))
    p.path(rrect_d(28, 26, w - 56, h - 64, 34), CREAM, width=5, line_colour=darken(MINT, 0.3))
    p.clipped(rrect_d(28, 26, w - 56, h - 64, 34), el("rect", x=0, y=26, width=w, height=8, fill=darken(CREAM, 0.06)))
    p.add(el("path", d=rrect_d(28, 26, w - 56, h - 64, 34), fill="none", **p.line(5, darken(MINT, 0.3))))


def draw_banner_slim(p):
    """The notification plate of the café's banners: the same cream card in a mint frame, with a
    frame thin enough for two lines of text in a short band; the edges stay in a 24 px border."""
    w, h = p.width, p.height
    outer = rrect_d(4, 3, w - 8, h - 10, 30)
    p.drop(outer, dy=5)
    p.path(outer, MINT)
    p.clipped(outer, el("rect", x=0, y=h - 18, width=w, height=16, fill=shade(MINT)))
    p.add(el("path", d=outer, fill="none", **p.line()))
    p.path(rrect_d(13, 11, w - 26, h - 30, 22), CREAM, width=4, line_colour=darken(MINT, 0.3))
    p.add(el("path", d=rrect_d(13, 11, w - 26, h - 30, 22), fill="none", **p.line(4, darken(MINT, 0.3))))


def pictures():
    table = {
        "baloon": (150, 150, draw_baloon),
        "baloon_right": (150, 150, draw_baloon_right),
        "coin": (110, 110, draw_coin),
        "conv": (110, 110, draw_conv),
        "plate": (140, 90, draw_plate),
        "slctd": (180, 90, chosen_tab),
        "notslctdl": (180, 90, tab(LATTE, False)),
        "lock_cover": (300, 300, draw_lock_cover),
        "banner_bg": (900, 220, draw_banner),
        "banner_slim": (600, 120, draw_banner_slim),
    }
    for name, (words, tint) in REACTIONS.items():
        table[name] = (220, 140, draw_reaction(words, tint))
    return table


def write_all(folder):
    for name, (width, height, draw) in pictures().items():
        picture = Svg(width, height, outline=6 if width > 200 else 5)
        draw(picture)
        picture.save(folder, name)
    return len(pictures())


if __name__ == "__main__":
    print(f"wrote {write_all(pictures_folder(sys.argv))} balloon pictures")
