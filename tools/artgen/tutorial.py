"""The tutorial's pictures: the three picture pages in English and Indonesian (cooking, serving,
the guests and their stories), the hint card with its arrows and star, and the tapping hand.

A page reuses the game's own pictures (kitchen button, foods, guests, portraits, coins, balloons)
by embedding their SVG files from the pictures folder, so run this after the other generators
(build.py does). Run: python3 tools/artgen/tutorial.py [output folder]
"""

import re
import sys
from pathlib import Path

from style import (
    BUTTER,
    CARAMEL,
    COFFEE,
    CREAM,
    ESPRESSO,
    INK,
    LATTE,
    MINT,
    ROSE,
    SKY,
    TOMATO,
    WHITE,
    Svg,
    circle_d,
    el,
    heart_d,
    lighten,
    mix,
    num,
    pictures_folder,
    poly_d,
    round_poly_d,
    rrect_d,
    save_all,
    star_d,
)

PAGE_W, PAGE_H = 960, 1500
CARD_TOP = 40

# ---------------------------------------------------------------- reusing the game's pictures

_embedded = [0]


def embed(p, folder, name, x, y, width):
    """Draws the game picture NAME with its top left corner at x, y, `width` pixels wide."""
    text = (Path(folder) / f"{name}.svg").read_text(encoding="utf-8")
    size = re.search(r'<svg[^>]*width="([\d.]+)" height="([\d.]+)"', text)
    w = float(size.group(1))
    inner = text[text.index(">", text.index("<svg")) + 1 : text.rindex("</svg>")]
    _embedded[0] += 1
    prefix = f"e{_embedded[0]}_"
    inner = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', inner)
    inner = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{prefix}{m.group(1)})", inner)
    p.add(el("g", inner, transform=f"translate({num(float(x))},{num(float(y))}) scale({num(width / w)})"))
    return float(size.group(2)) * width / w  # the height drawn


# ---------------------------------------------------------------- small marks


def arrow_right(p, x1, y, x2, colour=CARAMEL):
    """A fat rounded arrow from x1 to x2 along y, pointing right."""
    head = 34
    body = [(x1, y - 14), (x2 - head, y - 14), (x2 - head, y - 32), (x2, y), (x2 - head, y + 32), (x2 - head, y + 14),
            (x1, y + 14)]
    p.path(round_poly_d(body, 6), colour, width=5)


def arrow_down(p, x, y1, y2, colour=CARAMEL):
    head = 34
    body = [(x - 14, y1), (x + 14, y1), (x + 14, y2 - head), (x + 32, y2 - head), (x, y2), (x - 32, y2 - head),
            (x - 14, y2 - head)]
    p.path(round_poly_d(body, 6), colour, width=5)


def hand(p, x, y, s=1.0):
    """A tapping hand, fingertip at x, y: a cuff, a round palm and a raised pointing finger."""
    p.begin()
    for r in (26, 40):
        p.add(el("circle", cx=0, cy=0, r=r, fill="none", stroke=WHITE, stroke_width=5, opacity=0.9))
    finger = rrect_d(-11, 4, 26, 62, 13)
    palm = rrect_d(-22, 44, 62, 58, 26)
    cuff = rrect_d(-18, 96, 56, 24, 8)
    p.path(cuff, SKY, width=5)
    p.path(palm, lighten(LATTE, 0.35), width=5)
    p.path(finger, lighten(LATTE, 0.35), width=5)
    for dx in (6, 20):
        p.stroke(f"M{dx},{58} v18", mix(LATTE, INK, 0.35), width=4)
    p.end(transform=f"translate({num(float(x))},{num(float(y))}) scale({num(s)})")


def badge(p, x, y, number, colour=TOMATO):
    p.path(circle_d(x, y, 34), colour, width=5)
    p.text(x, y + 15, str(number), 44, fill=CREAM)


def count_dot(p, x, y, number):
    p.path(circle_d(x, y, 26), COFFEE, width=4)
    p.text(x, y + 11, str(number), 32, fill=CREAM)


def heart(p, x, y, size, colour=ROSE):
    p.path(heart_d(x, y, size, size * 0.9), colour, width=4)


# ---------------------------------------------------------------- the page frame


