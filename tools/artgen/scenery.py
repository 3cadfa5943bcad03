"""Backdrops and props of the gallery's story pictures, in picture pixels.

The café seen close up: a plaster wall with its mint wainscot, a big window whose
sky tells the hour, pendant lamps, shelves, the counter and the round window table,
and the small things a moment needs (mugs, phones, a laptop, a letter). The foods
come from foods.py, drawn into a group so they look exactly like the menu's.
"""

import random
import re

import foods
from foodstyle import Picture
from style import (
    BUTTER,
    CARAMEL,
    COFFEE,
    CREAM,
    ESPRESSO,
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
    g,
    heart_d,
    lighten,
    mix,
    num,
    pt,
    rrect_d,
    smooth_d,
    star_d,
)

PLASTER = mix(CREAM, LATTE, 0.3)
WAINSCOT = mix(MINT, LEAF, 0.25)
WOOD = CARAMEL
WOOD_DARK = COFFEE
FLOOR_WOOD = mix(LATTE, CARAMEL, 0.25)
STONE = mix(CREAM, WHITE, 0.3)
CURTAIN = mix(TOMATO, ROSE, 0.35)
GRAYISH = mix(LATTE, SKY, 0.5)  # paper lines, laptop shells

# The sky in the window at each hour: top colour, bottom colour, and whether lamps glow strongly.
SKIES = {
    "morning": (lighten(SKY, 0.15), lighten(BUTTER, 0.55)),
    "sunrise": (mix(SKY, ROSE, 0.45), lighten(BUTTER, 0.25)),
    "dawn": (mix(SKY, ROSE, 0.6), lighten(mix(BUTTER, ROSE, 0.4), 0.3)),
    "afternoon": (lighten(SKY, 0.25), lighten(mix(BUTTER, CARAMEL, 0.3), 0.35)),
    "golden": (mix(BUTTER, ROSE, 0.35), lighten(mix(BUTTER, CARAMEL, 0.5), 0.2)),
    "evening": (mix(darken(SKY, 0.45), ROSE, 0.15), mix(ROSE, CARAMEL, 0.35)),
    "rain": (mix(SKY, INK, 0.35), mix(SKY, GRAYISH, 0.5)),
    "night": (mix(darken(SKY, 0.62), INK, 0.2), mix(darken(SKY, 0.4), ROSE, 0.12)),
}
DARK_HOURS = ("evening", "rain", "night")


# ---------------------------------------------------------------- the room


def wall(p, size, wainscot_y, dark=False):
    """The plaster wall with soft stripes, and the mint wainscot from wainscot_y down."""
    plaster = mix(PLASTER, CARAMEL, 0.18) if dark else PLASTER
    p.add(el("rect", x=0, y=0, width=size, height=size, fill=plaster))
    for i in range(0, size, 84):
        p.add(el("rect", x=i, y=0, width=28, height=wainscot_y, fill=lighten(plaster, 0.25), opacity=0.55))
    p.add(el("rect", x=0, y=wainscot_y, width=size, height=size - wainscot_y, fill=WAINSCOT))
    for i in range(8, size, 64):
        p.add(el("path", d=rrect_d(i, wainscot_y + 18, 46, size - wainscot_y - 30, 8), fill=lighten(WAINSCOT, 0.12)))
    p.add(el("path", d=f"M0,{wainscot_y} H{size}", fill="none", **p.line(10, WOOD)))
    p.add(el("path", d=f"M0,{wainscot_y} H{size}", fill="none", **p.line(3, darken(WOOD, 0.2))))


