"""Writes every character picture from the one parametric figure (figure.py).

Customers get four poses each (<p>_w_f, <p>_w_b, <p>_e_f, <p>_e_b, 240x320, the
floor line near the bottom), the story characters a 256x256 portrait, Ara her
counter poses and costumes, the courier his delivery poses.
Run: python3 tools/artgen/characters.py [output folder]
"""

import sys

import figure
from figure import SKIN_DEEP, SKIN_LIGHT, SKIN_TAN, SKIN_WARM, Look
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
    darken,
    el,
    ellipse_d,
    lighten,
    mix,
    num,
    pictures_folder,
    rrect_d,
    save_all,
)

NAVY = mix(darken(SKY, 0.5), INK, 0.2)
DENIM = mix(SKY, NAVY, 0.55)
GOJEK_GREEN = "#3FAF6E"
BLACK_HAIR = "#3A2A26"
SCRUBS = mix(mix(MINT, SKY, 0.5), INK, 0.12)

# ---------------------------------------------------------------- the cast

LOOKS = {
    # Generic customers.
    "npc": Look(skin=SKIN_WARM, hair=COFFEE, hair_style="short", top=mix(SKY, WHITE, 0.1), top_style="hoodie",
                bottom=DENIM, shoes=TOMATO, extras=("backpack",), extra_colour={"backpack": BUTTER}),
    "npc2": Look(skin=SKIN_LIGHT, hair=ESPRESSO, hair_style="neat", top=mix(GRAY, SKY, 0.3), top_style="blazer",
                 inner=WHITE, bottom=mix(INK, GRAY, 0.45), shoes=ESPRESSO, extras=("tie",), extra_colour={"tie": TOMATO}),
    "npc3": Look(skin=SKIN_TAN, hair=mix(GRAY, WHITE, 0.3), hair_style="elder", top=mix(LEAF, COFFEE, 0.35),
                 top_style="cardigan", inner=CREAM, bottom=mix(COFFEE, GRAY, 0.4), shoes=ESPRESSO,
                 extras=("glasses", "mustache"), eyes="calm"),
    "npc4": Look(skin=SKIN_WARM, hair=CARAMEL, hair_style="long", top=MINT, top_style="sweater", bottom=mix(ROSE, COFFEE, 0.35),
                 skirt=True, shoes=COFFEE, extras=("beanie",), extra_colour={"beanie": BUTTER}, lashes=True),
    # Story characters: each wears what its description tells (see the customer panel's texts).
    # Evan, the street busker: a guitar on his back, a knit cap, an open flannel shirt over a tee.
    "evan": Look(skin=SKIN_WARM, hair=mix(COFFEE, CARAMEL, 0.35), hair_style="short", top=mix(TOMATO, CARAMEL, 0.45),
                 top_style="jacket", pattern="plaid", inner=CREAM, bottom=DENIM, shoes=mix(GRAY, INK, 0.25),
                 extras=("beanie", "guitar"), eyes="round",
                 extra_colour={"beanie": mix(LEAF, INK, 0.45), "beanie_pompom": ""}),
    # Momo, the medical student: a white coat over hospital scrubs, a stethoscope round her neck, a neat bob.
    "momo": Look(skin=SKIN_LIGHT, hair=ESPRESSO, hair_style="bob", top=mix(WHITE, SKY, 0.08), top_style="coat",
                 inner=SCRUBS, bottom=SCRUBS, shoes=WHITE, extras=("stethoscope",), lashes=True,
                 extra_colour={"stethoscope": mix(ROSE, TOMATO, 0.35)}),
    # Yuko, the trendy girl everyone half recognises: sunglasses pushed up, gold hoops, a chain bag, a lilac blazer.
    "yuko": Look(skin=SKIN_LIGHT, hair=mix(ESPRESSO, CARAMEL, 0.3), hair_style="wavy", top=mix(ROSE, SKY, 0.35),
                 top_style="blazer", inner=WHITE, bottom=mix(ESPRESSO, INK, 0.2), skirt=True, shoes=WHITE,
                 extras=("sunglasses", "earrings", "handbag"), lashes=True,
                 extra_colour={"handbag": mix(ROSE, TOMATO, 0.3)}),
    # Udin, the student who makes games: curls, big glasses, a game-pad tee and a satchel with a pixel pin.
    "udin": Look(skin=SKIN_DEEP, hair=BLACK_HAIR, hair_style="curly", top=mix(BUTTER, CARAMEL, 0.25), top_style="tshirt",
                 pattern="controller", bottom=mix(LATTE, COFFEE, 0.35), shoes=TOMATO, extras=("glasses", "satchel"),
                 extra_colour={"glasses": ESPRESSO, "satchel": mix(LEAF, COFFEE, 0.45)}),
    # Dona, the quiet high-school girl: the school's white shirt and grey skirt, a bow, headphones on.
    "dona": Look(skin=SKIN_LIGHT, hair=BLACK_HAIR, hair_style="long", top=mix(WHITE, CREAM, 0.3), top_style="shirt",
                 bottom=mix(GRAY, INK, 0.3), skirt=True, shoes=ESPRESSO, extras=("ribbon", "headphones"), eyes="calm",
                 lashes=True, extra_colour={"ribbon": NAVY, "headphones": mix(ESPRESSO, INK, 0.2), "headphones_pad": MINT}),
    # Stefan, the fashionable photographer: a camel coat over a dark roll-neck, a long scarf, his camera on his chest.
    "stefan": Look(skin=SKIN_WARM, hair=mix(ESPRESSO, COFFEE, 0.4), hair_style="neat", top=mix(CARAMEL, LATTE, 0.35),
                   top_style="coat", inner=mix(ESPRESSO, INK, 0.2), bottom=mix(ESPRESSO, INK, 0.35), shoes=mix(COFFEE, TOMATO, 0.2),
                   extras=("scarf", "camera"), extra_colour={"scarf": mix(TOMATO, BUTTER, 0.25), "camera_strap": ESPRESSO}),
    # Tania, the teacher: hair in a bun, glasses, a soft cardigan, a red pen behind her ear, a tote full of books.
    "tania": Look(skin=SKIN_TAN, hair=COFFEE, hair_style="bun", top=mix(LEAF, MINT, 0.4), top_style="cardigan",
                  inner=CREAM, bottom=mix(COFFEE, CARAMEL, 0.3), skirt=True, shoes=ESPRESSO, extras=("glasses", "pen", "tote"),
                  lashes=True, extra_colour={"glasses": mix(TOMATO, INK, 0.35)}),
    # Alan, the college student from the campus nearby: a varsity jacket and headphones round his neck.
    "alan": Look(skin=SKIN_WARM, hair=BLACK_HAIR, hair_style="neat", top=NAVY, top_style="varsity", sleeve=CREAM,
                 inner=mix(GRAY, WHITE, 0.4), bottom=DENIM, shoes=WHITE, extras=("neckphones",), eyes="calm",
                 extra_colour={"neckphones": mix(GRAY, INK, 0.2), "neckphones_pad": BUTTER, "varsity_rib": BUTTER}),
    "gojek": Look(skin=SKIN_TAN, hair=BLACK_HAIR, hair_style="short", top=GOJEK_GREEN, top_style="jacket",
                  inner=mix(GOJEK_GREEN, WHITE, 0.6), bottom=mix(INK, GRAY, 0.4), shoes=ESPRESSO,
                  extras=("helmet", "backpack"), extra_colour={"helmet": GOJEK_GREEN, "backpack": mix(GOJEK_GREEN, INK, 0.2)}),
}

