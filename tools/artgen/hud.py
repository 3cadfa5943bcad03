"""Writes the café screen's HUD: coin, gem, energy and level marks, bars, plates, the big round
café buttons and the bottom bar (screen pictures, 1080-wide reference).
Run: python3 tools/artgen/hud.py [output folder]
"""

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
    gear_d,
    heart_d,
    lighten,
    mix,
    num,
    pictures_folder,
    poly_d,
    round_poly_d,
    rrect_d,
    star_d,
)
from ui import draw_round_button

GOLD = BUTTER
GOLD_DARK = mix(BUTTER, CARAMEL, 0.55)


def coin_face(p, cx, cy, r, line=None):
    """A gold coin seen face on: rim, inner disc, a coffee-bean emboss and a shine."""
    p.add(el("circle", cx=cx, cy=cy + r * 0.1, r=r, fill=INK, opacity=0.2))
    p.path(circle_d(cx, cy + r * 0.08, r), GOLD_DARK, width=line)
    p.path(circle_d(cx, cy, r), GOLD, width=line)
    p.add(el("circle", cx=cx, cy=cy, r=r * 0.72, fill=mix(GOLD, CARAMEL, 0.18)))
    p.add(el("circle", cx=cx, cy=cy, r=r * 0.72, fill="none", stroke=GOLD_DARK, stroke_width=max(2, r * 0.06)))
    bean = ellipse_d(cx, cy, r * 0.3, r * 0.42)
    p.add(el("path", d=bean, fill=GOLD_DARK, transform=f"rotate(25 {num(cx)} {num(cy)})"))
    p.add(el("path", d=f"M{num(cx - r * 0.04)},{num(cy - r * 0.36)} C{num(cx + r * 0.14)},{num(cy - r * 0.1)} {num(cx - r * 0.14)},{num(cy + r * 0.1)} {num(cx + r * 0.04)},{num(cy + r * 0.36)}",
             fill="none", stroke=mix(GOLD, CARAMEL, 0.18), stroke_width=max(2, r * 0.08), stroke_linecap="round",
             transform=f"rotate(25 {num(cx)} {num(cy)})"))
    p.add(el("path", d=f"M{num(cx - r * 0.62)},{num(cy - r * 0.2)} A{num(r * 0.66)},{num(r * 0.66)} 0 0 1 {num(cx - r * 0.1)},{num(cy - r * 0.66)}",
             fill="none", stroke=WHITE, stroke_width=max(3, r * 0.12), stroke_linecap="round", opacity=0.75))


def draw_coin(p):
    coin_face(p, 48, 46, 38)


def draw_gem(p):
    outline = [(20, 36), (34, 18), (62, 18), (76, 36), (48, 82)]
    p.add(el("path", d=round_poly_d(outline, 4), fill=INK, opacity=0.2, transform="translate(0,5)"))
    p.path(round_poly_d(outline, 4), mix(SKY, MINT, 0.35))
    p.add(el("path", d=poly_d([(20, 36), (76, 36), (48, 82)]), fill=mix(SKY, MINT, 0.2)))
    p.add(el("path", d=poly_d([(48, 82), (60, 36), (76, 36)]), fill=darken(mix(SKY, MINT, 0.3), 0.12)))
    p.add(el("path", d=poly_d([(34, 18), (48, 36), (62, 18)]), fill=lighten(SKY, 0.45)))
    p.stroke("M20,36 H76 M34,18 L48,36 L62,18 M36,36 L48,82 L60,36", darken(SKY, 0.35), width=3)
    p.add(el("path", d=round_poly_d(outline, 4), fill="none", **p.line(5)))
    p.add(el("path", d=star_d(30, 28, 7, 2, 4, rotation=0), fill=WHITE))


