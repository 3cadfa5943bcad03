"""The people and things of the story pictures that the café itself does not draw.

The guests' friends and family (Nadia and Sunny, Dimas and Rio, Sekar), a doctor's
coat for Momo's oath day, a guitar held to play and its case, listeners seen from
behind, and the little screens (a mother waving on a call).
"""

import random
from dataclasses import replace

import figure
import scenery
from characters import DENIM, LOOKS
from figure import HEAD_Y, SHOULDER_Y, SKIN_LIGHT, SKIN_TAN, SKIN_WARM, Look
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
    circle_d,
    darken,
    el,
    ink,
    ellipse_d,
    lighten,
    mix,
    num,
    pt,
    rrect_d,
    smooth_d,
    star_d,
)

BLACK_HAIR = "#3A2A26"
GRAY_METAL = mix(SKY, LATTE, 0.5)  # baking trays, pencil lines
WOOD_DOOR = mix(CARAMEL, COFFEE, 0.3)

# Nadia runs the flower stall by the station; Sunny, her daughter, is six and wears a yellow ribbon.
NADIA = Look(skin=SKIN_WARM, hair=mix(ESPRESSO, CARAMEL, 0.2), hair_style="long", top=mix(ROSE, CREAM, 0.35), top_style="cardigan",
             inner=WHITE, bottom=mix(LEAF, COFFEE, 0.3), skirt=True, shoes=COFFEE, lashes=True)
SUNNY = Look(skin=SKIN_WARM, hair=mix(ESPRESSO, CARAMEL, 0.2), hair_style="bob", top=BUTTER, top_style="dress",
             bottom=BUTTER, skirt=True, shoes=TOMATO, extras=("ribbon",), extra_colour={"ribbon": mix(BUTTER, CARAMEL, 0.3)})
# Dimas has a motorbike workshop three streets away; Rio is his little brother, in twelfth grade.
DIMAS = Look(skin=SKIN_TAN, hair=BLACK_HAIR, hair_style="short", top=mix(SKY, INK, 0.25), top_style="shirt",
             bottom=mix(ESPRESSO, INK, 0.3), shoes=ESPRESSO)
RIO = Look(skin=SKIN_TAN, hair=BLACK_HAIR, hair_style="neat", top=WHITE, top_style="uniform", inner=WHITE,
           bottom=mix(SKY, INK, 0.5), shoes=ESPRESSO, extras=("tie",),
           extra_colour={"tie": mix(SKY, INK, 0.4)})
# Sekar studies visual design and draws people in cafés.
SEKAR = Look(skin=SKIN_LIGHT, hair=mix(ESPRESSO, TOMATO, 0.15), hair_style="ponytail", top=mix(MINT, BUTTER, 0.3),
             top_style="sweater", bottom=DENIM, shoes=WHITE, lashes=True, extra_colour={"hair_tie": BUTTER})


def doctor(look):
    """Momo on her oath day: a crisp white coat over the scrubs."""
    return replace(look, top=WHITE)


def hand_at(p, look, x, y, scale, outline=5.0):
    """One hand of a person drawn at picture point x, y (a hand that reaches over someone else)."""
    keep = p.outline
    p.outline = outline / scale
    p.begin()
    figure.hand(p, 0, 0, look)
    p.end(transform=f"translate({num(float(x))},{num(float(y))}) scale({num(scale)})")
    p.outline = keep


def guitar_body_d(cx, cy, s=1.0):
    return smooth_d([(cx - 34 * s, cy - 40 * s), (cx, cy - 50 * s), (cx + 34 * s, cy - 40 * s), (cx + 30 * s, cy - 12 * s),
                     (cx + 46 * s, cy + 22 * s), (cx, cy + 40 * s), (cx - 46 * s, cy + 22 * s), (cx - 30 * s, cy - 12 * s)],
                    tension=0.4)


def guitar_front(p, x, y, angle):
    """An acoustic guitar held across the body to play, its neck rising to the viewer's right."""
    p.begin()
    p.path(rrect_d(-9, -190, 18, 150, 6), COFFEE)
    for k in range(1, 6):
        p.add(el("path", d=f"M-9,{-190 + k * 26} h18", stroke=BUTTER, stroke_width=2.5))
    p.path(rrect_d(-13, -216, 26, 30, 7), ESPRESSO)
    for yy in (-208, -196):
        for side in (-1, 1):
            p.add(el("circle", cx=side * 16, cy=yy, r=3.5, fill=CREAM, stroke=INK, stroke_width=1.5))
    p.shaded(guitar_body_d(0, 0, 1.25), CARAMEL, shift=(-3, -6))
    p.path(circle_d(0, -10, 14), ESPRESSO, width=3.5)
    p.path(rrect_d(-18, 22, 36, 9, 3), ESPRESSO, width=3)
    for dx in (-4.5, -1.5, 1.5, 4.5):
        p.add(el("path", d=f"M{dx},-186 V26", stroke=lighten(CREAM, 0.3), stroke_width=1.2))
    p.end(transform=f"translate({x},{y}) rotate({angle})")


def guitar_case(p, x, y, angle, s=1.0, travelled=False):
    """Evan's guitar in its closed case, standing on end at x, y and leaning on something; travelled: covered in the
    stickers of the towns he has played since."""
    p.begin()
    case = smooth_d([(-46, -30), (-60, -110), (-44, -190), (-30, -250), (-22, -380), (0, -398), (22, -380), (30, -250),
                     (44, -190), (60, -110), (46, -30), (0, -4)], tension=0.45)
    p.drop(case, dx=8, dy=6)
    p.shaded(case, mix(ESPRESSO, INK, 0.15), shift=(-5, -6))
    p.add(el("path", d=smooth_d([(-30, -60), (-44, -120), (-20, -200), (-12, -360)], closed=False), fill="none",
             stroke=lighten(ESPRESSO, 0.25), stroke_width=5, stroke_linecap="round"))
    p.path(rrect_d(-18, -170, 36, 16, 7), BUTTER, width=4)
    for sx, sy, c in ((14, -90, TOMATO), (-16, -120, SKY), (8, -300, MINT)):
        p.path(circle_d(sx, sy, 13), c, width=3.5)
        p.add(el("path", d=f"M{pt(sx - 5, sy)} h10", stroke=CREAM, stroke_width=3, stroke_linecap="round"))
    if travelled:
        for sx, sy, c in ((-22, -62, BUTTER), (24, -140, ROSE), (-26, -230, SKY), (14, -250, BUTTER), (-6, -340, TOMATO)):
            p.path(star_d(sx, sy, 14, 6, corner=1.5), c, width=3)
        for sx, sy, c in ((-30, -150, MINT), (28, -200, CREAM), (-4, -40, ROSE)):
            p.path(rrect_d(sx - 12, sy - 9, 24, 18, 5), c, width=3, transform=f"rotate({(sx + sy) % 30 - 15} {sx} {sy})")
    p.end(transform=f"translate({x},{y}) rotate({angle}) scale({s})")


