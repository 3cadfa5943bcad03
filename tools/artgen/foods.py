"""Writes the pictures of the café's foods and drinks into assets/pictures/.

Every food has a 256x256 picture named exactly like its identifier in the game
("iced tea", "hot cocholate", ...), plus the kitchen-list card and the counter
mat a served food stands on. Run: python3 tools/artgen/foods.py [output folder]
"""

import math
import random
import sys
from pathlib import Path

from foodstyle import (
    BUTTER,
    CARAMEL,
    COFFEE,
    CREAM,
    ESPRESSO,
    INK,
    LATTE,
    LEAF,
    MINT,
    OUTLINE_SMALL,
    ROSE,
    SKY,
    TOMATO,
    WHITE,
    Picture,
    darken,
    element,
    ellipse_path,
    lighten,
    mix,
    write_picture,
)

GLASS = lighten(SKY, 0.65)
METAL = mix(SKY, LATTE, 0.5)
BLACK_TEA = mix(COFFEE, TOMATO, 0.3)
CHOCOLATE = mix(COFFEE, ESPRESSO, 0.3)
DOUGH = mix(CARAMEL, BUTTER, 0.45)
SPRINKLE_COLOURS = (BUTTER, SKY, MINT, CREAM, TOMATO)


# ---------------------------------------------------------------- shapes


def heart_d(cx, cy, width, height):
    """A heart as path data, point down, fitting in width x height."""
    w, h = width / 2, height / 2

    def at(x, y):
        return f"{cx + x * w:.1f},{cy + y * h:.1f}"

    return (
        f"M{at(0, 1)} C{at(-0.3, 0.7)} {at(-1, 0.1)} {at(-1, -0.4)} "
        f"C{at(-1, -1)} {at(-0.2, -1.1)} {at(0, -0.55)} "
        f"C{at(0.2, -1.1)} {at(1, -1)} {at(1, -0.4)} "
        f"C{at(1, 0.1)} {at(0.3, 0.7)} {at(0, 1)} Z"
    )


def wavy_ellipse_d(cx, cy, rx, ry, waves, depth):
    """An ellipse whose edge bulges in `waves` soft scallops (icing, foam, frosting)."""
    steps = waves * 2
    points = []
    for i in range(steps + 1):
        angle = 2 * math.pi * i / steps
        scale = 1 + (depth if i % 2 else -depth / 2)
        points.append((cx + rx * scale * math.cos(angle), cy + ry * scale * math.sin(angle)))
    d = f"M{points[0][0]:.1f},{points[0][1]:.1f}"
    for i in range(1, steps, 2):
        (qx, qy), (ex, ey) = points[i], points[i + 1]
        d += f" Q{qx:.1f},{qy:.1f} {ex:.1f},{ey:.1f}"
    return d + " Z"


def tumbler_d(cx, top, bottom, top_half, bottom_half, corner=16):
    """A drinking glass seen from the side: wider at the rim, rounded at the foot."""
    return (
        f"M{cx - top_half},{top} L{cx - bottom_half},{bottom - corner} "
        f"Q{cx - bottom_half},{bottom} {cx - bottom_half + corner},{bottom} "
        f"L{cx + bottom_half - corner},{bottom} "
        f"Q{cx + bottom_half},{bottom} {cx + bottom_half},{bottom - corner} "
        f"L{cx + top_half},{top} Z"
    )


def cup_body_d(cx, rim_y, rim_half, depth, bottom_half):
    """A cup or mug body from the rim line down to a rounded foot."""
    foot = rim_y + depth
    return (
        f"M{cx - rim_half},{rim_y} "
        f"C{cx - rim_half},{rim_y + depth * 0.75} {cx - bottom_half - 12},{foot} {cx - bottom_half},{foot} "
        f"L{cx + bottom_half},{foot} "
        f"C{cx + bottom_half + 12},{foot} {cx + rim_half},{rim_y + depth * 0.75} {cx + rim_half},{rim_y} Z"
    )


def puck_d(cx, top, rx, ry, height):
    """The side band of a flat round thing (pancake, plate rim) seen from above."""
    return (
        f"M{cx - rx},{top} L{cx - rx},{top + height} "
        f"A{rx},{ry} 0 0,0 {cx + rx},{top + height} L{cx + rx},{top} Z"
    )


def bezier(points, t):
    """A point on a cubic Bézier curve."""
    (x0, y0), (x1, y1), (x2, y2), (x3, y3) = points
    u = 1 - t
    return (u**3 * x0 + 3 * u * u * t * x1 + 3 * u * t * t * x2 + t**3 * x3,
            u**3 * y0 + 3 * u * u * t * y1 + 3 * u * t * t * y2 + t**3 * y3)


def syrup_streak_d(x, top, bottom, width, sway):
    """A tapering, wavering streak of brown-sugar syrup running down the glass."""
    steps = 10
    left, right = [], []
    for i in range(steps + 1):
        t = i / steps
        y = top + (bottom - top) * t
        middle = x + sway * math.sin(t * math.pi * 1.6)
        half = width / 2 * (1 - t) ** 0.6 + 1
        left.append(f"{middle - half:.1f},{y:.1f}")
        right.append(f"{middle + half:.1f},{y:.1f}")
    return "M" + " L".join(left + right[::-1]) + " Z"


def rounded_box_d(left, top, right, bottom, top_corner, bottom_corner):
    """A box with separately rounded top and bottom corners (a glass mug, a jar)."""
    t, b = top_corner, bottom_corner
    return (
        f"M{left + t},{top} Q{left},{top} {left},{top + t} L{left},{bottom - b} "
        f"Q{left},{bottom} {left + b},{bottom} L{right - b},{bottom} "
        f"Q{right},{bottom} {right},{bottom - b} L{right},{top + t} Q{right},{top} {right - t},{top} Z"
    )


def wavy_layer_d(left, right, y, rise, fall, bottom):
    """A layer of liquid from a softly waving top edge down to `bottom` (milk under tea)."""
    middle = (left + right) / 2
    return (
        f"M{left},{y} C{middle - 20},{y - rise} {middle + 10},{y + fall} {right},{y - 2} "
        f"L{right},{bottom} L{left},{bottom} Z"
    )


# ---------------------------------------------------------------- small parts


def steam(p, xs, bottom, top):
    """Soft wavy steam curls rising from a hot drink."""
    colour = mix(INK, CREAM, 0.55)
    for i, x in enumerate(xs):
        sway = 9 if i % 2 else -9
        mid = (bottom + top) / 2
        d = f"M{x},{bottom} C{x + sway},{bottom - 12} {x - sway},{mid + 6} {x},{mid} S{x + sway},{top + 10} {x},{top}"
        p.stroke(d, colour, line=7, opacity=0.75)


def saucer(p, cx, cy, rx, ry, colour):
    p.shaded("ellipse", colour, shift=(0, 8), cx=cx, cy=cy + 6, rx=rx, ry=ry)
    p.shape("ellipse", darken(colour, 0.08), line=3, cx=cx, cy=cy, rx=rx * 0.6, ry=ry * 0.55)


def plate(p, cx, cy, rx, ry, colour=CREAM):
    p.ground_shadow(cx + 6, cy + 12, rx, ry)
    saucer(p, cx, cy, rx, ry, colour)


def handle(p, x, top, bottom, reach, colour):
    """A cup handle: an ink-outlined thick loop drawn before the body covers its ends."""
    d = f"M{x},{top} C{x + reach},{top - 6} {x + reach},{bottom + 4} {x - 6},{bottom}"
    p.stroke(d, INK, line=26)
    p.stroke(d, colour, line=14)


