"""Writes the pictures of the upgrade panel and the shop: the sparkle burst that greets a new
upgrade in the café, the customer-table set of the upgrade panel, the shop's front-page
stall, and the badges of the shop's entries (recipe card, worn mark, premium price tag).
Run: python3 tools/artgen/shop.py [output folder]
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
    LEAF,
    MINT,
    ROSE,
    SKY,
    TOMATO,
    WHITE,
    circle_d,
    darken,
    el,
    ellipse_d,
    lighten,
    mix,
    num,
    pictures_folder,
    rrect_d,
    star_d,
    draw_all,
)

WOOD = CARAMEL
WOOD_DARK = COFFEE


def draw_sparkle(p):
    """A burst of soft rays, four-point stars and dots: a new upgrade has arrived."""
    c = p.width / 2
    fade = p.radial([(0, WHITE, 0.9), (0.35, BUTTER, 0.55), (1, BUTTER, 0)])
    rays = []
    for i in range(12):
        a = math.radians(i * 30 - 5)
        b = math.radians(i * 30 + 5)
        r = c * (0.98 if i % 2 else 0.8)
        rays.append(f"M{num(c)},{num(c)} L{num(c + r * math.cos(a))},{num(c + r * math.sin(a))} "
                    f"L{num(c + r * math.cos(b))},{num(c + r * math.sin(b))} Z")
    p.add(el("path", d=" ".join(rays), fill=fade))
    stars = ((0.22, 0.26, 34, BUTTER), (0.8, 0.2, 28, CREAM), (0.86, 0.7, 36, BUTTER), (0.16, 0.76, 26, CREAM),
             (0.5, 0.09, 22, ROSE), (0.52, 0.92, 24, MINT))
    for x, y, s, colour in stars:
        d = star_d(x * p.width, y * p.height, s, s * 0.32, 4, rotation=0, corner=0.2)
        p.path(d, colour, width=4)
        p.add(el("path", d=ellipse_d(x * p.width - s * 0.15, y * p.height - s * 0.3, s * 0.09, s * 0.16), fill=WHITE, opacity=0.8))
    for x, y, r, colour in ((0.36, 0.16, 7, SKY), (0.68, 0.84, 8, ROSE), (0.9, 0.45, 7, MINT), (0.08, 0.5, 8, BUTTER),
                            (0.3, 0.88, 6, BUTTER), (0.7, 0.12, 6, MINT)):
        p.path(circle_d(x * p.width, y * p.height, r), colour, width=3)


def chair(p, x, y, s, facing_front):
    """A small bentwood chair seen from the front or the back, for the table-set icon."""
    back = f"M{num(x - 34 * s)},{num(y)} V{num(y - 70 * s)} Q{num(x - 34 * s)},{num(y - 104 * s)} {num(x)},{num(y - 104 * s)} " \
           f"Q{num(x + 34 * s)},{num(y - 104 * s)} {num(x + 34 * s)},{num(y - 70 * s)} V{num(y)}"
    for dx in (-30, 30):
        p.tube(f"M{num(x + dx * s)},{num(y)} L{num(x + dx * 1.1 * s)},{num(y + 62 * s)}", WOOD_DARK, 8 * s, outline=3)
    p.add(el("path", d=back, fill="none", **p.line(14 * s + 6)))
    p.add(el("path", d=back, fill="none", **p.line(14 * s, WOOD)))
    seat = rrect_d(x - 42 * s, y - 8 * s, 84 * s, 22 * s, 10 * s)
    p.shaded(seat, mix(TOMATO, ROSE, 0.25) if facing_front else WOOD, shift=(0, -4), width=4)


def draw_table_set(p):
    """A round café table with a chair at each side: the customer table of the upgrade panel."""
    w, h = p.width, p.height
    p.ground(w / 2, h - 26, w * 0.42, 18)
    chair(p, w * 0.2, h * 0.6, 1.0, True)
    chair(p, w * 0.8, h * 0.6, 1.0, False)
    p.tube(f"M{num(w / 2)},{num(h * 0.46)} V{num(h - 34)}", WOOD_DARK, 16, outline=4)
    p.path(ellipse_d(w / 2, h - 32, 46, 12), WOOD_DARK, width=4)
    top = ellipse_d(w / 2, h * 0.42, w * 0.3, 34)
    p.path(ellipse_d(w / 2, h * 0.42 + 10, w * 0.3, 34), WOOD, width=5)
    p.shaded(top, CREAM, shift=(0, -5), width=5)
    p.add(el("path", d=ellipse_d(w / 2 - 30, h * 0.42 - 10, 36, 9), fill=WHITE, opacity=0.8))
    # A small vase with a flower on the table.
    p.path(rrect_d(w / 2 - 12, h * 0.42 - 44, 24, 36, 9), lighten(SKY, 0.4), width=4)
    p.tube(f"M{num(w / 2)},{num(h * 0.42 - 44)} Q{num(w / 2 + 6)},{num(h * 0.42 - 66)} {num(w / 2 + 2)},{num(h * 0.42 - 78)}", LEAF, 5, outline=3)
    p.path(circle_d(w / 2 + 2, h * 0.42 - 86, 13), ROSE, width=4)
    p.path(circle_d(w / 2 + 2, h * 0.42 - 86, 5), BUTTER, width=3)


def awning(p, x, y, w, h, stripes):
    """A scalloped striped awning, tomato and cream."""
    step = w / stripes
    for i in range(stripes):
        colour = TOMATO if i % 2 == 0 else CREAM
        d = f"M{num(x + i * step)},{num(y)} H{num(x + (i + 1) * step)} V{num(y + h)} " \
            f"Q{num(x + (i + 0.5) * step)},{num(y + h + step * 0.55)} {num(x + i * step)},{num(y + h)} Z"
        p.shaded(d, colour, shift=(0, -5), width=5)


def recipe_book(p, x, y, s):
    cover = rrect_d(x - 60 * s, y - 76 * s, 120 * s, 152 * s, 14 * s)
    p.path(rrect_d(x - 54 * s, y - 70 * s, 120 * s, 152 * s, 14 * s), CREAM, width=4)
    p.shaded(cover, MINT, shift=(-4, -6), width=5)
    p.path(rrect_d(x - 36 * s, y - 46 * s, 72 * s, 56 * s, 10 * s), CREAM, width=4)
    # A little cup on the cover's label.
    p.path(f"M{num(x - 18 * s)},{num(y - 34 * s)} H{num(x + 14 * s)} L{num(x + 10 * s)},{num(y - 8 * s)} H{num(x - 14 * s)} Z", TOMATO, width=3)
    p.stroke(f"M{num(x + 13 * s)},{num(y - 30 * s)} q{num(12 * s)},0 {num(7 * s)},{num(12 * s)}", INK, width=3)
    for k in range(3):
        p.add(el("rect", x=x - 36 * s, y=y + (24 + k * 14) * s, width=(72 - k * 18) * s, height=6 * s, rx=3 * s, fill=darken(MINT, 0.25)))


def dress(p, x, y, s, colour, trim):
    """A dress on a hanger."""
    p.stroke(f"M{num(x)},{num(y - 98 * s)} q{num(10 * s)},{num(-14 * s)} 0,{num(-24 * s)} q{num(-8 * s)},{num(-6 * s)} {num(-14 * s)},{num(4 * s)}", INK, width=5)
    p.stroke(f"M{num(x - 46 * s)},{num(y - 70 * s)} L{num(x)},{num(y - 98 * s)} L{num(x + 46 * s)},{num(y - 70 * s)}", WOOD_DARK, width=7)
    body = f"M{num(x - 26 * s)},{num(y - 84 * s)} Q{num(x)},{num(y - 70 * s)} {num(x + 26 * s)},{num(y - 84 * s)} " \
           f"L{num(x + 40 * s)},{num(y - 60 * s)} L{num(x + 22 * s)},{num(y - 48 * s)} L{num(x + 54 * s)},{num(y + 60 * s)} " \
           f"Q{num(x)},{num(y + 78 * s)} {num(x - 54 * s)},{num(y + 60 * s)} L{num(x - 22 * s)},{num(y - 48 * s)} L{num(x - 40 * s)},{num(y - 60 * s)} Z"
    p.shaded(body, colour, shift=(-4, -6), width=5)
    p.add(el("path", d=f"M{num(x - 24 * s)},{num(y - 46 * s)} H{num(x + 24 * s)}", fill="none", **p.line(9 * s, trim)))
    for dx, dy in ((-18, 0), (14, 18), (-8, 40), (24, 50), (-30, 48)):
        p.add(el("circle", cx=x + dx * s, cy=y + dy * s, r=5 * s, fill=WHITE, opacity=0.85))


def gem(p, x, y, s):
    d = f"M{num(x - 26 * s)},{num(y - 14 * s)} L{num(x - 12 * s)},{num(y - 30 * s)} H{num(x + 12 * s)} L{num(x + 26 * s)},{num(y - 14 * s)} L{num(x)},{num(y + 28 * s)} Z"
    p.shaded(d, SKY, shift=(-3, -4), width=4)
    p.add(el("path", d=f"M{num(x - 26 * s)},{num(y - 14 * s)} H{num(x + 26 * s)} M{num(x - 10 * s)},{num(y - 14 * s)} L{num(x)},{num(y + 26 * s)} L{num(x + 10 * s)},{num(y - 14 * s)}",
             fill="none", **p.line(3)))
    p.add(el("path", d=f"M{num(x - 14 * s)},{num(y - 24 * s)} l{num(6 * s)},{num(-4 * s)}", fill="none", stroke=WHITE, stroke_width=4 * s, stroke_linecap="round"))


def draw_shop_front(p):
    """The shop's stall: a striped awning over a wooden counter with a recipe book, a dress on its
    hanger, a jar of sparkling gems and a little sign."""
    w, h = p.width, p.height
    p.add(el("path", d=rrect_d(20, 20, w - 40, h - 40, 40), fill=mix(CREAM, BUTTER, 0.25)))
    p.add(el("path", d=rrect_d(20, h * 0.45, w - 40, h * 0.55 - 20, 40), fill=mix(LATTE, CREAM, 0.35)))
    for i in range(7):
        p.add(el("circle", cx=80 + i * 100, cy=h * 0.3 + 20 * math.sin(i), r=10, fill=WHITE, opacity=0.6))
    # Posts and the counter.
    for x in (60, w - 60):
        p.path(rrect_d(x - 14, 70, 28, h - 140, 10), WOOD_DARK, width=5)
    counter = rrect_d(50, h * 0.66, w - 100, h * 0.26, 22)
    p.drop(counter, dy=10)
    p.shaded(counter, WOOD, shift=(0, -8), width=6)
    p.path(rrect_d(40, h * 0.62, w - 80, 40, 16), lighten(WOOD, 0.25), width=6)
    for k in range(3):
        p.path(rrect_d(110 + k * (w - 220) / 3, h * 0.72, (w - 220) / 3 - 30, h * 0.15, 14), darken(WOOD, 0.08), width=4)
    awning(p, 30, 40, w - 60, 90, 9)
    # What is on sale.
    recipe_book(p, w * 0.27, h * 0.5, 0.95)
    dress(p, w * 0.52, h * 0.47, 1.0, SKY, TOMATO)
    jar_d = rrect_d(w * 0.71, h * 0.38, 130, 150, 34)
    p.path(jar_d, lighten(SKY, 0.7), width=5)
    for gx, gy in ((0.755, 0.58), (0.81, 0.52), (0.79, 0.63), (0.735, 0.5)):
        gem(p, w * gx, h * gy, 0.8)
    p.path(rrect_d(w * 0.71 - 6, h * 0.38 - 18, 142, 28, 10), TOMATO, width=5)
    p.add(el("rect", x=w * 0.71 + 14, y=h * 0.38 + 20, width=14, height=90, rx=7, fill=WHITE, opacity=0.6))


def draw_recipe_tag(p):
    """A folded recipe card with a spoon: the mark of a recipe entry."""
    w, h = p.width, p.height
    card = rrect_d(10, 14, w - 20, h - 28, 14)
    p.drop(card, dy=5)
    p.shaded(card, CREAM, shift=(-3, -5), width=4)
    for k in range(3):
        p.add(el("rect", x=24, y=34 + k * 18, width=w - 64 - k * 10, height=7, rx=3.5, fill=LATTE))
    p.tube(f"M{num(w - 30)},{num(h - 24)} L{num(w - 18)},{num(22)}", WOOD, 6, outline=3)
    p.path(ellipse_d(w - 17, 22, 9, 12), WOOD, width=3)


def draw_worn_mark(p):
    """A round mint badge with a tick: the costume Ara wears."""
    c = p.width / 2
    p.add(el("circle", cx=c, cy=c + 4, r=c - 6, fill=INK, opacity=0.18))
    p.path(circle_d(c, c, c - 8), MINT, width=5)
    p.add(el("path", d=ellipse_d(c - 16, c - 22, 14, 8), fill=WHITE, opacity=0.6))
    p.add(el("path", d=f"M{num(c - 22)},{num(c + 2)} L{num(c - 6)},{num(c + 18)} L{num(c + 24)},{num(c - 16)}",
             fill="none", **p.line(12, CREAM)))


PICTURES = {
    "upgrade_sparkle": (360, 360, draw_sparkle),
    "upgrade_table_set": (300, 260, draw_table_set),
    "shop_front": (720, 420, draw_shop_front),
    "shop_recipe_tag": (120, 120, draw_recipe_tag),
    "shop_worn": (96, 96, draw_worn_mark),
}


def write_all(folder):
    return draw_all(PICTURES, folder)


if __name__ == "__main__":
    print(write_all(pictures_folder(sys.argv)), "pictures")
