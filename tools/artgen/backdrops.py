"""The stages a chapter is played on: backdrop_<name>, one per name of the cast file's list.

Each is 1440 x 2340, so that it covers every screen shape the chat is drawn on (the 1080 x 1920
reference in its middle, the wide tablets at its sides, the tall phones above and below it).
The café inside comes in six moods (by day, before opening, in the evening, after closing
with the chairs up, in the rain, dressed for a party), built from the gallery's scenery; the
street outside Marubel's door in three (by day, in the rain, at night); and the city square
on festival night. A soft veil over each keeps it quiet behind the bubbles.

Run: python3 tools/artgen/backdrops.py [output folder]  (build.py runs it with the others)
"""

import random
import sys

from scenery import (WOOD, WOOD_DARK, counter, curtains, floor, pendant, plant, round_table, shelf,
                     tall_plant, wall, window)
from style import (BUTTER, CARAMEL, COFFEE, CREAM, ESPRESSO, INK, LATTE, LEAF, MINT, ROSE, SKY, TOMATO, WHITE, circle_d,
                   darken, draw_all, el, ellipse_d, lighten, mix, num, pictures_folder, poly_d, pt, rrect_d, star_d)

W, H = 1440, 2340
NIGHT_BLUE = mix(darken(SKY, 0.62), INK, 0.2)
NIGHT_SKY = (NIGHT_BLUE, mix(darken(SKY, 0.4), ROSE, 0.12))

# ---------------------------------------------------------------- the café inside

# mood: the window's hour, rain on it, how strongly the lamps glow, a tint over the room
# (colour, opacity), chairs up on the tables, party dress, and the veil's strength.
CAFE_MOODS = {
    "cafe_day": dict(hour="morning", rain=False, glow=0.12, tint=None, chairs_up=False, party=False, veil=0.3),
    "cafe_morning": dict(hour="dawn", rain=False, glow=0.2, tint=(mix(SKY, ROSE, 0.4), 0.14), chairs_up=True, party=False,
                         veil=0.26),
    "cafe_evening": dict(hour="evening", rain=False, glow=0.42, tint=(mix(CARAMEL, ROSE, 0.3), 0.16), chairs_up=False,
                         party=False, veil=0.22),
    "cafe_night": dict(hour="night", rain=False, glow=0.5, tint=(NIGHT_BLUE, 0.5), chairs_up=True,
                       party=False, veil=0.1),
    "cafe_rain": dict(hour="rain", rain=True, glow=0.34, tint=(mix(SKY, INK, 0.4), 0.18), chairs_up=False, party=False,
                      veil=0.22),
    "cafe_party": dict(hour="afternoon", rain=False, glow=0.2, tint=None, chairs_up=False, party=True, veil=0.26),
}


def upturned_chair(p, cx, table_top, lean):
    """A chair set upside down on a table top after closing: its seat on the table, its legs
    in the air with a rung between them."""
    seat_y = table_top - 6
    for dx in (-40, 40):
        p.tube(f"M{pt(cx + dx, seat_y - 20)} L{pt(cx + dx * 1.15 + lean * 14, seat_y - 200)}", WOOD_DARK, 12)
    p.tube(f"M{pt(cx - 44 + lean * 7, seat_y - 120)} H{num(cx + 44 + lean * 7)}", WOOD_DARK, 8)
    p.shaded(rrect_d(cx - 62, seat_y - 26, 124, 30, 14), TOMATO, shift=(0, -5))


def chair_beside(p, cx, floor_y, side):
    """A chair standing at a table, seen from the front."""
    p.ground(cx, floor_y, 62, 12)
    for dx in (-36, 36):
        p.tube(f"M{pt(cx + dx, floor_y - 150)} L{pt(cx + dx * 1.1, floor_y - 6)}", WOOD_DARK, 11)
    p.shaded(ellipse_d(cx + side * 10, floor_y - 154, 60, 20), TOMATO, shift=(0, -5))
    back = ellipse_d(cx + side * 40, floor_y - 250, 46, 80)
    p.shaded(back, WOOD, shift=(0, -6))
    p.path(ellipse_d(cx + side * 40, floor_y - 248, 28, 56), mix(MINT, CREAM, 0.2), width=4)


def table_group(p, cx, floor_y, chairs_up, side):
    top = floor_y - 210
    if not chairs_up:
        chair_beside(p, cx - side * 170, floor_y, side)
    round_table(p, cx, top, 150, 42, leg_to=floor_y)
    if chairs_up:
        upturned_chair(p, cx - 50, top, -1)
        upturned_chair(p, cx + 60, top - 10, 1)