def hot_cup(p, cx, rim_y, rim_half, rim_ry, depth, bottom_half, colour, surface):
    """A cup or mug with its drink surface; returns the surface (cx, cy, rx, ry)."""
    handle(p, cx + rim_half - 8, rim_y + depth * 0.22, rim_y + depth * 0.72, 50, colour)
    p.shaded("path", colour, shift=(10, 0), d=cup_body_d(cx, rim_y, rim_half, depth, bottom_half))
    p.shape("ellipse", lighten(colour, 0.35), cx=cx, cy=rim_y, rx=rim_half, ry=rim_ry)
    face = (cx, rim_y + 2, rim_half - 8, rim_ry - 5)
    p.shape("ellipse", surface, line=3, cx=face[0], cy=face[1], rx=face[2], ry=face[3])
    return face


def ice_cubes(cubes):
    """Translucent ice cubes as element strings: (x, y, size, angle) each."""
    parts = []
    for x, y, size, angle in cubes:
        parts.append(
            element(
                "rect", x=x - size / 2, y=y - size / 2, width=size, height=size, rx=size / 5,
                fill=WHITE, fill_opacity=0.45, stroke=WHITE, stroke_opacity=0.9, stroke_width=4,
                transform=f"rotate({angle} {x} {y})",
            )
        )
        parts.append(
            element("rect", x=x - size / 3, y=y - size / 3, width=size / 3, height=size / 6,
                    rx=3, fill=WHITE, opacity=0.8, transform=f"rotate({angle} {x} {y})")
        )
    return parts


def straw(p, x, top, colour, angle=12, width=14, length=150):
    p.shape("rect", colour, x=x, y=top, width=width, height=length, rx=width / 2.5,
            transform=f"rotate({angle} {x + width / 2} {top + 40})")
    p.add(element("rect", x=x + 3, y=top + 6, width=width / 3, height=length - 12, rx=2,
                  fill=WHITE, opacity=0.4, transform=f"rotate({angle} {x + width / 2} {top + 40})"))


def iced_glass(p, liquid, level, inside=(), top=40, bottom=222, top_half=56, bottom_half=44, cx=128):
    """A tall glass of a cold drink: glass, liquid from `level` down, extra parts inside."""
    d = tumbler_d(cx, top, bottom, top_half, bottom_half)
    p.ground_shadow(cx + 6, bottom + 2, bottom_half + 28, 12)
    p.shape("path", GLASS, outline=False, d=d, opacity=0.8)
    clip_url = p.clip("path", d=d)
    parts = [
        element("rect", x=cx - top_half, y=level, width=top_half * 2, height=bottom - level, fill=liquid),
        element("rect", x=cx + bottom_half - 18, y=level, width=30, height=bottom - level, fill=darken(liquid, 0.1)),
        element("ellipse", cx=cx, cy=level, rx=top_half, ry=7, fill=lighten(liquid, 0.25)),
        *inside,
        element("rect", x=cx - top_half + 12, y=top + 16, width=9, height=bottom - top - 40, rx=4,
                fill=WHITE, opacity=0.45, transform=f"rotate(-4 {cx} {top})"),
        element("rect", x=cx - bottom_half, y=bottom - 12, width=bottom_half * 2, height=12,
                fill=WHITE, opacity=0.35),
    ]
    p.clipped(clip_url, parts)
    p.shape("path", "none", d=d)
    p.shape("ellipse", "none", line=4, cx=cx, cy=top, rx=top_half, ry=8)


def citrus_wheel(p, cx, cy, r, rind, flesh, angle=0):
    for part in citrus_wheel_parts(cx, cy, r, rind, flesh, angle, line=p.outline):
        p.add(part)


def leaf(p, cx, cy, length, angle, colour=MINT):
    """An almond-shaped leaf with a midrib, pointing along `angle` degrees."""
    half = length / 2
    d = (f"M{cx - half},{cy} Q{cx - half * 0.2},{cy - length * 0.42} {cx + half},{cy} "
         f"Q{cx - half * 0.2},{cy + length * 0.42} {cx - half},{cy} Z")
    turn = f"rotate({angle} {cx} {cy})"
    p.shape("path", colour, line=4, d=d, transform=turn)
    p.stroke(f"M{cx - half * 0.7},{cy} L{cx + half * 0.6},{cy}", darken(colour, 0.25), line=3, transform=turn)


def chamomile(p, cx, cy, r, petals=12):
    """A chamomile flower head: white petals around a domed yellow heart."""
    for i in range(petals):
        angle = i * 360 / petals
        p.shape("ellipse", WHITE, line=3, cx=cx + r * 0.55, cy=cy, rx=r * 0.5, ry=r * 0.2,
                transform=f"rotate({angle:.1f} {cx} {cy})")
    p.shaded("circle", BUTTER, shift=(3, 3), line=3, cx=cx, cy=cy, r=r * 0.34)


def sprinkles(p, rng, count, box, colours=SPRINKLE_COLOURS, inside=None, size=1.0):
    """Little rod sprinkles scattered in box (x0, y0, x1, y1), optionally only where inside(x, y) holds."""
    x0, y0, x1, y1 = box
    length, thickness = 14 * size, 5 * size
    placed = 0
    while placed < count:
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        if inside and not inside(x, y):
            continue
        colour = colours[placed % len(colours)]
        angle = rng.uniform(0, 180)
        p.add(element("rect", x=x - length / 2, y=y - thickness / 2, width=length, height=thickness, rx=thickness / 2,
                      fill=colour, stroke=darken(colour, 0.35), stroke_width=1.5,
                      transform=f"rotate({angle:.0f} {x:.1f} {y:.1f})"))
        placed += 1


def ring(p, cx, cy, outer, hole, fill, outline=True):
    """A flat ring seen from above: an ellipse with a see-through hole."""
    d = ellipse_path(cx, cy, *outer) + ellipse_path(cx, cy, *hole)
    style = p.line_style() if outline else {}
    p.add(element("path", d=d, fill=fill, fill_rule="evenodd", **style))
    return d


def in_ellipse(cx, cy, rx, ry, hole=None):
    def test(x, y):
        inside = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 < 1
        if hole:
            hx, hy, hrx, hry = hole
            inside = inside and ((x - hx) / hrx) ** 2 + ((y - hy) / hry) ** 2 > 1
        return inside

    return test


def scoop(p, cx, cy, r, colour):
    """A ball of ice cream with a wavy melted foot."""
    d = (f"M{cx - r},{cy} A{r},{r} 0 0,1 {cx + r},{cy} "
         f"Q{cx + r * 0.8},{cy + r * 0.45} {cx + r * 0.5},{cy + r * 0.3} "
         f"Q{cx + r * 0.25},{cy + r * 0.6} {cx},{cy + r * 0.35} "
         f"Q{cx - r * 0.3},{cy + r * 0.6} {cx - r * 0.55},{cy + r * 0.3} "
         f"Q{cx - r * 0.85},{cy + r * 0.45} {cx - r},{cy} Z")
    p.shaded("path", colour, shift=(6, 6), d=d)
    p.add(element("ellipse", cx=cx - r * 0.4, cy=cy - r * 0.45, rx=r * 0.22, ry=r * 0.13,
                  fill=WHITE, opacity=0.7, transform=f"rotate(-30 {cx - r * 0.4} {cy - r * 0.45})"))


def cherry(p, cx, cy, r=13, stem_to=(8, -26)):
    stem_x, stem_y = stem_to
    p.stroke(f"M{cx},{cy - r * 0.6} q{stem_x * 0.2},{stem_y * 0.6} {stem_x},{stem_y}", COFFEE, line=5)
    p.shaded("circle", TOMATO, shift=(3, 3), line=4, cx=cx, cy=cy, r=r)
    p.add(element("circle", cx=cx - r * 0.35, cy=cy - r * 0.35, r=r * 0.25, fill=WHITE, opacity=0.8))


def drizzle(p, points, colour, width=8):
    """A drizzled sauce line through points, smoothed."""
    d = f"M{points[0][0]},{points[0][1]}"
    for (x0, y0), (x1, y1) in zip(points[1::2], points[2::2]):
        d += f" Q{x0},{y0} {x1},{y1}"
    p.stroke(d, INK, line=width + 5)
    p.stroke(d, colour, line=width)


