"""Writes the UI kit: buttons, panels, icons, slider, flags, small marks and the loading background.

Buttons and panels are 9-slice friendly: every corner, lip and ornament stays inside the
border (48 px for buttons, 64 px for panels, 24 px for the slider), and the middle is flat,
so the game can stretch them to any size. Run: python3 tools/artgen/ui.py [output folder]
"""

import math
import random
import sys

from style import (
    BUTTER,
    CARAMEL,
    COFFEE,
    CREAM,
    GRAY,
    INK,
    LATTE,
    LEAF,
    MINT,
    SKY,
    TOMATO,
    BRICK,
    BRICK_BAND,
    WHITE,
    Svg,
    circle_d,
    darken,
    el,
    ellipse_d,
    g,
    gear_d,
    lighten,
    mix,
    num,
    pictures_folder,
    poly_d,
    round_poly_d,
    rrect_d,
    shade,
    star_d,
)

# ---------------------------------------------------------------- buttons


def lipped_button(p, face, x, y, w, h, r, lip=12, band=0.14):
    """A rounded button: flat face, darker lip under it, a lighter top band and a gloss strip.

    Every curve stays inside a 48 px border: the band ends in a straight line within the top
    border and the corner radius leaves the lip's curves inside the bottom one.
    """
    face_d = rrect_d(x, y, w, h, r)
    p.drop(rrect_d(x, y + lip, w, h, r), dy=4)
    p.path(rrect_d(x, y + lip, w, h, r), darken(face, 0.25))
    p.path(face_d, face)
    p.clipped(face_d, el("rect", x=0, y=0, width=p.width, height=y + 38, fill=lighten(face, band)))
    p.add(el("path", d=rrect_d(x + r, y + 9, w - 2 * r, 10, 5), fill=CREAM, opacity=0.55))
    p.add(el("path", d=face_d, fill="none", **p.line()))


def draw_button(face, band=0.14):
    def draw(p):
        lipped_button(p, face, 6, 6, p.width - 12, p.height - 24, 30, lip=12, band=band)

    return draw


def draw_round_button(p, face=CARAMEL):
    s = p.width
    lip = s * 0.09
    r = s / 2 - 8
    cx, cy = s / 2, s / 2 - lip / 2
    p.add(el("circle", cx=cx, cy=cy + lip + 3, r=r, fill=INK, opacity=0.18))
    p.path(circle_d(cx, cy + lip, r), darken(face, 0.25))
    p.path(circle_d(cx, cy, r), face)
    p.add(el("path", d=ellipse_d(cx, cy - r * 0.35, r * 0.78, r * 0.5), fill=lighten(face, 0.14)))
    p.add(el("path", d=ellipse_d(cx - r * 0.35, cy - r * 0.55, r * 0.22, r * 0.11), fill=CREAM, opacity=0.6,
             transform=f"rotate(-30 {num(cx - r * 0.35)} {num(cy - r * 0.55)})"))
    p.add(el("circle", cx=cx, cy=cy, r=r, fill="none", **p.line()))
    return cx, cy, r


def draw_close(p):
    cx, cy, r = draw_round_button(p, TOMATO)
    k = r * 0.38
    cross = f"M{num(cx - k)},{num(cy - k)} L{num(cx + k)},{num(cy + k)} M{num(cx + k)},{num(cy - k)} L{num(cx - k)},{num(cy + k)}"
    p.stroke(cross, INK, width=18)
    p.stroke(cross, CREAM, width=10)


def draw_plus(p):
    cx, cy, r = draw_round_button(p, MINT)
    k = r * 0.45
    mark = f"M{num(cx - k)},{num(cy)} H{num(cx + k)} M{num(cx)},{num(cy - k)} V{num(cy + k)}"
    p.stroke(mark, INK, width=20)
    p.stroke(mark, CREAM, width=11)


def draw_minus(p):
    cx, cy, r = draw_round_button(p, CARAMEL)
    k = r * 0.45
    mark = f"M{num(cx - k)},{num(cy)} H{num(cx + k)}"
    p.stroke(mark, INK, width=20)
    p.stroke(mark, CREAM, width=11)


# ---------------------------------------------------------------- panels


