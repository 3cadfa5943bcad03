"""Writes the café room: the background, counter, door, tables, chairs, upgrades and decor,
plus assets/room_layout.json telling where each picture stands in the world.

The room is seen three-quarter from above. The back wall runs along the top left (the
counter stands against it); at x = 0.49 it turns into a wall slanting down to the right
(slope WALL_SLOPE) that holds the sliding door. All positions are in world units
(192 px each, x right, y up); every picture is drawn in its own world box (`Box`).
Run: python3 tools/artgen/room.py [output folder]
"""

import json
import math
import random
import sys
from pathlib import Path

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
    UNIT_PX,
    WHITE,
    Svg,
    circle_d,
    darken,
    el,
    ellipse_d,
    lighten,
    mix,
    num,
    pictures_folder,
    rrect_d,
    shade,
)

# ---------------------------------------------------------------- the room's geometry (world units)

BACK_WALL_Y = 2.6  # where the back wall meets the floor
CORNER_X = 0.49  # where the back wall turns into the slanted right wall
WALL_SLOPE = -0.313  # the right wall's floor line falls this much per unit to the right (the door slides along it)
WALL_HEIGHT = 2.3
DOOR_CLOSED = (2.57, 2.5)
DOOR_OPEN = (1.74, 2.76)
DOOR_W, DOOR_H = 0.86, 1.07  # the panel's width along the wall and its upright height
ARA_AT = (-1.3, 2.35)  # high enough that her hands and phone show over the counter

# The front counter (against which Ara stands) and its two bar sections along the right wall.
COUNTER_X0, COUNTER_X1 = -2.7, 0.4
COUNTER_FRONT_Y = 1.28  # bottom of the counter's front face
COUNTER_FACE = 0.46  # front face height
COUNTER_DEPTH = 0.28  # top surface depth as seen on screen
BAR_SETBACK = 0.62  # a bar section's front foot stands this far in front of the wall line
BAR_SECTIONS = ((0.42, 1.03), (1.03, 1.64))

FLOOR_WOOD = mix(LATTE, CARAMEL, 0.25)
WALL_PLASTER = mix(CREAM, LATTE, 0.3)
WALL_RIGHT = mix(CREAM, LATTE, 0.45)
WAINSCOT = mix(MINT, LEAF, 0.25)
WOOD = CARAMEL
WOOD_DARK = COFFEE
TOP_STONE = mix(CREAM, WHITE, 0.3)

SEATS = [
    (0.95, 0.64, 1), (-0.22, 0.0, 1), (-1.41, -0.6, 1), (1.49, 0.33, 2), (0.35, -0.32, 2), (-0.85, -0.92, 2),
    (1.74, -0.88, 1), (2.30, -1.20, 2), (0.59, -1.63, 1), (1.13, -1.99, 2), (-0.77, -2.25, 1), (-0.22, -2.58, 2),
]
CUSTOMER_ORDER = [2, 9, 16, 6, 13, 20, 24, 28, 31, 35, 38, 46]
TABLE_PAIRS = [(0, 3, "meja_1_1"), (1, 4, "meja_1_2"), (2, 5, "meja_1_3"), (6, 7, "meja_1_4"), (8, 9, "meja_1_5"),
               (10, 11, "meja_1_6")]


def wall_floor_y(x):
    """World y of the floor line under the walls at x."""
    if x <= CORNER_X:
        return BACK_WALL_Y
    return BACK_WALL_Y + WALL_SLOPE * (x - CORNER_X)


class Box:
    """A picture's box in the world: maps world points to the picture's pixels."""

    def __init__(self, x0, x1, y0, y1):
        self.width = round((x1 - x0) * UNIT_PX)
        self.height = round((y1 - y0) * UNIT_PX)
        self.x0 = x0
        self.y1 = y0 + self.height / UNIT_PX
        self.center = (x0 + self.width / UNIT_PX / 2, y0 + self.height / UNIT_PX / 2)

    def X(self, wx):
        return (wx - self.x0) * UNIT_PX

    def Y(self, wy):
        return (self.y1 - wy) * UNIT_PX

    def p(self, wx, wy):
        return f"{num(float(self.X(wx)))},{num(float(self.Y(wy)))}"

    def poly(self, points, closed=True):
        return "M" + " L".join(self.p(x, y) for x, y in points) + (" Z" if closed else "")

    def svg(self, outline=6):
        return Svg(self.width, self.height, outline=outline)


# ---------------------------------------------------------------- the background


def ceiling(p, b):
    p.add(el("rect", x=0, y=0, width=b.width, height=b.Y(4.9) + 4, fill=mix(COFFEE, ESPRESSO, 0.3)))
    for wx in (-2.2, -1.0, 0.2, 1.4, 2.6):
        p.add(el("rect", x=b.X(wx) - 30, y=0, width=60, height=b.Y(4.9), fill=mix(COFFEE, CARAMEL, 0.2)))
        p.add(el("rect", x=b.X(wx) + 18, y=0, width=12, height=b.Y(4.9), fill=darken(COFFEE, 0.1)))
    p.add(el("rect", x=0, y=b.Y(5.05), width=b.width, height=b.Y(4.9) - b.Y(5.05), fill=WOOD_DARK))


def back_wall(p, b):
    top = 4.9
    wall = b.poly([(-3.0, top), (CORNER_X, top), (CORNER_X, BACK_WALL_Y), (-3.0, BACK_WALL_Y)])
    p.add(el("path", d=wall, fill=WALL_PLASTER))
    # Soft vertical stripes in the plaster.
    stripes = [el("rect", x=b.X(x), y=b.Y(top), width=0.14 * UNIT_PX, height=b.Y(BACK_WALL_Y) - b.Y(top),
                  fill=lighten(WALL_PLASTER, 0.25), opacity=0.6) for x in [i * 0.42 - 3.0 for i in range(9)]]
    p.clipped(wall, *stripes)
    wainscot = b.poly([(-3.0, 3.25), (CORNER_X, 3.25), (CORNER_X, BACK_WALL_Y), (-3.0, BACK_WALL_Y)])
    p.add(el("path", d=wainscot, fill=WAINSCOT))
    for i in range(12):
        x = -2.9 + i * 0.3
        p.add(el("path", d=rrect_d(b.X(x), b.Y(3.17), 0.22 * UNIT_PX, 0.46 * UNIT_PX, 8), fill=lighten(WAINSCOT, 0.12)))
    p.add(el("path", d=b.poly([(-3.0, 3.25), (CORNER_X, 3.25)], closed=False), **p.line(8, WOOD), fill="none"))
    # The window above the back counter, right part of the wall.
    window(p, b, -0.95, 0.25, 3.5, 4.5)
    # Open shelves on the left with jars, cups and a little plant.
    for shelf_y in (3.7, 4.3):
        p.shaded(rrect_d(b.X(-2.75), b.Y(shelf_y), 1.55 * UNIT_PX, 20, 6), WOOD, shift=(0, -5))
    rng = random.Random(3)
    for i, x in enumerate([-2.6, -2.38, -2.12, -1.86, -1.58]):
        jar(p, b, x, 3.7, rng, i)
    for i, x in enumerate([-2.55, -2.25, -1.95]):
        cup_stack(p, b, x, 4.3, i)
    pot_plant(p, b.X(-1.45), b.Y(4.3), 0.9)