def citrus_wheel_parts(cx, cy, r, rind, flesh, angle=0, line=0):
    """A round slice of citrus as element strings: rind, flesh, pale segment lines."""
    outline = {"stroke": INK, "stroke_width": line} if line else {}
    parts = [element("circle", cx=cx, cy=cy, r=r, fill=rind, **outline),
             element("circle", cx=cx, cy=cy, r=r * 0.78, fill=flesh)]
    pith = lighten(flesh, 0.6)
    for i in range(8):
        a = math.radians(angle + i * 45)
        end_x, end_y = cx + r * 0.74 * math.cos(a), cy + r * 0.74 * math.sin(a)
        parts.append(element("path", d=f"M{cx},{cy} L{end_x:.1f},{end_y:.1f}",
                             stroke=pith, stroke_width=3, stroke_linecap="round"))
    parts.append(element("circle", cx=cx, cy=cy, r=r * 0.12, fill=pith))
    return parts


def peach_slice_parts(cx, cy, r, angle, line):
    """A peach wedge: rosy skin along the round back, golden flesh, a straight cut edge."""
    turn = f"rotate({angle} {cx} {cy})"
    d = f"M{cx - r},{cy} A{r},{r * 0.75} 0 0,1 {cx + r},{cy} Q{cx},{cy - r * 0.25} {cx - r},{cy} Z"
    skin = f"M{cx - r * 0.92},{cy - r * 0.12} A{r * 0.95},{r * 0.7} 0 0,1 {cx + r * 0.92},{cy - r * 0.12}"
    return [
        element("path", d=d, fill=mix(BUTTER, TOMATO, 0.15), transform=turn),
        element("path", d=skin, fill="none", stroke=mix(TOMATO, ROSE, 0.35), stroke_width=r * 0.22,
                stroke_linecap="round", transform=turn),
        element("path", d=d, fill="none", stroke=INK, stroke_width=line, stroke_linejoin="round", transform=turn),
    ]


def strawberry(p, x, y, size=1.0):
    """A strawberry, point down, with seeds and a leafy cap."""
    s = size
    p.shaded("path", TOMATO, shift=(3 * s, 4 * s), line=5,
             d=f"M{x},{y + 22 * s} C{x - 26 * s},{y + 6 * s} {x - 22 * s},{y - 16 * s} {x},{y - 14 * s} "
               f"C{x + 22 * s},{y - 16 * s} {x + 26 * s},{y + 6 * s} {x},{y + 22 * s} Z")
    for dx, dy in ((-8, -4), (4, -6), (-2, 4), (9, 2), (-9, 8), (3, 13)):
        p.add(element("ellipse", cx=x + dx * s, cy=y + dy * s, rx=1.6 * s, ry=2.6 * s, fill=BUTTER))
    p.shape("path", LEAF, line=4, d=f"M{x - 14 * s},{y - 14 * s} L{x - 4 * s},{y - 12 * s} L{x},{y - 22 * s} "
                                      f"L{x + 4 * s},{y - 12 * s} L{x + 14 * s},{y - 14 * s} L{x},{y - 8 * s} Z")


# ---------------------------------------------------------------- hot drinks


def draw_espresso(p):
    p.ground_shadow(134, 216, 92, 18)
    saucer(p, 128, 192, 90, 24, CREAM)
    cx, cy, rx, ry = hot_cup(p, 122, 124, 54, 17, 66, 34, CREAM, COFFEE)
    p.shape("ellipse", CARAMEL, outline=False, cx=cx, cy=cy + 1, rx=rx - 6, ry=ry - 3)
    crema = f"M{cx - 22},{cy} Q{cx - 4},{cy - 8} {cx + 10},{cy - 1} T{cx + 26},{cy + 1}"
    p.stroke(crema, lighten(CARAMEL, 0.5), line=4)
    steam(p, (108, 136), 98, 46)


def draw_americano(p):
    p.ground_shadow(132, 222, 78, 14)
    cx, cy, _, _ = hot_cup(p, 118, 78, 62, 18, 138, 56, BUTTER, ESPRESSO)
    p.add(element("ellipse", cx=cx - 18, cy=cy - 3, rx=16, ry=4, fill=CREAM, opacity=0.55))
    steam(p, (96, 122, 148), 58, 14)


def draw_cappucino(p):
    p.ground_shadow(134, 222, 104, 18)
    saucer(p, 128, 196, 104, 28, CREAM)
    cx, cy, rx, ry = hot_cup(p, 120, 124, 78, 24, 72, 48, MINT, CREAM)
    dome = (f"M{cx - rx - 2},{cy} C{cx - rx + 4},{cy - 64} {cx + rx - 4},{cy - 64} {cx + rx + 2},{cy} "
            f"A{rx + 2},{ry} 0 0,1 {cx - rx - 2},{cy} Z")
    p.shaded("path", CREAM, shift=(10, 6), d=dome)
    rng = random.Random(3)
    for _ in range(70):
        x, y = rng.gauss(cx, 22), rng.gauss(cy - 30, 9)
        if ((x - cx) / (rx - 6)) ** 2 + ((y - cy + 24) / 26) ** 2 < 1:
            p.add(element("circle", cx=f"{x:.1f}", cy=f"{y:.1f}", r=rng.uniform(1.8, 3.4), fill=COFFEE, opacity=0.85))
    p.add(element("ellipse", cx=cx - 34, cy=cy - 28, rx=10, ry=6, fill=WHITE, opacity=0.8))


def draw_coffee_latte(p):
    p.ground_shadow(134, 220, 110, 18)
    saucer(p, 128, 192, 110, 30, SKY)
    face = hot_cup(p, 120, 104, 88, 40, 80, 52, SKY, CARAMEL)
    cx, cy, rx, ry = face
    p.shape("ellipse", lighten(CARAMEL, 0.15), outline=False, cx=cx, cy=cy, rx=rx - 8, ry=ry - 5)
    p.add(element("path", d=heart_d(cx, cy, 70, 46), fill=CREAM))
    p.add(element("path", d=heart_d(cx, cy + 5, 42, 27), fill=lighten(CARAMEL, 0.3)))
    p.add(element("path", d=heart_d(cx, cy + 8, 22, 14), fill=CREAM))


def draw_matcha_latte(p):
    matcha = mix(LEAF, BUTTER, 0.12)
    p.ground_shadow(134, 220, 108, 18)
    saucer(p, 128, 192, 108, 30, LATTE)
    cx, cy, _, _ = hot_cup(p, 120, 104, 88, 40, 80, 52, COFFEE, matcha)
    foam = lighten(matcha, 0.75)
    # A rosetta: milk crescents shrinking towards the tip, pulled through by one line.
    for i in range(6):
        x, half = cx - 44 + i * 15, 24 - i * 3.4
        p.stroke(f"M{x - 6},{cy - half:.1f} Q{x + 12},{cy} {x - 6},{cy + half:.1f}", foam, line=7)
    p.stroke(f"M{cx - 54},{cy} L{cx + 48},{cy}", foam, line=4)


def draw_hot_cocholate(p):
    p.ground_shadow(132, 222, 82, 14)
    cx, cy, _, _ = hot_cup(p, 118, 92, 64, 20, 124, 56, TOMATO, CHOCOLATE)
    marshmallows = ((cx - 30, cy - 2, -14, CREAM), (cx + 22, cy - 4, 10, ROSE), (cx - 2, cy - 12, 22, CREAM),
                    (cx + 38, cy + 2, -8, CREAM), (cx - 10, cy + 4, 4, ROSE))
    for x, y, angle, colour in marshmallows:
        p.shape("rect", colour, line=4, x=x - 14, y=y - 11, width=28, height=22, rx=7,
                transform=f"rotate({angle} {x} {y})")
    p.add(element("path", d=heart_d(cx, 168, 34, 28), fill=CREAM, opacity=0.9))
    steam(p, (98, 128), 64, 18)


