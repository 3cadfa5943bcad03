"""Writes the two offer cards of the café screen and their parts: the card that slides in from
the right edge (its right 100 px stay beyond the edge), the rush-hour and instant-finish icons and
the watch button (screen pictures, 1080-wide reference).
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
    Svg,
    circle_d,
    darken,
    el,
    lighten,
    mix,
    num,
    pictures_folder,
    poly_d,
    rrect_d,
)


def card(band):
    """A cream card with rounded left corners and a coloured band along its top; its right end
    runs square past the picture's edge, where the screen edge hides it."""

    def draw(p):
        w, h = p.width, p.height
        r = 44
        body = f"M{w + 20},{8} H{r + 8} A{r},{r} 0 0 0 8,{r + 8} V{h - r - 22} A{r},{r} 0 0 0 {r + 8},{h - 22} H{w + 20} Z"
        lip = f"M{w + 20},{22} H{r + 8} A{r},{r} 0 0 0 8,{r + 22} V{h - r - 8} A{r},{r} 0 0 0 {r + 8},{h - 8} H{w + 20} Z"
        p.drop(body, dy=10)
        p.path(lip, darken(band, 0.25))
        p.path(body, CREAM)
        p.clipped(body, el("rect", x=0, y=0, width=w + 40, height=70, fill=band),
                  el("rect", x=0, y=70, width=w + 40, height=8, fill=darken(band, 0.18)),
                  el("rect", x=0, y=h - 48, width=w + 40, height=30, fill=mix(CREAM, LATTE, 0.45)))
        for i, x in enumerate(range(40, w, 46)):
            # Dots a shade darker than the band, so the cream title reads on all of it.
            p.add(el("circle", cx=x, cy=38, r=7 if i % 2 else 5, fill=darken(band, 0.14), opacity=0.8))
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
    lip = 10
    face = rrect_d(6, 6, w - 12, h - 12 - lip, 30)
    p.drop(rrect_d(6, 6 + lip, w - 12, h - 12 - lip, 30), dy=3)
    p.path(rrect_d(6, 6 + lip, w - 12, h - 12 - lip, 30), darken(MINT, 0.25))
    p.path(face, MINT)
    p.clipped(face, el("rect", x=0, y=0, width=w, height=32, fill=lighten(MINT, 0.16)))
    p.add(el("path", d=rrect_d(36, 13, w - 72, 8, 4), fill=CREAM, opacity=0.55))
    p.add(el("path", d=face, fill="none", **p.line()))
    cx, cy, r = 50, (h - lip) / 2, 28
    p.path(circle_d(cx, cy, r), CREAM, width=4)
    tri = poly_d([(cx - 9, cy - 14), (cx - 9, cy + 14), (cx + 15, cy)])
    p.path(tri, ROSE, width=4)


PICTURES = {
    "offer_card_rush": (391, 300, card(BRICK)),
    "offer_card_instant": (391, 300, card(DEEP_TEAL)),
    "offer_icon_rush": (120, 120, icon_rush),
    "offer_icon_instant": (120, 120, icon_instant),
    "offer_watch": (250, 96, watch_button),
}


def write_all(folder):
    for name, (width, height, draw) in PICTURES.items():
        picture = Svg(width, height)
        draw(picture)
        picture.save(folder, name)
    return len(PICTURES)


if __name__ == "__main__":
    print(f"wrote {write_all(pictures_folder(sys.argv))} offer pictures")