def framed_card(p, frame, inset, r, inner=CREAM):
    """A cream card in a rounded wooden frame; the frame's shade and trim run all round so it 9-slices."""
    w, h = p.width, p.height
    outer = rrect_d(6, 4, w - 12, h - 16, r)  # r + 6 stays inside the 64 px border
    p.drop(outer, dy=8)
    p.path(outer, frame)
    p.clipped(outer, el("rect", x=0, y=h - 34, width=w, height=40, fill=shade(frame)))
    p.add(el("path", d=rrect_d(15, 12, w - 30, h - 34, r - 9), fill="none", stroke=lighten(frame, 0.28), stroke_width=3))
    p.add(el("path", d=outer, fill="none", **p.line()))
    ix, iy = 6 + inset, 4 + inset
    iw, ih = w - 12 - 2 * inset, h - 16 - 2 * inset - 6
    card = rrect_d(ix, iy, iw, ih, 60 - inset - 6)  # the card's corners end inside the border too
    p.path(card, inner, width=5, line_colour=darken(frame, 0.3))
    p.clipped(card, el("rect", x=0, y=iy, width=w, height=9, fill=darken(inner, 0.06)))
    p.add(el("path", d=card, fill="none", **p.line(5, darken(frame, 0.3))))


def draw_panel(p):
    framed_card(p, CARAMEL, 30, 54)


def draw_dialog(p):
    framed_card(p, mix(CARAMEL, COFFEE, 0.3), 28, 54)


def draw_ribbon(p, colour, tail_shade):
    """A ribbon: a rounded band of `colour` over two folded tails, tails inside a 64 px border."""
    w = p.width
    tail = darken(colour, tail_shade)
    for side in (1, -1):
        x0 = 0 if side == 1 else w
        pts = [(x0 + side * 4, 44), (x0 + side * 62, 44), (x0 + side * 62, 128), (x0 + side * 4, 128), (x0 + side * 22, 86)]
        p.add(el("path", d=round_poly_d(pts, 5), fill=INK, opacity=0.18, transform="translate(0,6)"))
        p.path(round_poly_d(pts, 5), tail)
        fold = [(x0 + side * 40, 110), (x0 + side * 62, 128), (x0 + side * 62, 104)]
        p.path(poly_d(fold), darken(colour, 0.35), width=4)
    band = rrect_d(40, 12, w - 80, 100, 26)
    p.drop(band, dy=8)
    p.shaded(band, colour, shift=(0, -12))


def draw_panel_title(p):
    """A ribbon plate: a brick band over two folded tails, tails inside the 64 px border."""
    w = p.width
    draw_ribbon(p, BRICK, 0.1)
    p.add(el("path", d=rrect_d(58, 22, w - 116, 12, 6), fill=CREAM, opacity=0.45))
    p.add(el("path", d=rrect_d(52, 24, w - 104, 76, 18), fill="none", stroke=lighten(BRICK, 0.3), stroke_width=3))


def draw_overlay(p):
    p.add(el("rect", x=0, y=0, width=p.width, height=p.height, fill=INK, opacity=0.6))


# ---------------------------------------------------------------- icons (120 x 120)


def icon_play(p):
    pts = [(40, 22), (100, 60), (40, 98)]
    p.drop(round_poly_d(pts, 14), dy=6)
    p.shaded(round_poly_d(pts, 14), CREAM, shift=(0, -7), width=7)


def icon_options(p):
    d = gear_d(60, 58, 46, 34, 8, hole=14)
    p.add(el("path", d=d, fill=INK, opacity=0.18, fill_rule="evenodd", transform="translate(0,6)"))
    p.add(el("path", d=d, fill=CREAM, fill_rule="evenodd", **p.line(7)))
    p.add(el("circle", cx=60, cy=58, r=24, fill="none", stroke=LATTE, stroke_width=6))
    p.add(el("path", d=d, fill="none", fill_rule="evenodd", **p.line(7)))


def icon_about(p):
    p.drop(circle_d(60, 58, 46), dy=6)
    p.shaded(circle_d(60, 58, 46), SKY, shift=(-4, -6), width=7)
    p.path(rrect_d(52, 50, 16, 40, 8), CREAM, width=5)
    p.path(circle_d(60, 34, 9), CREAM, width=5)


def icon_soon(p):
    """A wrapped gift: something is coming."""
    p.drop(rrect_d(18, 48, 84, 58, 10), dy=6)
    p.shaded(rrect_d(22, 50, 76, 56, 10), TOMATO, shift=(0, -6), width=6)
    p.shaded(rrect_d(14, 36, 92, 24, 9), lighten(TOMATO, 0.1), shift=(0, -5), width=6)
    p.path(rrect_d(52, 36, 16, 70, 3), BUTTER, width=5)
    for side in (-1, 1):
        loop = f"M60,36 C{60 + side * 10},18 {60 + side * 34},14 {60 + side * 30},30 C{60 + side * 28},38 {60 + side * 12},38 60,36 Z"
        p.path(loop, BUTTER, width=5)
    p.path(circle_d(60, 35, 7), darken(BUTTER, 0.1), width=5)