def draw_hojicha_latte(p):
    """A glass mug: roasted tea over steamed milk, with a dusted foam cap."""
    hojicha = mix(CARAMEL, COFFEE, 0.3)
    left, top, right, bottom = 60, 58, 176, 220
    middle = (left + right) / 2
    p.ground_shadow(128, 222, 80, 12)
    d = rounded_box_d(left, top, right, bottom, 0, 20)
    handle(p, right - 6, top + 36, top + 120, 50, GLASS)
    p.shape("path", GLASS, outline=False, d=d)
    parts = [
        element("rect", x=left, y=top + 26, width=right - left, height=bottom - top, fill=hojicha),
        element("path", d=wavy_layer_d(left, right, 150, 12, 16, bottom), fill=lighten(LATTE, 0.3)),
        element("path", d=wavy_layer_d(left, right, 172, 12, 14, bottom), fill=CREAM),
        element("rect", x=left, y=top + 8, width=right - left, height=24, fill=CREAM),
        element("ellipse", cx=middle, cy=top + 8, rx=(right - left) / 2, ry=9, fill=lighten(CREAM, 0.4)),
        element("rect", x=left + 10, y=top + 30, width=9, height=110, rx=4, fill=WHITE, opacity=0.45),
    ]
    p.clipped(p.clip("path", d=d), parts)
    p.shape("path", "none", d=d)
    p.shape("ellipse", "none", line=4, cx=middle, cy=top, rx=(right - left) / 2, ry=9)
    rng = random.Random(5)
    for _ in range(26):
        x, y = rng.uniform(middle - 40, middle + 40), rng.uniform(top + 2, top + 12)
        p.add(element("circle", cx=f"{x:.1f}", cy=f"{y:.1f}", r=2.2, fill=COFFEE, opacity=0.8))
    steam(p, (104, 132), 44, 8)


def draw_chamomile_tea(p):
    """A round glass teapot of pale tea with chamomile flowers floating in it."""
    tea = mix(BUTTER, CREAM, 0.45)
    cx, cy, r = 122, 144, 72
    p.ground_shadow(130, 220, 92, 14)
    p.shape("path", GLASS, d=f"M{cx - 56},{cy + 24} L{cx - 96},{cy - 30} L{cx - 82},{cy - 38} L{cx - 44},{cy - 10} Z")
    handle(p, cx + r - 8, cy - 40, cy + 36, 48, GLASS)
    p.add(element("circle", cx=cx, cy=cy, r=r, fill=GLASS))
    parts = [
        element("rect", x=cx - r, y=cy - 30, width=2 * r, height=2 * r, fill=tea),
        element("ellipse", cx=cx, cy=cy - 30, rx=r, ry=8, fill=lighten(tea, 0.4)),
        element("rect", x=cx + 30, y=cy - 30, width=60, height=2 * r, fill=darken(tea, 0.08)),
    ]
    p.clipped(p.clip("circle", cx=cx, cy=cy, r=r), parts)
    for dx, dy, size in ((-30, -8, 24), (22, 26, 26), (-18, 42, 18)):
        chamomile(p, cx + dx, cy + dy, size)
    p.add(element("path", d=f"M{cx - 54},{cy - 20} A{r - 14},{r - 14} 0 0,1 {cx - 10},{cy - r + 14}",
                  fill="none", stroke=WHITE, stroke_width=8, stroke_linecap="round", opacity=0.6))
    p.shape("circle", "none", cx=cx, cy=cy, r=r)
    p.shape("ellipse", GLASS, cx=cx, cy=cy - r + 6, rx=40, ry=10)
    p.shape("path", lighten(GLASS, 0.4), d=f"M{cx - 32},{cy - r + 4} Q{cx},{cy - r - 30} {cx + 32},{cy - r + 4} Z")
    p.shaded("circle", LATTE, shift=(2, 2), line=4, cx=cx, cy=cy - r - 18, r=9)
    chamomile(p, 212, 206, 20)


# ---------------------------------------------------------------- cold and brewed drinks


def draw_iced_tea(p):
    straw(p, 142, 8, TOMATO)
    lemon = citrus_wheel_parts(148, 172, 26, lighten(BUTTER, 0.2), lighten(BUTTER, 0.55), angle=20)
    cubes = ice_cubes(((104, 90, 34, 14), (146, 84, 32, -10), (118, 124, 30, 30)))
    iced_glass(p, BLACK_TEA, 76, inside=[*lemon, *cubes])
    citrus_wheel(p, 180, 48, 30, BUTTER, lighten(BUTTER, 0.45), angle=10)


def draw_lychee_tea(p):
    pink = mix(ROSE, CREAM, 0.55)
    straw(p, 140, 8, SKY)
    flesh = lighten(CREAM, 0.5)
    lychees = [element("circle", cx=x, cy=y, r=18, fill=flesh, stroke=mix(ROSE, CREAM, 0.3), stroke_width=3)
               for x, y in ((110, 190), (148, 186), (128, 158))]
    cubes = ice_cubes(((106, 92, 32, 18), (150, 96, 30, -12)))
    iced_glass(p, pink, 78, inside=[*lychees, *cubes])
    p.shaded("circle", mix(TOMATO, ROSE, 0.4), shift=(4, 4), cx=178, cy=44, r=24)
    for x, y in ((170, 36), (184, 40), (176, 52), (188, 54), (166, 48)):
        p.add(element("circle", cx=x, cy=y, r=3, fill=darken(TOMATO, 0.2), opacity=0.6))
    p.shape("circle", flesh, line=4, cx=162, cy=60, r=14)
    leaf(p, 92, 38, 34, -30, LEAF)


def draw_peach_tea(p):
    peach = mix(BUTTER, TOMATO, 0.32)
    straw(p, 138, 8, LEAF)
    slices = peach_slice_parts(110, 180, 24, 160, 3) + peach_slice_parts(150, 196, 22, 200, 3)
    cubes = ice_cubes(((104, 92, 32, 20), (148, 88, 32, -14), (126, 130, 28, 5)))
    iced_glass(p, peach, 76, inside=[*slices, *cubes])
    for part in peach_slice_parts(184, 46, 34, 35, p.outline):
        p.add(part)
    leaf(p, 94, 38, 34, -20, LEAF)


def draw_brown_sugar_tea(p):
    milk_tea = lighten(LATTE, 0.3)
    syrup = mix(CARAMEL, COFFEE, 0.55)
    straw(p, 138, 4, ROSE, angle=10, width=20, length=170)
    streaks = ((80, 190, 22, 8), (108, 160, 16, -10), (134, 200, 24, 10), (164, 170, 18, -8), (186, 150, 14, 6))
    stripes = [element("path", d=syrup_streak_d(x, 64, end, width, sway), fill=syrup, opacity=0.85)
               for x, end, width, sway in streaks]
    stripes.append(element("path", d="M60,70 C90,82 120,64 150,76 S190,70 200,74 L200,58 L60,58 Z", fill=syrup))
    boba = []
    for x, y in ((98, 204), (120, 208), (142, 206), (164, 204), (108, 186), (132, 188), (154, 186),
                 (90, 214), (174, 214)):
        boba.append(element("circle", cx=x, cy=y, r=10, fill=ESPRESSO, stroke=INK, stroke_width=2))
        boba.append(element("circle", cx=x - 3, cy=y - 3, r=3, fill=WHITE, opacity=0.6))
    pool = element("path", d="M60,200 Q100,190 128,198 T200,194 L200,230 L60,230 Z", fill=syrup)
    iced_glass(p, milk_tea, 64, inside=[*stripes, pool, *boba], top=36)