def floor(p, size, top):
    """Wooden planks from top to the bottom edge, with a baseboard along the wall."""
    p.add(el("rect", x=0, y=top, width=size, height=size - top, fill=FLOOR_WOOD))
    rng = random.Random(top)
    y, row = top, 0
    while y < size:
        h = 34 + row * 10
        p.add(el("rect", x=0, y=y, width=size, height=h, fill=mix(FLOOR_WOOD, LATTE if row % 2 else CARAMEL, 0.15)))
        p.add(el("path", d=f"M0,{num(float(y))} H{size}", stroke=darken(FLOOR_WOOD, 0.14), stroke_width=3))
        x = rng.uniform(0, 200)
        while x < size:
            p.add(el("path", d=f"M{num(x)},{num(float(y))} v{h}", stroke=darken(FLOOR_WOOD, 0.14), stroke_width=3))
            x += rng.uniform(220, 380)
        y += h
        row += 1
    p.add(el("rect", x=0, y=top - 14, width=size, height=16, fill=WOOD_DARK, **p.line(3)))


def window(p, x, y, w, h, hour="morning", rain=False, street=True, outside_extra=()):
    """A wooden window onto the street; the sky and the light outside follow the hour. outside_extra: more elements
    seen through the glass (someone across the street), drawn in front of the houses."""
    top, bottom = SKIES[hour]
    frame = rrect_d(x, y, w, h, 26)
    p.drop(frame, dx=6, dy=8)
    p.path(frame, WOOD)
    gx, gy, gw, gh = x + 20, y + 20, w - 40, h - 40
    glass = rrect_d(gx, gy, gw, gh, 12)
    outside = [el("rect", x=gx, y=gy, width=gw, height=gh, fill=p.linear([(0, top), (1, bottom)]))]
    if hour in DARK_HOURS:
        for sx, sy in ((0.2, 0.15), (0.55, 0.1), (0.8, 0.22), (0.35, 0.3)):
            outside.append(el("path", d=star_d(gx + gw * sx, gy + gh * sy, 6, 2.5, corner=1), fill=CREAM, opacity=0.8))
    elif hour in ("sunrise", "dawn", "golden"):
        outside.append(el("circle", cx=gx + gw * 0.72, cy=gy + gh * 0.62, r=gh * 0.16, fill=lighten(BUTTER, 0.35)))
        outside.append(el("circle", cx=gx + gw * 0.72, cy=gy + gh * 0.62, r=gh * 0.26, fill=lighten(BUTTER, 0.35), opacity=0.35))
    else:
        outside.append(el("path", d=ellipse_d(gx + gw * 0.7, gy + gh * 0.2, 54, 18), fill=WHITE, opacity=0.9))
        outside.append(el("path", d=ellipse_d(gx + gw * 0.25, gy + gh * 0.32, 38, 13), fill=WHITE, opacity=0.8))
    if street:
        outside.extend(street_row(gx, gy + gh, gw, gh, hour))
    outside.extend(outside_extra)
    if rain:
        for i in range(26):
            rx = gx + (i * 53) % gw
            ry = gy + (i * 97) % gh
            outside.append(el("path", d=f"M{num(float(rx))},{num(float(ry))} l-8,26", stroke=lighten(SKY, 0.5), stroke_width=3,
                              stroke_linecap="round", opacity=0.75))
    outside.append(el("path", d=f"M{num(gx + 40)},{num(gy + gh)} L{num(gx + gw * 0.45)},{num(gy)} L{num(gx + gw * 0.58)},{num(gy)} "
                                f"L{num(gx + 110)},{num(gy + gh)} Z", fill=WHITE, opacity=0.22))
    p.clipped(glass, *outside)
    p.add(el("path", d=glass, fill="none", **p.line(5)))
    bars = f"M{num(gx + gw / 2)},{num(gy)} V{num(gy + gh)} M{num(gx)},{num(gy + gh * 0.45)} H{num(gx + gw)}"
    p.add(el("path", d=bars, fill="none", **p.line(14, INK)))
    p.add(el("path", d=bars, fill="none", **p.line(8, WOOD)))
    p.shaded(rrect_d(x - 18, y + h - 10, w + 36, 26, 10), WOOD, shift=(0, -5))