def name_badge(p):
    """A hospital badge clipped to the coat's breast pocket (on the wearer's left, the viewer's right)."""
    x, y = 24, SHOULDER_Y + 36
    p.path(rrect_d(x, y, 24, 30, 4), WHITE, width=p.outline * 0.7)
    p.add(el("rect", x=x, y=y, width=24, height=8, rx=3, fill=mix(SKY, INK, 0.2)))
    p.add(el("circle", cx=x + 8, cy=y + 17, r=4, fill=mix(ROSE, TOMATO, 0.3)))
    p.add(el("path", d=f"M{x + 15},{y + 15} h6 M{x + 15},{y + 21} h5 M{x + 4},{y + 26} h16", stroke=INK, stroke_width=2, stroke_linecap="round"))


def listeners(p, people):
    """Guests seen from behind in the foreground: (look name, x, floor y, scale)."""
    keep = p.outline
    for name, x, y, s in people:
        p.outline = 5.0 / s
        p.begin()
        figure.sit_back(p, LOOKS[name])
        p.end(transform=f"translate({x},{y}) scale({s})")
    p.outline = keep


def mum_on_call(p, x, y, w, h):
    """A video call on a phone's screen: Momo's mother, smiling, waving."""
    p.add(el("rect", x=x, y=y, width=w, height=h, rx=4, fill=lighten(BUTTER, 0.45)))
    cx, cy, r = x + w / 2, y + h * 0.42, w * 0.24
    p.add(el("path", d=f"M{pt(cx - w * 0.42, y + h)} Q{pt(cx - w * 0.4, cy + r * 1.3)} {pt(cx, cy + r * 1.2)} "
                      f"Q{pt(cx + w * 0.4, cy + r * 1.3)} {pt(cx + w * 0.42, y + h)} Z", fill=mix(SKY, LEAF, 0.4)))
    p.add(el("path", d=ellipse_d(cx, cy - r * 0.2, r * 1.2, r * 1.15), fill=BLACK_HAIR))
    p.add(el("path", d=circle_d(cx, cy, r), fill=SKIN_LIGHT))
    for side in (-1, 1):
        p.add(el("path", d=f"M{pt(cx + side * r * 0.4 - 2, cy - 1)} q2,-2 4,0", stroke=INK, stroke_width=1.5, fill="none"))
    p.add(el("path", d=f"M{pt(cx - 3, cy + r * 0.45)} q3,3 6,0", stroke=INK, stroke_width=1.5, fill="none"))
    hx, hy = x + w * 0.82, y + h * 0.5
    p.add(el("path", d=f"M{pt(hx - 4, y + h)} L{pt(hx, hy)}", stroke=SKIN_LIGHT, stroke_width=5, stroke_linecap="round"))
    p.add(el("circle", cx=hx, cy=hy - 2, r=4, fill=SKIN_LIGHT))
    p.add(el("circle", cx=x + w - 5, cy=y + 5, r=2.5, fill=TOMATO))


def apron_on(look, stain=False):
    """A guest in one of Marubel's tomato aprons (the borrowed one has a coffee stain)."""
    extra = dict(look.extra_colour)
    extra.update({"apron": TOMATO, "apron_mark": CREAM})
    return replace(look, extras=look.extras + (("apron", "stain") if stain else ("apron",)), extra_colour=extra)


def oven(p, x, y, w, h):
    """The kitchen oven: a cream box, a glowing window with a tray inside, dials on top."""
    p.drop(rrect_d(x, y, w, h, 24), dx=6, dy=8)
    p.shaded(rrect_d(x, y, w, h, 24), mix(CREAM, LATTE, 0.35), shift=(-5, -8))
    p.path(rrect_d(x + 16, y + 14, w - 32, 50, 14), mix(TOMATO, CARAMEL, 0.2), width=4)
    for k in range(3):
        p.path(circle_d(x + 50 + k * 60, y + 39, 14), CREAM, width=3.5)
        p.add(el("path", d=f"M{num(x + 50 + k * 60.0)},{num(y + 39.0)} v-10", stroke=INK, stroke_width=3, stroke_linecap="round"))
    glass = rrect_d(x + 26, y + 96, w - 52, h - 150, 18)
    p.path(glass, mix(TOMATO, BUTTER, 0.55))
    p.add(el("path", d=rrect_d(x + 40, y + 110, w - 80, h - 178, 12), fill=lighten(BUTTER, 0.3), opacity=0.8))
    p.add(el("path", d=f"M{num(x + 40.0)},{num(y + h - 96.0)} H{num(x + w - 40.0)}", stroke=INK, stroke_width=4))
    for k in range(3):
        p.add(el("path", d=ellipse_d(x + 70 + k * 50, y + h - 106, 18, 9), fill=mix(CARAMEL, BUTTER, 0.4), stroke=INK, stroke_width=3))
    p.path(rrect_d(x + 40, y + 74, w - 80, 14, 7), mix(GRAY_METAL, WHITE, 0.3), width=3.5)
    p.add(el("circle", cx=x + w / 2, cy=y + h * 0.55, r=w * 0.6, fill=BUTTER, opacity=0.12))



def hanging_utensil(p, x, y):
    """A wooden spoon or whisk hanging from a hook under the shelf."""
    p.stroke(f"M{x},{y} v14", INK, width=3)
    p.tube(f"M{x},{y + 14} v70", CARAMEL, 8, outline=3)
    p.path(ellipse_d(x, y + 96, 14, 20), CARAMEL, width=4)