def page_frame(p, title, colour):
    card = rrect_d(12, CARD_TOP, PAGE_W - 24, PAGE_H - CARD_TOP - 20, 64)
    p.drop(card, dy=12)
    p.path(card, CREAM, width=8)
    band = rrect_d(12, CARD_TOP, PAGE_W - 24, 190, 64)
    p.clipped(card, el("path", d=band, fill=colour), el("rect", x=12, y=CARD_TOP + 120, width=PAGE_W - 24, height=70,
                                                       fill=colour))
    p.add(el("path", d=card, fill="none", **p.line(8)))
    p.text(PAGE_W / 2, CARD_TOP + 122, title, 64, fill=CREAM, outline_colour=INK, outline_width=10)


def captions(p, lines, top):
    """Numbered steps: each entry is a list of one or two lines."""
    y = top
    for number, words in enumerate(lines, start=1):
        badge(p, 96, y - 14, number)
        for k, line in enumerate(words):
            p.text(150, y + k * 58, line, 46, fill=ESPRESSO, anchor="start")
        y += 58 * len(words) + 40


def stage(p, top, height, colour):
    """The rounded panel the page's picture story is drawn on."""
    box = rrect_d(60, top, PAGE_W - 120, height, 48)
    p.path(box, lighten(colour, 0.55), width=5)
    return box


# ---------------------------------------------------------------- page 1: cooking


def page_cook(folder, words):
    p = Svg(PAGE_W, PAGE_H)
    page_frame(p, words["title"], TOMATO)
    stage(p, 270, 760, BUTTER)
    # The kitchen button, then the espresso's card with its make button being tapped.
    embed(p, folder, "btn_kitchen_icon", 100, 320, 170)
    p.text(185, 530, words["kitchen"], 40, fill=ESPRESSO)
    arrow_right(p, 290, 410, 380)
    card = rrect_d(400, 300, 460, 260, 36)
    p.path(card, WHITE, width=5)
    embed(p, folder, "espresso", 420, 320, 150)
    p.text(700, 370, "Espresso", 44, fill=ESPRESSO)
    embed(p, folder, "hud_coin", 590, 400, 64)
    embed(p, folder, "hud_energy", 670, 400, 64)
    button = rrect_d(600, 480, 220, 60, 28)
    p.path(button, MINT, width=5)
    p.text(710, 522, words["make"], 38, fill=INK)
    hand(p, 812, 528, 0.8)
    # The cooking bar filling, and the espresso waiting on the counter with two portions.
    arrow_down(p, 630, 590, 660)
    bar = rrect_d(240, 680, 480, 56, 28)
    p.path(bar, lighten(COFFEE, 0.55), width=5)
    p.path(rrect_d(246, 686, 300, 44, 22), BUTTER, outline=False)
    arrow_down(p, 480, 760, 830)
    counter = rrect_d(140, 900, 680, 100, 30)
    p.path(counter, CARAMEL, width=5)
    p.path(rrect_d(140, 880, 680, 40, 18), lighten(CARAMEL, 0.35), width=5)
    embed(p, folder, "espresso", 400, 790, 130)
    count_dot(p, 530, 820, 2)
    captions(p, words["steps"], 1110)
    return p


# ---------------------------------------------------------------- page 2: serving


def page_serve(folder, words):
    p = Svg(PAGE_W, PAGE_H)
    page_frame(p, words["title"], MINT)
    stage(p, 270, 760, MINT)
    # A guest at a table asks for an espresso; a tap serves it.
    embed(p, folder, "npc4_e_f", 150, 540, 200)
    embed(p, folder, "table_round", 120, 735, 260)
    embed(p, folder, "baloon", 170, 300, 170)
    embed(p, folder, "espresso", 205, 325, 100)
    hand(p, 320, 420, 0.9)
    arrow_right(p, 420, 600, 540)
    # Then eating, and the coin balloon that pays.
    embed(p, folder, "npc4_e_f", 590, 540, 200)
    embed(p, folder, "table_round", 560, 735, 260)
    embed(p, folder, "baloon", 610, 300, 170)
    embed(p, folder, "coin", 650, 330, 90)
    hand(p, 760, 420, 0.9)
    embed(p, folder, "hud_coin", 790, 600, 80)
    p.text(820, 720, "+", 72, fill=TOMATO, outline_colour=CREAM, outline_width=8)
    captions(p, words["steps"], 1110)
    return p


# ---------------------------------------------------------------- page 3: guests and stories


