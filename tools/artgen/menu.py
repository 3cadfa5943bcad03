"""Writes the main menu background: the café Marubel seen from the street.

The name sits big on a wooden sign in the upper third; the lower half (windows, door,
pavement) is kept soft and low in contrast so a column of buttons reads over it.
Run: python3 tools/artgen/menu.py [output folder]
"""

import math
import random
import sys

from style import (
    BUTTER,
    CARAMEL,
    COFFEE,
    CREAM,
    ESPRESSO,
    GRAY,
    INK,
    LATTE,
    LEAF,
    MINT,
    ROSE,
    SKY,
    TOMATO,
    WHITE,
    Svg,
    circle_d,
    darken,
    el,
    ellipse_d,
    g,
    lighten,
    mix,
    num,
    pictures_folder,
    poly_d,
    rrect_d,
    shade,
)

W, H = 1080, 1920
WALL = mix(CREAM, LATTE, 0.45)
WOOD = CARAMEL
GLOW = mix(BUTTER, CREAM, 0.45)


def sky(p):
    p.add(el("rect", x=0, y=0, width=W, height=H, fill=p.linear([(0, lighten(SKY, 0.15)), (0.22, lighten(SKY, 0.55)),
                                                                  (0.4, mix(CREAM, ROSE, 0.18))])))
    for cx, cy, s in ((170, 120, 1.0), (880, 70, 0.8), (620, 190, 0.6)):
        d = " ".join(circle_d(cx + dx * s, cy + dy * s, r * s) for dx, dy, r in
                     ((-60, 10, 40), (-10, -12, 55), (50, 4, 44), (90, 18, 30), (-100, 22, 26)))
        p.add(el("path", d=d, fill=WHITE, opacity=0.85))
        p.add(el("path", d=rrect_d(cx - 126 * s, cy + 8 * s, 240 * s, 40 * s, 20 * s), fill=WHITE, opacity=0.85))


def neighbours(p):
    """Bits of the buildings beside the café, softer so the café stays in front."""
    left = mix(ROSE, CREAM, 0.55)
    right = mix(MINT, CREAM, 0.5)
    p.path(rrect_d(-40, 300, 120, 1400, 0), left)
    p.path(rrect_d(1000, 260, 120, 1440, 0), right)
    for y in (380, 620, 860, 1100):
        p.path(rrect_d(-10, y, 60, 130, 10), lighten(SKY, 0.45), width=5)
        p.path(rrect_d(1030, y - 20, 60, 130, 10), lighten(SKY, 0.45), width=5)


def facade(p):
    body = rrect_d(60, 210, 960, 1380, 18)
    p.path(body, WALL)
    p.clipped(body, el("rect", x=960, y=200, width=80, height=1400, fill=shade(WALL)),
              *[el("path", d=f"M60,{y} H1020", stroke=darken(WALL, 0.05), stroke_width=3) for y in range(260, 1590, 56)])
    p.add(el("path", d=body, fill="none", **p.line()))
    # Cornice with a scalloped trim along the roof line.
    p.shaded(rrect_d(36, 168, 1008, 70, 16), COFFEE, shift=(0, -10))
    trim = "M48,236 " + " ".join(f"Q{x + 24},{272} {x + 48},236" for x in range(48, 1032, 48)) + " Z"
    p.path(trim, CARAMEL, width=5)


def sign(p):
    """The big wooden name board."""
    for x in (250, 830):
        p.stroke(f"M{x},238 L{x},300", INK, width=10)
        p.stroke(f"M{x},238 L{x},300", mix(GRAY, INK, 0.3), width=5)
    board = rrect_d(110, 290, 860, 300, 60)
    p.drop(board, dy=14)
    p.shaded(board, COFFEE, shift=(0, -14), width=8)
    inner = rrect_d(136, 314, 808, 246, 42)
    p.add(el("path", d=inner, fill="none", stroke=CARAMEL, stroke_width=6))
    for i, y in enumerate(range(340, 560, 34)):
        p.add(el("path", d=f"M{170 + (i % 3) * 40},{y} H{880 - (i % 2) * 60}", stroke=darken(COFFEE, 0.1), stroke_width=4,
                 stroke_linecap="round", opacity=0.6))
    for x, y in ((150, 330), (930, 330), (150, 550), (930, 550)):
        p.path(circle_d(x, y, 9), BUTTER, width=4)
    # "café" above the name, flanked by beans.
    p.text(540, 378, "~ café ~", 46, fill=BUTTER, spacing=6)
    p.text(540, 528, "MARUBEL", 150, fill=darken(COFFEE, 0.35), spacing=8)
    p.text(540, 520, "MARUBEL", 150, fill=CREAM, outline_colour=INK, outline_width=13, spacing=8)
    cup_icon(p, 540, 600)