def icon_privacy(p):
    d = "M60,12 C74,22 88,24 100,24 C100,62 88,90 60,108 C32,90 20,62 20,24 C32,24 46,22 60,12 Z"
    p.drop(d, dy=6)
    p.shaded(d, MINT, shift=(-4, -6), width=7)
    p.stroke("M42,60 L55,73 L80,46", INK, width=16)
    p.stroke("M42,60 L55,73 L80,46", CREAM, width=8)


def icon_sound(p):
    body = round_poly_d([(16, 46), (36, 46), (62, 22), (62, 98), (36, 74), (16, 74)], 6)
    p.drop(body, dy=6)
    p.shaded(body, CREAM, shift=(0, -6), width=7)
    for r in (16, 30):
        arc = f"M{num(70 + r * 0.2)},{num(60 - r)} A{r},{r} 0 0 1 {num(70 + r * 0.2)},{num(60 + r)}"
        p.stroke(arc, INK, width=13)
        p.stroke(arc, BUTTER, width=6)


def icon_music(p):
    stem = "M44,84 V30 L94,18 V72"
    p.add(el("path", d=stem, fill="none", **p.line(15), transform="translate(0,5)", opacity=0.18))
    p.stroke(stem, INK, width=15)
    p.stroke(stem, BUTTER, width=7)
    p.stroke("M46,40 L92,29", INK, width=5)
    for cx, cy in ((32, 86), (82, 74)):
        d = ellipse_d(cx, cy, 16, 12)
        p.drop(d, dy=5)
        p.shaded(d, BUTTER, shift=(-3, -4), width=6)


def icon_lang(p):
    d = circle_d(60, 58, 46)
    p.drop(d, dy=6)
    land = [
        el("path", d="M30,30 C40,26 54,30 52,42 C50,52 38,50 36,60 C34,70 24,66 18,58 C18,46 22,36 30,30 Z", fill=LEAF),
        el("path", d="M66,20 C80,22 96,34 100,50 C92,52 86,46 80,52 C74,58 82,70 74,76 C66,80 62,68 64,58 C66,48 56,44 58,34 C60,26 62,22 66,20 Z", fill=LEAF),
        el("path", d="M46,88 C54,82 66,86 70,94 C66,100 58,104 50,102 C46,98 44,92 46,88 Z", fill=LEAF),
    ]
    p.shaded(d, SKY, shift=(-4, -6), width=7, extra=land)
    p.add(el("path", d=ellipse_d(60, 58, 20, 46), fill="none", stroke=darken(SKY, 0.25), stroke_width=3))
    p.add(el("path", d="M14,58 H106 M22,36 H98 M22,80 H98", fill="none", stroke=darken(SKY, 0.25), stroke_width=3))
    p.add(el("path", d=d, fill="none", **p.line(7)))


def icon_trash(p):
    can = round_poly_d([(28, 38), (92, 38), (84, 106), (36, 106)], 8)
    p.drop(can, dy=6)
    p.shaded(can, GRAY, shift=(0, -6), width=6)
    for x in (48, 60, 72):
        p.stroke(f"M{x},52 L{x - (x - 60) * 0.15},92", darken(GRAY, 0.3), width=5)
    p.path(rrect_d(18, 26, 84, 14, 6), lighten(GRAY, 0.15), width=6)
    p.path(rrect_d(48, 14, 24, 14, 6), lighten(GRAY, 0.15), width=6)


def icon_save_warning(p):
    """A storage card with a red warning badge: progress cannot be kept."""
    card = round_poly_d([(22, 14), (78, 14), (98, 34), (98, 104), (22, 104)], 10)
    p.drop(card, dy=6)
    p.shaded(card, LATTE, shift=(0, -6), width=6)
    for x in (40, 54, 68):
        p.path(rrect_d(x, 22, 9, 20, 3), BUTTER, width=4)
    p.path(rrect_d(34, 62, 52, 34, 6), CREAM, width=4)
    badge = circle_d(88, 88, 26)
    p.drop(badge, dy=4)
    p.shaded(badge, TOMATO, shift=(-3, -4), width=6)
    p.path(rrect_d(84, 70, 8, 22, 4), CREAM, width=3)
    p.path(circle_d(88, 102, 5), CREAM, width=3)


ICONS = {
    "icon_play": icon_play,
    "icon_options": icon_options,
    "icon_about": icon_about,
    "icon_soon": icon_soon,
    "icon_privacy": icon_privacy,
    "icon_sound": icon_sound,
    "icon_music": icon_music,
    "icon_lang": icon_lang,
    "icon_trash": icon_trash,
    "icon_save_warning": icon_save_warning,
}