def bunting(p, x0, x1, y, sag, colours, flags=11):
    """A string of little triangle flags, sagging between two nails."""
    mid = (x0 + x1) / 2
    p.stroke(f"M{pt(x0, y)} Q{pt(mid, y + sag * 2)} {pt(x1, y)}", INK, width=4)
    for i in range(flags):
        t = (i + 0.5) / flags
        x = (1 - t) ** 2 * x0 + 2 * t * (1 - t) * mid + t * t * x1
        yy = (1 - t) ** 2 * y + 2 * t * (1 - t) * (y + sag * 2) + t * t * y
        p.path(poly_d([(x - 30, yy), (x + 30, yy), (x, yy + 62)]), colours[i % len(colours)], width=4)


def balloons(p, x, y, colours, seed):
    rng = random.Random(seed)
    for i, colour in enumerate(colours):
        bx, by = x + (i - 1) * 70 + rng.uniform(-12, 12), y + rng.uniform(-40, 40) - (i % 2) * 50
        p.stroke(f"M{pt(bx, by + 70)} Q{pt(bx + 20, by + 180)} {pt(x, y + 300)}", INK, width=3)
        p.shaded(ellipse_d(bx, by, 56, 70), colour, shift=(-4, -6))
        p.path(poly_d([(bx - 10, by + 76), (bx + 10, by + 76), (bx, by + 64)]), colour, width=3)
        p.add(el("path", d=ellipse_d(bx - 20, by - 30, 12, 20), fill=WHITE, opacity=0.55))


def veil(p, strength, colour=CREAM):
    p.add(el("rect", x=0, y=0, width=W, height=H, fill=colour, opacity=strength))


def draw_cafe(mood):
    def draw(p):
        m = CAFE_MOODS[mood]
        floor_y = 1480
        # The gallery's wall and floor are drawn square; a side of H covers this tall picture.
        wall(p, H, 1160, dark=m["hour"] in ("night", "evening", "rain"))
        window(p, 390, 330, 660, 700, hour=m["hour"], rain=m["rain"])
        curtains(p, 390, 330, 660, 700)
        shelf(p, 40, 620, 320, seed=3)
        shelf(p, 40, 920, 320, seed=5)
        shelf(p, 1080, 620, 320, seed=7)
        shelf(p, 1080, 920, 320, seed=9)
        floor(p, H, floor_y)
        # A square of window light on the floor by day; the counter's end at the right.
        if m["hour"] in ("morning", "afternoon", "dawn"):
            p.add(el("path", d=poly_d([(520, floor_y + 10), (920, floor_y + 10), (1060, H), (380, H)]), fill=WHITE,
                     opacity=0.14))
        counter(p, 1120, W + 40, floor_y - 330, floor_y + 40)
        tall_plant(p, 170, floor_y + 10, 1.1)
        table_group(p, 520, floor_y + 230, m["chairs_up"], 1)
        table_group(p, 960, floor_y + 330, m["chairs_up"], -1)
        plant(p, 1230, floor_y - 330, 1.0)
        if m["party"]:
            bunting(p, 0, W, 220, 60, (TOMATO, BUTTER, MINT, ROSE, SKY))
            bunting(p, 100, W - 100, 1080, 40, (ROSE, BUTTER, SKY, MINT))
            balloons(p, 250, 440, (TOMATO, BUTTER, SKY), seed=1)
            balloons(p, 1200, 480, (ROSE, MINT, BUTTER), seed=2)
        if m["tint"]:
            colour, strength = m["tint"]
            p.add(el("rect", x=0, y=0, width=W, height=H, fill=colour, opacity=strength))
        for x in (240, 1200):
            pendant(p, x, 110, glow=m["glow"])
        if m["glow"] >= 0.3:  # lamps lit against the dark: warm pools on the floor
            for x in (420, 1020):
                p.add(el("path", d=ellipse_d(x, floor_y + 260, 330, 110), fill=BUTTER, opacity=m["glow"] * 0.4))
        veil(p, m["veil"])

    return draw


# ---------------------------------------------------------------- the street outside the door