def window(p, b, x0, x1, y0, y1):
    frame = rrect_d(b.X(x0), b.Y(y1), (x1 - x0) * UNIT_PX, (y1 - y0) * UNIT_PX, 22)
    p.path(frame, WOOD, width=6)
    gx, gy, gw, gh = b.X(x0) + 18, b.Y(y1) + 18, (x1 - x0) * UNIT_PX - 36, (y1 - y0) * UNIT_PX - 36
    glass = rrect_d(gx, gy, gw, gh, 10)
    outside = [
        el("rect", x=gx, y=gy, width=gw, height=gh, fill=p.linear([(0, lighten(SKY, 0.2)), (1, lighten(SKY, 0.6))])),
        el("path", d=ellipse_d(gx + gw * 0.3, gy + gh * 0.95, gw * 0.45, gh * 0.3), fill=mix(LEAF, SKY, 0.25)),
        el("path", d=ellipse_d(gx + gw * 0.85, gy + gh, gw * 0.4, gh * 0.38), fill=mix(LEAF, MINT, 0.3)),
        el("path", d=ellipse_d(gx + gw * 0.7, gy + gh * 0.25, 40, 16), fill=WHITE, opacity=0.9),
        el("path", d=f"M{num(gx + 30)},{num(gy + gh)} L{num(gx + gw * 0.5)},{num(gy)} L{num(gx + gw * 0.62)},{num(gy)} L{num(gx + 70)},{num(gy + gh)} Z", fill=WHITE, opacity=0.3),
    ]
    p.clipped(glass, *outside)
    p.add(el("path", d=glass, fill="none", **p.line(5)))
    p.add(el("path", d=f"M{num(gx + gw / 2)},{num(gy)} V{num(gy + gh)} M{num(gx)},{num(gy + gh / 2)} H{num(gx + gw)}", **p.line(10, WOOD), fill="none"))
    p.add(el("path", d=f"M{num(gx + gw / 2)},{num(gy)} V{num(gy + gh)} M{num(gx)},{num(gy + gh / 2)} H{num(gx + gw)}", fill="none", **p.line(5)))
    # Curtains tied to the sides and a little valance.
    for side in (0, 1):
        x = b.X(x0) - 10 if side == 0 else b.X(x1) + 10
        s = 1 if side == 0 else -1
        d = f"M{num(x)},{num(b.Y(y1) - 8)} h{num(s * 62.0)} q{num(-s * 10.0)},80 {num(-s * 30.0)},120 q{num(s * 10.0)},40 {num(s * 16.0)},80 h{num(-s * 48.0)} Z"
        p.shaded(d, mix(TOMATO, ROSE, 0.35), shift=(0, -6))
    val = f"M{num(b.X(x0) - 20)},{num(b.Y(y1) - 18)} H{num(b.X(x1) + 20)} V{num(b.Y(y1) + 18)} " + " ".join(
        f"Q{num(b.X(x1) + 20 - (k + 0.5) * ((x1 - x0) * UNIT_PX + 40) / 6)},{num(b.Y(y1) + 44)} {num(b.X(x1) + 20 - (k + 1) * ((x1 - x0) * UNIT_PX + 40) / 6)},{num(b.Y(y1) + 18)}"
        for k in range(6)) + " Z"
    p.shaded(val, mix(TOMATO, ROSE, 0.2), shift=(0, -6))


def jar(p, b, x, shelf_y, rng, i):
    cx, base = b.X(x), b.Y(shelf_y)
    h = rng.uniform(44, 60)
    fill = (mix(COFFEE, CARAMEL, 0.3), BUTTER, mix(LEAF, LATTE, 0.3), TOMATO, LATTE)[i % 5]
    p.path(rrect_d(cx - 18, base - h, 36, h, 10), lighten(SKY, 0.7), width=4)
    p.add(el("path", d=rrect_d(cx - 13, base - h * 0.65, 26, h * 0.65 - 5, 6), fill=fill))
    p.path(rrect_d(cx - 16, base - h - 10, 32, 12, 4), WOOD_DARK, width=4)
    p.add(el("rect", x=cx - 11, y=base - h + 8, width=6, height=h * 0.5, rx=3, fill=WHITE, opacity=0.6))


def cup_stack(p, b, x, shelf_y, i):
    cx, base = b.X(x), b.Y(shelf_y)
    colour = (TOMATO, MINT, BUTTER)[i % 3]
    for k in range(2):
        y = base - k * 26
        p.path(f"M{num(cx - 20)},{num(y - 26)} H{num(cx + 20)} L{num(cx + 16)},{num(y - 2)} H{num(cx - 16)} Z", colour, width=4)
        p.add(el("path", d=f"M{num(cx + 18)},{num(y - 20)} q12,0 8,10 q-3,4 -10,4", fill="none", **p.line(4)))


def pot_plant(p, x, base, s):
    leaves = [(-26, -58, 24, LEAF), (24, -62, 26, mix(LEAF, MINT, 0.3)), (0, -80, 26, lighten(LEAF, 0.1))]
    for dx, dy, r, c in leaves:
        p.shaded(ellipse_d(x + dx * s, base + dy * s, r * s, r * 0.8 * s), c, shift=(-2, -4))
    pot = f"M{num(x - 26 * s)},{num(base - 40 * s)} H{num(x + 26 * s)} L{num(x + 20 * s)},{num(base)} H{num(x - 20 * s)} Z"
    p.shaded(pot, TOMATO, shift=(0, -5))