def croissant_tray(p, x, y):
    """A baking tray held flat in both hands, three golden croissants on it (drawn in a figure frame)."""
    p.path(f"M{x - 86},{y} H{x + 86} L{x + 78},{y + 20} H{x - 78} Z", mix(GRAY_METAL, INK, 0.2))
    p.add(el("path", d=f"M{x - 82},{y + 2} H{x + 82}", stroke=WHITE, stroke_width=3, opacity=0.6))
    for dx, dy in ((-50, -4), (50, -4), (0, -8)):
        scenery.food(p, "croissant", x + dx, y + dy - 10, 66)
    for dx, dy in ((-90, -30), (92, -34)):
        p.add(el("path", d=f"M{x + dx},{y + dy} q6,-10 0,-20 q-6,-10 0,-20", fill="none", stroke=WHITE, stroke_width=4,
                 stroke_linecap="round", opacity=0.8))


def rolling_pin(p, x, y):
    p.ground(x, y + 14, 110, 8)
    p.tube(f"M{x - 120},{y} H{x + 120}", mix(CARAMEL, LATTE, 0.4), 28)
    for side in (-1, 1):
        p.tube(f"M{x + side * 124},{y} h{side * 30}", COFFEE, 12)


def flour_dust(p, points):
    for x, y in points:
        p.add(el("path", d=ellipse_d(x, y, 60, 10), fill=WHITE, opacity=0.75))
        for k in range(4):
            p.add(el("circle", cx=x - 50 + k * 33, cy=y - 10 + (k % 2) * 6, r=4, fill=WHITE, opacity=0.8))


def peace(p, x, y):
    """Two fingers up over a raised hand (a cheerful V)."""
    for angle in (-14, 14):
        p.tube(f"M{x},{y - 4} l{angle * 0.7},-26", SKIN_LIGHT, 7, outline=2.5)


def basket(p, x, y):
    """A wicker basket heaped with croissants, on the counter at x, y (its bottom)."""
    for dx, dy in ((-56, -100), (56, -100), (0, -124)):
        scenery.food(p, "croissant", x + dx, y + dy, 140)
    body = f"M{x - 120},{y - 70} H{x + 120} L{x + 96},{y} H{x - 96} Z"
    p.shaded(body, mix(CARAMEL, BUTTER, 0.3), shift=(0, -6))
    for k in range(1, 4):
        yy = y - 70 + k * 17
        p.stroke(f"M{x - 118 + k * 6},{yy} H{x + 118 - k * 6}", darken(CARAMEL, 0.2), width=3)
    for k in range(-4, 5):
        p.stroke(f"M{x + k * 24},{y - 68} L{x + k * 20},{y - 2}", darken(CARAMEL, 0.12), width=2.5)
    p.path(rrect_d(x - 126, y - 82, 252, 18, 9), mix(CARAMEL, BUTTER, 0.15), width=4)


NOTE_COLOURS = (BUTTER, ROSE, MINT, SKY, lighten(TOMATO, 0.35))


def sticky_notes(p, x, y, w, h):
    """Rows of sticky notes stuck on the window glass, each scribbled with a plan (boxes, arrows, a tiny sprite)."""
    rng = random.Random(5)
    for row in range(4):
        for col in range(7):
            if rng.random() < 0.28:
                continue
            nx = x + 20 + col * (w - 40) / 7 + rng.uniform(-6, 6)
            ny = y + 20 + row * (h - 40) / 4 + rng.uniform(-6, 6)
            angle = rng.uniform(-8, 8)
            c = NOTE_COLOURS[(row * 7 + col) % len(NOTE_COLOURS)]
            p.begin()
            p.drop(rrect_d(nx, ny, 68, 66, 4), dx=3, dy=4)
            p.path(rrect_d(nx, ny, 68, 66, 4), c, width=3)
            p.add(el("rect", x=nx, y=ny, width=68, height=12, fill=darken(c, 0.1)))
            kind = (row + col) % 3
            if kind == 0:
                p.add(el("path", d=f"M{num(nx + 12)},{num(ny + 30)} h40 M{num(nx + 12)},{num(ny + 44)} h28 M{num(nx + 12)},{num(ny + 56)} h34",
                         stroke=INK, stroke_width=3, stroke_linecap="round"))
            elif kind == 1:
                p.add(el("path", d=f"M{num(nx + 12)},{num(ny + 24)} h18 v18 h-18 Z M{num(nx + 36)},{num(ny + 34)} h18 l-6,-6 m6,6 l-6,6",
                         fill="none", stroke=INK, stroke_width=3, stroke_linecap="round", stroke_linejoin="round"))
            else:
                p.add(el("path", d=star_d(nx + 34, ny + 40, 14, 6, corner=1), fill="none", stroke=INK, stroke_width=3))
            p.end(transform=f"rotate({num(angle)} {num(nx + 34)} {num(ny + 33)})")


def pixel_sticker(p, x, y):
    """A pixel-heart sticker on the back of Udin's laptop lid."""
    for px, py in ((0, 0), (2, 0), (-1, 1), (0, 1), (1, 1), (2, 1), (3, 1), (0, 2), (1, 2), (2, 2), (1, 3)):
        p.add(el("rect", x=x - 24 + px * 12, y=y - 24 + py * 12, width=12, height=12, fill=TOMATO))


# A pixel Marubel, one character a cell: wall, lamps, window, the counter with pixel Ara behind it, a guest at a table.
# The last room of Udin's game: the lamps, a window with the rain on it, the door with its sign
# (the name in yellow pixels over it), and the cook behind the counter with her (very big) ponytail.
PIXEL_CAFE = (
    "wwwlwwwwwwwwwlww",
    "wwwwwwwssssswggg",
    "wwhhhwwsrbbswkkw",
    "wwhtthhsbbrswkkw",
    "wwhtthhsrbbswkkw",
    "wcaaaahssssswkkw",
    "uuuuuuuhwwwwwkkw",
    "ddddddddwwwwwkkw",
    "ddddddddwwwwwkkw",
    "ffffffffffffffff",
    "ffffffffffffffff",
)
PIXEL_COLOURS = {
    "w": mix(CREAM, LATTE, 0.3), "l": BUTTER, "s": CARAMEL, "b": lighten(SKY, 0.2), "h": mix(ESPRESSO, COFFEE, 0.3),
    "f": mix(LATTE, CARAMEL, 0.35), "a": TOMATO, "c": WHITE, "d": CARAMEL, "u": CREAM, "k": mix(ESPRESSO, INK, 0.3),
    "t": SKIN_WARM, "p": SKY, "r": mix(SKY, INK, 0.35), "g": BUTTER,
}