STORY = ("evan", "momo", "yuko", "udin", "dona", "stefan", "tania", "alan")
CUSTOMERS = ("npc", "npc2", "npc3", "npc4") + STORY

ARA = {
    "default": Look(skin=SKIN_WARM, hair=mix(ESPRESSO, COFFEE, 0.3), hair_style="ponytail", top=mix(CREAM, WHITE, 0.4),
                    top_style="shirt", bottom=mix(COFFEE, CARAMEL, 0.2), shoes=ESPRESSO, extras=("apron", "scarf_band"),
                    extra_colour={"apron": TOMATO, "scarf_band": MINT, "apron_mark": CREAM}, lashes=True),
    "costume2": Look(skin=SKIN_WARM, hair=mix(ESPRESSO, COFFEE, 0.3), hair_style="ponytail", top=mix(SKY, WHITE, 0.2),
                     top_style="dress", bottom=mix(SKY, WHITE, 0.2), skirt=True, shoes=TOMATO, extras=("strawhat",),
                     lashes=True),
    "costume3": Look(skin=SKIN_WARM, hair=mix(ESPRESSO, COFFEE, 0.3), hair_style="ponytail", top=mix(CREAM, LATTE, 0.2),
                     top_style="shirt", bottom=mix(ESPRESSO, INK, 0.3), shoes=ESPRESSO, extras=("apron", "cap"),
                     extra_colour={"apron": mix(ESPRESSO, INK, 0.4), "apron_mark": BUTTER, "cap": mix(ESPRESSO, INK, 0.3)},
                     lashes=True),
}