def draw_es_teh_tarik(p):
    """Frothy pulled milk tea, still being poured from a height into the glass."""
    tea = mix(CARAMEL, LATTE, 0.4)
    pour = "M60,34 C96,44 112,70 118,108"
    p.stroke(pour, INK, line=16)
    p.stroke(pour, tea, line=9)
    p.shaded("path", METAL, shift=(4, 4), d="M14,26 L62,8 L72,38 L30,56 Z")
    p.shape("ellipse", lighten(METAL, 0.3), line=4, cx=66, cy=22, rx=8, ry=17, transform="rotate(-20 66 22)")
    rng = random.Random(7)
    froth = [element("rect", x=60, y=100, width=140, height=30, fill=lighten(LATTE, 0.45))]
    for _ in range(22):
        x, y = rng.uniform(86, 178), rng.uniform(108, 128)
        froth.append(element("circle", cx=f"{x:.1f}", cy=f"{y:.1f}", r=rng.uniform(3, 6), fill=WHITE, opacity=0.55))
    iced_glass(p, tea, 126, inside=froth, top=96, top_half=52, bottom_half=42)
    p.shaded("path", lighten(LATTE, 0.55), shift=(4, 4), d=wavy_ellipse_d(128, 94, 56, 16, 7, 0.18))
    for x, y, r in ((110, 90, 5), (136, 86, 4), (152, 94, 6), (98, 98, 3), (124, 96, 3)):
        p.shape("circle", WHITE, line=2, cx=x, cy=y, r=r)


def draw_v60(p):
    coffee = mix(COFFEE, TOMATO, 0.2)
    iced_glass(p, coffee, 170, top=142, bottom=222, top_half=58, bottom_half=50)
    p.shaded("ellipse", TOMATO, shift=(0, 4), cx=128, cy=142, rx=72, ry=12)
    handle(p, 178, 68, 112, 46, TOMATO)
    p.shape("path", CREAM, line=4, d="M62,54 L70,34 Q128,28 186,34 L194,54 Z")
    p.stroke("M108,34 L104,52", darken(CREAM, 0.15), line=3)
    p.shaded("path", TOMATO, shift=(10, 0), d="M52,52 L200,52 L160,132 L96,132 Z")
    for x in (80, 104, 128, 152, 176):
        p.stroke(f"M{x},{60} L{128 + (x - 128) * 0.5:.0f},{124}", darken(TOMATO, 0.18), line=4)
    p.shape("ellipse", lighten(TOMATO, 0.3), cx=126, cy=52, rx=74, ry=10)
    p.shape("ellipse", CREAM, outline=False, cx=126, cy=52, rx=64, ry=6)
    p.shape("ellipse", mix(COFFEE, CARAMEL, 0.4), outline=False, cx=126, cy=53, rx=44, ry=4)


def draw_vietnam_drip(p):
    """A phin filter dripping strong coffee onto a layer of condensed milk."""
    condensed = lighten(BUTTER, 0.65)
    swirl = "M60,186 Q90,178 128,186 T200,184 L200,194 L60,194 Z"
    layers = [element("rect", x=60, y=186, width=140, height=40, fill=condensed),
              element("path", d=swirl, fill=mix(condensed, COFFEE, 0.35)),
              element("path", d="M128,128 q6,10 0,14 q-6,-4 0,-14 Z", fill=ESPRESSO)]
    iced_glass(p, ESPRESSO, 150, inside=layers, top=118, bottom=222, top_half=56, bottom_half=48)
    p.shaded("ellipse", METAL, shift=(0, 4), cx=128, cy=118, rx=74, ry=13)
    p.shaded("path", METAL, shift=(12, 0), d="M84,56 L172,56 L168,116 L88,116 Z")
    for y in (78, 98):
        p.stroke(f"M92,{y} L164,{y}", darken(METAL, 0.12), line=3)
    p.shape("ellipse", lighten(METAL, 0.3), cx=128, cy=56, rx=48, ry=11)
    p.shaded("path", METAL, shift=(8, 2), d="M88,52 Q128,10 168,52 Z")
    p.shaded("circle", METAL, shift=(2, 2), line=4, cx=128, cy=24, r=8)
    p.add(element("rect", x=96, y=64, width=8, height=44, rx=4, fill=WHITE, opacity=0.55))


def draw_infused_water(p):
    """A lidded jar of water with citrus wheels, a strawberry and mint."""
    water = lighten(SKY, 0.55)
    left, top, right, bottom = 62, 62, 194, 222
    middle = (left + right) / 2
    p.ground_shadow(136, 224, 80, 12)
    d = rounded_box_d(left, top, right, bottom, 6, 22)
    p.shape("path", GLASS, outline=False, d=d)
    p.clipped(p.clip("path", d=d), [element("rect", x=40, y=82, width=180, height=150, fill=water, opacity=0.9),
                                    element("ellipse", cx=middle, cy=82, rx=66, ry=6, fill=lighten(water, 0.5))])
    citrus_wheel(p, 104, 170, 30, BUTTER, lighten(BUTTER, 0.45), angle=20)
    orange = mix(CARAMEL, BUTTER, 0.4)
    citrus_wheel(p, 152, 130, 28, orange, lighten(mix(orange, BUTTER, 0.2), 0.3))
    strawberry(p, 164, 190, 0.8)
    leaf(p, 96, 116, 38, -35, MINT)
    leaf(p, 118, 202, 32, 20, MINT)
    for x, y, r in ((84, 96, 4), (178, 106, 3), (140, 100, 3.5), (90, 204, 3)):
        p.add(element("circle", cx=x, cy=y, r=r, fill=WHITE, opacity=0.85))
    p.add(element("rect", x=left + 10, y=top + 26, width=9, height=104, rx=4, fill=WHITE, opacity=0.5))
    p.shape("path", "none", d=d)
    p.shaded("rect", METAL, shift=(0, 6), x=middle - 58, y=30, width=116, height=34, rx=8)
    for y in (40, 50):
        p.stroke(f"M{middle - 52},{y} L{middle + 52},{y}", darken(METAL, 0.15), line=3)


# ---------------------------------------------------------------- cakes and pastries


def draw_cupcake(p):
    icing = mix(ROSE, CREAM, 0.35)
    p.ground_shadow(132, 222, 72, 12)
    p.shaded("path", SKY, shift=(10, 0), d="M56,136 L200,136 L180,220 L76,220 Z")
    for i in range(1, 6):
        top_x, bottom_x = 56 + i * 24, 76 + i * 17.3
        p.stroke(f"M{top_x},{142} L{bottom_x:.1f},{214}", darken(SKY, 0.18), line=4)
    swirls = (wavy_ellipse_d(128, 130, 82, 22, 8, 0.12),
              "M64,124 C60,90 196,90 192,124 C170,140 86,140 64,124 Z",
              "M82,96 C84,62 172,62 174,96 C152,110 104,110 82,96 Z",
              "M102,70 C104,40 128,40 140,30 C152,44 156,58 154,70 C140,80 114,80 102,70 Z")
    for d in swirls:
        p.shaded("path", icing, shift=(7, 6), d=d)
    rng = random.Random(11)
    sprinkles(p, rng, 16, (70, 60, 190, 130), inside=lambda x, y: abs(x - 128) < (y - 40) * 0.8)
    cherry(p, 142, 30, 15)


def draw_donut(p):
    cx, cy = 128, 128
    p.ground_shadow(cx + 6, cy + 78, 92, 16)
    ring(p, cx, cy + 16, (98, 64), (26, 15), darken(DOUGH, 0.12))
    ring(p, cx, cy, (98, 64), (26, 15), DOUGH)
    icing = wavy_ellipse_d(cx, cy - 2, 84, 52, 9, 0.1) + ellipse_path(cx, cy - 1, 34, 21)
    p.add(element("path", d=icing, fill=ROSE, fill_rule="evenodd", **p.line_style(4)))
    p.add(element("path", d=f"M{cx - 66},{cy - 22} Q{cx - 40},{cy - 46} {cx - 6},{cy - 44}", fill="none",
                  stroke=WHITE, stroke_width=7, stroke_linecap="round", opacity=0.6))
    rng = random.Random(2)
    sprinkles(p, rng, 26, (cx - 80, cy - 50, cx + 80, cy + 46),
              inside=in_ellipse(cx, cy - 2, 76, 46, hole=(cx, cy - 1, 44, 29)))


def draw_kue_cubit(p):
    plate(p, 128, 186, 118, 34, CREAM)
    rng = random.Random(4)
    for x, y in ((88, 128), (168, 126), (52, 168), (128, 172), (204, 166)):
        kue(p, rng, x, y)


