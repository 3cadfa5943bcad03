"""The pictures of the conversation screens: the café backdrop the chat sits on, the bubble
cards (guest, Ara, narrator), the portrait frame, the header and bottom bar, and the tap cue.

Run: python3 tools/artgen/chat.py [output folder]  (build.py runs it with the others)
"""

import sys

from style import (BUTTER, CARAMEL, COFFEE, CREAM, ESPRESSO, INK, LATTE, LEAF, MINT, ROSE, SKY, TOMATO, WHITE,
                   circle_d, darken, el, ellipse_d, g, lighten, mix, num, pictures_folder, poly_d, rrect_d, draw_all)

GUEST_CARD = CREAM
ARA_CARD = mix(MINT, CREAM, 0.78)
NARRATOR_CARD = mix(LATTE, CREAM, 0.55)


# ---------------------------------------------------------------- backdrop


def wall(p, w, h):
    p.add(el("rect", x=0, y=0, width=w, height=h,
             fill=p.linear([(0, mix(LATTE, CREAM, 0.5)), (0.6, LATTE), (1, mix(LATTE, CARAMEL, 0.35))])))
    # Soft vertical boards on the wall.
    for x in range(0, w, 120):
        p.add(el("rect", x=x, y=0, width=6, height=h * 0.72, fill=CARAMEL, opacity=0.12))


def window(p, x, y, w, h):
    p.drop(rrect_d(x, y, w, h, 40), dy=14)
    p.path(rrect_d(x, y, w, h, 40), CARAMEL)
    inner = rrect_d(x + 30, y + 30, w - 60, h - 60, 24)
    sky = p.linear([(0, lighten(SKY, 0.25)), (1, lighten(SKY, 0.6))])
    p.path(inner, sky, width=5)
    p.clipped(inner,
              el("circle", cx=x + w * 0.72, cy=y + h * 0.3, r=70, fill=lighten(BUTTER, 0.35)),
              el("path", d=ellipse_d(x + w * 0.3, y + h * 0.78, w * 0.5, 90), fill=lighten(LEAF, 0.35)),
              el("path", d=ellipse_d(x + w * 0.85, y + h * 0.82, w * 0.4, 80), fill=lighten(LEAF, 0.2)))
    p.add(el("rect", x=x + w / 2 - 9, y=y + 30, width=18, height=h - 60, fill=CARAMEL, **p.line(4)))
    p.add(el("rect", x=x + 30, y=y + h / 2 - 9, width=w - 60, height=18, fill=CARAMEL, **p.line(4)))
    # The striped awning over it.
    stripes = 8
    sw = (w + 80) / stripes
    for i in range(stripes):
        colour = TOMATO if i % 2 == 0 else CREAM
        sx = x - 40 + i * sw
        p.path(f"M{num(sx)},{num(y - 70)} H{num(sx + sw)} V{num(y - 10)} Q{num(sx + sw / 2)},{num(y + 30)} {num(sx)},{num(y - 10)} Z",
               colour, width=4)


def lamp(p, x, y):
    p.stroke(f"M{num(x)},0 V{num(y - 40)}", width=4)
    p.add(el("circle", cx=x, cy=y + 40, r=120, fill=p.radial([(0, BUTTER, 0.45), (1, BUTTER, 0)])))
    p.path(f"M{num(x - 60)},{num(y + 30)} Q{num(x)},{num(y - 70)} {num(x + 60)},{num(y + 30)} Z", BUTTER, width=5)
    p.add(el("circle", cx=x, cy=y + 34, r=14, fill=lighten(BUTTER, 0.6)))


def shelf(p, x, y, w):
    p.path(rrect_d(x, y, w, 26, 10), COFFEE, width=5)
    colours = (TOMATO, MINT, SKY, BUTTER, ROSE, CREAM)
    cx = x + 50
    i = 0
    while cx < x + w - 50:
        colour = colours[i % len(colours)]
        if i % 3 == 2:  # a jar of beans
            p.path(rrect_d(cx - 34, y - 100, 68, 100, 16), lighten(SKY, 0.55), width=4)
            p.add(el("rect", x=cx - 30, y=y - 60, width=60, height=56, fill=COFFEE, opacity=0.8))
            p.path(rrect_d(cx - 38, y - 112, 76, 18, 6), CARAMEL, width=4)
        else:  # a cup
            p.path(f"M{num(cx - 34)},{num(y - 70)} H{num(cx + 34)} L{num(cx + 26)},{num(y)} H{num(cx - 26)} Z",
                   colour, width=4)
            p.stroke(f"M{num(cx + 32)},{num(y - 56)} q26,6 0,34", width=4)
        cx += 120
        i += 1


def plant(p, x, y, s):
    for angle in (-40, -15, 10, 35):
        p.add(g(el("path", d=ellipse_d(0, -s * 0.55, s * 0.22, s * 0.6), fill=LEAF, **p.line(4)),
                transform=f"translate({num(x)},{num(y)}) rotate({angle})"))
    p.path(f"M{num(x - s * 0.4)},{num(y - 10)} H{num(x + s * 0.4)} L{num(x + s * 0.3)},{num(y + s * 0.6)} "
           f"H{num(x - s * 0.3)} Z", TOMATO, width=5)


