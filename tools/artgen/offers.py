"""Writes the two offer cards of the café screen and their parts: the card that slides in from
the right edge (its right 100 px stay beyond the edge), the rush-hour notice's card, the
rush-hour and instant-finish icons and the watch button (screen pictures, 1080-wide reference).
Run: python3 tools/artgen/offers.py [output folder]
"""

import math
import sys

from style import (
    BUTTER,
    CARAMEL,
    COFFEE,
    CREAM,
    INK,
    LATTE,
    MINT,
    ROSE,
    SKY,
    TOMATO,
    BRICK,
    DEEP_TEAL,
    WHITE,
    circle_d,
    darken,
    el,
    lighten,
    num,
    pictures_folder,
    poly_d,
    rrect_d,
    draw_all,
)


def card(band):
    """A short cream card with rounded left corners under a deep band that carries its title in
    cream; its right end runs square past the picture's edge, where the screen edge hides it.
    Short enough to sit in the strip of the café's right edge that no balloon or customer uses."""

    def draw(p):
        w, h = p.width, p.height
        r = 30
        top = 54  # the band's lower edge: the title's row
        body = f"M{w + 20},{4} H{r + 6} A{r},{r} 0 0 0 6,{r + 4} V{h - r - 12} A{r},{r} 0 0 0 {r + 6},{h - 12} H{w + 20} Z"
        lip = f"M{w + 20},{12} H{r + 6} A{r},{r} 0 0 0 6,{r + 12} V{h - r - 4} A{r},{r} 0 0 0 {r + 6},{h - 4} H{w + 20} Z"
        p.drop(body, dy=6)
        p.path(lip, darken(band, 0.25))
        p.path(body, CREAM)
        p.clipped(body, el("rect", x=0, y=0, width=w + 40, height=top, fill=band),
                  el("rect", x=0, y=top, width=w + 40, height=5, fill=darken(band, 0.18)))
        p.add(el("path", d=body, fill="none", **p.line()))

    return draw


def icon_rush(p):
    """A stopwatch with speed lines and a little coin: customers in a hurry, or coins."""
    s = p.width
    cx, cy, r = s * 0.54, s * 0.56, s * 0.34
    for i, y in enumerate((cy - r * 0.5, cy, cy + r * 0.5)):
        x0 = s * 0.04 + i * 4
        p.stroke(f"M{num(x0)},{num(y)} H{num(x0 + s * 0.2)}", INK, width=12)
        p.stroke(f"M{num(x0)},{num(y)} H{num(x0 + s * 0.2)}", SKY, width=6)
    p.path(rrect_d(cx - s * 0.07, cy - r - s * 0.16, s * 0.14, s * 0.1, 4), COFFEE)
    p.add(el("circle", cx=cx, cy=cy + 5, r=r, fill=INK, opacity=0.2))
    p.path(circle_d(cx, cy, r), TOMATO)
    p.path(circle_d(cx, cy, r * 0.76), CREAM)
    for k in range(12):
        a = math.radians(k * 30)
        x1, y1 = cx + math.sin(a) * r * 0.62, cy - math.cos(a) * r * 0.62
        x2, y2 = cx + math.sin(a) * r * 0.7, cy - math.cos(a) * r * 0.7
        p.stroke(f"M{num(x1)},{num(y1)} L{num(x2)},{num(y2)}", COFFEE, width=4)
    hands = f"M{num(cx)},{num(cy - r * 0.52)} L{num(cx)},{num(cy)} L{num(cx + r * 0.38)},{num(cy + r * 0.16)}"
    p.stroke(hands, INK, width=9)
    p.add(el("circle", cx=cx, cy=cy, r=6, fill=INK))
    p.add(el("path", d=f"M{num(cx - r * 0.62)},{num(cy - r * 0.42)} A{num(r * 0.9)},{num(r * 0.9)} 0 0 1 {num(cx - r * 0.1)},{num(cy - r * 0.86)}",
             fill="none", stroke=WHITE, stroke_width=7, stroke_linecap="round", opacity=0.7))


def icon_instant(p):
    """A steaming cup with a lightning bolt: the kitchen's queue done at once."""
    s = p.width
    cup = f"M{num(s * 0.14)},{num(s * 0.46)} H{num(s * 0.7)} V{num(s * 0.7)} A{num(s * 0.16)},{num(s * 0.16)} 0 0 1 {num(s * 0.54)},{num(s * 0.86)} H{num(s * 0.3)} A{num(s * 0.16)},{num(s * 0.16)} 0 0 1 {num(s * 0.14)},{num(s * 0.7)} Z"
    handle = f"M{num(s * 0.7)},{num(s * 0.52)} C{num(s * 0.9)},{num(s * 0.5)} {num(s * 0.9)},{num(s * 0.76)} {num(s * 0.68)},{num(s * 0.74)}"
    p.add(el("ellipse", cx=s * 0.42, cy=s * 0.9, rx=s * 0.34, ry=s * 0.05, fill=INK, opacity=0.18))
    p.tube(handle, CARAMEL, 10)
    p.shaded(cup, CARAMEL)
    p.add(el("path", d=rrect_d(s * 0.14, s * 0.46, s * 0.56, s * 0.07, 4), fill=COFFEE))
    for x in (0.3, 0.46):
        steam = f"M{num(s * x)},{num(s * 0.4)} C{num(s * (x - 0.05))},{num(s * 0.3)} {num(s * (x + 0.05))},{num(s * 0.24)} {num(s * x)},{num(s * 0.12)}"
        p.stroke(steam, LATTE, width=7)
    bolt = poly_d([(s * 0.72, s * 0.04), (s * 0.56, s * 0.34), (s * 0.68, s * 0.34), (s * 0.6, s * 0.58),
                   (s * 0.88, s * 0.24), (s * 0.75, s * 0.24), (s * 0.86, s * 0.04)])
    p.path(bolt, BUTTER, width=5)


def watch_button(p):
    """A mint button with a round play mark on its left; the word goes on the right."""
    w, h = p.width, p.height
    lip = 7
    face = rrect_d(4, 4, w - 8, h - 8 - lip, 22)
    p.drop(rrect_d(4, 4 + lip, w - 8, h - 8 - lip, 22), dy=3)
    p.path(rrect_d(4, 4 + lip, w - 8, h - 8 - lip, 22), darken(MINT, 0.25))
    p.path(face, MINT)
    p.clipped(face, el("rect", x=0, y=0, width=w, height=h * 0.3, fill=lighten(MINT, 0.16)))
    p.add(el("path", d=rrect_d(30, 9, w - 60, 6, 3), fill=CREAM, opacity=0.55))
    p.add(el("path", d=face, fill="none", **p.line()))
    r = (h - lip) * 0.3
    cx, cy = 12 + r + 8, (h - lip) / 2
    p.path(circle_d(cx, cy, r), CREAM, width=4)
    tri = poly_d([(cx - r * 0.32, cy - r * 0.5), (cx - r * 0.32, cy + r * 0.5), (cx + r * 0.54, cy)])
    p.path(tri, ROSE, width=4)


PICTURES = {
    "offer_card_rush": (391, 120, card(BRICK)),
    "offer_card_instant": (391, 120, card(DEEP_TEAL)),
    "rush_notice_card": (400, 120, card(BRICK)),
    "offer_icon_rush": (120, 120, icon_rush),
    "offer_icon_instant": (120, 120, icon_instant),
    "offer_watch": (212, 62, watch_button),
}


def write_all(folder):
    return draw_all(PICTURES, folder)


if __name__ == "__main__":
    print(f"wrote {write_all(pictures_folder(sys.argv))} offer pictures")