def street_row(x, base, w, h, hour):
    """Roofs and a tree across the street, low in the window."""
    dark = hour in DARK_HOURS
    house = mix(LATTE, INK, 0.35) if dark else mix(LATTE, ROSE, 0.25)
    roof = mix(TOMATO, INK, 0.4) if dark else mix(TOMATO, CARAMEL, 0.3)
    lit = lighten(BUTTER, 0.2)
    parts = []
    for i, (dx, hw, hh) in enumerate(((0.02, 0.22, 0.24), (0.27, 0.2, 0.3), (0.66, 0.26, 0.22))):
        hx, hy = x + w * dx, base - h * hh
        parts.append(el("rect", x=hx, y=hy, width=w * hw, height=h * hh, fill=house))
        parts.append(el("path", d=f"M{num(hx - 8)},{num(hy)} L{num(hx + w * hw / 2)},{num(hy - 34)} L{num(hx + w * hw + 8)},{num(hy)} Z",
                        fill=roof))
        for k in range(2):
            parts.append(el("rect", x=hx + 16 + k * w * hw * 0.5, y=hy + 22, width=22, height=24, rx=4,
                            fill=lit if dark or i == 1 else lighten(SKY, 0.55)))
    tree = mix(LEAF, INK, 0.35) if dark else LEAF
    parts.append(el("path", d=circle_d(x + w * 0.55, base - h * 0.28, h * 0.14), fill=tree))
    parts.append(el("path", d=circle_d(x + w * 0.6, base - h * 0.36, h * 0.11), fill=lighten(tree, 0.1)))
    parts.append(el("rect", x=x + w * 0.565, y=base - h * 0.18, width=12, height=h * 0.18, fill=WOOD_DARK))
    return parts


def curtains(p, x, y, w, h):
    """Curtains tied back at both sides of a window, and a scalloped valance."""
    for side in (0, 1):
        cx = x - 14 if side == 0 else x + w + 14
        s = 1 if side == 0 else -1
        d = (f"M{num(float(cx))},{num(float(y - 12))} h{num(s * 78.0)} q{num(-s * 14.0)},{num(h * 0.4)} {num(-s * 40.0)},{num(h * 0.55)} "
             f"q{num(s * 14.0)},{num(h * 0.2)} {num(s * 20.0)},{num(h * 0.42)} h{num(-s * 58.0)} Z")
        p.shaded(d, CURTAIN, shift=(0, -6))
        p.path(rrect_d(cx + s * 22 - 14, y + h * 0.5, 28, 16, 8), BUTTER, width=4)
    steps = 7
    val = f"M{num(x - 28.0)},{num(y - 26.0)} H{num(x + w + 28.0)} V{num(y + 14.0)} " + " ".join(
        f"Q{num(x + w + 28 - (k + 0.5) * (w + 56) / steps)},{num(y + 44.0)} {num(x + w + 28 - (k + 1) * (w + 56) / steps)},{num(y + 14.0)}"
        for k in range(steps)) + " Z"
    p.shaded(val, mix(TOMATO, ROSE, 0.2), shift=(0, -6))


def pendant(p, x, y, glow=0.22, drop_from=0):
    """A hanging mint lamp shade with a warm glow round its bulb."""
    p.stroke(f"M{num(float(x))},{drop_from} V{num(float(y))}", INK, width=4)
    p.add(el("circle", cx=x, cy=y + 44, r=120, fill=BUTTER, opacity=glow))
    p.add(el("circle", cx=x, cy=y + 44, r=64, fill=lighten(BUTTER, 0.4), opacity=glow))
    p.path(circle_d(x, y + 42, 14), lighten(BUTTER, 0.5), width=4)
    p.shaded(f"M{num(x - 54.0)},{num(y + 40.0)} Q{num(float(x))},{num(y - 46.0)} {num(x + 54.0)},{num(y + 40.0)} Z",
             mix(MINT, LEAF, 0.2), shift=(0, -6))