def draw_energy(p):
    bolt = round_poly_d([(56, 8), (22, 54), (44, 54), (36, 88), (76, 38), (52, 38), (62, 8)], 4)
    p.add(el("path", d=bolt, fill=INK, opacity=0.2, transform="translate(0,5)"))
    p.shaded(bolt, BUTTER, shift=(-2, -5), width=5)
    p.add(el("path", d="M52,16 L34,44", stroke=WHITE, stroke_width=5, stroke_linecap="round", opacity=0.7))


def draw_level(p):
    p.add(el("circle", cx=55, cy=60, r=48, fill=INK, opacity=0.2))
    p.path(circle_d(55, 55, 48), MINT, width=5)
    p.add(el("circle", cx=55, cy=55, r=40, fill=lighten(MINT, 0.15)))
    star = star_d(55, 56, 44, 22, 5, corner=6)
    p.shaded(star, BUTTER, shift=(-2, -5), width=5)
    p.add(el("circle", cx=55, cy=58, r=17, fill=mix(BUTTER, CREAM, 0.4)))


def draw_bar_bg(p):
    w, h = p.width, p.height
    d = rrect_d(3, 4, w - 6, h - 8, (h - 8) / 2)
    p.path(d, mix(ESPRESSO, COFFEE, 0.4), width=5)
    p.clipped(d, el("rect", x=0, y=4, width=w, height=10, fill=ESPRESSO, opacity=0.6))
    p.add(el("path", d=d, fill="none", **p.line(5)))


def draw_bar_fill(p):
    w, h = p.width, p.height
    d = rrect_d(3, 4, w - 6, h - 8, (h - 8) / 2)
    p.shaded(d, MINT, shift=(0, -8), width=5)
    p.add(el("path", d=rrect_d(22, 12, w - 44, 8, 4), fill=WHITE, opacity=0.55))


def draw_plate(p):
    w, h = p.width, p.height
    d = rrect_d(4, 6, w - 8, h - 16, (h - 16) / 2)
    p.drop(d, dy=6)
    p.path(d, mix(CREAM, WHITE, 0.3))
    p.clipped(d, el("rect", x=0, y=h - 26, width=w, height=20, fill=darken(CREAM, 0.07)))
    p.add(el("path", d=d, fill="none", **p.line(5)))


# ---------------------------------------------------------------- big round café buttons (170 x 170)


def glyph_kitchen(p, cx, cy):
    """A chef's hat over a little pan."""
    hat = (f"M{num(cx - 30)},{num(cy)} C{num(cx - 52)},{num(cy - 6)} {num(cx - 50)},{num(cy - 44)} {num(cx - 24)},{num(cy - 40)} "
           f"C{num(cx - 20)},{num(cy - 64)} {num(cx + 20)},{num(cy - 64)} {num(cx + 24)},{num(cy - 40)} "
           f"C{num(cx + 50)},{num(cy - 44)} {num(cx + 52)},{num(cy - 6)} {num(cx + 30)},{num(cy)} Z")
    p.shaded(hat, CREAM, shift=(-2, -5), width=5)
    p.path(rrect_d(cx - 30, cy - 4, 60, 20, 5), mix(CREAM, LATTE, 0.3), width=5)
    p.tube(f"M{num(cx + 18)},{num(cy + 34)} L{num(cx + 48)},{num(cy + 30)}", COFFEE, 8, outline=4)
    p.path(ellipse_d(cx - 4, cy + 36, 28, 12), mix(GRAY, INK, 0.35), width=5)


def glyph_upgrade(p, cx, cy):
    """A hammer over a little armchair: building up the café."""
    chair = rrect_d(cx - 40, cy - 6, 80, 40, 14)
    p.shaded(rrect_d(cx - 30, cy - 30, 60, 40, 14), TOMATO, shift=(-2, -4), width=5)
    p.shaded(chair, lighten(TOMATO, 0.1), shift=(0, -5), width=5)
    for x in (-34, 34):
        p.path(rrect_d(cx + x - 8, cy - 14, 16, 40, 8), darken(TOMATO, 0.05), width=5)
    p.begin()
    p.tube("M0,10 L0,58", CARAMEL, 10, outline=4)
    p.path(rrect_d(-24, -4, 48, 20, 6), lighten(GRAY, 0.2), width=5)
    p.end(transform=f"translate({num(cx + 18)},{num(cy - 50)}) rotate(35)")