def right_wall(p, b):
    x0, x1 = CORNER_X, 3.4
    y0, y1 = wall_floor_y(x0), wall_floor_y(x1)
    wall = b.poly([(x0, 4.9), (x1, 4.9), (x1, y1), (x0, y0)])
    p.add(el("path", d=wall, fill=WALL_RIGHT))
    # Plaster stripes follow the wall; the wainscot follows its slant.
    stripes = [el("rect", x=b.X(x), y=0, width=0.14 * UNIT_PX, height=b.height, fill=lighten(WALL_RIGHT, 0.22), opacity=0.55)
               for x in [CORNER_X + 0.2 + i * 0.42 for i in range(8)]]
    p.clipped(wall, *stripes)
    wainscot = b.poly([(x0, y0 + 0.65), (x1, y1 + 0.65), (x1, y1), (x0, y0)])
    p.add(el("path", d=wainscot, fill=darken(WAINSCOT, 0.05)))
    for i in range(10):
        a = CORNER_X + 0.06 + i * 0.3
        c = a + 0.22
        panel = [(a, wall_floor_y(a) + 0.57), (c, wall_floor_y(c) + 0.57), (c, wall_floor_y(c) + 0.09), (a, wall_floor_y(a) + 0.09)]
        p.add(el("path", d=b.poly(panel), fill=lighten(WAINSCOT, 0.06)))
    p.add(el("path", d=b.poly([(x0, y0 + 0.65), (x1, y1 + 0.65)], closed=False), **p.line(8, WOOD), fill="none"))
    # The corner where the two walls meet.
    p.add(el("path", d=b.poly([(CORNER_X, 4.9), (CORNER_X, BACK_WALL_Y)], closed=False), fill="none",
             stroke=darken(WALL_RIGHT, 0.18), stroke_width=6))
    doorway(p, b)
    clock(p, b, 0.85, 4.42)
    # A garland of little flags above the door.
    pts = [(1.4 + i * 0.18, 4.62 + WALL_SLOPE * (i * 0.18) - 0.08 * math.sin(math.pi * i / 9)) for i in range(10)]
    p.stroke(b.poly(pts, closed=False), INK, width=4)
    for i in range(9):
        (ax, ay), (cx, cy) = pts[i], pts[i + 1]
        mx, my = (ax + cx) / 2, (ay + cy) / 2 - 0.16
        colour = (TOMATO, BUTTER, MINT, SKY, ROSE)[i % 5]
        p.path(b.poly([(ax + 0.02, ay), (cx - 0.02, cy), (mx, my)]), colour, width=3.5)


def door_corners(cx, cy, w=DOOR_W, h=DOOR_H):
    """The four corners (top-left, top-right, bottom-right, bottom-left) of a door-shaped opening in the right wall."""
    half = w / 2
    dy = WALL_SLOPE * half
    return [(cx - half, cy - dy + h / 2), (cx + half, cy + dy + h / 2), (cx + half, cy + dy - h / 2), (cx - half, cy - dy - h / 2)]


def doorway(p, b):
    """The opening the sliding door covers: the street shows through it."""
    cx, cy = DOOR_CLOSED
    frame = door_corners(cx, cy, DOOR_W + 0.16, DOOR_H + 0.12)
    p.path(b.poly([frame[0], frame[1], (frame[2][0], frame[2][1] - 0.06), (frame[3][0], frame[3][1] - 0.06)]), WOOD_DARK)
    hole = b.poly(door_corners(cx, cy + 0.02))
    outside = [
        el("rect", x=0, y=0, width=b.width, height=b.height, fill=lighten(SKY, 0.45)),
        el("path", d=b.poly([(1.8, 2.2), (3.4, 2.0), (3.4, 1.5), (1.8, 1.5)]), fill=mix(GRAY, CREAM, 0.4)),
        el("path", d=ellipse_d(b.X(2.35), b.Y(2.45), 70, 40), fill=mix(LEAF, SKY, 0.2)),
        el("path", d=ellipse_d(b.X(2.9), b.Y(2.5), 80, 50), fill=mix(LEAF, MINT, 0.35)),
        el("path", d=rrect_d(b.X(2.62), b.Y(2.62), 12, 0.5 * UNIT_PX, 6), fill=mix(COFFEE, GRAY, 0.2)),
    ]
    p.clipped(hole, *outside)
    p.add(el("path", d=hole, fill="none", **p.line(5)))
    # The track the panel slides along.
    top = door_corners(cx, cy)[0][1] + 0.07
    lift = top - (wall_floor_y(cx - DOOR_W / 2) + DOOR_H)
    track = [(x, wall_floor_y(x) + DOOR_H + lift + 0.02) for x in (1.22, 3.12)]
    p.add(el("path", d=b.poly(track, closed=False), fill="none", **p.line(14, WOOD_DARK)))
    p.add(el("path", d=b.poly(track, closed=False), fill="none", stroke=mix(GRAY, INK, 0.3), stroke_width=5))


def clock(p, b, x, y):
    cx, cy = b.X(x), b.Y(y)
    p.add(el("circle", cx=cx + 4, cy=cy + 6, r=40, fill=INK, opacity=0.15))
    p.path(circle_d(cx, cy, 40), WOOD, width=6)
    p.path(circle_d(cx, cy, 30), CREAM, width=4)
    for k in range(12):
        a = math.radians(k * 30)
        p.add(el("circle", cx=cx + 23 * math.cos(a), cy=cy + 23 * math.sin(a), r=2.5, fill=INK))
    p.stroke(f"M{num(cx)},{num(cy)} L{num(cx)},{num(cy - 18)} M{num(cx)},{num(cy)} L{num(cx + 13)},{num(cy + 6)}", INK, width=4)