STREET_MOODS = {
    "street": dict(sky=(lighten(SKY, 0.2), lighten(BUTTER, 0.6)), dark=False, rain=False, veil=0.24),
    "street_rain": dict(sky=(mix(SKY, INK, 0.35), mix(SKY, LATTE, 0.45)), dark=False, rain=True, veil=0.18),
    "street_night": dict(sky=NIGHT_SKY, dark=True, rain=False, veil=0.08),
}

FACADE = mix(CREAM, ROSE, 0.22)


def sky(p, top, bottom, to_y):
    p.add(el("rect", x=0, y=0, width=W, height=to_y, fill=p.linear([(0, top), (1, bottom)])))


def stars(p, count, to_y, seed):
    rng = random.Random(seed)
    for _ in range(count):
        p.add(el("path", d=star_d(rng.uniform(20, W - 20), rng.uniform(20, to_y), 9, 3.5, corner=1), fill=CREAM,
                 opacity=rng.uniform(0.5, 0.9)))


def clouds(p, colour, opacity):
    for cx, cy, s in ((300, 240, 1.0), (1050, 150, 1.3), (760, 380, 0.8)):
        for dx, dy, r in ((-70, 10, 60), (0, -20, 80), (80, 10, 60)):
            p.add(el("path", d=circle_d(cx + dx * s, cy + dy * s, r * s), fill=colour, opacity=opacity))


def rain(p, count, seed, colour=None):
    rng = random.Random(seed)
    for _ in range(count):
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        p.add(el("path", d=f"M{pt(x, y)} l-14,46", stroke=colour or lighten(SKY, 0.55), stroke_width=5,
                 stroke_linecap="round", opacity=0.6))


def roofs_behind(p, base, dark):
    """The houses across the way, seen over Marubel's roof."""
    house = mix(LATTE, INK, 0.4) if dark else mix(LATTE, ROSE, 0.3)
    roof = mix(TOMATO, INK, 0.45) if dark else mix(TOMATO, CARAMEL, 0.35)
    for x, w, h in ((-40, 360, 300), (300, 300, 380), (980, 280, 340), (1230, 300, 280)):
        p.path(rrect_d(x, base - h, w, h + 40, 10), house, width=5)
        p.path(poly_d([(x - 20, base - h), (x + w / 2, base - h - 110), (x + w + 20, base - h)]), roof, width=5)
        for k in range(2):
            lit = lighten(BUTTER, 0.2) if dark else lighten(SKY, 0.5)
            p.path(rrect_d(x + 50 + k * (w / 2 - 10), base - h + 60, 56, 64, 10), lit, width=4)


def awning(p, x, y, w):
    stripes = 10
    sw = w / stripes
    for i in range(stripes):
        colour = TOMATO if i % 2 == 0 else CREAM
        sx = x + i * sw
        p.path(f"M{num(sx)},{num(y)} H{num(sx + sw)} V{num(y + 130)} Q{num(sx + sw / 2)},{num(y + 180)} {num(sx)},{num(y + 130)} Z",
               colour, width=5)
    p.shaded(rrect_d(x - 20, y - 30, w + 40, 44, 16), darken(TOMATO, 0.1), shift=(0, -5))


def round_window(p, cx, cy, r, dark):
    """Marubel's round window with the cup painted on its glass."""
    p.drop(circle_d(cx, cy, r + 34), dy=10)
    p.path(circle_d(cx, cy, r + 34), WOOD, width=6)
    inside = lighten(BUTTER, 0.15) if dark else mix(LATTE, CREAM, 0.4)
    p.path(circle_d(cx, cy, r), inside, width=6)
    p.clipped(circle_d(cx, cy, r),
              el("circle", cx=cx - 90, cy=cy - 120, r=90, fill=BUTTER, opacity=0.5 if dark else 0.25),
              el("rect", x=cx - r, y=cy + r * 0.35, width=2 * r, height=r, fill=WOOD, opacity=0.5),
              el("path", d=f"M{pt(cx - r, cy + r * 0.3)} L{pt(cx + r * 0.2, cy - r)} L{pt(cx + r * 0.45, cy - r)} "
                           f"L{pt(cx - r * 0.6, cy + r)} Z", fill=WHITE, opacity=0.25))
    # The painted cup, with its steam.
    cup = f"M{pt(cx - 80, cy - 10)} H{num(cx + 80)} Q{pt(cx + 76, cy + 96)} {pt(cx, cy + 100)} Q{pt(cx - 76, cy + 96)} {pt(cx - 80, cy - 10)} Z"
    p.path(cup, CREAM, width=6)
    p.stroke(f"M{pt(cx + 78, cy + 10)} q56,4 30,52 q-14,16 -40,14", INK, width=6)
    for dx in (-30, 10, 48):
        p.stroke(f"M{pt(cx + dx, cy - 30)} q-18,-30 0,-54 q18,-24 0,-50", COFFEE, width=7)