# ---------------------------------------------------------------- slider


def draw_slider_bg(p):
    w, h = p.width, p.height
    d = rrect_d(3, 6, w - 6, h - 12, (h - 12) / 2)
    p.path(d, darken(LATTE, 0.12), width=4)
    p.clipped(d, el("rect", x=0, y=6, width=w, height=8, fill=darken(LATTE, 0.3), opacity=0.6))
    p.add(el("path", d=d, fill="none", **p.line(4)))


def draw_slider_fill(p):
    w, h = p.width, p.height
    d = rrect_d(3, 6, w - 6, h - 12, (h - 12) / 2)
    p.shaded(d, BUTTER, shift=(0, -6), width=4)
    p.add(el("path", d=rrect_d(16, 12, w - 32, 6, 3), fill=CREAM, opacity=0.7))


def draw_slider_knob(p):
    p.add(el("circle", cx=36, cy=40, r=28, fill=INK, opacity=0.2))
    p.shaded(circle_d(36, 35, 28), CREAM, shift=(-3, -5), width=5)
    p.add(el("circle", cx=36, cy=35, r=12, fill=TOMATO, stroke=darken(TOMATO, 0.3), stroke_width=3))


# ---------------------------------------------------------------- flags (160 x 110)

FLAG_BLUE = mix(darken(SKY, 0.45), INK, 0.15)


def flag_frame(p, parts):
    d = rrect_d(6, 6, 148, 94, 16)
    p.drop(d, dy=6)
    p.clipped(d, *parts)
    p.add(el("path", d=rrect_d(14, 12, 132, 10, 5), fill=WHITE, opacity=0.25))
    p.add(el("path", d=d, fill="none", **p.line(5)))


def draw_flag_en(p):
    red, white = TOMATO, CREAM
    parts = [
        el("rect", x=0, y=0, width=160, height=110, fill=FLAG_BLUE),
        el("path", d="M0,0 L160,110 M160,0 L0,110", stroke=white, stroke_width=22),
        el("path", d="M0,0 L160,110 M160,0 L0,110", stroke=red, stroke_width=8),
        el("rect", x=62, y=0, width=36, height=110, fill=white),
        el("rect", x=0, y=37, width=160, height=36, fill=white),
        el("rect", x=70, y=0, width=20, height=110, fill=red),
        el("rect", x=0, y=45, width=160, height=20, fill=red),
    ]
    flag_frame(p, parts)


def draw_flag_id(p):
    parts = [
        el("rect", x=0, y=0, width=160, height=110, fill=CREAM),
        el("rect", x=0, y=0, width=160, height=53, fill=TOMATO),
    ]
    flag_frame(p, parts)


# ---------------------------------------------------------------- small marks


def draw_dot(p):
    p.add(el("circle", cx=24, cy=26, r=20, fill=INK, opacity=0.2))
    p.add(el("circle", cx=24, cy=23, r=19, fill=WHITE, **p.line(3)))
    p.add(el("circle", cx=24, cy=23, r=13, fill=TOMATO))
    p.add(el("ellipse", cx=20, cy=18, rx=5, ry=3, fill=WHITE, opacity=0.7))


def draw_shine(p):
    """Soft butter rays fading out from the centre, for rewards and unlocks."""
    fade = p.radial([(0, WHITE, 0.95), (0.25, BUTTER, 0.8), (1, BUTTER, 0)])
    rays = []
    for i in range(14):
        a = math.radians(i * 360 / 14 - 6)
        b = math.radians(i * 360 / 14 + 6)
        rays.append(f"M128,128 L{num(128 + 130 * math.cos(a))},{num(128 + 130 * math.sin(a))} "
                    f"L{num(128 + 130 * math.cos(b))},{num(128 + 130 * math.sin(b))} Z")
    p.add(el("path", d=" ".join(rays), fill=fade))
    p.add(el("circle", cx=128, cy=128, r=64, fill=p.radial([(0, WHITE, 0.9), (1, BUTTER, 0)])))
    for x, y, s in ((70, 64, 10), (190, 84, 8), (178, 190, 11), (60, 180, 7)):
        p.add(el("path", d=star_d(x, y, s, s * 0.3, 4, rotation=0), fill=WHITE, opacity=0.9))


# ---------------------------------------------------------------- loading background


def bean(p, x, y, s, angle, colour):
    p.add(g(el("path", d=ellipse_d(0, 0, s, s * 0.7), fill=colour),
            el("path", d=f"M{num(-s * 0.8)},0 C{num(-s * 0.3)},{num(-s * 0.3)} {num(s * 0.3)},{num(s * 0.3)} {num(s * 0.8)},0",
               fill="none", stroke=CREAM, stroke_width=max(2, s * 0.12), stroke_linecap="round", opacity=0.8),
            transform=f"translate({num(x)},{num(y)}) rotate({angle})"))