def shelf(p, x, y, w, seed=1):
    """A wooden shelf with jars of beans and sugar, stacked cups and a little plant."""
    rng = random.Random(seed)
    cx = x + 26
    while cx < x + w - 40:
        kind = rng.choice(("jar", "cups", "jar", "plant"))
        if kind == "jar":
            h = rng.uniform(48, 66)
            fill = rng.choice((mix(COFFEE, CARAMEL, 0.3), BUTTER, mix(LEAF, LATTE, 0.3), TOMATO, LATTE))
            p.path(rrect_d(cx - 20, y - h, 40, h, 11), lighten(SKY, 0.7), width=4)
            p.add(el("path", d=rrect_d(cx - 14, y - h * 0.65, 28, h * 0.65 - 6, 7), fill=fill))
            p.path(rrect_d(cx - 18, y - h - 11, 36, 13, 5), WOOD_DARK, width=4)
            p.add(el("rect", x=cx - 12, y=y - h + 8, width=6, height=h * 0.5, rx=3, fill=WHITE, opacity=0.6))
        elif kind == "cups":
            colour = rng.choice((TOMATO, MINT, BUTTER, ROSE))
            for k in range(2):
                cy = y - k * 28
                p.add(el("path", d=f"M{num(cx + 18.0)},{num(cy - 22.0)} q14,0 9,11 q-3,4 -11,4", fill="none", **p.line(4)))
                p.path(f"M{num(cx - 22.0)},{num(cy - 28.0)} H{num(cx + 22.0)} L{num(cx + 17.0)},{num(cy - 2.0)} H{num(cx - 17.0)} Z",
                       colour, width=4)
        else:
            plant(p, cx, y, 0.8)
        cx += rng.uniform(58, 74)
    p.shaded(rrect_d(x, y, w, 20, 6), WOOD, shift=(0, -5))


def plant(p, x, base, s=1.0):
    """A pot plant: three round leaves over a tomato pot."""
    for dx, dy, r, c in ((-26, -58, 24, LEAF), (24, -62, 26, mix(LEAF, MINT, 0.3)), (0, -82, 26, lighten(LEAF, 0.1))):
        p.shaded(ellipse_d(x + dx * s, base + dy * s, r * s, r * 0.8 * s), c, shift=(-2, -4))
    p.shaded(f"M{num(x - 26 * s)},{num(base - 40 * s)} H{num(x + 26 * s)} L{num(x + 20 * s)},{num(float(base))} "
             f"H{num(x - 20 * s)} Z", TOMATO, shift=(0, -5))


def tall_plant(p, x, base, s=1.0):
    """A leafy floor plant in a cream pot."""
    for dx, dy, angle, c in ((-40, -190, -30, LEAF), (36, -200, 28, mix(LEAF, MINT, 0.3)), (0, -250, 0, lighten(LEAF, 0.1)),
                             (-52, -120, -50, mix(LEAF, INK, 0.1)), (50, -130, 46, LEAF)):
        leaf = ellipse_d(x + dx * s, base + dy * s, 26 * s, 58 * s)
        p.begin()
        p.shaded(leaf, c, shift=(-3, -5))
        p.stroke(f"M{pt(x + dx * s, base + (dy + 50) * s)} L{pt(x + dx * s, base + (dy - 40) * s)}", darken(c, 0.2), width=3)
        p.end(transform=f"rotate({angle} {num(x + dx * s)} {num(base + (dy + 50) * s)})")
    p.shaded(rrect_d(x - 48 * s, base - 88 * s, 96 * s, 88 * s, 18 * s), CREAM, shift=(-3, -6))
    p.add(el("path", d=f"M{pt(x - 48 * s, base - 60 * s)} H{num(x + 48 * s)}", stroke=CARAMEL, stroke_width=8))