def pixel_cafe(p, x, y, w, h):
    """Udin's game on the laptop screen: a pixel Marubel with a small pixel Ara behind its counter."""
    rows, cols = len(PIXEL_CAFE), len(PIXEL_CAFE[0])
    cell = min(w / cols, h / rows)
    ox, oy = x + (w - cell * cols) / 2, y + (h - cell * rows) / 2
    p.add(el("rect", x=ox, y=oy, width=cell * cols, height=cell * rows, fill=PIXEL_COLOURS["w"]))
    for r, line in enumerate(PIXEL_CAFE):
        for c, ch in enumerate(line):
            if ch != "w":
                p.add(el("rect", x=ox + c * cell, y=oy + r * cell, width=cell + 1, height=cell + 1, fill=PIXEL_COLOURS[ch]))
    # Rain on the window glass and the sign's letters over the door.
    for r, c in ((2, 8), (3, 10), (4, 8), (2, 10)):
        p.add(el("rect", x=ox + c * cell + cell * 0.35, y=oy + r * cell, width=cell * 0.3, height=cell * 0.7,
                 fill=PIXEL_COLOURS["r"]))
    for k in range(5):
        p.add(el("rect", x=ox + 13.15 * cell + k * cell * 0.55, y=oy + cell * 1.3, width=cell * 0.35, height=cell * 0.4,
                 fill=mix(ESPRESSO, INK, 0.2)))
    # A pixel heart pops over pixel Ara's head.
    half = cell / 2
    for px, py in ((0, 0), (2, 0), (0, 1), (1, 1), (2, 1), (1, 2)):
        p.add(el("rect", x=ox + cell * 3.2 + px * half, y=oy + cell * 1.2 + py * half, width=half + 0.6, height=half + 0.6, fill=TOMATO))


def in_cardigan(look):
    """Dona wrapped in Ara's cardigan, over her school shirt."""
    return replace(look, top=mix(BUTTER, CARAMEL, 0.35), top_style="cardigan", inner=look.top)


def ring_chain(look):
    """Tania wearing the ring on a thin chain round her neck."""
    return replace(look, extras=look.extras + ("ring_chain",))


def ring_on_chain(p):
    p.add(el("path", d=f"M-22,{SHOULDER_Y - 4} Q0,{SHOULDER_Y + 40} 22,{SHOULDER_Y - 4}", fill="none", stroke=BUTTER, stroke_width=2.5))
    p.add(el("circle", cx=0, cy=SHOULDER_Y + 24, r=6, fill="none", stroke=INK, stroke_width=5))
    p.add(el("circle", cx=0, cy=SHOULDER_Y + 24, r=6, fill="none", stroke=BUTTER, stroke_width=2.5))
    p.add(el("circle", cx=0, cy=SHOULDER_Y + 17, r=2.5, fill=WHITE, stroke=INK, stroke_width=1))


def watcher_across_the_street(x, base):
    """Across the street, small and grey in the distance: a man standing by a parked motorbike, looking this way.
    Element strings, for a window's outside (x, base: the motorbike's back wheel on the pavement)."""
    shadow = mix(GRAY, INK, 0.55)
    bike = mix(GRAY, INK, 0.35)
    parts = [el("ellipse", cx=x + 18, cy=base, rx=52, ry=5, fill=INK, opacity=0.18)]
    for wx in (x - 12, x + 48):
        parts.append(el("circle", cx=wx, cy=base - 12, r=12, fill=shadow))
        parts.append(el("circle", cx=wx, cy=base - 12, r=5, fill=GRAY))
    parts.append(el("path", d=f"M{x - 14},{base - 16} L{x + 6},{base - 36} H{x + 36} L{x + 50},{base - 16} Z", fill=bike))
    parts.append(el("path", d=f"M{x + 4},{base - 38} L{x - 6},{base - 52} h-8", fill="none", stroke=shadow, stroke_width=5,
                    stroke_linecap="round"))
    # The man, in a dark jacket, standing still just behind the bike.
    mx = x - 34
    parts.append(el("path", d=rrect_d(mx - 13, base - 62, 26, 46, 10), fill=shadow))
    parts.append(el("path", d=f"M{mx - 9},{base - 18} V{base} M{mx + 9},{base - 18} V{base}", fill="none",
                    stroke=mix(INK, GRAY, 0.2), stroke_width=8, stroke_linecap="round"))
    parts.append(el("circle", cx=mx, cy=base - 74, r=12, fill=mix(SKIN_TAN, INK, 0.45)))
    parts.append(el("path", d=f"M{mx - 13},{base - 78} Q{mx},{base - 94} {mx + 13},{base - 78} Z", fill=shadow))
    return parts


def cake_box(p, x, y):
    """A round cake box opened on the counter, its lid leaning behind, a chocolate cake with cream swirls inside (x, y
    its front bottom)."""
    pink, band = mix(ROSE, WHITE, 0.5), TOMATO
    p.ground(x, y + 4, 124, 12)
    p.path(ellipse_d(x + 14, y - 150, 112, 46), mix(ROSE, WHITE, 0.55), transform=f"rotate(-8 {x + 14} {y - 150})")
    cake_top, cake_bottom = y - 118, y - 46
    p.shaded(f"M{x - 84},{cake_top} V{cake_bottom} Q{x},{cake_bottom + 26} {x + 84},{cake_bottom} V{cake_top} Z",
             mix(COFFEE, ESPRESSO, 0.3), shift=(-3, -6))
    p.path(ellipse_d(x, cake_top, 84, 24), mix(COFFEE, ESPRESSO, 0.55), width=4)
    for dx in (-46, 0, 46):
        p.path(circle_d(x + dx, cake_top - 6, 12), CREAM, width=3.5)
        p.add(el("circle", cx=x + dx, cy=cake_top - 18, r=6, fill=TOMATO, stroke=INK, stroke_width=3))
    # The box's low round wall in front of the cake.
    wall = f"M{x - 118},{y - 70} V{y - 12} Q{x},{y + 24} {x + 118},{y - 12} V{y - 70} Q{x},{y - 36} {x - 118},{y - 70} Z"
    p.shaded(wall, pink, shift=(0, -5))
    p.add(el("path", d=f"M{x - 118},{y - 42} Q{x},{y - 6} {x + 118},{y - 42}", fill="none", stroke=band, stroke_width=8))