def kue(p, rng, x, y, r=38):
    """One kue cubit: a golden half-ball with a soft, barely set top and chocolate sprinkles."""
    golden = mix(BUTTER, CARAMEL, 0.5)
    silhouette = (f"M{x - r},{y} A{r},{r * 0.4} 0 0,1 {x + r},{y} "
                  f"C{x + r},{y + r * 1.2} {x - r},{y + r * 1.2} {x - r},{y} Z")
    p.shaded("path", golden, shift=(8, 4), d=silhouette)
    p.add(element("ellipse", cx=x, cy=y + 1, rx=r * 0.74, ry=r * 0.27, fill=lighten(BUTTER, 0.45)))
    p.add(element("ellipse", cx=x - 10, cy=y - 3, rx=r * 0.2, ry=r * 0.07, fill=WHITE, opacity=0.8))
    sprinkles(p, rng, 7, (x - r * 0.7, y - r * 0.3, x + r * 0.7, y + r * 0.3), colours=(ESPRESSO, COFFEE),
              inside=in_ellipse(x, y, r * 0.72, r * 0.24), size=0.7)


def draw_pancake(p):
    plate(p, 128, 192, 116, 30, CREAM)
    side, top = lighten(BUTTER, 0.35), mix(CARAMEL, BUTTER, 0.3)
    for i, shift in enumerate((0, 6, -5, 3)):
        x, y = 128 + shift, 172 - i * 24
        p.shape("path", side, d=puck_d(x, y, 86, 26, 22))
        p.stroke(f"M{x - 86},{y + 18} A86,26 0 0,0 {x + 86},{y + 18}", mix(side, CARAMEL, 0.4), line=4)
        p.shape("ellipse", top, cx=x, cy=y, rx=86, ry=26)
    syrup = mix(CARAMEL, COFFEE, 0.35)
    drips = ("M62,100 C70,80 186,80 194,100 C190,112 184,116 180,130 Q176,142 172,130 C168,118 150,122 144,136 "
             "Q140,152 134,136 C128,122 104,122 100,132 Q96,142 92,132 C86,118 66,116 62,100 Z")
    p.shaded("path", syrup, shift=(4, 4), d=drips)
    p.add(element("path", d="M86,94 Q110,86 132,88", fill="none", stroke=WHITE, stroke_width=6,
                  stroke_linecap="round", opacity=0.5))
    p.shaded("path", BUTTER, shift=(0, 6), line=5, d="M104,82 L136,72 L160,84 L160,94 L128,106 L104,94 Z")
    p.shape("path", lighten(BUTTER, 0.4), line=4, d="M104,82 L136,72 L160,84 L128,96 Z")


def draw_taiyaki(p):
    body = ("M30,132 C30,86 90,62 146,78 C168,84 180,98 190,108 L224,76 C234,106 234,152 226,182 "
            "L190,152 C176,168 150,186 110,188 C60,190 30,170 30,132 Z")
    p.ground_shadow(132, 214, 96, 14)
    fin = darken(CARAMEL, 0.08)
    p.shaded("path", fin, shift=(0, 4), d="M104,76 Q120,44 168,56 Q160,70 166,88 Z")
    p.shaded("path", fin, shift=(0, 4), d="M112,182 Q128,212 160,204 Q150,190 156,174 Z")
    p.shaded("path", CARAMEL, shift=(0, 12), d=body)
    clip_url = p.clip("path", d=body)
    scales = []
    for row, y in enumerate((112, 136, 160)):
        for col in range(4):
            x = 104 + col * 22 + (11 if row % 2 else 0)
            scales.append(element("path", d=f"M{x - 10},{y - 6} Q{x},{y + 10} {x + 10},{y - 6}", fill="none",
                                  stroke=darken(CARAMEL, 0.25), stroke_width=4, stroke_linecap="round"))
    highlight = element("ellipse", cx=86, cy=96, rx=34, ry=12, fill=lighten(BUTTER, 0.2), opacity=0.7)
    p.clipped(clip_url, [*scales, highlight])
    p.stroke("M88,104 Q100,132 88,162", darken(CARAMEL, 0.3), line=5)
    for y in (96, 132, 168):
        p.stroke(f"M204,{132 + (y - 132) * 0.4:.0f} L224,{y}", darken(CARAMEL, 0.25), line=4)
    p.shape("circle", CREAM, line=4, cx=62, cy=116, r=11)
    p.add(element("circle", cx=64, cy=117, r=5, fill=INK))
    p.stroke("M34,146 Q44,150 52,146", INK, line=4)


def draw_croissant(p):
    """A crescent of rolled dough bands, thick in the middle and thin at the tips.

    Each band is its own puffed shape; drawing them from the tips inwards lets the
    middle band sit on top, as the layers of a rolled croissant do.
    """
    p.ground_shadow(132, 196, 104, 14)
    spine = ((22, 182), (44, 66), (212, 66), (234, 182))
    cuts = (0, 0.12, 0.26, 0.41, 0.59, 0.74, 0.88, 1)
    bands = list(zip(cuts, cuts[1:]))
    middle = (len(bands) - 1) / 2
    for i in sorted(range(len(bands)), key=lambda k: -abs(k - middle)):
        t0, t1 = bands[i]
        tone = mix(CARAMEL, BUTTER, 0.3) if i % 2 else mix(CARAMEL, COFFEE, 0.04)
        d = croissant_band_d(spine, t0, t1, lean=0.035 * (1 if i < middle else -1))
        p.shaded("path", tone, shift=(3, 8), d=d)
        x, y = bezier(spine, (t0 + t1) / 2)
        p.add(element("ellipse", cx=f"{x - 3:.1f}", cy=f"{y - 16:.1f}", rx=7, ry=4,
                      fill=lighten(BUTTER, 0.4), opacity=0.8))


def croissant_band_d(spine, t0, t1, lean):
    """One band of the croissant between spine positions t0 and t1, puffed out and leaning to the middle."""

    def edge(t, side, puff):
        t = min(max(t, 0.0), 1.0)
        x, y = bezier(spine, t)
        ax, ay = bezier(spine, min(t + 0.01, 1))
        bx, by = bezier(spine, max(t - 0.01, 0))
        norm = math.hypot(ax - bx, ay - by)
        nx, ny = (ay - by) / norm, -(ax - bx) / norm
        half = (4 + 36 * math.sin(math.pi * t) ** 0.9) * (1 + 0.18 * puff)
        return x + side * nx * half, y + side * ny * half

    steps = 10
    points = []
    for k in range(steps + 1):
        s = k / steps
        points.append(edge(t0 + lean + (t1 - t0) * s, 1, math.sin(math.pi * s)))
    for k in range(steps + 1):
        s = k / steps
        points.append(edge(t1 - lean - (t1 - t0) * s, -1, math.sin(math.pi * s)))
    return "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in points) + " Z"


def draw_cheese_cake(p):
    cheesecake_wedge(p, mix(CREAM, BUTTER, 0.2), lighten(LATTE, 0.45))
    sauce = ("M100,112 C110,98 150,96 164,106 C168,114 160,120 150,122 Q146,140 140,124 "
             "C126,126 108,124 100,112 Z")
    p.shaded("path", mix(TOMATO, ROSE, 0.25), shift=(3, 4), line=4, d=sauce)
    strawberry(p, 134, 90, 1.1)


def draw_golden_cheese_cake(p):
    gold = mix(BUTTER, CARAMEL, 0.45)
    cheesecake_wedge(p, mix(CREAM, BUTTER, 0.35), gold, glaze=True)
    p.add(element("path", d="M86,128 Q130,108 180,96", fill="none", stroke=WHITE, stroke_width=7,
                  stroke_linecap="round", opacity=0.6))
    p.add(element("circle", cx=192, cy=94, r=4, fill=WHITE, opacity=0.7))