def menu_board(p, x, y, w, h, lines, title="MENU"):
    """A chalk board in a wooden frame; each line is a colour (a dish's dot before its line), None (a plain line) or words."""
    p.drop(rrect_d(x, y, w, h, 16), dx=6, dy=8)
    p.path(rrect_d(x, y, w, h, 16), WOOD)
    p.path(rrect_d(x + 16, y + 16, w - 32, h - 32, 8), mix(ESPRESSO, LEAF, 0.18), width=4)
    p.text(x + w / 2, y + 62, title, 34, fill=CREAM, spacing=3)
    row = y + 108
    for line in lines:
        if isinstance(line, str) and not line.startswith("#"):
            p.text(x + w / 2, row, line, 30, fill=BUTTER)
        elif line is None:
            p.add(el("path", d=f"M{num(x + 40.0)},{num(row - 10.0)} H{num(x + w - 80.0)}", stroke=CREAM, stroke_width=6,
                     stroke_linecap="round", opacity=0.75))
            p.add(el("path", d=f"M{num(x + w - 66.0)},{num(row - 10.0)} h22", stroke=BUTTER, stroke_width=6, stroke_linecap="round"))
        else:
            p.add(el("circle", cx=x + 44, cy=row - 10, r=10, fill=line, stroke=CREAM, stroke_width=3))
            p.add(el("path", d=f"M{num(x + 66.0)},{num(row - 10.0)} H{num(x + w - 80.0)}", stroke=CREAM, stroke_width=6,
                     stroke_linecap="round", opacity=0.9))
            p.add(el("path", d=f"M{num(x + w - 66.0)},{num(row - 10.0)} h22", stroke=BUTTER, stroke_width=6, stroke_linecap="round"))
        row += 44


def counter(p, x0, x1, top, bottom, depth=40):
    """The café counter: a pale stone top, a wooden front with panels."""
    p.drop(rrect_d(x0, top, x1 - x0, bottom - top, 10), dy=10)
    p.shaded(rrect_d(x0, top + depth * 0.6, x1 - x0, bottom - top - depth * 0.6, 8), WOOD, shift=(0, -8))
    step = 150
    x = x0 + 24
    while x + step - 24 <= x1:
        p.path(rrect_d(x, top + depth + 24, step - 40, bottom - top - depth - 48, 12), darken(WOOD, 0.06), width=4,
               line_colour=darken(WOOD, 0.3))
        x += step
    p.shaded(rrect_d(x0 - 12, top, x1 - x0 + 24, depth, 12), STONE, shift=(0, -6))
    p.add(el("path", d=f"M{num(x0 + 20.0)},{num(top + 10.0)} h{num((x1 - x0) * 0.3)}", stroke=WHITE, stroke_width=5,
             stroke_linecap="round", opacity=0.8))


def round_table(p, cx, top, rx, ry=None, leg_to=None, cloth=CREAM):
    """The round café table seen from a little above; leg_to draws its pedestal down to that y."""
    ry = ry or rx * 0.3
    if leg_to:
        p.ground(cx, leg_to - 4, rx * 0.45, 14)
        p.path(ellipse_d(cx, leg_to - 10, rx * 0.32, 16), WOOD_DARK)
        p.tube(f"M{num(float(cx))},{num(top + ry)} V{num(leg_to - 14.0)}", mix(WOOD_DARK, ESPRESSO, 0.3), 22)
    p.path(ellipse_d(cx, top + 14, rx, ry), darken(WOOD, 0.1))
    p.path(ellipse_d(cx, top, rx, ry), WOOD)
    p.path(ellipse_d(cx, top - 4, rx - 16, ry - 10), cloth, width=4, line_colour=darken(WOOD, 0.25))
    p.add(el("path", d=ellipse_d(cx - rx * 0.4, top - ry * 0.45, rx * 0.25, 8), fill=WHITE, opacity=0.5))


def chair_back(p, cx, seat_y, s=1.0):
    """A bentwood chair's round back, seen behind a seated person."""
    back = ellipse_d(cx, seat_y - 120 * s, 92 * s, 84 * s)
    p.shaded(back, WOOD, shift=(0, -8))
    p.path(ellipse_d(cx, seat_y - 116 * s, 66 * s, 58 * s), mix(MINT, CREAM, 0.15), width=5)