def sunflowers(p, x, y):
    """A bunch of sunflowers from the flower stall in a glass of water (x, y its foot on the table)."""
    for i, (tx, ty) in enumerate(((-34, -190), (4, -226), (38, -182))):
        p.add(el("path", d=f"M{pt(x, y - 60)} Q{pt(x + tx * 0.3, y + ty * 0.5)} {pt(x + tx, y + ty)}", fill="none",
                 **ink(12)))
        p.add(el("path", d=f"M{pt(x, y - 60)} Q{pt(x + tx * 0.3, y + ty * 0.5)} {pt(x + tx, y + ty)}", fill="none",
                 **ink(6, LEAF)))
        p.path(ellipse_d(x + tx * 0.55 + (8 if i == 1 else -8), y + ty * 0.55, 16, 8), LEAF, width=3,
               transform=f"rotate({-30 if i != 1 else 30} {num(x + tx * 0.55)} {num(y + ty * 0.55)})")
    for tx, ty in ((-34, -190), (38, -182), (4, -226)):
        p.path(star_d(x + tx, y + ty, 34, 20, spikes=12, corner=3), BUTTER, width=3.5)
        p.path(circle_d(x + tx, y + ty, 14), mix(COFFEE, ESPRESSO, 0.3), width=3)
    glass = f"M{x - 26},{y - 80} H{x + 26} L{x + 22},{y - 4} Q{x + 20},{y} {x + 14},{y} H{x - 14} Q{x - 20},{y} {x - 22},{y - 4} Z"
    p.path(glass, lighten(SKY, 0.6))
    p.add(el("path", d=f"M{x - 24},{y - 50} H{x + 24} L{x + 22},{y - 4} H{x - 22} Z", fill=lighten(SKY, 0.3), opacity=0.7))
    p.path(glass, "none")


def napkin(p, x, y):
    """A folded paper napkin lying half over something on a table (x, y its middle)."""
    d = f"M{x - 44},{y - 8} L{x + 20},{y - 30} L{x + 52},{y + 6} L{x - 10},{y + 26} Z"
    p.shaded(d, lighten(CREAM, 0.5), shift=(0, -4))
    p.stroke(f"M{x - 40},{y - 4} L{x + 44},{y + 2}", mix(LATTE, INK, 0.2), width=2.5)


def flyer(p, x, y, angle):
    """A call-for-entries flyer taped on a laptop lid: a game pad, a headline bar and lines of small print."""
    p.begin()
    p.drop(rrect_d(-38, -50, 76, 100, 5), dx=3, dy=4)
    p.path(rrect_d(-38, -50, 76, 100, 5), lighten(CREAM, 0.45), width=3.5)
    p.path(rrect_d(-28, -40, 56, 16, 4), TOMATO, width=2.5)
    p.path(rrect_d(-16, -16, 32, 20, 8), SKY, width=2.5)
    p.add(el("path", d="M-9,-6 h8 M-5,-10 v8", stroke=INK, stroke_width=2.5, stroke_linecap="round"))
    p.add(el("circle", cx=8, cy=-6, r=2.6, fill=INK))
    for k in range(3):
        p.add(el("path", d=f"M-26,{14 + k * 10} H{22 - k * 8}", stroke=mix(INK, CREAM, 0.45), stroke_width=3,
                 stroke_linecap="round"))
    p.add(el("path", d=rrect_d(-14, -58, 28, 14, 3), fill=mix(BUTTER, WHITE, 0.4), opacity=0.85))
    p.end(transform=f"translate({x},{y}) rotate({angle})")


def croissant_on_screen(p, x, y, w, h):
    """A phone's camera framing a croissant: the picture and a round shutter mark."""
    scenery.food(p, "croissant", x + w / 2, y + h * 0.45, w * 0.95)
    p.add(el("circle", cx=x + w / 2, cy=y + h - 14, r=9, fill=WHITE, stroke=INK, stroke_width=2.5))


def phone_held_up(p, x, y, screen=None):
    """A guest's hand from the bottom corner, holding a phone up to take a photo (x, y the phone's middle)."""
    skin = SKIN_LIGHT
    p.add(el("path", d=f"M{x - 170},{y + 240} Q{x - 90},{y + 150} {x - 10},{y + 60}", fill="none", **ink(58)))
    p.add(el("path", d=f"M{x - 170},{y + 240} Q{x - 90},{y + 150} {x - 10},{y + 60}", fill="none",
             **ink(48, mix(MINT, CREAM, 0.2))))
    scenery.phone(p, x, y, angle=-10, w=110, h=180, screen=screen)
    p.path(ellipse_d(x - 30, y + 56, 34, 26), skin, width=4)
    p.path(rrect_d(x + 30, y + 26, 26, 44, 12), skin, width=4)


def drawing_of_marubel(p, x, y, w, h):
    """Dona's drawing held up in both hands: Marubel in the rain, lamps lit, a yellow duck umbrella, a ribbon on top."""
    sheet = rrect_d(x - w / 2, y - h / 2, w, h, 6)
    p.drop(sheet, dx=4, dy=6)
    p.path(sheet, WHITE)
    inside = [el("rect", x=x - w / 2, y=y - h / 2, width=w, height=h, fill=lighten(mix(SKY, INK, 0.2), 0.35))]
    fx, fy = x - w * 0.32, y - h * 0.18
    inside.append(el("path", d=f"M{num(fx)},{num(fy)} L{num(x)},{num(y - h * 0.42)} L{num(x + w * 0.32)},{num(fy)} Z", fill=TOMATO))
    inside.append(el("rect", x=fx, y=fy, width=w * 0.64, height=h * 0.5, fill=CREAM))
    for k in range(2):
        inside.append(el("rect", x=fx + 10 + k * w * 0.36, y=fy + 12, width=w * 0.2, height=h * 0.2, rx=3, fill=BUTTER))
    inside.append(el("rect", x=x - 9, y=fy + h * 0.24, width=18, height=h * 0.26, fill=CARAMEL))
    for k in range(14):
        rx, ry = x - w / 2 + (k * 37) % w, y - h / 2 + (k * 53) % h
        inside.append(el("path", d=f"M{num(float(rx))},{num(float(ry))} l-3,9", stroke=WHITE, stroke_width=2, stroke_linecap="round"))
    ux, uy = x + w * 0.34, y + h * 0.18
    inside.append(el("path", d=f"M{num(ux - 24)},{num(uy)} Q{num(ux)},{num(uy - 34)} {num(ux + 24)},{num(uy)} Z", fill=BUTTER, stroke=INK,
                     stroke_width=2.5))
    inside.append(el("circle", cx=ux + 14, cy=uy - 18, r=6, fill=BUTTER, stroke=INK, stroke_width=2))
    inside.append(el("path", d=f"M{num(ux + 19)},{num(uy - 19)} l7,2 l-7,2 Z", fill=TOMATO))
    inside.append(el("path", d=f"M{num(ux)},{num(uy)} v20", stroke=INK, stroke_width=2.5))
    inside.append(el("rect", x=x - w / 2, y=y + h * 0.32, width=w, height=h * 0.18, fill=mix(GRAY_METAL, INK, 0.2)))
    p.clipped(rrect_d(x - w / 2 + 8, y - h / 2 + 8, w - 16, h - 16, 4), *inside)
    p.path(rrect_d(x - w / 2 + 8, y - h / 2 + 8, w - 16, h - 16, 4), "none", width=2.5)
    for side in (-1, 1):
        p.path(f"M{x},{y - h / 2} L{x + side * 24},{y - h / 2 - 14} L{x + side * 24},{y - h / 2 + 14} Z", ROSE, width=3)
        p.path(f"M{x},{y - h / 2} L{x + side * 14},{y - h / 2 + 34} L{x + side * 4},{y - h / 2 + 30} Z", ROSE, width=3)
    p.path(circle_d(x, y - h / 2, 6), darken(ROSE, 0.15), width=3)