def page_stories(folder, words):
    p = Svg(PAGE_W, PAGE_H)
    page_frame(p, words["title"], SKY)
    stage(p, 270, 760, SKY)
    # Three regulars, each warming to the café.
    for k, (who, mood) in enumerate((("evan", "happy"), ("momo", "neutral"), ("yuko", "happy"))):
        x = 110 + k * 260
        embed(p, folder, f"portrait_{who}_{mood}", x, 300, 220)
        for j in range(3):
            heart(p, x + 60 + j * 50, 548, 40, ROSE if j < 3 - k else lighten(ROSE, 0.55))
    arrow_down(p, PAGE_W / 2, 590, 650)
    # A chat opens: a little conversation card.
    chat = rrect_d(130, 670, 700, 330, 40)
    p.path(chat, WHITE, width=5)
    embed(p, folder, "portrait_ara_happy", 160, 700, 110)
    p.path(rrect_d(290, 710, 500, 80, 30), lighten(MINT, 0.45), width=4)
    for k, w in enumerate((300, 220)):
        p.add(el("rect", x=315, y=730 + k * 26, width=w, height=14, rx=7, fill=mix(MINT, INK, 0.35)))
    embed(p, folder, "portrait_evan_neutral", 690, 860, 110)
    p.path(rrect_d(170, 870, 500, 80, 30), lighten(BUTTER, 0.4), width=4)
    for k, w in enumerate((360, 260)):
        p.add(el("rect", x=195, y=890 + k * 26, width=w, height=14, rx=7, fill=mix(BUTTER, INK, 0.4)))
    captions(p, words["steps"], 1110)
    return p


# ---------------------------------------------------------------- the words of the pages

WORDS = {
    "en": {
        1: {"title": "Cook in the kitchen", "kitchen": "Kitchen", "make": "Cook",
            "steps": [["Open the kitchen"], ["Tap Cook: cooking costs", "coins and energy"],
                      ["The food waits on the counter"]]},
        2: {"title": "Serve your guests",
            "steps": [["A guest asks in a balloon"], ["Tap the balloon to serve"], ["Tap the coin to get paid"]]},
        3: {"title": "Every guest has a story",
            "steps": [["Make your guests happy"], ["Their stories open,", "chapter by chapter"],
                      ["Read them as chats"]]},
    },
    "id": {
        1: {"title": "Memasak di dapur", "kitchen": "Dapur", "make": "Masak",
            "steps": [["Buka dapur"], ["Tap Masak: memasak perlu", "koin dan energi"],
                      ["Makanan menunggu di meja bar"]]},
        2: {"title": "Layani tamumu",
            "steps": [["Tamu memesan lewat balon"], ["Tap balonnya untuk menyajikan"], ["Tap koin untuk dibayar"]]},
        3: {"title": "Setiap tamu punya cerita",
            "steps": [["Buat tamumu senang"], ["Cerita mereka terbuka,", "bab demi bab"],
                      ["Baca ceritanya lewat chat"]]},
    },
}

PAGES = {1: page_cook, 2: page_serve, 3: page_stories}


# ---------------------------------------------------------------- hint card, arrows, star, hand


def hint_card():
    """A cream card with a caramel rim; the rim and corners stay inside a 44 px border."""
    p = Svg(200, 200)
    card = rrect_d(8, 6, 184, 184, 36)
    p.drop(card, dy=6)
    p.path(card, CARAMEL, width=5)
    p.path(rrect_d(18, 14, 164, 166, 28), CREAM, outline=False)
    return p


def hint_arrow(direction):
    """A round-tipped arrow 90 px square, pointing up or down."""
    p = Svg(90, 90)
    points = [(45, 6), (84, 50), (60, 50), (60, 84), (30, 84), (30, 50), (6, 50)]
    if direction == "down":
        points = [(x, 90 - y) for x, y in points]
    d = round_poly_d(points, 6)
    p.drop(d, dy=4)
    p.path(d, TOMATO, width=5)
    return p


def hint_star():
    p = Svg(90, 90)
    d = star_d(45, 46, 40, 18, corner=0.3)
    p.path(d, BUTTER, width=5)
    return p


def touch_marker():
    p = Svg(140, 140)
    hand(p, 48, 44, 1.0)
    return p


def pictures(folder):
    table = {"hint_card": hint_card(), "hint_arrow_up": hint_arrow("up"), "hint_arrow_down": hint_arrow("down"),
             "hint_star": hint_star(), "tutorial_touch": touch_marker()}
    for lang, pages in WORDS.items():
        for n, draw in PAGES.items():
            table[f"tutorial_{n}_{lang}"] = draw(folder, pages[n])
    return table


def write_all(folder):
    return save_all(pictures(folder), folder)


if __name__ == "__main__":
    print(f"wrote {write_all(pictures_folder(sys.argv))} tutorial pictures")