def counter(p, w, h, top):
    p.path(rrect_d(-20, top, w + 40, 60, 20), CARAMEL, width=6)
    p.add(el("rect", x=-20, y=top + 60, width=w + 40, height=h - top, fill=COFFEE, **p.line(6)))
    for x in range(40, w, 180):
        p.add(el("rect", x=x, y=top + 110, width=120, height=h - top, rx=18, fill=darken(COFFEE, 0.08), opacity=0.9))
    p.add(el("rect", x=-20, y=top, width=w + 40, height=14, fill=lighten(CARAMEL, 0.3)))


def draw_backdrop(p):
    """The café inside, soft and quiet behind the chat: the window with its awning, lamps,
    shelves of cups and jars, plants and the counter along the bottom."""
    w, h = p.width, p.height
    wall(p, w, h)
    window(p, w * 0.5 - 330, 470, 660, 620)
    for x in (w * 0.16, w * 0.84):
        lamp(p, x, 260)
    shelf(p, 60, 1320, 560)
    shelf(p, w - 620, 1320, 560)
    shelf(p, 160, 1640, 440)
    shelf(p, w - 600, 1640, 440)
    counter(p, w, h, 1900)
    plant(p, 150, 1828, 120)
    plant(p, w - 150, 1828, 120)
    # A cream veil keeps the busy parts quiet behind the bubbles.
    p.add(el("rect", x=0, y=0, width=w, height=h, fill=CREAM, opacity=0.38))


# ---------------------------------------------------------------- bubble cards


def card(colour, tail):
    """A 9-slice bubble card, 220 x 180 with a 48 px border; `tail` is "left", "right" or None
    (a little point towards the speaker's portrait, near the top)."""

    def draw(p):
        x0 = 14 if tail == "left" else 6
        x1 = p.width - (14 if tail == "right" else 6)
        body = rrect_d(x0, 6, x1 - x0, p.height - 18, 34)
        p.drop(body, dy=8)
        if tail == "left":
            p.path(poly_d([(x0 + 8, 30), (2, 44), (x0 + 8, 62)]), colour, width=5)
        if tail == "right":
            p.path(poly_d([(x1 - 8, 30), (p.width - 2, 44), (x1 - 8, 62)]), colour, width=5)
        p.shaded(body, colour, shift=(0, -6), width=5)
        if tail == "left":
            p.add(el("path", d=poly_d([(x0 + 10, 33), (x0 - 2, 44), (x0 + 10, 59)]), fill=colour))
        if tail == "right":
            p.add(el("path", d=poly_d([(x1 - 10, 33), (x1 + 2, 44), (x1 - 10, 59)]), fill=colour))
        p.gloss(rrect_d(x0 + 22, 16, 30, 10, 5), opacity=0.8, colour=WHITE)

    return draw


def draw_portrait_frame(p):
    """A rounded square ring laid over a portrait tile: cream band, ink rims."""
    s = p.width
    outer = rrect_d(4, 4, s - 8, s - 8, 40)
    hole = rrect_d(16, 16, s - 32, s - 32, 28)
    p.add(el("path", d=outer + " " + hole, fill=CREAM, fill_rule="evenodd", **p.line(5)))
    p.add(el("path", d=hole, fill="none", **p.line(4)))


def draw_header(p):
    w, h = p.width, p.height
    body = rrect_d(6, 6, w - 12, h - 24, 48)
    p.drop(body, dy=10)
    p.shaded(body, CREAM, shift=(0, -8), width=6)
    p.add(el("rect", x=60, y=h - 44, width=w - 120, height=6, rx=3, fill=LATTE))


def draw_bar(p):
    w, h = p.width, p.height
    body = rrect_d(6, 10, w - 12, h - 16, 48)
    p.drop(body, dy=-8)
    p.shaded(body, mix(LATTE, CREAM, 0.45), shift=(0, -8), width=6)
    p.add(el("rect", x=60, y=34, width=w - 120, height=6, rx=3, fill=CREAM))


def draw_cue_icon(p):
    """A tomato badge with two cream chevrons pointing down: more to read below."""
    s = p.width
    p.drop(circle_d(s / 2, s / 2, s / 2 - 8), dy=5)
    p.shaded(circle_d(s / 2, s / 2, s / 2 - 8), TOMATO, shift=(0, -5), width=4)
    for dy in (-12, 12):
        y = s / 2 + dy
        p.add(el("path", d=f"M{num(s * 0.3)},{num(y - 9)} L{num(s / 2)},{num(y + 9)} L{num(s * 0.7)},{num(y - 9)}",
                 fill="none", stroke=CREAM, stroke_width=9, stroke_linecap="round", stroke_linejoin="round"))


PICTURES = {
    "chat_backdrop": (1440, 2340, draw_backdrop),
    "chat_bubble_left": (220, 180, card(GUEST_CARD, "left")),
    "chat_bubble_right": (220, 180, card(ARA_CARD, "right")),
    "chat_bubble_narrator": (220, 180, card(NARRATOR_CARD, None)),
    "chat_portrait_frame": (200, 200, draw_portrait_frame),
    "chat_header": (400, 200, draw_header),
    "chat_bar": (400, 200, draw_bar),
    "chat_cue_icon": (96, 96, draw_cue_icon),
}


def write_all(folder):
    return draw_all(PICTURES, folder)


if __name__ == "__main__":
    print(f"wrote {write_all(pictures_folder(sys.argv))} chat pictures")