def glyph_customer(p, cx, cy):
    """Two smiling heads and a heart."""
    for dx, colour, hair in ((-18, mix(SKY, WHITE, 0.1), COFFEE), (20, mix(ROSE, WHITE, 0.1), ESPRESSO)):
        x = cx + dx
        p.path(f"M{num(x - 26)},{num(cy + 38)} Q{num(x - 26)},{num(cy + 8)} {num(x)},{num(cy + 8)} Q{num(x + 26)},{num(cy + 8)} {num(x + 26)},{num(cy + 38)} Z", colour, width=5)
        p.path(circle_d(x, cy - 10, 18), "#F2C9A0", width=5)
        p.path(f"M{num(x - 18)},{num(cy - 10)} C{num(x - 20)},{num(cy - 34)} {num(x + 20)},{num(cy - 34)} {num(x + 18)},{num(cy - 10)} Q{num(x)},{num(cy - 20)} {num(x - 18)},{num(cy - 10)} Z", hair, width=4)
        p.add(el("circle", cx=x - 6, cy=cy - 6, r=2.5, fill=INK))
        p.add(el("circle", cx=x + 6, cy=cy - 6, r=2.5, fill=INK))
    p.path(heart_d(cx + 2, cy - 44, 30, 26), TOMATO, width=4.5)


def glyph_shop(p, cx, cy):
    """A shopping bag with a little tag."""
    bag = round_poly_d([(cx - 38, cy - 22), (cx + 38, cy - 22), (cx + 44, cy + 42), (cx - 44, cy + 42)], 8)
    p.add(el("path", d=f"M{num(cx - 18)},{num(cy - 22)} C{num(cx - 18)},{num(cy - 60)} {num(cx + 18)},{num(cy - 60)} {num(cx + 18)},{num(cy - 22)}",
             fill="none", **p.line(12)))
    p.add(el("path", d=f"M{num(cx - 18)},{num(cy - 22)} C{num(cx - 18)},{num(cy - 60)} {num(cx + 18)},{num(cy - 60)} {num(cx + 18)},{num(cy - 22)}",
             fill="none", stroke=CREAM, stroke_width=5, stroke_linecap="round"))
    p.shaded(bag, MINT, shift=(-3, -5), width=5)
    p.path(heart_d(cx, cy + 12, 28, 24), CREAM, width=4)


def glyph_options(p, cx, cy):
    d = gear_d(cx, cy, 44, 32, 8, hole=13)
    p.add(el("path", d=d, fill=LATTE, fill_rule="evenodd", **p.line(5)))
    p.add(el("circle", cx=cx, cy=cy, r=22, fill="none", stroke=darken(LATTE, 0.15), stroke_width=6))
    p.add(el("path", d=d, fill="none", fill_rule="evenodd", **p.line(5)))


def glyph_gallery(p, cx, cy):
    """A photo frame with hills and a sun."""
    frame = rrect_d(cx - 44, cy - 36, 88, 72, 10)
    p.path(frame, CREAM, width=5)
    inner = rrect_d(cx - 32, cy - 24, 64, 48, 5)
    p.clipped(inner, el("rect", x=cx - 40, y=cy - 30, width=80, height=60, fill=lighten(SKY, 0.2)),
              el("path", d=ellipse_d(cx - 14, cy + 30, 34, 24), fill=LEAF),
              el("path", d=ellipse_d(cx + 20, cy + 32, 30, 26), fill=mix(LEAF, MINT, 0.4)),
              el("circle", cx=cx + 16, cy=cy - 8, r=8, fill=BUTTER))
    p.add(el("path", d=inner, fill="none", **p.line(4)))