def floor(p, b):
    """Wood planks from the wall line to the bottom of the picture."""
    bottom = -6.5
    outline = [(-3.0, BACK_WALL_Y), (CORNER_X, BACK_WALL_Y), (3.4, wall_floor_y(3.4)), (3.4, bottom), (-3.0, bottom)]
    area = b.poly(outline)
    parts = [el("rect", x=0, y=0, width=b.width, height=b.height, fill=FLOOR_WOOD)]
    rng = random.Random(11)
    plank = 0.3
    y = BACK_WALL_Y
    row = 0
    while y > bottom:
        tint = mix(FLOOR_WOOD, LATTE if row % 2 else CARAMEL, 0.12 + 0.06 * (row % 3))
        parts.append(el("rect", x=0, y=b.Y(y), width=b.width, height=plank * UNIT_PX, fill=tint))
        parts.append(el("path", d=f"M0,{num(b.Y(y))} H{b.width}", stroke=darken(FLOOR_WOOD, 0.14), stroke_width=4))
        x = -3.0 + rng.uniform(0, 1.2)
        while x < 3.4:
            parts.append(el("path", d=f"M{num(b.X(x))},{num(b.Y(y))} v{num(plank * UNIT_PX)}", stroke=darken(FLOOR_WOOD, 0.14), stroke_width=4))
            x += rng.uniform(1.3, 2.1)
        y -= plank
        row += 1
    # Sunlight from the window and the door falls on the floor.
    parts.append(el("path", d=b.poly([(-0.95, 2.6), (0.25, 2.6), (0.75, 0.9), (-0.55, 0.9)]), fill=WHITE, opacity=0.12))
    parts.append(el("path", d=b.poly([(2.14, 2.2), (3.0, 1.95), (3.2, 0.6), (2.1, 0.9)]), fill=WHITE, opacity=0.12))
    # A round rug in the middle of the room, under the tables.
    parts.append(el("path", d=ellipse_d(b.X(0.55), b.Y(-0.9), 2.15 * UNIT_PX, 1.55 * UNIT_PX), fill=mix(TOMATO, CARAMEL, 0.35)))
    parts.append(el("path", d=ellipse_d(b.X(0.55), b.Y(-0.9), 2.0 * UNIT_PX, 1.42 * UNIT_PX), fill="none", stroke=CREAM,
                    stroke_width=8, stroke_dasharray="2 22", stroke_linecap="round"))
    parts.append(el("path", d=ellipse_d(b.X(0.55), b.Y(-0.9), 1.75 * UNIT_PX, 1.22 * UNIT_PX), fill=mix(TOMATO, BUTTER, 0.3)))
    parts.append(el("path", d=ellipse_d(b.X(0.55), b.Y(-0.9), 1.2 * UNIT_PX, 0.8 * UNIT_PX), fill="none",
                    stroke=lighten(BUTTER, 0.3), stroke_width=10))
    p.clipped(area, *parts)
    # Baseboards along both walls.
    p.add(el("path", d=b.poly([(-3.0, BACK_WALL_Y), (CORNER_X, BACK_WALL_Y), (3.4, wall_floor_y(3.4))], closed=False),
             fill="none", **p.line(12, WOOD_DARK)))
    # A mat in front of the doorway.
    cx, cy = DOOR_CLOSED
    mat = [(cx - 0.42, wall_floor_y(cx - 0.42) - 0.08), (cx + 0.42, wall_floor_y(cx + 0.42) - 0.08),
           (cx + 0.32, wall_floor_y(cx + 0.32) - 0.42), (cx - 0.52, wall_floor_y(cx - 0.52) - 0.42)]
    p.path(b.poly(mat), mix(MINT, LEAF, 0.3), width=5)


def pendant_lamps(p, b):
    for x, drop in ((-2.15, 4.05), (-0.75, 4.15), (1.95, 4.2)):
        p.stroke(f"M{num(b.X(x))},{num(b.Y(5.0))} V{num(b.Y(drop))}", INK, width=4)
        p.add(el("circle", cx=b.X(x), cy=b.Y(drop) + 40, r=80, fill=BUTTER, opacity=0.18))
        shade_d = f"M{num(b.X(x) - 46)},{num(b.Y(drop) + 36)} Q{num(b.X(x))},{num(b.Y(drop) - 40)} {num(b.X(x) + 46)},{num(b.Y(drop) + 36)} Z"
        p.path(circle_d(b.X(x), b.Y(drop) + 38, 12), lighten(BUTTER, 0.5), width=4)
        p.shaded(shade_d, mix(MINT, LEAF, 0.2), shift=(0, -6))


def draw_floor(p, b):
    ceiling(p, b)
    back_wall(p, b)
    right_wall(p, b)
    floor(p, b)
    pendant_lamps(p, b)


# ---------------------------------------------------------------- counters


def counter_box(p, b, x0, x1, front_y, face, depth, front_fill=WOOD, panels=True):
    """A counter block: front face (panelled wood) and a stone top, in world units."""
    top_front = front_y + face
    top_back = top_front + depth
    top = b.poly([(x0 - 0.04, top_back), (x1 + 0.04, top_back), (x1 + 0.04, top_front), (x0 - 0.04, top_front)])
    front = b.poly([(x0, top_front), (x1, top_front), (x1, front_y), (x0, front_y)])
    p.ground(b.X((x0 + x1) / 2), b.Y(front_y), (x1 - x0) * UNIT_PX / 2 + 10, 14)
    p.path(front, front_fill)
    if panels:
        count = max(1, round((x1 - x0) / 0.5))
        step = (x1 - x0) / count
        for k in range(count):
            a, c = x0 + k * step + 0.06, x0 + (k + 1) * step - 0.06
            p.path(rrect_d(b.X(a), b.Y(top_front - 0.1), (c - a) * UNIT_PX, (face - 0.2) * UNIT_PX, 10),
                   lighten(front_fill, 0.12), width=4, line_colour=darken(front_fill, 0.25))
    p.add(el("path", d=b.poly([(x0, front_y + 0.07), (x1, front_y + 0.07), (x1, front_y), (x0, front_y)]), fill=shade(front_fill)))
    p.add(el("path", d=front, fill="none", **p.line()))
    p.path(top, TOP_STONE)
    p.add(el("path", d=b.poly([(x0 - 0.04, top_front + 0.05), (x1 + 0.04, top_front + 0.05), (x1 + 0.04, top_front), (x0 - 0.04, top_front)]),
             fill=darken(TOP_STONE, 0.1)))
    p.add(el("path", d=top, fill="none", **p.line()))


def counter_box_slanted(p, b, x0, x1, setback, face, depth, front_fill=WOOD):
    """A bar section standing along the slanted right wall: its edges follow the wall's slope."""
    def foot(x):
        return wall_floor_y(x) - setback

    f0, f1 = foot(x0), foot(x1)
    front = b.poly([(x0, f0 + face), (x1, f1 + face), (x1, f1), (x0, f0)])
    top = b.poly([(x0 - 0.03, f0 + face + depth), (x1 + 0.03, f1 + face + depth), (x1 + 0.03, f1 + face), (x0 - 0.03, f0 + face)])
    p.add(el("path", d=b.poly([(x0, f0), (x1, f1), (x1, f1 - 0.06), (x0, f0 - 0.06)]), fill=INK, opacity=0.18))
    p.path(front, front_fill)
    a, c = x0 + 0.07, x1 - 0.07
    panel = b.poly([(a, foot(a) + face - 0.1), (c, foot(c) + face - 0.1), (c, foot(c) + 0.1), (a, foot(a) + 0.1)])
    p.path(panel, lighten(front_fill, 0.12), width=4, line_colour=darken(front_fill, 0.25))
    p.add(el("path", d=b.poly([(x0, f0 + 0.07), (x1, f1 + 0.07), (x1, f1), (x0, f0)]), fill=shade(front_fill)))
    p.add(el("path", d=front, fill="none", **p.line()))
    p.path(top, TOP_STONE)
    p.add(el("path", d=b.poly([(x0 - 0.03, f0 + face + 0.05), (x1 + 0.03, f1 + face + 0.05), (x1 + 0.03, f1 + face), (x0 - 0.03, f0 + face)]),
             fill=darken(TOP_STONE, 0.1)))
    p.add(el("path", d=top, fill="none", **p.line()))


COUNTER_BOX = Box(COUNTER_X0 - 0.1, COUNTER_X1 + 0.1, COUNTER_FRONT_Y - 0.1, COUNTER_FRONT_Y + COUNTER_FACE + COUNTER_DEPTH + 0.1)


