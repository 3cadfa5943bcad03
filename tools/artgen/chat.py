"""The pictures of the conversation screens: the bubble cards (guest, Ara, narrator), the
portrait frame, the header and bottom bar, and the tap cue. The backdrops the chat sits on
are backdrops.py's.

Run: python3 tools/artgen/chat.py [output folder]  (build.py runs it with the others)
"""

import sys

from style import CREAM, INK, LATTE, MINT, TOMATO, WHITE, circle_d, draw_all, el, mix, num, pictures_folder, poly_d, rrect_d

GUEST_CARD = CREAM
ARA_CARD = mix(MINT, CREAM, 0.78)
NARRATOR_CARD = mix(LATTE, CREAM, 0.55)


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


def auto_icon(lit):
    """Auto-play: two chevrons pointing on, tomato when it is on, a soft gray when it is off."""

    def draw(p):
        s = p.width
        colour = TOMATO if lit else mix(LATTE, CREAM, 0.3)
        mark = CREAM if lit else mix(LATTE, INK, 0.45)
        p.drop(circle_d(s / 2, s / 2, s / 2 - 8), dy=5)
        p.shaded(circle_d(s / 2, s / 2, s / 2 - 8), colour, shift=(0, -5), width=4)
        for dx in (-11, 11):
            x = s / 2 + dx
            p.add(el("path", d=f"M{num(x - 9)},{num(s * 0.3)} L{num(x + 9)},{num(s / 2)} L{num(x - 9)},{num(s * 0.7)}",
                     fill="none", stroke=mark, stroke_width=9, stroke_linecap="round", stroke_linejoin="round"))

    return draw


PICTURES = {
    "chat_bubble_left": (220, 180, card(GUEST_CARD, "left")),
    "chat_bubble_right": (220, 180, card(ARA_CARD, "right")),
    "chat_bubble_narrator": (220, 180, card(NARRATOR_CARD, None)),
    "chat_portrait_frame": (200, 200, draw_portrait_frame),
    "chat_header": (400, 200, draw_header),
    "chat_bar": (400, 200, draw_bar),
    "chat_cue_icon": (96, 96, draw_cue_icon),
    "chat_auto_on": (96, 96, auto_icon(True)),
    "chat_auto_off": (96, 96, auto_icon(False)),
}


def write_all(folder):
    return draw_all(PICTURES, folder)


if __name__ == "__main__":
    print(f"wrote {write_all(pictures_folder(sys.argv))} chat pictures")