def door(p, x, y, w, h, dark):
    p.drop(rrect_d(x - 24, y - 24, w + 48, h + 24, 30), dy=10)
    p.path(rrect_d(x - 24, y - 24, w + 48, h + 24, 30), WOOD_DARK)
    p.shaded(rrect_d(x, y, w, h, 20), mix(MINT, LEAF, 0.35), shift=(-6, -6))
    glass = rrect_d(x + 40, y + 40, w - 80, h * 0.42, 16)
    p.path(glass, lighten(BUTTER, 0.2) if dark else lighten(SKY, 0.45), width=5)
    p.add(el("path", d=rrect_d(x + 60, y + 60, 26, h * 0.3, 12), fill=WHITE, opacity=0.4))
    p.path(rrect_d(x + 40, y + h * 0.55, w - 80, h * 0.35, 14), darken(mix(MINT, LEAF, 0.35), 0.08), width=4)
    p.path(circle_d(x + w - 40, y + h * 0.52, 14), BUTTER, width=4)
    # The little bell over the door.
    p.stroke(f"M{pt(x + w / 2, y - 24)} v-26", INK, width=4)
    p.path(f"M{pt(x + w / 2 - 26, y - 50)} Q{pt(x + w / 2, y - 110)} {pt(x + w / 2 + 26, y - 50)} Z", BUTTER, width=4)


def lamp_post(p, x, base, lit):
    p.tube(f"M{pt(x, base)} V{num(base - 860)}", mix(ESPRESSO, LEAF, 0.3), 24)
    p.path(rrect_d(x - 40, base - 40, 80, 40, 10), mix(ESPRESSO, LEAF, 0.3))
    if lit:
        p.add(el("circle", cx=x, cy=base - 900, r=260, fill=BUTTER, opacity=0.22))
        p.add(el("circle", cx=x, cy=base - 900, r=130, fill=lighten(BUTTER, 0.4), opacity=0.35))
        p.add(el("path", d=poly_d([(x - 40, base - 880), (x + 40, base - 880), (x + 260, base), (x - 260, base)]),
                 fill=BUTTER, opacity=0.12))
    p.path(f"M{pt(x - 60, base - 860)} L{pt(x - 40, base - 950)} H{num(x + 40)} L{pt(x + 60, base - 860)} Z",
           lighten(BUTTER, 0.45) if lit else lighten(SKY, 0.6), width=5)
    p.shaded(rrect_d(x - 76, base - 880, 152, 26, 10), mix(ESPRESSO, LEAF, 0.3), shift=(0, -4))
    p.path(f"M{pt(x - 36, base - 950)} Q{pt(x, base - 1000)} {pt(x + 36, base - 950)} Z", mix(ESPRESSO, LEAF, 0.3), width=5)


def pavement(p, top, wet):
    stone = mix(LATTE, CREAM, 0.4)
    p.add(el("rect", x=0, y=top, width=W, height=H - top, fill=stone))
    y, row = top, 0
    while y < H:
        h = 90 + row * 22
        p.add(el("path", d=f"M0,{num(float(y))} H{W}", stroke=darken(stone, 0.12), stroke_width=4))
        x = 60 if row % 2 else 0
        while x < W:
            p.add(el("path", d=f"M{num(float(x))},{num(float(y))} v{h}", stroke=darken(stone, 0.12), stroke_width=4))
            x += 220
        y += h
        row += 1
    if wet:
        for cx, cy, rx in ((360, top + 200, 170), (1000, top + 320, 220), (620, top + 420, 130)):
            p.add(el("path", d=ellipse_d(cx, cy, rx, rx * 0.22), fill=lighten(SKY, 0.3), opacity=0.7))
            p.add(el("path", d=ellipse_d(cx - rx * 0.3, cy - 6, rx * 0.3, 6), fill=WHITE, opacity=0.6))
    p.add(el("rect", x=0, y=top - 16, width=W, height=22, fill=darken(stone, 0.2), **p.line(4)))