def draw_counter(p, b):
    counter_box(p, b, COUNTER_X0, COUNTER_X1, COUNTER_FRONT_Y, COUNTER_FACE, COUNTER_DEPTH, front_fill=WOOD)
    # A little tip jar and a napkin box live on the top, clear of the serving places.
    top_y = COUNTER_FRONT_Y + COUNTER_FACE + COUNTER_DEPTH / 2
    x, y = b.X(-1.72), b.Y(top_y)
    p.path(rrect_d(x - 16, y - 40, 32, 44, 10), lighten(SKY, 0.7), width=4)
    p.add(el("circle", cx=x - 3, cy=y - 12, r=7, fill=BUTTER, stroke=INK, stroke_width=2.5))
    p.add(el("circle", cx=x + 6, cy=y - 4, r=6, fill=BUTTER, stroke=INK, stroke_width=2.5))
    # A cup with steam and two sprigs carved into the front face: flat, in the wood's own
    # darker tone and without an ink outline, so it reads as decoration and not as a button.
    fx, fy = b.X(-1.3), b.Y(COUNTER_FRONT_Y + COUNTER_FACE / 2)
    carve = darken(WOOD, 0.22)
    p.add(el("path", d=f"M{num(fx - 26)},{num(fy - 8)} H{num(fx + 26)} V{num(fy + 4)} "
             f"Q{num(fx + 26)},{num(fy + 24)} {num(fx)},{num(fy + 24)} Q{num(fx - 26)},{num(fy + 24)} {num(fx - 26)},{num(fy + 4)} Z",
             fill=carve))
    p.add(el("path", d=f"M{num(fx + 25)},{num(fy - 3)} a10,10 0 1,1 0,16", fill="none", stroke=carve, stroke_width=5))
    p.add(el("path", d=f"M{num(fx - 36)},{num(fy + 29)} H{num(fx + 36)}", stroke=carve, stroke_width=5, stroke_linecap="round"))
    for dx in (-9, 9):
        p.add(el("path", d=f"M{num(fx + dx)},{num(fy - 14)} q-6,-8 0,-14 q6,-6 0,-14", fill="none", stroke=carve,
                 stroke_width=4, stroke_linecap="round"))
    for side in (-1, 1):
        stem = f"M{num(fx + side * 52)},{num(fy + 14)} q{num(side * 22)},-6 {num(side * 40)},-24"
        p.add(el("path", d=stem, fill="none", stroke=carve, stroke_width=4, stroke_linecap="round"))
        for k, (lx, ly) in enumerate(((64, 6), (78, -6))):
            p.add(el("path", d=ellipse_d(fx + side * lx, fy + ly - 6 * k, 9, 5), fill=carve,
                     transform=f"rotate({-30 * side} {num(fx + side * lx)} {num(fy + ly - 6 * k)})"))


BACK_BOX = Box(COUNTER_X0 - 0.1, CORNER_X + 0.02, BACK_WALL_Y - 0.42, BACK_WALL_Y + 0.42)


def draw_counter_back(p, b):
    """The low back counter against the wall behind Ara: cupboard doors and a tray of cups on top."""
    x0, x1 = COUNTER_X0 - 0.05, CORNER_X
    front_y = BACK_WALL_Y - 0.34
    counter_box(p, b, x0, x1, front_y, 0.42, 0.22, front_fill=mix(WOOD, COFFEE, 0.35), panels=True)
    top = front_y + 0.42 + 0.11
    for i, x in enumerate((-0.55, -0.25, 0.05)):
        cx, cy = b.X(x), b.Y(top)
        colour = (CREAM, MINT, CREAM)[i]
        p.path(f"M{num(cx - 18)},{num(cy - 24)} H{num(cx + 18)} L{num(cx + 14)},{num(cy)} H{num(cx - 14)} Z", colour, width=4)
    for i, x in enumerate((-1.6, -1.35)):
        cx, cy = b.X(x), b.Y(top)
        p.path(rrect_d(cx - 18, cy - 44, 36, 46, 8), (BUTTER, mix(COFFEE, CARAMEL, 0.4))[i], width=4)
        p.path(rrect_d(cx - 20, cy - 52, 40, 12, 5), WOOD_DARK, width=4)


def bar_section(x0, x1):
    box = Box(x0 - 0.08, x1 + 0.08, wall_floor_y(x1) - BAR_SETBACK - 0.1, wall_floor_y(x0) - BAR_SETBACK + COUNTER_FACE + COUNTER_DEPTH + 0.12)

    def draw(p, b):
        counter_box_slanted(p, b, x0, x1, BAR_SETBACK, COUNTER_FACE, COUNTER_DEPTH, front_fill=mix(WOOD, BUTTER, 0.15))
    return box, draw


def serving_places():
    """World positions where the six served foods stand: two on the counter, two on each bar section."""
    top_mid = COUNTER_FRONT_Y + COUNTER_FACE + COUNTER_DEPTH / 2
    places = [(-0.62, top_mid + 0.24), (-0.2, top_mid + 0.24)]
    for x0, x1 in BAR_SECTIONS:
        for t in (0.25, 0.75):
            x = x0 + (x1 - x0) * t
            top = wall_floor_y(x) - BAR_SETBACK + COUNTER_FACE + COUNTER_DEPTH / 2
            places.append((round(x, 3), round(top + 0.24, 3)))
    return places


# ---------------------------------------------------------------- the door


DOOR_BOX_W, DOOR_BOX_H = 0.94, 1.42


def draw_door(p, b):
    """The sliding panel: mint wood frame round a big pane, a handle bar, slanted like the wall."""
    cx, cy = b.center
    corners = door_corners(cx, cy)
    p.add(el("path", d=b.poly([(x + 0.03, y - 0.03) for x, y in corners]), fill=INK, opacity=0.18))
    p.path(b.poly(corners), MINT)
    inner = door_corners(cx, cy + 0.12, DOOR_W - 0.22, DOOR_H - 0.5)
    pane = b.poly(inner)
    tl, tr, br, bl = inner
    glass = [
        el("rect", x=0, y=0, width=b.width, height=b.height, fill=lighten(SKY, 0.35)),
        el("path", d=b.poly([(tl[0] + 0.05, bl[1]), (tl[0] + 0.3, tl[1]), (tl[0] + 0.42, tl[1]), (tl[0] + 0.17, bl[1])]), fill=WHITE, opacity=0.45),
    ]
    p.clipped(pane, *glass)
    p.add(el("path", d=pane, fill="none", **p.line(5)))
    low = door_corners(cx, cy - 0.36, DOOR_W - 0.22, 0.2)
    p.path(b.poly(low), darken(MINT, 0.08), width=4)
    # Shade along the right edge, handle bar, and a hanging "welcome" tag.
    p.add(el("path", d=b.poly([corners[1], (corners[1][0] - 0.06, corners[1][1] - 0.02), (corners[2][0] - 0.06, corners[2][1] - 0.02), corners[2]]),
             fill=shade(MINT)))
    hx = cx - DOOR_W / 2 + 0.08
    hy = cy - WALL_SLOPE * (DOOR_W / 2 - 0.08)
    p.add(el("path", d=b.poly([(hx, hy + 0.12), (hx, hy - 0.2)], closed=False), fill="none", **p.line(16)))
    p.add(el("path", d=b.poly([(hx, hy + 0.12), (hx, hy - 0.2)], closed=False), fill="none", stroke=BUTTER, stroke_width=8, stroke_linecap="round"))
    p.add(el("path", d=b.poly(corners), fill="none", **p.line()))