def stool(p, cx, seat_y, floor_y):
    """A tall counter stool: round cushion, wooden legs with a foot ring."""
    p.ground(cx, floor_y, 70, 12)
    for dx in (-40, 40):
        p.tube(f"M{num(cx + dx * 0.7)},{num(seat_y + 10.0)} L{num(float(cx + dx))},{num(floor_y - 4.0)}", WOOD_DARK, 12)
    p.tube(f"M{num(cx - 36.0)},{num((seat_y + floor_y) / 2 + 30)} H{num(cx + 36.0)}", WOOD_DARK, 8)
    p.shaded(ellipse_d(cx, seat_y, 62, 20), TOMATO, shift=(0, -6))


# ---------------------------------------------------------------- things on the tables


def food(p, name, cx, cy, size):
    """The menu picture of a food, centred on cx, cy and size px wide."""
    picture = Picture(256, 256)
    foods.FOODS[name](picture)
    prefix = p.new_id("f")
    text = "".join(picture._defs) + "".join(picture._body)
    text = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', text)
    text = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{prefix}{m.group(1)})", text)
    k = size / 256
    p.add(g(text, transform=f"translate({num(cx - 128 * k)},{num(cy - 128 * k)}) scale({num(k)})"))


def plate(p, cx, cy, rx, ry, colour=CREAM):
    p.ground(cx, cy + 6, rx, ry * 0.8)
    p.path(ellipse_d(cx, cy, rx, ry), colour)
    p.add(el("path", d=ellipse_d(cx, cy - 2, rx * 0.72, ry * 0.62), fill=darken(colour, 0.05)))


def steam(p, x, y, count=2, colour=WHITE):
    for i in range(count):
        sx = x + (i - (count - 1) / 2) * 22
        p.add(el("path", d=f"M{num(sx)},{num(float(y))} q10,-14 0,-28 q-10,-14 0,-28", fill="none", stroke=colour, stroke_width=6,
                 stroke_linecap="round", opacity=0.75))


def mug(p, x, y, colour=TOMATO, drink=mix(COFFEE, ESPRESSO, 0.3), w=62, h=64, steaming=True):
    """A round-bottomed mug standing at x, y (the bottom's centre), handle to the right."""
    p.ground(x, y, w * 0.6, 8)
    p.tube(f"M{num(x + w / 2 - 4)},{num(y - h * 0.72)} q{num(w * 0.42)},0 {num(w * 0.3)},{num(h * 0.36)} q-6,12 {num(-w * 0.3)},12",
           colour, 9, outline=3.5)
    body = rrect_d(x - w / 2, y - h, w, h, 18)
    p.shaded(body, colour, shift=(-3, -4))
    p.add(el("path", d=ellipse_d(x, y - h + 4, w / 2 - 5, 8), fill=drink, **p.line(3)))
    p.add(el("rect", x=x - w / 2 + 9, y=y - h + 18, width=8, height=h * 0.45, rx=4, fill=WHITE, opacity=0.45))
    if steaming:
        steam(p, x, y - h - 8)


def mug_held(p, x, y, colour=TOMATO, drink=mix(COFFEE, ESPRESSO, 0.3), w=34, h=34, side=1):
    """A mug held at the hand x, y: the hand grips its lower corner on the `side` away from its handle."""
    cx, top = x + side * w * 0.3, y - h * 0.75
    handle_x = cx + side * (w / 2 - 2)
    p.tube(f"M{num(handle_x)},{num(top + h * 0.2)} q{num(side * w * 0.4)},0 {num(side * w * 0.28)},{num(h * 0.36)} "
           f"q{num(side * -3.0)},{num(h * 0.2)} {num(side * -w * 0.28)},{num(h * 0.2)}", colour, w * 0.16, outline=p.outline * 0.7)
    p.shaded(rrect_d(cx - w / 2, top, w, h, w * 0.28), colour, shift=(-1.5, -2.5))
    p.add(el("path", d=ellipse_d(cx, top + 2, w / 2 - 3, w * 0.12), fill=drink, **p.line(p.outline * 0.6)))
    p.add(el("rect", x=cx - w / 2 + w * 0.14, y=top + h * 0.28, width=w * 0.12, height=h * 0.4, rx=w * 0.06, fill=WHITE, opacity=0.45))