def cheesecake_wedge(p, filling, top, glaze=False):
    """A slice of cheesecake on a plate, tip towards the viewer's left."""
    plate(p, 128, 196, 116, 28, CREAM)
    p.shaded("path", filling, shift=(0, 0), d="M34,142 L206,116 L206,178 L34,196 Z")
    p.shape("path", mix(CARAMEL, COFFEE, 0.2), d="M34,180 L206,162 L206,178 L34,196 Z")
    p.shape("path", lighten(filling, 0.2), d="M206,116 C224,108 232,96 226,88 L226,150 C228,160 220,170 206,178 Z")
    p.shaded("path", top, shift=(0, -6), d="M34,142 L160,70 C196,70 222,80 226,88 C230,100 222,110 206,116 Z")
    if glaze:
        drips = ("M34,142 L206,116 L206,134 Q200,146 194,134 L160,138 Q152,156 146,140 L100,146 "
                 "Q94,162 88,146 L56,150 Q48,162 42,150 Z")
        p.shaded("path", darken(top, 0.05), shift=(0, -4), d=drips)


# ---------------------------------------------------------------- desserts


def draw_banana_split(p):
    cx = 128
    p.ground_shadow(cx + 6, 208, 112, 14)
    p.shaded("path", lighten(SKY, 0.35), shift=(8, 8), d="M34,140 C40,196 216,196 222,140 Z")
    p.shaded("path", GLASS, shift=(0, 0), line=5, d="M96,186 L160,186 L170,204 L86,204 Z")
    p.shape("ellipse", lighten(SKY, 0.55), cx=cx, cy=140, rx=94, ry=18)
    banana(p, "M10,112 C30,140 90,136 128,136 C166,136 226,140 246,112 "
              "C240,142 200,152 128,152 C56,152 16,142 10,112 Z")
    scoop(p, 80, 116, 34, ROSE)
    scoop(p, 176, 116, 34, CHOCOLATE)
    scoop(p, 128, 106, 36, CREAM)
    banana(p, "M14,140 C40,160 100,162 128,162 C156,162 216,160 242,140 "
              "C236,166 196,180 128,180 C60,180 20,166 14,140 Z")
    drizzle(p, [(56, 96), (80, 120), (104, 94), (128, 118), (152, 92), (176, 118), (200, 96)], COFFEE, width=7)
    for x, y in ((82, 80), (128, 68), (176, 80)):
        p.shaded("path", WHITE, shift=(3, 3), line=4, d=wavy_ellipse_d(x, y, 16, 10, 5, 0.2))
    cherry(p, 128, 58, 12)


def banana(p, d):
    """A banana half: yellow, with brown tips at both ends."""
    clip_url = p.clip("path", d=d)
    tips = [element("circle", cx=x, cy=y, r=12, fill=COFFEE) for x, y in ((8, 110), (248, 110), (12, 138), (244, 138))]
    underside = element("rect", x=0, y=150, width=256, height=40, fill=darken(BUTTER), opacity=0.6)
    p.shape("path", BUTTER, outline=False, d=d)
    p.clipped(clip_url, [underside, *tips])
    p.shape("path", "none", d=d)


def draw_waffle_ice_cream(p):
    plate(p, 128, 190, 116, 30, CREAM)
    waffle = mix(BUTTER, CARAMEL, 0.45)
    p.shape("path", darken(waffle, 0.15), d="M26,156 L128,112 L230,156 L230,168 L128,214 L26,168 Z")
    p.shape("path", waffle, d="M26,156 L128,112 L230,156 L128,200 Z")
    p.add("".join(waffle_pockets(waffle)))
    scoop(p, 108, 130, 38, CREAM)
    scoop(p, 156, 118, 32, ROSE)
    drizzle(p, [(80, 118), (104, 140), (124, 112), (140, 128), (160, 104), (174, 122), (186, 110)],
            CHOCOLATE, width=7)
    strawberry(p, 176, 78, 1.0)


def waffle_pockets(waffle):
    """The 4x4 grid of square hollows on the waffle's top face, in its diamond perspective."""
    pockets = []
    for i in range(4):
        for j in range(4):
            u0, v0 = i / 4 + 0.03, j / 4 + 0.03
            corners = [(u0, v0), (u0 + 0.19, v0), (u0 + 0.19, v0 + 0.19), (u0, v0 + 0.19)]
            points = " ".join(f"{26 + 102 * u + 102 * v:.1f},{156 - 44 * u + 44 * v:.1f}" for u, v in corners)
            pockets.append(element("polygon", points=points, fill=darken(waffle, 0.2), stroke=darken(waffle, 0.3),
                                   stroke_width=2, stroke_linejoin="round"))
    return pockets


# ---------------------------------------------------------------- savoury


def draw_french_fries(p):
    p.ground_shadow(132, 222, 70, 12)
    for x, top, angle in ((84, 52, -14), (104, 34, -6), (124, 26, 2), (146, 36, 8), (166, 48, 14),
                          (94, 64, -2), (136, 54, -4), (158, 68, 4), (114, 60, 10)):
        turn = f"rotate({angle} {x + 8} {top + 60})"
        p.shape("rect", BUTTER, line=5, x=x, y=top, width=18, height=120, rx=4, transform=turn)
        p.add(element("rect", x=x + 12, y=top + 3, width=4, height=114, rx=2, fill=darken(BUTTER), transform=turn))
        p.add(element("rect", x=x + 2, y=top + 2, width=14, height=8, rx=3, fill=mix(BUTTER, CARAMEL, 0.5),
                      transform=turn))
    p.shaded("path", TOMATO, shift=(10, 0), d="M52,108 Q128,134 204,108 L182,222 L74,222 Z")
    p.shape("path", lighten(TOMATO, 0.25), line=4, d="M52,108 Q128,134 204,108 Q200,128 198,132 Q128,154 58,132 Z")
    p.add(element("path", d=heart_d(128, 176, 40, 32), fill=BUTTER, stroke=INK, stroke_width=4,
                  stroke_linejoin="round"))


def draw_hot_dog(p):
    p.ground_shadow(132, 196, 108, 14)
    bun, bun_back = mix(CARAMEL, BUTTER, 0.35), mix(CARAMEL, BUTTER, 0.1)
    turn = "rotate(-8 128 140)"
    p.shaded("path", bun_back, shift=(0, -4), d="M40,132 C40,92 216,92 216,132 Z", transform=turn)
    p.shaded("rect", mix(TOMATO, COFFEE, 0.35), shift=(0, 8), x=14, y=112, width=228, height=38, rx=19,
             transform=turn)
    p.stroke("M30,126 L48,126", lighten(TOMATO, 0.4), line=5, transform=turn, opacity=0.7)
    mustard = "M46,120 l12,-6" + " l12,10 l12,-10" * 6 + " l12,-6"
    p.stroke(mustard, INK, line=12, transform=turn)
    p.stroke(mustard, BUTTER, line=6, transform=turn)
    p.shaded("path", bun, shift=(0, 8), d="M30,140 C30,150 50,182 128,182 C206,182 226,150 226,140 Z", transform=turn)
    p.add(element("path", d="M56,156 Q90,170 130,170", fill="none", stroke=lighten(BUTTER, 0.4), stroke_width=6,
                  stroke_linecap="round", opacity=0.7, transform=turn))


def draw_sandwich(p):
    p.ground_shadow(132, 212, 110, 14)
    sandwich_half(p, 40, -34)
    sandwich_half(p, 0, 0)


def sandwich_half(p, dx, dy):
    """One triangular half, its cut face towards the viewer showing the fillings."""
    left, right, base = 22 + dx, 206 + dx, 150 + dy
    apex_x, apex_y = 96 + dx, 88 + dy
    layers = ((16, CREAM), (10, LEAF), (10, TOMATO), (8, BUTTER), (8, ROSE), (16, CREAM))
    y = base + 62
    for height, colour in layers:
        p.shape("rect", colour, line=4, x=left, y=y - height, width=right - left, height=height, rx=3)
        y -= height
    p.stroke(f"M{left},{base + 45} q10,8 20,0" + " t20,0" * 8 + " t4,0", LEAF, line=9)
    p.shape("path", mix(CARAMEL, BUTTER, 0.3), d=f"M{left},{base} L{apex_x},{apex_y} L{right},{base} Z")
    p.shape("path", lighten(CREAM, 0.3), line=3,
            d=f"M{left + 22},{base - 6} L{apex_x + 2},{apex_y + 14} L{right - 30},{base - 6} Z")
    p.shape("rect", "none", x=left, y=base, width=right - left, height=62, rx=4)