# ---------------------------------------------------------------- tables and chairs


TABLE_W, TABLE_H = 1.04, 1.2  # picture size in units
TABLE_TOP_DROP = 0.26  # the picture centre sits this far below the table top's centre


def draw_table(p, b, top_colour=CREAM, rim=WOOD):
    w, h = p.width, p.height
    cx, ty = w / 2, h / 2 - TABLE_TOP_DROP * UNIT_PX
    p.ground(cx, h - 18, 58, 14)
    p.path(ellipse_d(cx, h - 22, 46, 14), WOOD_DARK)
    p.tube(f"M{num(cx)},{num(ty + 20)} V{num(h - 26)}", mix(WOOD_DARK, ESPRESSO, 0.3), 16)
    p.path(ellipse_d(cx, ty + 12, 76, 38), darken(rim, 0.1))
    p.path(ellipse_d(cx, ty, 76, 38), rim)
    p.path(ellipse_d(cx, ty - 3, 64, 30), top_colour, width=4, line_colour=darken(rim, 0.25))
    p.add(el("path", d=ellipse_d(cx - 28, ty - 16, 20, 6), fill=WHITE, opacity=0.55))


def draw_chair_front(p, b):
    """A bentwood chair seen from the front: its round back rises behind the sitter."""
    w = p.width
    cx = w / 2
    p.ground(cx, 308, 70, 12)
    for x in (-46, 46):
        p.tube(f"M{num(cx + x)},250 L{num(cx + x * 1.08)},306", WOOD_DARK, 11)
    for x in (-30, 30):
        p.tube(f"M{num(cx + x)},256 L{num(cx + x * 1.1)},296", darken(WOOD_DARK, 0.1), 9)
    back = ellipse_d(cx, 172, 62, 56)
    p.shaded(back, WOOD, shift=(0, -7))
    p.path(ellipse_d(cx, 176, 44, 38), mix(MINT, CREAM, 0.15), width=5)
    p.add(el("path", d=ellipse_d(cx - 14, 160, 16, 8), fill=WHITE, opacity=0.35))
    p.shaded(ellipse_d(cx, 250, 66, 22), mix(MINT, CREAM, 0.1), shift=(0, -6))
    p.path(f"M{num(cx - 66)},250 Q{num(cx)},290 {num(cx + 66)},250 L{num(cx + 64)},258 Q{num(cx)},298 {num(cx - 64)},258 Z", WOOD, width=4)


def draw_chair_back(p, b):
    """The same chair seen from behind: the round back faces the viewer, low enough to show the sitter's back."""
    w = p.width
    cx = w / 2
    p.ground(cx, 312, 70, 12)
    for x in (-46, 46):
        p.tube(f"M{num(cx + x)},262 L{num(cx + x * 1.08)},310", WOOD_DARK, 11)
    p.shaded(ellipse_d(cx, 258, 66, 22), mix(MINT, CREAM, 0.1), shift=(0, -6))
    back = ellipse_d(cx, 226, 60, 48)
    ring = back + " " + ellipse_d(cx, 228, 44, 32)
    p.add(el("path", d=ring, fill=WOOD, fill_rule="evenodd", **p.line()))
    p.add(el("path", d=ellipse_d(cx, 228, 44, 32), fill=mix(MINT, CREAM, 0.15), opacity=0.0))
    for x in (-14, 14):
        p.tube(f"M{num(cx + x)},198 L{num(cx + x)},258", WOOD, 8)
    p.path(f"M{num(cx - 66)},262 Q{num(cx)},298 {num(cx + 66)},262 L{num(cx + 64)},270 Q{num(cx)},306 {num(cx - 64)},270 Z", WOOD, width=4)


# ---------------------------------------------------------------- upgrades and decor


def draw_wall_menu(p, b):
    """A chalk menu board in a wooden frame, hung on the slanted wall."""
    w, h = p.width, p.height
    sk = WALL_SLOPE * UNIT_PX  # px the right edge sits lower than the left (per unit of width)

    def q(x, y):
        return f"{num(x)},{num(y - sk * (x - w / 2) / UNIT_PX)}"

    def quad(x0, y0, x1, y1):
        return f"M{q(x0, y0)} L{q(x1, y0)} L{q(x1, y1)} L{q(x0, y1)} Z"

    p.add(el("path", d=quad(14, 40, w - 8, h - 30), fill=INK, opacity=0.18))
    p.path(quad(8, 32, w - 14, h - 38), WOOD)
    p.path(quad(24, 48, w - 30, h - 54), mix(ESPRESSO, LEAF, 0.18), width=4)
    p.add(el("path", d=f"M{q(w / 2 - 30, 34)} L{q(w / 2, 6)} L{q(w / 2 + 30, 34)}", fill="none", **p.line(4)))
    p.add(el("circle", cx=w / 2, cy=8, r=6, fill=BUTTER, stroke=INK, stroke_width=3))
    p.text(w / 2, 96 - sk * 0 / UNIT_PX, "MENU", 34, fill=CREAM, spacing=3,
           transform=f"rotate({num(math.degrees(math.atan(-WALL_SLOPE)))} {num(w / 2)} 86)")
    for i, y in enumerate((112, 134, 156)):
        colour = (BUTTER, ROSE, MINT)[i]
        p.add(el("path", d=f"M{q(38, y)} L{q(50, y)}", stroke=colour, stroke_width=10, stroke_linecap="round"))
        p.add(el("path", d=f"M{q(62, y)} L{q(w - 66, y)}", stroke=CREAM, stroke_width=5, stroke_linecap="round", opacity=0.85))
        p.add(el("path", d=f"M{q(w - 58, y)} L{q(w - 44, y)}", stroke=BUTTER, stroke_width=5, stroke_linecap="round"))