# ---------------------------------------------------------------- things held


def pan(p, x, y):
    """A small frying pan held out by its handle, an egg sizzling in it."""
    cx, cy = x + 44, y - 14
    p.tube(f"M{num(x - 4)},{num(y + 2)} L{num(cx - 20)},{num(cy + 4)}", COFFEE, 9, outline=3.5)
    p.path(ellipse_d(cx, cy, 30, 12), mix(GRAY, INK, 0.35))
    p.add(el("path", d=ellipse_d(cx, cy - 3, 23, 7), fill=mix(GRAY, INK, 0.55)))
    p.path(ellipse_d(cx - 1, cy - 4, 11, 5), WHITE, width=3)
    p.add(el("circle", cx=cx - 1, cy=cy - 5, r=4, fill=BUTTER))
    for dx in (-12, 2, 14):
        p.stroke(f"M{num(cx + dx)},{num(cy - 20)} q6,-8 0,-16 q-6,-8 0,-16", lighten(GRAY, 0.6), width=3.5)


def cup(p, x, y, colour=CREAM):
    body = f"M{num(x - 18)},{num(y - 22)} H{num(x + 18)} L{num(x + 14)},{num(y + 8)} Q{num(x + 13)},{num(y + 14)} {num(x + 6)},{num(y + 14)} H{num(x - 6)} Q{num(x - 13)},{num(y + 14)} {num(x - 14)},{num(y + 8)} Z"
    p.tube(f"M{num(x + 16)},{num(y - 14)} q14,0 10,12 q-3,6 -12,6", colour, 5, outline=3)
    p.shaded(body, colour, shift=(-2, -3), width=4)
    p.add(el("path", d=ellipse_d(x, y - 22, 18, 5), fill=COFFEE, **p.line(3)))
    for dx in (-6, 6):
        p.stroke(f"M{num(x + dx)},{num(y - 32)} q5,-7 0,-14 q-5,-7 0,-14", lighten(GRAY, 0.5), width=3.5)


# ---------------------------------------------------------------- placing the figure


def framed(width, height, scale, foot_y, draw, outline=5.0):
    """A picture with the figure frame scaled by `scale`, its floor line at foot_y px."""
    p = Svg(width, height)
    p.outline = outline / scale
    p.begin()
    draw(p)
    p.end(transform=f"translate({num(width / 2)},{num(float(foot_y))}) scale({num(scale)})")
    return p


def customer_pictures():
    table = {}
    for prefix in CUSTOMERS + ("gojek",):
        look = LOOKS[prefix]
        table[f"{prefix}_w_f"] = framed(240, 320, 0.96, 314, lambda p, lk=look: figure.stand_front(p, lk, walk=True))
        table[f"{prefix}_w_b"] = framed(240, 320, 0.96, 314, lambda p, lk=look: figure.stand_back(p, lk, walk=True))
    for prefix in CUSTOMERS:
        look = LOOKS[prefix]
        table[f"{prefix}_e_f"] = framed(240, 320, 0.96, 300, lambda p, lk=look: figure.sit_front(p, lk))
        table[f"{prefix}_e_b"] = framed(240, 320, 0.96, 300, lambda p, lk=look: figure.sit_back(p, lk))
    look = LOOKS["gojek"]
    table["gojek_i_f"] = framed(240, 320, 0.96, 314, lambda p: figure.stand_front(p, look, arms="phone"))
    table["gojek_i_b"] = framed(240, 320, 0.96, 314, lambda p: figure.stand_back(p, look))
    return table