def draw_donat_indomie(p):
    """A ring of fried instant noodles, with chilli sauce, mayonnaise and spring onion on top."""
    cx, cy = 128, 126
    p.ground_shadow(cx + 6, cy + 76, 96, 16)
    ring(p, cx, cy + 16, (100, 66), (30, 18), mix(CARAMEL, BUTTER, 0.3))
    top = ring(p, cx, cy, (100, 66), (30, 18), mix(BUTTER, CREAM, 0.25), outline=False)
    rng = random.Random(9)
    strands = []
    for row in range(12):
        y = cy - 66 + row * 11 + rng.uniform(-2, 2)
        d = f"M{cx - 110},{y:.0f}" + "".join(f" q6,{(-7 if k % 2 else 7)} 12,0" for k in range(19))
        strands.append(element("path", d=d, fill="none", stroke=darken(BUTTER, 0.12), stroke_width=4,
                               stroke_linecap="round"))
    p.clipped(p.clip("path", d=top, clip_rule="evenodd"), strands)
    p.add(element("path", d=top, fill="none", fill_rule="evenodd", **p.line_style()))
    for x, y in ((36, 110), (214, 140), (80, 184)):
        p.stroke(f"M{x},{y} q6,-8 12,0 t12,0", darken(BUTTER, 0.12), line=5)
    chilli = [(52, 112), (72, 86), (96, 98), (118, 74), (144, 84), (166, 72), (188, 96), (206, 112), (196, 140)]
    drizzle(p, chilli, TOMATO, width=7)
    drizzle(p, [(64, 150), (88, 160), (110, 150), (140, 164), (168, 148), (186, 160)], CREAM, width=6)
    sprinkles(p, random.Random(12), 14, (cx - 90, cy - 60, cx + 90, cy + 60), colours=(LEAF, mix(LEAF, BUTTER, 0.3)),
              inside=in_ellipse(cx, cy, 88, 56, hole=(cx, cy, 40, 26)))


def draw_samosa(p):
    plate(p, 128, 188, 116, 30, CREAM)
    samosa_piece(p, ((66, 162), (124, 40), (180, 162)), 0)
    samosa_piece(p, ((20, 178), (60, 96), (118, 176)), 1)
    samosa_piece(p, ((140, 180), (194, 100), (236, 176)), 2)


def samosa_piece(p, corners, seed):
    """A golden fried pastry triangle (left, top, right corners) with a crimped foot and blisters."""
    (x0, y0), (x1, y1), (x2, y2) = corners
    d = f"M{x0},{y0} L{x1},{y1} L{x2},{y2} Z"
    p.shaded("path", mix(CARAMEL, BUTTER, 0.4), shift=(0, -8), line=7, d=d)
    rng = random.Random(seed)
    for _ in range(7):
        u, v = rng.uniform(0.15, 0.7), rng.uniform(0.1, 0.5)
        if u + v > 0.85:
            continue
        x, y = x0 + u * (x2 - x0) + v * (x1 - x0), y0 + u * (y2 - y0) + v * (y1 - y0)
        p.add(element("ellipse", cx=f"{x:.1f}", cy=f"{y:.1f}", rx=4, ry=3, fill=darken(CARAMEL, 0.1), opacity=0.7))
    for t in (0.2, 0.4, 0.6, 0.8):
        x, y = x0 + t * (x2 - x0), y0 + t * (y2 - y0)
        p.stroke(f"M{x:.1f},{y - 1:.1f} l0,-7", INK, line=3)
    start, end = (x0 + (x1 - x0) * 0.3, y0 + (y1 - y0) * 0.3), (x0 + (x1 - x0) * 0.7, y0 + (y1 - y0) * 0.7)
    p.stroke(f"M{start[0]:.0f},{start[1]:.0f} L{end[0]:.0f},{end[1]:.0f}", lighten(BUTTER, 0.5), line=5, opacity=0.8)


# ---------------------------------------------------------------- card and counter mat


def draw_food_card(p):
    """The kitchen-list card: every decoration stays in the 48 px border so it 9-slices cleanly."""
    p.add(element("rect", x=6, y=10, width=288, height=324, rx=30, fill=darken(CARAMEL, 0.15)))
    p.shape("rect", LATTE, x=4, y=4, width=288, height=320, rx=30)
    p.add(element("rect", x=20, y=20, width=256, height=288, rx=18, fill=CREAM,
                  stroke=mix(INK, LATTE, 0.4), stroke_width=OUTLINE_SMALL))


def draw_food_slot(p):
    """The round coaster on the counter a served food stands on; light so it reads on a wooden counter."""
    rim = mix(LATTE, CARAMEL, 0.25)
    p.add(element("ellipse", cx=72, cy=34, rx=66, ry=22, fill=INK, opacity=0.2))
    p.shaded("ellipse", rim, shift=(0, 6), line=OUTLINE_SMALL, cx=70, cy=30, rx=64, ry=24)
    p.add(element("ellipse", cx=70, cy=27, rx=50, ry=16, fill=lighten(LATTE, 0.45),
                  stroke=darken(rim, 0.12), stroke_width=3))
    p.add(element("ellipse", cx=70, cy=27, rx=40, ry=11.5, fill="none", stroke=LATTE, stroke_width=2.5))
    p.add(element("ellipse", cx=54, cy=22, rx=12, ry=3.5, fill=WHITE, opacity=0.6))


FOODS = {
    "espresso": draw_espresso,
    "iced tea": draw_iced_tea,
    "americano": draw_americano,
    "cappucino": draw_cappucino,
    "coffee latte": draw_coffee_latte,
    "v60": draw_v60,
    "vietnam drip": draw_vietnam_drip,
    "cupcake": draw_cupcake,
    "donut": draw_donut,
    "kue cubit": draw_kue_cubit,
    "pancake": draw_pancake,
    "taiyaki": draw_taiyaki,
    "croissant": draw_croissant,
    "banana split": draw_banana_split,
    "waffle ice cream": draw_waffle_ice_cream,
    "french fries": draw_french_fries,
    "hot dog": draw_hot_dog,
    "sandwich": draw_sandwich,
    "brown sugar tea": draw_brown_sugar_tea,
    "es teh tarik": draw_es_teh_tarik,
    "hot cocholate": draw_hot_cocholate,
    "lychee tea": draw_lychee_tea,
    "matcha latte": draw_matcha_latte,
    "donat indomie": draw_donat_indomie,
    "infused water": draw_infused_water,
    "samosa": draw_samosa,
    "hojicha latte": draw_hojicha_latte,
    "cheese cake": draw_cheese_cake,
    "golden cheese cake": draw_golden_cheese_cake,
    "chamomile tea": draw_chamomile_tea,
    "peach tea": draw_peach_tea,
}

BACKGROUNDS = {
    "food_card": (300, 340, draw_food_card),
    "food_slot": (140, 60, draw_food_slot),
}


def main(argv):
    root = Path(__file__).resolve().parents[2]
    folder = Path(argv[1]) if len(argv) > 1 else root / "assets" / "pictures"
    folder.mkdir(parents=True, exist_ok=True)
    for name, draw in FOODS.items():
        picture = Picture(256, 256)
        draw(picture)
        write_picture(folder, name, picture)
    for name, (width, height, draw) in BACKGROUNDS.items():
        picture = Picture(width, height)
        draw(picture)
        write_picture(folder, name, picture)
    print(f"wrote {len(FOODS) + len(BACKGROUNDS)} pictures to {folder}")


if __name__ == "__main__":
    main(sys.argv)