def cup_icon(p, x, y):
    """The little café cup hanging under the sign."""
    p.path(circle_d(x, y + 14, 46), BUTTER, width=6)
    body = f"M{x - 24},{y - 2} H{x + 24} L{x + 20},{y + 26} Q{x + 18},{y + 34} {x + 10},{y + 34} H{x - 10} Q{x - 18},{y + 34} {x - 20},{y + 26} Z"
    p.tube(f"M{x + 22},{y + 4} q16,0 12,14 q-4,8 -14,8", CREAM, 6, outline=4)
    p.path(body, CREAM, width=5)
    p.add(el("path", d=f"M{x - 8},{y - 10} q6,-8 0,-16 M{x + 6},{y - 10} q6,-8 0,-16", fill="none", stroke=CREAM,
             stroke_width=5, stroke_linecap="round"))


def lights(p):
    """A string of warm bulbs swinging across the front under the sign."""
    pts = []
    for i in range(41):
        t = i / 40
        x = 70 + 940 * t
        y = 690 + 60 * math.sin(math.pi * (t * 2 % 1)) if False else 680 + 70 * (1 - (2 * (t * 2 % 1) - 1) ** 2)
        pts.append((x, y))
    d = "M" + " L".join(f"{num(x)},{num(y)}" for x, y in pts)
    p.stroke(d, INK, width=4)
    for i in range(2, 40, 3):
        x, y = pts[i]
        colour = (BUTTER, TOMATO, MINT, ROSE)[(i // 3) % 4]
        p.add(el("circle", cx=x, cy=y + 16, r=22, fill=colour, opacity=0.25))
        p.path(ellipse_d(x, y + 16, 10, 13), colour, width=4)
        p.add(el("rect", x=x - 6, y=y, width=12, height=8, rx=2, fill=mix(GRAY, INK, 0.3)))


def awning(p):
    top, bottom = 780, 900
    front = f"M40,{top} H1040 L1060,{bottom} H20 Z"
    p.drop(front, dy=16)
    stripes = []
    for i in range(0, 26):
        x0 = 20 + i * 80
        colour = TOMATO if i % 2 == 0 else CREAM
        stripes.append(el("path", d=poly_d([(x0 + 20 - i * 0.8, top), (x0 + 100 - i * 0.8, top), (x0 + 80, bottom), (x0, bottom)]), fill=colour))
    clip = p.clip(front)
    p.add(g(*stripes, clip_path=clip))
    p.add(el("path", d=front, fill="none", **p.line()))
    # Scalloped valance.
    scallops = f"M20,{bottom} " + " ".join(
        f"Q{x + 40},{bottom + 70} {x + 80},{bottom}" for x in range(20, 1060, 80)) + f" L1060,{bottom - 4} Z"
    valance = []
    for i, x in enumerate(range(20, 1060, 80)):
        valance.append(el("rect", x=x, y=bottom - 4, width=80, height=80, fill=TOMATO if i % 2 == 0 else CREAM))
    p.add(g(*valance, clip_path=p.clip(scallops)))
    p.add(el("path", d=scallops, fill="none", **p.line()))
    p.add(el("path", d=f"M40,{top} H1040", **p.line(10), fill="none"))


def window(p, x, y, w, h):
    """A shop window with a warm inside: lamps, a shelf of cups, a plant."""
    frame = rrect_d(x, y, w, h, 26)
    p.path(frame, WOOD, width=7)
    glass = rrect_d(x + 22, y + 22, w - 44, h - 44, 14)
    inside = [
        el("rect", x=x, y=y, width=w, height=h, fill=p.linear([(0, mix(GLOW, CARAMEL, 0.25)), (1, GLOW)])),
        el("rect", x=x, y=y + h * 0.62, width=w, height=h, fill=mix(GLOW, CARAMEL, 0.35)),
    ]
    for i in range(3):
        lx = x + w * (0.22 + i * 0.28)
        inside.append(el("path", d=f"M{num(lx)},{y} V{num(y + 70 + (i % 2) * 30)}", stroke=mix(INK, GLOW, 0.4), stroke_width=4))
        ly = y + 70 + (i % 2) * 30
        inside.append(el("circle", cx=lx, cy=ly + 20, r=60, fill=WHITE, opacity=0.35))
        inside.append(el("path", d=f"M{num(lx - 34)},{num(ly + 26)} Q{num(lx)},{num(ly - 24)} {num(lx + 34)},{num(ly + 26)} Z",
                         fill=mix(TOMATO, GLOW, 0.45)))
    shelf_y = y + h * 0.42
    inside.append(el("rect", x=x, y=shelf_y, width=w, height=12, fill=mix(CARAMEL, GLOW, 0.35)))
    for i in range(5):
        cx = x + 60 + i * (w - 120) / 4
        inside.append(el("path", d=rrect_d(cx - 16, shelf_y - 34, 32, 34, 8), fill=mix((TOMATO, MINT, SKY, BUTTER, ROSE)[i], GLOW, 0.5)))
    inside.append(el("path", d=ellipse_d(x + w - 80, y + h * 0.6, 60, 46), fill=mix(LEAF, GLOW, 0.45)))
    inside.append(el("path", d=rrect_d(x + w - 112, y + h * 0.62, 64, 70, 12), fill=mix(CARAMEL, GLOW, 0.3)))
    # Reflections keep it reading as glass.
    inside.append(el("path", d=poly_d([(x + 40, y + h), (x + 150, y), (x + 210, y), (x + 100, y + h)]), fill=WHITE, opacity=0.22))
    inside.append(el("path", d=poly_d([(x + 240, y + h), (x + 350, y), (x + 380, y), (x + 270, y + h)]), fill=WHITE, opacity=0.16))
    p.clipped(glass, *inside)
    p.add(el("path", d=glass, fill="none", **p.line(5)))
    # Window box with flowers under the sill.
    p.shaded(rrect_d(x - 14, y + h - 10, w + 28, 26, 10), darken(WOOD, 0.05), shift=(0, -6))
    box = rrect_d(x + 10, y + h + 16, w - 20, 56, 12)
    rng = random.Random(x)
    for i in range(int(w / 34)):
        fx = x + 30 + i * 34 + rng.uniform(-6, 6)
        p.path(ellipse_d(fx, y + h + 12, 24, 20), mix(LEAF, MINT, rng.uniform(0, 0.4)), width=4)
    for i in range(int(w / 52)):
        fx = x + 40 + i * 52 + rng.uniform(-8, 8)
        colour = (ROSE, BUTTER, CREAM, TOMATO)[i % 4]
        p.path(circle_d(fx, y + h + rng.uniform(-2, 10), 10), colour, width=3.5)
        p.add(el("circle", cx=fx, cy=y + h + 4, r=3.5, fill=BUTTER if colour != BUTTER else TOMATO))
    p.shaded(box, TOMATO, shift=(0, -6))


def door(p):
    x, y, w, h = 380, 1000, 320, 580
    p.path(rrect_d(x - 24, y - 24, w + 48, h + 30, 30), WOOD)
    # Warm wood rather than the mint of the room's door, so the menu's mint buttons stand out over it.
    door_wood = mix(CARAMEL, LATTE, 0.35)
    p.path(rrect_d(x, y, w, h, 18), door_wood)
    glass = rrect_d(x + 34, y + 34, w - 68, h * 0.55, 60)
    p.clipped(glass, el("rect", x=x, y=y, width=w, height=h, fill=GLOW),
              el("circle", cx=x + w / 2, cy=y + 80, r=120, fill=WHITE, opacity=0.4),
              el("path", d=poly_d([(x + 60, y + 360), (x + 160, y + 30), (x + 210, y + 30), (x + 110, y + 360)]), fill=WHITE, opacity=0.25))
    p.add(el("path", d=glass, fill="none", **p.line(5)))
    p.path(rrect_d(x + 34, y + h * 0.55 + 60, w - 68, h * 0.3, 18), darken(door_wood, 0.08), width=4)
    p.path(circle_d(x + w - 40, y + h * 0.58, 14), BUTTER, width=4)
    # "OPEN" tag on the glass.
    p.stroke(f"M{x + w / 2 - 40},{y + 60} L{x + w / 2},{y + 40} L{x + w / 2 + 40},{y + 60}", INK, width=4)
    p.path(rrect_d(x + w / 2 - 70, y + 58, 140, 56, 14), CREAM, width=5)
    p.text(x + w / 2, y + 98, "OPEN", 34, fill=TOMATO, spacing=3)
    # Step and mat.
    p.path(rrect_d(x - 40, y + h, w + 80, 34, 10), mix(GRAY, CREAM, 0.35))
    p.path(rrect_d(x + 40, y + h - 8, w - 80, 18, 8), TOMATO, width=4)


def pavement(p, width=W, top_y=0):
    """The pavement and the street's edge, `width` wide; `top_y` is the picture's top in the
    background's rows. The joints repeat every 180 px, so a wider strip centred under the
    background carries on its pattern."""
    top = 1620 - top_y
    bottom = H - top_y
    p.add(el("rect", x=0, y=top, width=width, height=bottom - top, fill=mix(LATTE, CREAM, 0.35)))
    for i, y in enumerate(range(top + 60, bottom, 90)):
        p.add(el("path", d=f"M0,{y} H{width}", stroke=darken(LATTE, 0.08), stroke_width=4))
        for x in range(-60 + (i % 2) * 90, width + 100, 180):
            p.add(el("path", d=f"M{x},{y - 90 if y - 90 > top else top} V{y}", stroke=darken(LATTE, 0.08), stroke_width=4))
    p.add(el("rect", x=0, y=top - 20, width=width, height=36, fill=mix(GRAY, CREAM, 0.3), **p.line(5)))
    p.add(el("rect", x=0, y=1860 - top_y, width=width, height=60, fill=mix(GRAY, INK, 0.25)))
    p.add(el("path", d=f"M0,{1860 - top_y} H{width}", **p.line(5), fill="none"))


def planter(p, x, y, scale, colour):
    p.begin()
    p.ground(0, 6, 90, 16)
    for dx, dy, r, c in ((-44, -130, 50, LEAF), (40, -140, 54, mix(LEAF, MINT, 0.4)), (0, -190, 58, mix(LEAF, INK, 0.1)),
                         (-10, -110, 48, lighten(LEAF, 0.15))):
        p.shaded(circle_d(dx, dy, r), c, shift=(-4, -6))
    for dx, dy in ((-30, -170), (30, -120), (8, -210), (-50, -110)):
        p.path(circle_d(dx, dy, 9), ROSE, width=3.5)
    pot = f"M-70,-80 H70 L56,0 Q54,6 48,6 H-48 Q-54,6 -56,0 Z"
    p.shaded(pot, colour, shift=(0, -8))
    p.path(rrect_d(-80, -92, 160, 26, 10), lighten(colour, 0.12))
    p.end(transform=f"translate({x},{y}) scale({scale})")


def chalkboard(p, x, y):
    p.begin()
    p.ground(0, 4, 96, 14)
    p.tube("M-70,0 L-40,-250 M70,0 L40,-250", COFFEE, 14)
    board = rrect_d(-80, -250, 160, 200, 18)
    p.path(board, WOOD, width=6)
    p.path(rrect_d(-64, -234, 128, 168, 10), mix(ESPRESSO, LEAF, 0.15), width=4)
    p.text(0, -196, "TODAY", 26, fill=CREAM, spacing=2)
    p.stroke("M-40,-176 H40", BUTTER, width=4)
    p.path(circle_d(-26, -124, 18), mix(CARAMEL, BUTTER, 0.3), width=3)
    p.add(el("circle", cx=-26, cy=-124, r=7, fill=mix(ESPRESSO, LEAF, 0.15)))
    p.stroke("M4,-136 H44 M4,-116 H36 M-44,-86 H44", CREAM, width=4)
    p.end(transform=f"translate({x},{y})")


def draw_menu_bg(p):
    sky(p)
    neighbours(p)
    facade(p)
    window(p, 100, 1000, 250, 460)
    window(p, 730, 1000, 250, 460)
    door(p)
    awning(p)
    lights(p)
    sign(p)
    pavement(p)
    planter(p, 150, 1760, 0.95, TOMATO)
    planter(p, 930, 1770, 0.85, mix(SKY, INK, 0.15))
    chalkboard(p, 790, 1720)


# The street under the whole menu on screens wider than the background (3:4 tablets).
GROUND_W, GROUND_TOP = W + 360, 1580


def write_all(folder):
    p = Svg(W, H, outline=6)
    draw_menu_bg(p)
    p.save(folder, "menu_bg")
    ground = Svg(GROUND_W, H - GROUND_TOP, outline=6)
    pavement(ground, GROUND_W, GROUND_TOP)
    ground.save(folder, "menu_ground")
    return 2


if __name__ == "__main__":
    print(f"wrote {write_all(pictures_folder(sys.argv))} menu pictures")