def camera_held(p, x, y):
    """Stefan's camera held up to Sunny's face in both hands."""
    p.path(rrect_d(x - 40, y - 26, 80, 50, 10), mix(ESPRESSO, INK, 0.3))
    p.path(rrect_d(x - 30, y - 36, 26, 14, 4), mix(ESPRESSO, INK, 0.3), width=3)
    p.path(circle_d(x + 4, y, 17), mix(GRAY_METAL, INK, 0.35), width=3.5)
    p.path(circle_d(x + 4, y, 10), SKY, width=3)
    p.add(el("circle", cx=x, cy=y - 4, r=3.5, fill=WHITE, opacity=0.85))
    p.add(el("rect", x=x + 24, y=y - 20, width=10, height=7, rx=2, fill=BUTTER))


def hair_bow(p):
    """Sunny's yellow ribbon, tied at the top of her head."""
    hy = HEAD_Y
    c = BUTTER
    for side in (-1, 1):
        p.path(f"M{side * 30},{hy - 50} L{side * 30 + side * 26},{hy - 66} L{side * 30 + side * 22},{hy - 36} Z", c, width=3.5)
    p.path(circle_d(30, hy - 50, 7), darken(c, 0.1), width=3)
    p.path(circle_d(-30, hy - 50, 7), darken(c, 0.1), width=3)


def cake_plate(p, x, y):
    """A golden cheese cake on a plate, held out in front (a figure frame's units)."""
    p.path(ellipse_d(x, y + 10, 70, 16), CREAM)
    scenery.food(p, "golden cheese cake", x, y - 26, 130)


def photo_corners(p, x, y, w, h):
    """Kraft photo corners holding the print on the page."""
    for cx, cy, sx, sy in ((x, y, 1, 1), (x + w, y, -1, 1), (x, y + h, 1, -1), (x + w, y + h, -1, -1)):
        p.path(f"M{cx - sx * 10},{cy - sy * 10} L{cx + sx * 56},{cy - sy * 10} L{cx - sx * 10},{cy + sy * 56} Z", CARAMEL, width=4)


def timer_badge(p, x, y):
    """A little self-timer dial in the photo's white margin."""
    p.path(circle_d(x, y, 30), TOMATO, width=4)
    p.path(circle_d(x, y, 20), CREAM, width=3)
    p.add(el("path", d=f"M{x},{y} V{y - 14} M{x},{y} L{x + 10},{y + 4}", stroke=INK, stroke_width=3.5, stroke_linecap="round"))
    p.path(rrect_d(x - 8, y - 42, 16, 10, 3), TOMATO, width=3)


def ring_box(p, x, y):
    """A small velvet ring box, open, the ring shining."""
    p.ground(x, y + 4, 44, 8)
    p.path(f"M{x - 34},{y - 44} L{x - 30},{y - 86} H{x + 30} L{x + 34},{y - 44} Z", mix(TOMATO, INK, 0.3))
    p.path(f"M{x - 28},{y - 50} L{x - 25},{y - 80} H{x + 25} L{x + 28},{y - 50} Z", mix(ROSE, WHITE, 0.4), width=3)
    p.shaded(rrect_d(x - 38, y - 44, 76, 44, 10), mix(TOMATO, INK, 0.25), shift=(-2, -4))
    p.add(el("circle", cx=x, cy=y - 50, r=12, fill="none", stroke=INK, stroke_width=9))
    p.add(el("circle", cx=x, cy=y - 50, r=12, fill="none", stroke=BUTTER, stroke_width=5))
    p.path(f"M{x - 8},{y - 64} L{x},{y - 74} L{x + 8},{y - 64} L{x},{y - 58} Z", lighten(SKY, 0.5), width=2.5)


def door_edge(p, x, y, w, h):
    """The café's glass door at the edge of the picture, the street light through it."""
    p.path(rrect_d(x, y, w + 40, h, 20), WOOD_DOOR)
    p.path(rrect_d(x + 24, y + 30, w - 20, h * 0.55, 14), lighten(mix(BUTTER, SKY, 0.5), 0.4), width=4)
    p.add(el("path", d=f"M{x + 40},{y + h * 0.5} L{x + w * 0.6},{y + 40}", stroke=WHITE, stroke_width=10, stroke_linecap="round",
             opacity=0.5))
    p.path(rrect_d(x + 20, y + h * 0.66, 18, 60, 8), BUTTER, width=4)



def umbrella_stand(p, x, y):
    """An umbrella stand by the door with the mended umbrella in it (a patch sewn on one panel)."""
    top = y - 140
    shade = mix(SKY, INK, 0.3)
    p.path(f"M{x - 6},{top + 40} L{x + 10},{y - 420} L{x + 70},{top + 30} Q{x + 40},{top + 10} {x + 30},{top + 60} Z", shade)
    p.path(f"M{x - 6},{top + 40} L{x + 10},{y - 420} L{x - 50},{top + 40} Q{x - 30},{top + 20} {x - 6},{top + 60} Z",
           lighten(shade, 0.15))
    p.path(rrect_d(x + 16, y - 330, 30, 30, 4), BUTTER, width=3, transform=f"rotate(12 {x + 31} {y - 315})")
    p.add(el("path", d=f"M{x + 20},{y - 326} l22,22 M{x + 42},{y - 326} l-22,22", stroke=INK, stroke_width=2, opacity=0.6,
             transform=f"rotate(12 {x + 31} {y - 315})"))
    p.tube(f"M{x + 10},{y - 420} v-20", INK, 4, outline=2)
    p.ground(x, y, 70, 12)
    p.shaded(rrect_d(x - 56, top, 112, 140, 18), mix(MINT, LEAF, 0.3), shift=(-3, -6))
    p.add(el("path", d=f"M{x - 56},{top + 40} H{x + 56}", stroke=CREAM, stroke_width=6))
    p.tube(f"M{x + 36},{top - 10} q18,-40 -8,-50", mix(CARAMEL, COFFEE, 0.3), 10)