def cup(p, x, y, s, angle, colour):
    w = s * 1.1
    body = f"M{num(-w / 2)},{num(-s * 0.35)} H{num(w / 2)} L{num(w * 0.4)},{num(s * 0.35)} Q{num(w * 0.38)},{num(s * 0.5)} {num(w * 0.25)},{num(s * 0.5)} H{num(-w * 0.25)} Q{num(-w * 0.38)},{num(s * 0.5)} {num(-w * 0.4)},{num(s * 0.35)} Z"
    handle = f"M{num(w * 0.45)},{num(-s * 0.2)} C{num(w * 0.85)},{num(-s * 0.25)} {num(w * 0.8)},{num(s * 0.3)} {num(w * 0.38)},{num(s * 0.22)}"
    steam = f"M{num(-s * 0.15)},{num(-s * 0.55)} q{num(s * 0.15)},{num(-s * 0.15)} 0,{num(-s * 0.3)} M{num(s * 0.15)},{num(-s * 0.55)} q{num(s * 0.15)},{num(-s * 0.15)} 0,{num(-s * 0.3)}"
    p.add(g(el("path", d=handle, fill="none", stroke=colour, stroke_width=s * 0.14, stroke_linecap="round"),
            el("path", d=body, fill=colour),
            el("path", d=steam, fill="none", stroke=colour, stroke_width=s * 0.1, stroke_linecap="round"),
            transform=f"translate({num(x)},{num(y)}) rotate({angle})"))


def draw_loading_bg(p):
    w, h = p.width, p.height
    p.add(el("rect", x=0, y=0, width=w, height=h, fill=p.linear([(0, lighten(BUTTER, 0.72)), (0.55, CREAM), (1, mix(CREAM, LATTE, 0.55))])))
    p.add(el("circle", cx=w / 2, cy=h * 0.42, r=720, fill=p.radial([(0, WHITE, 0.55), (1, WHITE, 0)])))
    rng = random.Random(7)
    tint = mix(LATTE, CARAMEL, 0.25)
    # A loose diagonal lattice of cups and beans, jittered so it does not look mechanical.
    for row in range(13):
        for col in range(6):
            x = col * 200 + (100 if row % 2 else 0) + rng.uniform(-18, 18)
            y = row * 160 + 40 + rng.uniform(-14, 14)
            angle = rng.uniform(-25, 25)
            if (row + col) % 2:
                cup(p, x, y, 44, angle, tint)
            else:
                bean(p, x, y, 22, angle + 40, tint)
    p.add(el("rect", x=0, y=0, width=w, height=h, fill=CREAM, opacity=0.35))


BUTTONS = {
    "ui_button": (480, 150, draw_button(BRICK, BRICK_BAND)),
    "ui_button_alt": (480, 150, draw_button(MINT)),
    "ui_button_gray": (480, 150, draw_button(GRAY)),
    "ui_button_round": (150, 150, draw_round_button),
    "ui_close": (110, 110, draw_close),
    "ui_plus": (110, 110, draw_plus),
    "ui_minus": (110, 110, draw_minus),
}

OTHERS = {
    "ui_panel": (900, 1200, draw_panel),
    "ui_panel_title": (700, 140, draw_panel_title),
    "ui_dialog": (860, 560, draw_dialog),
    "ui_overlay": (64, 64, draw_overlay),
    "ui_slider_bg": (600, 48, draw_slider_bg),
    "ui_slider_fill": (600, 48, draw_slider_fill),
    "ui_slider_knob": (72, 72, draw_slider_knob),
    "flag_en": (160, 110, draw_flag_en),
    "flag_id": (160, 110, draw_flag_id),
    "ui_dot": (48, 48, draw_dot),
    "ui_shine": (256, 256, draw_shine),
    "ui_loading_bg": (1080, 1920, draw_loading_bg),
}


def pictures():
    """Every UI picture as name -> (width, height, draw function)."""
    table = dict(BUTTONS)
    table.update({name: (120, 120, draw) for name, draw in ICONS.items()})
    table.update(OTHERS)
    return table


def write_all(folder):
    for name, (width, height, draw) in pictures().items():
        picture = Svg(width, height)
        draw(picture)
        picture.save(folder, name)
    return len(pictures())


if __name__ == "__main__":
    print(f"wrote {write_all(pictures_folder(sys.argv))} UI pictures")