ROUND_BUTTONS = {
    "btn_kitchen_icon": (TOMATO, glyph_kitchen),
    "btn_upgrade_icon": (BUTTER, glyph_upgrade),
    "btn_customer_icon": (ROSE, glyph_customer),
    "btn_shop_icon": (CARAMEL, glyph_shop),
    "btn_options_icon": (mix(GRAY, COFFEE, 0.3), glyph_options),
    "btn_gallery_icon": (SKY, glyph_gallery),
}


def round_button(face, glyph):
    def draw(p):
        cx, cy, r = draw_round_button(p, face)
        glyph(p, cx, cy)

    return draw


# Dark wood: the buttons' cream captions sit on it at 6.7:1.
SHELF_WOOD = COFFEE
SHELF_SEAM = darken(COFFEE, 0.25)


def draw_bottom_bar(p):
    """The wooden shelf the café buttons sit on, rising in a soft arch with a cream top edge."""
    w, h = p.width, p.height
    body = f"M0,40 Q{w / 2},16 {w},40 V{h + 10} H0 Z"
    p.path(body, SHELF_WOOD, width=6)
    planks = [el("path", d=f"M0,{y} H{w}", stroke=SHELF_SEAM, stroke_width=4, opacity=0.5) for y in (120, 190)]
    planks += [el("path", d=f"M{x},{y0} V{y0 + 70}", stroke=SHELF_SEAM, stroke_width=4, opacity=0.5)
               for x, y0 in ((200, 50), (640, 44), (420, 120), (860, 120), (120, 190), (560, 190), (980, 190))]
    p.clipped(body, *planks)
    rim = f"M-10,34 Q{w / 2},8 {w + 10},34 L{w + 10},58 Q{w / 2},32 -10,58 Z"
    p.path(rim, mix(CREAM, LATTE, 0.3), width=6)
    p.add(el("path", d=f"M40,40 Q{w / 2},18 {w - 40},40", fill="none", stroke=WHITE, stroke_width=4, opacity=0.6))


def draw_bottom_base(p):
    """The shelf's wooden front below the bar, reaching down to the screen's edge on tall phones.

    Its planks continue the bar's: the first seam lies on the bar's lower edge (79 px from the
    top), then one every 72 px, with joints staggered as on the bar.
    """
    w, h = p.width, p.height
    p.add(el("rect", x=0, y=0, width=w, height=h, fill=SHELF_WOOD))
    for row, y in enumerate(range(79, h, 72)):
        p.add(el("path", d=f"M0,{y} H{w}", stroke=SHELF_SEAM, stroke_width=4, opacity=0.5))
        for x in ((300, 760), (160, 600, 1000))[row % 2]:
            p.add(el("path", d=f"M{x},{y} V{y + 72}", stroke=SHELF_SEAM, stroke_width=4, opacity=0.5))


PICTURES = {
    "hud_coin": (96, 96, draw_coin),
    "hud_gem": (96, 96, draw_gem),
    "hud_energy": (96, 96, draw_energy),
    "hud_level": (110, 110, draw_level),
    "hud_bar_bg": (360, 56, draw_bar_bg),
    "hud_bar_fill": (360, 56, draw_bar_fill),
    "hud_plate": (420, 110, draw_plate),
    "hud_bottom_bar": (1080, 260, draw_bottom_bar),
    "hud_bottom_base": (1080, 480, draw_bottom_base),
}


def pictures():
    table = dict(PICTURES)
    table.update({name: (170, 170, round_button(face, glyph)) for name, (face, glyph) in ROUND_BUTTONS.items()})
    return table


def write_all(folder):
    for name, (width, height, draw) in pictures().items():
        picture = Svg(width, height, outline=5)
        draw(picture)
        picture.save(folder, name)
    return len(pictures())


if __name__ == "__main__":
    print(f"wrote {write_all(pictures_folder(sys.argv))} HUD pictures")