def phone(p, x, y, angle=0, w=40, h=66, screen=None):
    """A phone centred on x, y; screen draws its picture (the callable gets the screen box)."""
    p.begin()
    p.path(rrect_d(x - w / 2, y - h / 2, w, h, 9), mix(ESPRESSO, INK, 0.2), width=4)
    box = (x - w / 2 + 5, y - h / 2 + 7, w - 10, h - 14)
    p.add(el("path", d=rrect_d(*box, 5), fill=mix(SKY, WHITE, 0.3)))
    if screen:
        screen(p, *box)
    p.end(transform=f"rotate({angle} {num(float(x))} {num(float(y))})")


def letter(p, x, y, w, h, angle=0, seal=TOMATO, heading=BUTTER):
    """A sheet of paper held up: a coloured crest, lines of text and a seal (all in proportion to its size)."""
    p.begin()
    sheet = rrect_d(x - w / 2, y - h / 2, w, h, w * 0.08)
    p.drop(sheet, dx=w * 0.04, dy=w * 0.05)
    p.path(sheet, WHITE)
    p.add(el("path", d=star_d(x, y - h * 0.3, w * 0.14, w * 0.07, spikes=8, corner=w * 0.02), fill=heading, stroke=INK,
             stroke_width=w * 0.03))
    for i in range(4):
        ly = y - h * 0.08 + i * h * 0.12
        p.add(el("path", d=f"M{num(x - w * 0.32)},{num(ly)} h{num(w * (0.64 - (i % 3) * 0.14))}", stroke=mix(GRAYISH, INK, 0.2),
                 stroke_width=w * 0.05, stroke_linecap="round"))
    p.add(el("circle", cx=x + w * 0.26, cy=y + h * 0.36, r=w * 0.11, fill=seal, stroke=INK, stroke_width=w * 0.03))
    p.end(transform=f"rotate({angle} {num(float(x))} {num(float(y))})")


def laptop(p, x, y, w, h, screen=None, facing=True):
    """A laptop standing open on a surface at y (its base's front edge), the screen towards the viewer."""
    p.ground(x, y + 4, w * 0.58, 10)
    lid = rrect_d(x - w / 2, y - h - 18, w, h, 12)
    if facing:
        p.path(lid, mix(GRAYISH, INK, 0.3))
        box = (x - w / 2 + 12, y - h - 6, w - 24, h - 26)
        p.add(el("path", d=rrect_d(*box, 6), fill=mix(ESPRESSO, INK, 0.4)))
        if screen:
            screen(p, *box)
    else:
        p.shaded(lid, mix(GRAYISH, WHITE, 0.3), shift=(-3, -5))
        p.add(el("path", d=heart_d(x, y - h / 2 - 18, 26, 22), fill=ROSE, opacity=0.8))
    p.path(f"M{num(x - w / 2 - 20)},{num(y - 18.0)} H{num(x + w / 2 + 20)} L{num(x + w / 2 + 6)},{num(float(y))} "
           f"H{num(x - w / 2 - 6)} Z", mix(GRAYISH, WHITE, 0.4), width=4)


def sparkle(p, x, y, r=16, colour=BUTTER):
    p.add(el("path", d=star_d(x, y, r, r * 0.35, spikes=4, corner=1.5), fill=colour, stroke=INK, stroke_width=3,
             stroke_linejoin="round"))


def glow(p, x, y, r, colour=BUTTER, opacity=0.25):
    """A soft round light (a lamp's, the window's) laid over what is drawn so far."""
    p.add(el("circle", cx=x, cy=y, r=r, fill=p.radial([(0, colour, opacity), (1, colour, 0)])))


def sunbeam(p, points, opacity=0.16):
    p.add(el("path", d=smooth_d(points, tension=0.05), fill=WHITE, opacity=opacity))


def frame_edges(p, size):
    """A soft vignette round the picture's edges."""
    p.add(el("rect", x=0, y=0, width=size, height=size, fill=p.radial([(0.6, INK, 0), (1, INK, 0.22)], r=0.75)))