def report(p, x, y):
    """Rio's school report lying open on the table: two pages of marks, a star sticker."""
    left = f"M{x - 150},{y - 60} L{x - 6},{y - 70} L{x - 6},{y + 10} L{x - 160},{y + 18} Z"
    right = f"M{x + 6},{y - 70} L{x + 150},{y - 60} L{x + 160},{y + 18} L{x + 6},{y + 10} Z"
    p.drop(left + right, dy=6)
    p.path(left, WHITE, width=4)
    p.path(right, WHITE, width=4)
    p.path(f"M{x - 8},{y - 72} H{x + 8} V{y + 12} H{x - 8} Z", mix(SKY, INK, 0.35), width=3)
    for k in range(4):
        yy = y - 50 + k * 15
        p.add(el("path", d=f"M{x - 136},{yy} h86 M{x - 40},{yy} h22", stroke=mix(GRAY_METAL, INK, 0.2), stroke_width=4, stroke_linecap="round"))
        p.add(el("path", d=f"M{x + 22},{yy} h80 M{x + 118},{yy} h18", stroke=mix(GRAY_METAL, INK, 0.2), stroke_width=4, stroke_linecap="round"))
    p.add(el("path", d=star_d(x + 120, y - 8, 14, 6, corner=1.5), fill=BUTTER, stroke=INK, stroke_width=3))


def tea_glass(p, x, y):
    """A glass of hot black tea, no sugar, and the little honey jar Ara adds."""
    p.ground(x, y, 50, 8)
    body = f"M{x - 36},{y - 120} H{x + 36} L{x + 30},{y - 8} Q{x + 28},{y} {x + 20},{y} H{x - 20} Q{x - 28},{y} {x - 30},{y - 8} Z"
    p.path(body, lighten(SKY, 0.7))
    p.add(el("path", d=f"M{x - 33},{y - 96} H{x + 33} L{x + 29},{y - 10} Q{x + 27},{y - 4} {x + 20},{y - 4} H{x - 20} "
                      f"Q{x - 27},{y - 4} {x - 29},{y - 10} Z", fill=mix(COFFEE, TOMATO, 0.35)))
    p.add(el("rect", x=x - 26, y=y - 110, width=8, height=90, rx=4, fill=WHITE, opacity=0.5))
    p.path(body, "none")
    scenery.steam(p, x, y - 130)
    jx = x + 90
    p.path(rrect_d(jx - 26, y - 60, 52, 60, 14), mix(BUTTER, CARAMEL, 0.3))
    p.path(rrect_d(jx - 22, y - 76, 44, 18, 6), mix(TOMATO, ROSE, 0.3), width=4)
    p.add(el("path", d=f"M{jx - 14},{y - 40} h28", stroke=CREAM, stroke_width=5, stroke_linecap="round"))


def envelope(p, x, y):
    """The opened envelope the drawing came in."""
    p.begin()
    p.path(rrect_d(x - 32, y - 22, 64, 44, 5), mix(CREAM, LATTE, 0.3))
    p.path(f"M{x - 32},{y - 20} L{x},{y + 4} L{x + 32},{y - 20}", "none", width=3)
    p.add(el("circle", cx=x, cy=y + 4, r=5, fill=TOMATO, stroke=INK, stroke_width=2))
    p.end(transform=f"rotate(-14 {x} {y})")


def admirer_drawing(p, x, y, w, h):
    """Sekar's pencil drawing "The Admirer", centred at x, y: a boy at a café table making a face at his glass of black
    tea, his face folded up like a paper fan (screwed-up eyes, a wavy mouth, creases), and under it one line of
    writing. The small sheet Alan opens and the framed picture by the counter are the same drawing."""
    pencil = mix(INK, GRAY_METAL, 0.35)

    def line(d, width=2.4):
        p.add(el("path", d=d, fill="none", stroke=pencil, stroke_width=width, stroke_linecap="round",
                 stroke_linejoin="round"))

    u = w / 100  # the drawing's unit: the sheet is 100 units wide
    cx, cy, r = x - 12 * u, y - 0.12 * h, 24 * u
    line(f"M{num(cx - r)},{num(cy)} Q{num(cx - r)},{num(cy + r * 1.05)} {num(cx)},{num(cy + r * 1.05)} "
         f"Q{num(cx + r)},{num(cy + r * 1.05)} {num(cx + r)},{num(cy)}")
    # Short hair with a side fringe, drawn heavier.
    line(f"M{num(cx - r * 1.05)},{num(cy + r * 0.1)} Q{num(cx - r)},{num(cy - r * 1.15)} {num(cx + r * 0.1)},{num(cy - r * 1.05)} "
         f"Q{num(cx + r * 1.1)},{num(cy - r)} {num(cx + r * 1.05)},{num(cy + r * 0.15)} "
         f"M{num(cx - r * 0.7)},{num(cy - r * 0.45)} Q{num(cx)},{num(cy - r * 0.1)} {num(cx + r * 0.8)},{num(cy - r * 0.6)}", 3.6)
    # Screwed-up eyes (> <), a wavy mouth and the creases of a face folded like a fan.
    ey = cy + r * 0.2
    for side in (-1, 1):
        ex = cx + side * r * 0.42
        line(f"M{num(ex - side * r * 0.2)},{num(ey - r * 0.14)} L{num(ex + side * r * 0.1)},{num(ey)} "
             f"L{num(ex - side * r * 0.2)},{num(ey + r * 0.14)}")
        for k in range(2):
            fx = cx + side * r * (0.72 + 0.12 * k)
            line(f"M{num(fx)},{num(ey - r * 0.22)} l{num(side * r * 0.08)},{num(r * 0.16)} l{num(-side * r * 0.08)},{num(r * 0.16)}", 1.8)
    my = cy + r * 0.68
    line(f"M{num(cx - r * 0.34)},{num(my)} q{num(r * 0.11)},{num(-r * 0.14)} {num(r * 0.23)},0 "
         f"t{num(r * 0.23)},0 t{num(r * 0.23)},0")
    # His shoulders, the table's edge and the glass of tea he is making the face at.
    line(f"M{num(cx - r * 1.6)},{num(y + 0.28 * h)} Q{num(cx - r * 1.2)},{num(cy + r * 1.35)} {num(cx)},{num(cy + r * 1.3)} "
         f"Q{num(cx + r * 1.2)},{num(cy + r * 1.35)} {num(cx + r * 1.6)},{num(y + 0.28 * h)}")
    line(f"M{num(x - w * 0.42)},{num(y + 0.28 * h)} H{num(x + w * 0.42)}")
    gx, gb = x + 30 * u, y + 0.28 * h
    line(f"M{num(gx - 9 * u)},{num(gb - 30 * u)} L{num(gx - 7 * u)},{num(gb)} H{num(gx + 7 * u)} L{num(gx + 9 * u)},{num(gb - 30 * u)}")
    p.add(el("path", d=f"M{num(gx - 8 * u)},{num(gb - 22 * u)} L{num(gx - 7 * u)},{num(gb - 1)} H{num(gx + 7 * u)} "
                      f"L{num(gx + 8 * u)},{num(gb - 22 * u)} Z", fill=pencil, opacity=0.35))
    for k in (-1, 1):
        line(f"M{num(gx + k * 3 * u)},{num(gb - 34 * u)} q{num(-3 * u)},{num(-5 * u)} 0,{num(-10 * u)}", 1.8)
    # The line of writing underneath.
    wy = y + 0.4 * h
    line(f"M{num(x - w * 0.34)},{num(wy)} " + " ".join(f"q{num(2.5 * u)},{num(-3 * u)} {num(5 * u)},0" for _ in range(13)), 1.8)