def umbrella_stand(p, x, base):
    """A stand by the door with a yellow umbrella (its handle a duck's head) and a tartan one."""
    p.tube(f"M{pt(x + 20, base - 110)} L{pt(x + 10, base - 330)}", mix(TOMATO, COFFEE, 0.3), 16)
    p.tube(f"M{pt(x + 50, base - 110)} L{pt(x + 76, base - 300)}", BUTTER, 22)
    p.path(circle_d(x + 82, base - 318, 22), BUTTER, width=5)
    p.path(poly_d([(x + 100, base - 322), (x + 126, base - 314), (x + 100, base - 306)]), TOMATO, width=3)
    p.add(el("circle", cx=x + 88, cy=base - 324, r=4, fill=INK))
    p.shaded(rrect_d(x - 10, base - 130, 120, 130, 20), COFFEE, shift=(-4, -6))


def draw_street(mood):
    def draw(p):
        m = STREET_MOODS[mood]
        dark = m["dark"]
        top, bottom = m["sky"]
        sky(p, top, bottom, 1900)
        if dark:
            stars(p, 30, 520, seed=11)
            p.add(el("path", d=circle_d(1130, 210, 70), fill=lighten(BUTTER, 0.5)))
            p.add(el("path", d=circle_d(1160, 190, 62), fill=top))
        elif m["rain"]:
            clouds(p, mix(SKY, INK, 0.2), 0.55)
        else:
            p.add(el("circle", cx=1150, cy=210, r=90, fill=lighten(BUTTER, 0.3)))
            clouds(p, WHITE, 0.85)
        roofs_behind(p, 760, dark)
        facade = mix(FACADE, INK, 0.4) if dark else FACADE
        p.path(rrect_d(120, 560, 1200, 1500, 24), facade, width=6)
        for y in range(640, 1900, 90):
            p.add(el("path", d=f"M126,{y} H1314", stroke=darken(facade, 0.06), stroke_width=4))
        p.path(rrect_d(100, 520, 1240, 70, 16), darken(facade, 0.15), width=6)
        awning(p, 170, 760, 1100)
        round_window(p, 520, 1320, 250, dark)
        door(p, 870, 1120, 300, 780, dark)
        plant(p, 1260, 1900, 1.2)
        pavement(p, 1900, m["rain"] or dark)
        if m["rain"]:
            umbrella_stand(p, 720, 1960)
        lamp_post(p, 80, 2200, dark or m["rain"])
        if dark:
            p.add(el("rect", x=0, y=0, width=W, height=H, fill=NIGHT_BLUE, opacity=0.3))
            # The café's warm light spills out of its window and door.
            p.add(el("circle", cx=520, cy=1320, r=380, fill=BUTTER, opacity=0.16))
            p.add(el("circle", cx=1020, cy=1300, r=300, fill=BUTTER, opacity=0.12))
        if m["rain"]:
            rain(p, 160, seed=7)
        veil(p, m["veil"])

    return draw


# ---------------------------------------------------------------- the square on festival night


def string_lights(p, x0, x1, y, sag, seed):
    rng = random.Random(seed)
    mid = (x0 + x1) / 2
    p.stroke(f"M{pt(x0, y)} Q{pt(mid, y + sag * 2)} {pt(x1, y)}", INK, width=4)
    for i in range(14):
        t = (i + 0.5) / 14
        x = (1 - t) ** 2 * x0 + 2 * t * (1 - t) * mid + t * t * x1
        yy = (1 - t) ** 2 * y + 2 * t * (1 - t) * (y + sag * 2) + t * t * y
        colour = rng.choice((BUTTER, TOMATO, MINT, ROSE, lighten(BUTTER, 0.3)))
        p.add(el("circle", cx=x, cy=yy + 26, r=34, fill=colour, opacity=0.3))
        p.path(ellipse_d(x, yy + 24, 14, 18), colour, width=4)


def stall(p, x, base, w, colour):
    """A food stall: a striped canopy on poles over a counter with a steaming pot."""
    for dx in (14, w - 14):
        p.tube(f"M{pt(x + dx, base)} V{num(base - 420)}", WOOD_DARK, 14)
    p.shaded(rrect_d(x, base - 200, w, 200, 16), WOOD, shift=(0, -6))
    p.path(rrect_d(x + 40, base - 270, 120, 80, 20), mix(INK, COFFEE, 0.4), width=5)
    for dx in (70, 110):
        p.stroke(f"M{pt(x + dx, base - 290)} q-16,-30 0,-56", CREAM, width=6, opacity=0.8)
    stripes = 6
    sw = w / stripes
    for i in range(stripes):
        sx = x + i * sw
        p.path(f"M{num(sx)},{num(base - 460)} H{num(sx + sw)} V{num(base - 400)} Q{num(sx + sw / 2)},{num(base - 360)} {num(sx)},{num(base - 400)} Z",
               colour if i % 2 == 0 else CREAM, width=5)