def portrait_pictures():
    table = {}
    for name in STORY:
        table[f"portrait_{name}"] = portrait_card(256, LOOKS[name], backdrop(name))
    table["ara_notif"] = portrait_card(200, ARA["default"], lighten(MINT, 0.35))
    return table


def backdrop(name):
    colours = {"evan": BUTTER, "momo": ROSE, "yuko": SKY, "udin": TOMATO, "dona": ROSE, "stefan": LEAF,
               "tania": MINT, "alan": SKY}
    return lighten(colours[name], 0.45)


def portrait_card(size, look, back_colour):
    """A round-cornered tile with the head and shoulders, cropped at the tile's edge."""
    p = Svg(size, size)
    k = size / 256
    tile = rrect_d(6 * k, 6 * k, size - 12 * k, size - 14 * k, 40 * k)
    p.drop(tile, dy=6 * k)
    p.path(tile, back_colour, width=5 * k)
    p.begin()
    p.add(el("circle", cx=size * 0.7, cy=size * 0.25, r=size * 0.32, fill=WHITE, opacity=0.35))
    scale = 1.25 * k
    p.outline = 5.0 / scale * k
    p.begin()
    figure.portrait(p, look)
    p.end(transform=f"translate({num(size / 2)},{num(size * 1.0 + 100 * scale)}) scale({num(scale)})")
    p.end(clip_path=p.clip(tile))
    p.outline = 5 * k
    p.add(el("path", d=tile, fill="none", **p.line(5 * k)))
    return p


def ara_pictures():
    d, c2, c3 = ARA["default"], ARA["costume2"], ARA["costume3"]
    w, h, s, foot = 300, 380, 1.12, 372

    def pose(look, arms, held=None, mood="smile"):
        return framed(w, h, s, foot, lambda p: figure.stand_front(p, look, arms=arms, held=held, mood=mood))

    return {
        "ara_hp_3": pose(d, "phone"),
        "ara_hp_1": pose(d, "wave", mood="open"),
        "ara_opr_1": pose(d, "ready"),
        "ara_opr_5": pose(d, "hold", held=pan),
        "ara_costume2_idle": pose(c2, "ready"),
        "ara_costume2_cook": pose(c2, "hold", held=cup),
        "ara_costume3_idle": pose(c3, "ready"),
        "ara_costume3_cook": pose(c3, "hold", held=cup),
        "ara_hp_loading": ara_loading(d),
    }


def ara_loading(look):
    """Ara on the loading screen: phone in one hand, a steaming cup beside her, on a soft round backdrop."""
    p = Svg(600, 760)
    p.add(el("circle", cx=300, cy=360, r=280, fill=lighten(BUTTER, 0.55), opacity=0.9))
    p.add(el("circle", cx=300, cy=360, r=280, fill="none", stroke=lighten(CARAMEL, 0.45), stroke_width=6,
             stroke_dasharray="2 22", stroke_linecap="round"))
    scale = 2.3
    p.outline = 6.0 / scale
    p.begin()
    figure.stand_front(p, look, arms="phone", mood="open")
    p.end(transform=f"translate(300,{num(742.0)}) scale({num(scale)})")
    p.outline = 6
    # The steaming cup on a little saucer at her side.
    p.begin()
    p.add(el("ellipse", cx=0, cy=26, rx=40, ry=10, fill=INK, opacity=0.18))
    p.path(ellipse_d(0, 18, 40, 11), CREAM, width=4)
    cup(p, 0, 0, TOMATO)
    p.end(transform="translate(500,640) scale(1.8)")
    return p


def pictures():
    table = {}
    table.update(customer_pictures())
    table.update(ara_pictures())
    table.update(portrait_pictures())
    return table


def write_all(folder):
    return save_all(pictures(), folder)


if __name__ == "__main__":
    print(f"wrote {write_all(pictures_folder(sys.argv))} character pictures")