def sketch_of(p, x, y, w, h):
    """The admirer's drawing on its small sheet of cream paper, held in a hand."""
    sheet = rrect_d(x - w / 2, y - h / 2, w, h, 5)
    p.drop(sheet, dx=3, dy=4)
    p.path(sheet, lighten(CREAM, 0.4))
    admirer_drawing(p, x, y, w * 0.9, h * 0.9)


def paint_on_fingers(p, hands):
    """Dabs of paint on an artist's fingers (hand points in the figure frame)."""
    for i, (x, y) in enumerate(hands):
        for k, (dx, dy) in enumerate(((-8, -6), (6, -9), (2, 5))):
            colour = (SKY, BUTTER, ROSE, MINT)[(i + k) % 4]
            p.add(el("circle", cx=x + dx, cy=y + dy, r=4.5, fill=colour, stroke=INK, stroke_width=1.5))


def blush_lines(p, x, hy, s):
    """Little lines of embarrassment beside a red face."""
    for side in (-1,):
        for k in range(3):
            x0 = x + side * (78 + k * 4) * s
            y0 = hy + (-30 + k * 22) * s
            p.add(el("path", d=f"M{num(x0)},{num(y0)} l{num(side * 14.0 * s / 2.3)},{num(-6.0 * s / 2.3)}", stroke=TOMATO,
                     stroke_width=5, stroke_linecap="round"))


def framed_portrait(p, x, y, w, h):
    """"The Admirer. Not for sale.": Sekar's drawing of Alan framed by the counter, its brass plate below."""
    p.drop(rrect_d(x, y, w, h, 10), dx=6, dy=8)
    p.path(rrect_d(x, y, w, h, 10), COFFEE)
    mat = rrect_d(x + 16, y + 16, w - 32, h - 32, 4)
    p.path(mat, lighten(CREAM, 0.3), width=3)
    admirer_drawing(p, x + w / 2, y + h / 2 - 6, w - 56, h - 70)
    p.add(el("path", d=mat, fill="none", stroke=COFFEE, stroke_width=8))
    p.path(rrect_d(x + w / 2 - 36, y + h - 10, 72, 24, 6), BUTTER, width=3)


def spreadsheet(p, x, y, w, h):
    """A spreadsheet on a laptop screen: a header row and coloured cells."""
    p.add(el("rect", x=x, y=y, width=w, height=h, rx=4, fill=WHITE))
    p.add(el("rect", x=x, y=y, width=w, height=h * 0.16, fill=mix(LEAF, MINT, 0.4)))
    rows, cols = 6, 4
    for r in range(1, rows):
        p.add(el("path", d=f"M{num(x)},{num(y + h * r / rows)} h{num(float(w))}", stroke=GRAY_METAL, stroke_width=1.5))
    for c in range(1, cols):
        p.add(el("path", d=f"M{num(x + w * c / cols)},{num(y)} v{num(float(h))}", stroke=GRAY_METAL, stroke_width=1.5))
    for r, c, colour in ((2, 3, BUTTER), (3, 3, ROSE), (4, 1, MINT)):
        p.add(el("rect", x=x + w * c / cols + 2, y=y + h * r / rows + 2, width=w / cols - 4, height=h / rows - 4, fill=colour))


def sketchbook(p, x, y):
    """Sekar's sketchbook open on the table, a half-drawn Marubel on its page and a pencil."""
    page = f"M{x - 140},{y - 80} L{x + 130},{y - 90} L{x + 150},{y + 10} L{x - 150},{y + 20} Z"
    p.drop(page, dy=6)
    p.path(page, lighten(CREAM, 0.4))
    pencil = mix(INK, GRAY_METAL, 0.35)
    p.add(el("path", d=f"M{x - 90},{y} V{y - 50} L{x - 20},{y - 76} L{x + 50},{y - 52} V{y - 4}", fill="none", stroke=pencil,
             stroke_width=3, stroke_linejoin="round"))
    p.add(el("path", d=f"M{x - 70},{y - 40} h30 v22 h-30 Z M{x + 8},{y - 40} h28 v22", fill="none", stroke=pencil, stroke_width=2.5))
    p.add(el("path", d=f"M{x + 50},{y - 4} h20", fill="none", stroke=pencil, stroke_width=2.5, stroke_dasharray="6 6"))
    p.tube(f"M{x + 70},{y - 30} L{x + 140},{y - 70}", BUTTER, 10, outline=3)
    p.add(el("path", d=f"M{x + 70},{y - 30} l-10,6 l4,-12 Z", fill=INK))