def stage(p, cx, base):
    """The festival stage: a wooden platform, a red backcloth, two spotlights and a microphone."""
    p.path(rrect_d(cx - 430, base - 720, 860, 560, 20), mix(TOMATO, INK, 0.2), width=6)
    for k in range(6):
        x = cx - 400 + k * 160
        p.add(el("path", d=f"M{num(float(x))},{num(base - 700)} q40,260 0,520", stroke=mix(TOMATO, INK, 0.35), stroke_width=10,
                 fill="none"))
    bunting(p, cx - 430, cx + 430, base - 730, 30, (BUTTER, CREAM, MINT, CREAM))
    for sx in (-1, 1):
        x = cx + sx * 330
        p.add(el("path", d=poly_d([(x, base - 860), (x + sx * -40, base - 860), (cx - sx * 60, base - 160), (cx + sx * 200, base - 160)]),
                 fill=lighten(BUTTER, 0.4), opacity=0.22))
        p.path(rrect_d(x - 40, base - 900, 80, 60, 16), mix(INK, ESPRESSO, 0.5), width=5)
    p.add(el("path", d=ellipse_d(cx, base - 180, 260, 40), fill=lighten(BUTTER, 0.4), opacity=0.35))
    p.tube(f"M{pt(cx, base - 170)} V{num(base - 430)}", INK, 8)
    p.path(ellipse_d(cx, base - 440, 18, 24), mix(INK, SKY, 0.3), width=4)
    p.shaded(rrect_d(cx - 480, base - 170, 960, 170, 16), WOOD, shift=(0, -8))
    for k in range(1, 6):
        p.add(el("path", d=f"M{num(cx - 480 + k * 160)},{num(base - 150)} v130", stroke=darken(WOOD, 0.2), stroke_width=4))


def crowd(p, top, seed):
    """Rows of heads and shoulders seen from behind, lit from the stage."""
    rng = random.Random(seed)
    tones = (mix(ESPRESSO, SKY, 0.25), mix(ESPRESSO, ROSE, 0.25), mix(ESPRESSO, LEAF, 0.2), mix(ESPRESSO, CARAMEL, 0.3))
    for row in range(4):
        y = top + row * 130
        x = -40 + rng.uniform(0, 60)
        while x < W + 60:
            colour = rng.choice(tones)
            s = 0.9 + row * 0.15
            p.path(rrect_d(x - 70 * s, y + 40 * s, 140 * s, 220 * s, 60 * s), colour, width=5)
            p.path(circle_d(x, y, 48 * s), darken(colour, 0.1), width=5)
            if rng.random() < 0.15:  # a child on a parent's shoulders, or a waving hand
                p.path(circle_d(x + 10, y - 110 * s, 34 * s), darken(colour, 0.05), width=4)
            x += rng.uniform(130, 170) * s


def draw_square(p):
    top, bottom = NIGHT_SKY
    sky(p, top, bottom, 1400)
    stars(p, 40, 700, seed=21)
    roofs_behind(p, 1180, True)
    p.add(el("rect", x=0, y=1180, width=W, height=H, fill=mix(LATTE, INK, 0.45)))
    stage(p, 720, 1640)
    stall(p, -60, 1640, 320, TOMATO)
    stall(p, 1180, 1640, 320, MINT)
    for x in (270, 1170):
        lamp_post(p, x, 1700, True)
        p.path(poly_d([(x + 12, 900), (x + 150, 930), (x + 12, 980)]), TOMATO, width=4)
    string_lights(p, 0, W, 520, 90, seed=3)
    string_lights(p, 0, W, 760, 60, seed=4)
    crowd(p, 1760, seed=5)
    veil(p, 0.06)


PICTURES = {name: (W, H, draw_cafe(name)) for name in CAFE_MOODS}
PICTURES.update({name: (W, H, draw_street(name)) for name in STREET_MOODS})
PICTURES["square"] = (W, H, draw_square)
PICTURES = {f"backdrop_{name}": picture for name, picture in PICTURES.items()}


def write_all(folder):
    return draw_all(PICTURES, folder)


if __name__ == "__main__":
    print(f"wrote {write_all(pictures_folder(sys.argv))} backdrops")