def draw_espresso_machine(p, b):
    """A retro two-group espresso machine: tomato body, gauge, chrome group heads, cups on the warmer."""
    w, h = p.width, p.height
    cx = w / 2
    base_y = h - 14
    p.ground(cx, base_y, 72, 10)
    # Drip tray and the cups standing on it.
    p.path(rrect_d(cx - 64, base_y - 16, 128, 16, 6), lighten(GRAY, 0.3))
    body = rrect_d(cx - 60, base_y - 118, 120, 86, 16)
    p.shaded(body, TOMATO, shift=(-4, -8))
    p.add(el("path", d=rrect_d(cx - 60, base_y - 50, 120, 18, 0), fill=darken(TOMATO, 0.12)))
    p.add(el("path", d=body, fill="none", **p.line()))
    p.path(rrect_d(cx - 48, base_y - 108, 96, 10, 5), CREAM, width=3.5)
    p.path(circle_d(cx, base_y - 80, 16), CREAM, width=4)
    p.stroke(f"M{num(cx)},{num(base_y - 80)} l8,-7", TOMATO, width=3.5)
    for x in (-36, 36):
        gx = cx + x
        p.path(rrect_d(gx - 13, base_y - 46, 26, 12, 4), lighten(GRAY, 0.45), width=4)
        side = 1 if x > 0 else -1
        p.tube(f"M{num(gx)},{num(base_y - 36)} L{num(gx + side * 22)},{num(base_y - 30)}", ESPRESSO, 7, outline=3)
        p.path(f"M{num(gx - 11)},{num(base_y - 30)} H{num(gx + 11)} L{num(gx + 8)},{num(base_y - 14)} H{num(gx - 8)} Z", CREAM, width=3.5)
    # Steam wand on the right side and the cup warmer on top.
    p.tube(f"M{num(cx + 58)},{num(base_y - 90)} h10 v50", lighten(GRAY, 0.35), 5, outline=3)
    p.path(rrect_d(cx - 64, base_y - 128, 128, 14, 6), lighten(GRAY, 0.45))
    for x in (-32, -6, 20):
        p.path(f"M{num(cx + x - 11)},{num(base_y - 148)} H{num(cx + x + 11)} L{num(cx + x + 8)},{num(base_y - 128)} H{num(cx + x - 8)} Z",
               (CREAM, MINT, CREAM)[(x + 32) // 26], width=3.5)
    p.stroke(f"M{num(cx + 46)},{num(base_y - 138)} q8,-10 0,-20 q-8,-10 0,-20", lighten(GRAY, 0.5), width=4)


def draw_grinderset(p, b):
    """A hand grinder and a gooseneck kettle: the café's coffee gear before the machine."""
    w, h = p.width, p.height
    base_y = h - 12
    p.ground(w / 2, base_y, 62, 9)
    gx = w * 0.3
    p.shaded(rrect_d(gx - 24, base_y - 56, 48, 56, 10), WOOD, shift=(-3, -5))
    p.path(rrect_d(gx - 8, base_y - 40, 16, 14, 4), WOOD_DARK, width=3)
    p.path(f"M{num(gx - 20)},{num(base_y - 56)} L{num(gx + 20)},{num(base_y - 56)} L{num(gx + 14)},{num(base_y - 84)} L{num(gx - 14)},{num(base_y - 84)} Z", lighten(GRAY, 0.4), width=4)
    p.stroke(f"M{num(gx)},{num(base_y - 86)} V{num(base_y - 98)} H{num(gx + 30)}", INK, width=5)
    p.path(circle_d(gx + 32, base_y - 98, 7), WOOD_DARK, width=3)
    kx = w * 0.68
    body = f"M{num(kx - 30)},{num(base_y)} L{num(kx - 26)},{num(base_y - 46)} Q{num(kx)},{num(base_y - 60)} {num(kx + 26)},{num(base_y - 46)} L{num(kx + 30)},{num(base_y)} Z"
    p.tube(f"M{num(kx - 26)},{num(base_y - 18)} C{num(kx - 50)},{num(base_y - 18)} {num(kx - 44)},{num(base_y - 64)} {num(kx - 64)},{num(base_y - 70)}", lighten(GRAY, 0.3), 6, outline=3.5)
    p.tube(f"M{num(kx + 24)},{num(base_y - 42)} q22,2 20,26 q-2,10 -16,12", ESPRESSO, 6, outline=3.5)
    p.shaded(body, lighten(GRAY, 0.4), shift=(-3, -6))
    p.path(circle_d(kx, base_y - 58, 6), ESPRESSO, width=3)


def draw_bread_glass(p, b):
    """A glass dome case on the counter with croissants and a loaf."""
    w, h = p.width, p.height
    cx, base_y = w / 2, h - 14
    p.ground(cx, base_y, 70, 9)
    p.path(rrect_d(cx - 70, base_y - 18, 140, 18, 8), WOOD)
    breads = [
        el("path", d=ellipse_d(cx - 28, base_y - 32, 26, 14), fill=mix(CARAMEL, BUTTER, 0.3), **p.line(4)),
        el("path", d=ellipse_d(cx + 26, base_y - 34, 30, 17), fill=mix(CARAMEL, COFFEE, 0.2), **p.line(4)),
        el("path", d=f"M{num(cx + 12)},{num(base_y - 40)} l8,-8 M{num(cx + 26)},{num(base_y - 42)} l8,-8 M{num(cx + 40)},{num(base_y - 40)} l6,-6", fill="none", stroke=lighten(BUTTER, 0.4), stroke_width=4, stroke_linecap="round"),
        el("path", d=ellipse_d(cx - 6, base_y - 56, 22, 12), fill=mix(CARAMEL, BUTTER, 0.5), **p.line(4)),
        el("path", d=f"M{num(cx - 34)},{num(base_y - 34)} q6,-10 12,0 M{num(cx - 16)},{num(base_y - 34)} q-6,-10 -12,0", fill="none", stroke=darken(CARAMEL, 0.2), stroke_width=3),
    ]
    for part in breads:
        p.add(part)
    dome = f"M{num(cx - 64)},{num(base_y - 18)} C{num(cx - 64)},{num(base_y - 110)} {num(cx + 64)},{num(base_y - 110)} {num(cx + 64)},{num(base_y - 18)} Z"
    p.add(el("path", d=dome, fill=lighten(SKY, 0.6), opacity=0.45))
    p.add(el("path", d=f"M{num(cx - 46)},{num(base_y - 40)} Q{num(cx - 44)},{num(base_y - 80)} {num(cx - 14)},{num(base_y - 88)}", fill="none",
             stroke=WHITE, stroke_width=8, stroke_linecap="round", opacity=0.8))
    p.add(el("path", d=dome, fill="none", **p.line(5)))
    p.path(circle_d(cx, base_y - 92, 9), WOOD, width=4)


def draw_big_plant(p, b):
    """A tall leafy plant in a woven basket, for a corner of the floor."""
    w, h = p.width, p.height
    cx, base_y = w / 2, h - 16
    p.ground(cx, base_y, 62, 14)
    leaves = [(-40, -150, -35), (40, -160, 30), (-10, -200, -5), (30, -120, 55), (-46, -110, -60), (10, -170, 15)]
    for dx, dy, angle in leaves:
        d = f"M0,0 C-22,-20 -20,-60 0,-84 C20,-60 22,-20 0,0 Z"
        colour = mix(LEAF, MINT, 0.2 + 0.1 * (dx > 0))
        p.add(el("path", d=d, fill=colour, **p.line(5), transform=f"translate({num(cx + dx * 0.3)},{num(base_y + dy * 0.45 + 30)}) rotate({angle})"))
        p.add(el("path", d="M0,-6 L0,-74", fill="none", stroke=darken(colour, 0.18), stroke_width=3, stroke_linecap="round",
                 transform=f"translate({num(cx + dx * 0.3)},{num(base_y + dy * 0.45 + 30)}) rotate({angle})"))
    basket = f"M{num(cx - 48)},{num(base_y - 60)} H{num(cx + 48)} L{num(cx + 38)},{num(base_y)} H{num(cx - 38)} Z"
    p.shaded(basket, mix(LATTE, CARAMEL, 0.4), shift=(0, -6))
    for y in (-44, -26, -10):
        p.stroke(f"M{num(cx - 44 + y * -0.15)},{num(base_y + y)} H{num(cx + 44 + y * 0.15)}", darken(CARAMEL, 0.1), width=3)
    p.path(rrect_d(cx - 54, base_y - 68, 108, 16, 8), mix(LATTE, CARAMEL, 0.55))


def draw_small_plant(p, b):
    """A small potted plant on a stool."""
    w, h = p.width, p.height
    cx, base_y = w / 2, h - 12
    p.ground(cx, base_y, 44, 10)
    for x in (-26, 26):
        p.tube(f"M{num(cx + x * 0.7)},{num(base_y - 60)} L{num(cx + x)},{num(base_y - 4)}", WOOD_DARK, 8)
    p.shaded(ellipse_d(cx, base_y - 62, 40, 12), WOOD, shift=(0, -4))
    pot_plant(p, cx, base_y - 66, 1.1)


# ---------------------------------------------------------------- the layout


def table_place(pair):
    a, c, _ = pair
    (x0, y0, _), (x1, y1, _) = SEATS[a], SEATS[c]
    return (x0 + x1) / 2, (y0 + y1) / 2


def layout_and_pictures():
    """Every room object: its layout entry and the picture it shows (name -> (Box, draw))."""
    pictures = {}
    entries = []

    def put(name, picture, box, draw, order, at=None):
        if draw and picture not in pictures:
            pictures[picture] = (box, draw)
        x, y = at if at else box.center
        entries.append({"name": name, "picture": picture, "x": round(x, 3), "y": round(y, 3), "order": order})

    # Wide and tall enough for every phone shape: x in [cx - 2.81, cx + 2.81] at 9:16, y up to +-6 on tall screens.
    # The ceiling reaches 0.7 higher: on tall screens the camera rises by 0.55 (level1.json).
    floor_box = Box(0.3 - 1120 / 2 / UNIT_PX, 0.3 + 1120 / 2 / UNIT_PX, -2344 / 2 / UNIT_PX, 2344 / 2 / UNIT_PX + 0.7)
    put("cafe_floor", "cafe_floor", floor_box, draw_floor, -30)
    put("wall menu", "wall_menu", Box(0.55, 1.3, 3.0, 4.08), draw_wall_menu, -26)
    put("door", "door", Box(0, DOOR_BOX_W, 0, DOOR_BOX_H), draw_door, -25, at=DOOR_CLOSED)
    put("counter_back", "counter_back", BACK_BOX, draw_counter_back, -24)
    machine_at = (-2.05, BACK_WALL_Y + 0.42)
    put("mesin kopi", "mesin_kopi", Box(0, 0.84, 0, 1.0), draw_espresso_machine, -22, at=(machine_at[0], machine_at[1] + 0.07))
    put("grinderset", "grinderset", Box(0, 0.8, 0, 0.6), draw_grinderset, -22, at=(machine_at[0], machine_at[1] - 0.11))
    put("ara_hp_3", "ara_opr_1", None, None, -20, at=ARA_AT)
    for name, picture, (x0, x1) in zip(("table update", "table update 1"), ("table_update", "table_update_1"), BAR_SECTIONS):
        box, draw = bar_section(x0, x1)
        put(name, picture, box, draw, -18)
    put("counter", "counter", COUNTER_BOX, draw_counter, -16)
    put("bread_glass", "bread_glass", Box(0, 0.8, 0, 0.62), draw_bread_glass, -14, at=(-2.2, 2.03))
    for k, (x, y) in enumerate(serving_places()):
        put(f"foodserve{k + 1}", "", None, None, -12, at=(x, y))
    chair_size = (240 / UNIT_PX, 320 / UNIT_PX)
    for pair in TABLE_PAIRS:
        a, c, table_name = pair
        tx, ty = table_place(pair)
        order = (CUSTOMER_ORDER[a] + CUSTOMER_ORDER[c]) // 2
        put(table_name, "table_round", Box(0, TABLE_W, 0, TABLE_H), draw_table, order, at=(tx, ty - TABLE_TOP_DROP))
        for seat in (a, c):
            x, y, facing = SEATS[seat]
            picture, draw = ("chair_front", draw_chair_front) if facing == 1 else ("chair_back", draw_chair_back)
            put(f"chair_1_{seat + 1}", picture, Box(0, *chair_size[:1], 0, chair_size[1]), draw, CUSTOMER_ORDER[seat] - 1, at=(x, y))
    put("plant_left", "plant_big", Box(0, 0.8, 0, 1.2), draw_big_plant, 25, at=(-2.2, -1.3))
    put("plant_right", "plant_big", Box(0, 0.8, 0, 1.2), draw_big_plant, 47, at=(2.78, -2.55))
    put("plant_stool", "plant_small", Box(0, 0.56, 0, 1.0), draw_small_plant, -10, at=(-2.28, 0.97))
    return entries, pictures


def write_all(folder):
    entries, pictures = layout_and_pictures()
    for name, (box, draw) in pictures.items():
        picture = box.svg()
        draw(picture, box)
        picture.save(folder, name)
    layout_path = Path(folder).parent / "room_layout.json"
    layout_path.write_text(json.dumps(entries, indent=1) + "\n", encoding="utf-8")
    return len(pictures)


if __name__ == "__main__":
    print(f"wrote {write_all(pictures_folder(sys.argv))} room pictures")
