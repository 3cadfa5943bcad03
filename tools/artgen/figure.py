"""The one parametric chibi figure every character is drawn from.

A figure is about 2.5 heads tall. It is drawn in its own frame: x to the right,
the floor at y = 0 and up being negative, the head centred at (0, HEAD_Y). The
callers place and scale that frame into a picture. A Look says how one person
differs (skin, hair style and colour, outfit, accessories); the pose functions
(stand, walk, sit, each from the front or the back) draw the same body parts in
the order that keeps nearer parts on top.
"""

import math
from dataclasses import dataclass, field

from style import (
    BUTTER,
    CARAMEL,
    COFFEE,
    CREAM,
    ESPRESSO,
    INK,
    LATTE,
    LEAF,
    ROSE,
    SKY,
    TOMATO,
    WHITE,
    circle_d,
    darken,
    heart_d,
    star_d,
    el,
    ellipse_d,
    lighten,
    mix,
    num,
    pt,
    rrect_d,
    smooth_d,
)

HEAD_Y = -212
HEAD_RX = 60
HEAD_RY = 56
SHOULDER_Y = -156
HIP_Y = -74

SKIN_LIGHT = "#FBE0C8"
SKIN_WARM = "#F2C9A0"
SKIN_TAN = "#D9A577"
SKIN_DEEP = "#B07A52"


@dataclass
class Look:
    """How one person looks; colours are house palette tints."""

    skin: str = SKIN_WARM
    hair: str = COFFEE
    hair_style: str = "short"  # short, neat, bob, long, curly, bun, ponytail, wavy, elder
    top: str = SKY
    top_style: str = "tshirt"  # tshirt, hoodie, blazer, cardigan, shirt, uniform, jacket, dress, sweater, coat, varsity
    inner: str = CREAM  # shirt under a blazer/cardigan/jacket/coat
    sleeve: str = ""  # sleeves of another colour than the top (a varsity jacket's); empty: the top's
    pattern: str = ""  # plaid (checks over the whole top), controller (a game-pad print on the chest)
    bottom: str = COFFEE
    skirt: bool = False
    shoes: str = ESPRESSO
    extras: tuple = ()  # backpack, glasses, headphones, sunglasses, camera, beard, guitar, bandana, tie,
    #                     beanie, helmet, apron, strawhat, scarf_band, mustache, cap, stethoscope, ribbon,
    #                     neckphones, satchel, handbag, tote, pen, earrings, scarf
    extra_colour: dict = field(default_factory=dict)
    eyes: str = "round"  # round, happy (closed arcs), calm (half-lidded)
    lashes: bool = False
    blush: bool = True

    def colour(self, name, default):
        return self.extra_colour.get(name, default)


def shadow_of(colour):
    return mix(darken(colour, 0.14), INK, 0.06)


# ---------------------------------------------------------------- small parts


def shoe(p, x, y, colour, back=False):
    d = ellipse_d(x, y - 9, 19, 11)
    p.shaded(d, colour, shift=(0, -4))
    if not back:
        p.add(el("path", d=ellipse_d(x - 6, y - 14, 6, 3), fill=WHITE, opacity=0.35))


def hand(p, x, y, look, r=12):
    p.shaded(circle_d(x, y, r), look.skin, shift=(-2, -3), shadow=shadow_of(look.skin))


def legs(p, look, stance="stand", back=False):
    """Legs and shoes; stance walk lifts the left foot a little."""
    lift = 8 if stance == "walk" else 0
    for side in (-1, 1):
        foot_y = -lift if side == -1 else 0
        x = side * 20
        d = f"M{pt(side * 17, HIP_Y + 6)} L{pt(x, foot_y - 14)}"
        colour = look.skin if look.skirt else look.bottom
        p.tube(d, colour, 26)
        if look.skirt:
            p.tube(f"M{pt(x, foot_y - 30)} L{pt(x, foot_y - 14)}", lighten(CREAM, 0.2), 26)
        shoe(p, x + side * 3, foot_y, look.shoes, back)


def hips(p, look):
    """The top of the trousers or the skirt, under the torso's hem."""
    if look.skirt:
        d = f"M{pt(-44, HIP_Y - 14)} L{pt(44, HIP_Y - 14)} L{pt(58, HIP_Y + 34)} Q0,{num(HIP_Y + 44)} {pt(-58, HIP_Y + 34)} Z"
        p.shaded(d, look.bottom, shift=(0, -6))
        for x in (-24, 0, 24):
            p.stroke(f"M{pt(x * 0.9, HIP_Y - 4)} L{pt(x * 1.2, HIP_Y + 34)}", darken(look.bottom, 0.2), width=3)
    else:
        d = rrect_d(-42, HIP_Y - 18, 84, 36, 14)
        p.shaded(d, look.bottom, shift=(0, -5))
        p.stroke(f"M0,{num(HIP_Y - 2)} L0,{num(HIP_Y + 16)}", darken(look.bottom, 0.25), width=3)


def torso_d(shoulder=40, hem=46, top=SHOULDER_Y, bottom=HIP_Y + 2):
    return smooth_d(
        [(-shoulder, top + 4), (0, top - 4), (shoulder, top + 4), (hem * 0.98, bottom - 30), (hem, bottom - 4),
         (hem * 0.6, bottom + 2), (-hem * 0.6, bottom + 2), (-hem, bottom - 4), (-hem * 0.98, bottom - 30)],
        tension=0.35,
    )


OPEN_FRONT = ("blazer", "cardigan", "jacket", "coat", "varsity")
SHORT_SLEEVES = ("tshirt", "dress")
COAT_HEM = 40  # a long coat ends this far below the hip line; seated, it folds over the lap
COAT_HEM_SEATED = 14


def coat_bottom(seated):
    return HIP_Y + (COAT_HEM_SEATED if seated else COAT_HEM)


def torso(p, look, back=False, seated=False):
    """The upper body in the look's top, with its collar, zip or lapels."""
    style = look.top_style
    if style == "dress":
        d = smooth_d([(-38, SHOULDER_Y + 4), (0, SHOULDER_Y - 4), (38, SHOULDER_Y + 4), (40, HIP_Y - 30),
                      (62, HIP_Y + 36), (0, HIP_Y + 46), (-62, HIP_Y + 36), (-40, HIP_Y - 30)], tension=0.3)
        p.shaded(d, look.top, shift=(-3, -7))
        p.stroke(f"M-40,{num(HIP_Y - 22)} Q0,{num(HIP_Y - 14)} 40,{num(HIP_Y - 22)}", darken(look.top, 0.22), width=4)
        if not back:
            for x, y in ((-24, HIP_Y + 10), (18, HIP_Y + 22), (-4, HIP_Y - 46), (28, HIP_Y - 4), (-36, HIP_Y + 30)):
                p.add(el("circle", cx=x, cy=y, r=5, fill=CREAM, opacity=0.9))
        return
    coat = style == "coat"
    d = torso_d(hem=52, bottom=coat_bottom(seated)) if coat else torso_d()
    extra = top_pattern(look)
    if style in OPEN_FRONT and not back:
        # The open front shows the inner shirt (and, under a long coat, the trousers or skirt below it).
        extra.append(el("path", d=f"M-16,{num(SHOULDER_Y - 2)} L16,{num(SHOULDER_Y - 2)} L10,{num(HIP_Y + 4)} L-10,{num(HIP_Y + 4)} Z",
                        fill=look.inner))
        if coat:
            extra.append(el("path", d=f"M-10,{num(HIP_Y + 4)} L10,{num(HIP_Y + 4)} L12,{num(coat_bottom(seated) + 4)} L-12,{num(coat_bottom(seated) + 4)} Z",
                            fill=look.bottom))
    p.shaded(d, look.top, shift=(-4, -7), extra=extra)
    if back:
        if style == "hoodie":
            p.path(f"M-34,{num(SHOULDER_Y + 2)} Q0,{num(SHOULDER_Y + 40)} 34,{num(SHOULDER_Y + 2)} Q0,{num(SHOULDER_Y - 8)} -34,{num(SHOULDER_Y + 2)} Z",
                   darken(look.top, 0.08), width=4)
        p.stroke(f"M0,{num(SHOULDER_Y + 14)} L0,{num(HIP_Y - 8)}", darken(look.top, 0.12), width=3)
        return
    line = darken(look.top, 0.28)
    if style in ("coat", "varsity"):
        open_front_details(p, look, seated)
    elif style == "hoodie":
        p.path(f"M-30,{num(SHOULDER_Y)} Q0,{num(SHOULDER_Y + 26)} 30,{num(SHOULDER_Y)}", "none", width=4)
        p.stroke(f"M-10,{num(SHOULDER_Y + 12)} l-2,26 M10,{num(SHOULDER_Y + 12)} l2,26", CREAM, width=4)
        p.path(rrect_d(-26, HIP_Y - 34, 52, 22, 8), darken(look.top, 0.08), width=3, line_colour=line)
    elif style in ("blazer", "jacket"):
        for side in (-1, 1):
            lapel = f"M{pt(side * 16, SHOULDER_Y - 2)} L{pt(side * 22, SHOULDER_Y + 30)} L{pt(side * 10, HIP_Y + 2)}"
            p.stroke(lapel, INK, width=4)
        if style == "jacket":
            p.stroke(f"M0,{num(SHOULDER_Y + 6)} L0,{num(HIP_Y + 2)}", line, width=3)
        else:
            p.add(el("circle", cx=13, cy=HIP_Y - 26, r=3.5, fill=INK))
    elif style == "cardigan":
        for side in (-1, 1):
            p.stroke(f"M{pt(side * 16, SHOULDER_Y - 2)} L{pt(side * 10, HIP_Y + 2)}", INK, width=4)
        for y in (SHOULDER_Y + 30, SHOULDER_Y + 52, SHOULDER_Y + 74):
            p.add(el("circle", cx=-13, cy=y, r=3.5, fill=CREAM, stroke=INK, stroke_width=2))
    elif style in ("shirt", "uniform"):
        collar = look.inner if style == "uniform" else lighten(look.top, 0.35)
        for side in (-1, 1):
            p.path(f"M0,{num(SHOULDER_Y + 4)} L{pt(side * 22, SHOULDER_Y - 4)} L{pt(side * 18, SHOULDER_Y + 14)} Z", collar, width=3.5)
        p.stroke(f"M0,{num(SHOULDER_Y + 8)} L0,{num(HIP_Y + 2)}", line, width=3)
        for y in (SHOULDER_Y + 30, SHOULDER_Y + 54):
            p.add(el("circle", cx=0, cy=y, r=3, fill=line))
    elif style == "sweater":
        p.path(f"M-22,{num(SHOULDER_Y - 2)} Q0,{num(SHOULDER_Y + 18)} 22,{num(SHOULDER_Y - 2)}", lighten(look.top, 0.2), width=4)
        p.stroke(f"M-42,{num(HIP_Y - 10)} Q0,{num(HIP_Y - 2)} 42,{num(HIP_Y - 10)}", line, width=3)
    else:  # tshirt
        p.stroke(f"M-18,{num(SHOULDER_Y - 2)} Q0,{num(SHOULDER_Y + 16)} 18,{num(SHOULDER_Y - 2)}", line, width=4)
    if look.pattern == "controller":
        controller_print(p, 0, SHOULDER_Y + 46)


def top_pattern(look):
    """Checks laid over the whole top, clipped to it (a flannel shirt)."""
    if look.pattern != "plaid":
        return []
    dark, light = darken(look.top, 0.22), lighten(look.top, 0.35)
    marks = []
    for x in range(-60, 61, 24):
        marks.append(el("rect", x=x - 5, y=SHOULDER_Y - 10, width=10, height=140, fill=dark, opacity=0.55))
        marks.append(el("rect", x=x + 8, y=SHOULDER_Y - 10, width=2.5, height=140, fill=light, opacity=0.7))
    for y in range(SHOULDER_Y + 8, HIP_Y + 50, 24):
        marks.append(el("rect", x=-70, y=y - 5, width=140, height=10, fill=dark, opacity=0.45))
        marks.append(el("rect", x=-70, y=y + 8, width=140, height=2.5, fill=light, opacity=0.7))
    return marks


def open_front_details(p, look, seated):
    """Lapels and pockets of a long coat; rib collar, hem and a star patch of a varsity jacket."""
    if look.top_style == "coat":
        for side in (-1, 1):
            p.stroke(f"M{pt(side * 16, SHOULDER_Y - 2)} L{pt(side * 24, SHOULDER_Y + 28)} L{pt(side * 10, HIP_Y + 4)}", INK, width=4)
        bottom = coat_bottom(seated)
        p.stroke(f"M-10,{num(HIP_Y + 4)} L-12,{num(bottom + 2)} M10,{num(HIP_Y + 4)} L12,{num(bottom + 2)}", INK, width=4)
        if not seated:
            for side in (-1, 1):
                p.stroke(f"M{pt(side * 24, HIP_Y + 8)} h{num(side * 16.0)}", darken(look.top, 0.3), width=3.5)
        return
    rib = look.colour("varsity_rib", CREAM)
    p.stroke(f"M-22,{num(SHOULDER_Y - 3)} Q0,{num(SHOULDER_Y + 12)} 22,{num(SHOULDER_Y - 3)}", rib, width=6)
    for side in (-1, 1):
        p.stroke(f"M{pt(side * 16, SHOULDER_Y + 2)} L{pt(side * 10, HIP_Y + 2)}", INK, width=4)
    p.stroke(f"M-44,{num(HIP_Y - 8)} Q-24,{num(HIP_Y - 2)} -11,{num(HIP_Y - 1)} M11,{num(HIP_Y - 1)} Q24,{num(HIP_Y - 2)} 44,{num(HIP_Y - 8)}",
             rib, width=5)
    for y in (SHOULDER_Y + 28, SHOULDER_Y + 50, SHOULDER_Y + 72):
        p.add(el("circle", cx=-15, cy=y, r=3, fill=rib, stroke=INK, stroke_width=1.5))
    p.path(circle_d(26, SHOULDER_Y + 34, 11), rib, width=3)
    p.add(el("path", d=star_d(26, SHOULDER_Y + 34, 8, 3.6, corner=1), fill=look.colour("varsity_patch", TOMATO)))


def controller_print(p, x, y):
    """A game pad printed on a T-shirt."""
    body = (f"M{pt(x - 14, y - 9)} H{num(float(x + 14))} Q{pt(x + 26, y - 9)} {pt(x + 27, y + 4)} Q{pt(x + 28, y + 14)} {pt(x + 19, y + 13)} "
            f"Q{pt(x + 13, y + 12)} {pt(x + 9, y + 5)} H{num(float(x - 9))} Q{pt(x - 13, y + 12)} {pt(x - 19, y + 13)} "
            f"Q{pt(x - 28, y + 14)} {pt(x - 27, y + 4)} Q{pt(x - 26, y - 9)} {pt(x - 14, y - 9)} Z")
    p.path(body, CREAM, width=3)
    p.add(el("path", d=f"M{pt(x - 17, y - 1)} h8 M{pt(x - 13, y - 5)} v8", stroke=INK, stroke_width=3, stroke_linecap="round"))
    p.add(el("circle", cx=x + 12, cy=y - 3, r=2.6, fill=TOMATO))
    p.add(el("circle", cx=x + 17, cy=y + 2, r=2.6, fill=SKY))


def sleeve_colour(look):
    if look.top_style == "dress":
        return look.skin
    return look.sleeve or look.top


def arm(p, look, points, sleeve_to=None):
    """An arm along the points (shoulder first); a short sleeve ends at sleeve_to points."""
    d = smooth_d(points, closed=False) if len(points) > 2 else f"M{pt(*points[0])} L{pt(*points[-1])}"
    short = look.top_style in SHORT_SLEEVES
    if short:
        p.tube(d, look.skin, 20)
        first = points[0]
        nxt = points[1]
        mid = (first[0] + (nxt[0] - first[0]) * 0.45, first[1] + (nxt[1] - first[1]) * 0.45)
        if look.top_style != "dress":
            p.tube(f"M{pt(*first)} L{pt(*mid)}", look.top, 26)
    else:
        p.tube(d, sleeve_colour(look), 22)


# ---------------------------------------------------------------- head


def ears(p, look, hy):
    for side in (-1, 1):
        p.path(ellipse_d(side * 58, hy + 6, 11, 13), look.skin, width=4)
        p.add(el("path", d=ellipse_d(side * 58, hy + 7, 5, 6), fill=shadow_of(look.skin)))


def head_skin(p, look, hy):
    d = ellipse_d(0, hy, HEAD_RX, HEAD_RY)
    p.shaded(d, look.skin, shift=(-6, -4), shadow=shadow_of(look.skin))


def face(p, look, hy, dx=0, mood="smile"):
    """Eyes, brows, cheeks and mouth; dx turns the face a little towards one side."""
    eye_y = hy + 10
    brow = darken(look.hair, 0.15) if look.hair_style != "elder" else mix(look.hair, INK, 0.4)
    for side in (-1, 1):
        x = side * 23 + dx
        if look.eyes == "happy" or mood == "joy":
            p.stroke(f"M{pt(x - 8, eye_y + 2)} Q{pt(x, eye_y - 9)} {pt(x + 8, eye_y + 2)}", INK, width=5)
        elif look.eyes == "calm":
            p.add(el("path", d=f"M{pt(x - 8, eye_y - 1)} Q{pt(x, eye_y + 11)} {pt(x + 8, eye_y - 1)} Z", fill=INK, **p.line(3)))
        else:
            p.add(el("ellipse", cx=x, cy=eye_y, rx=7, ry=9, fill=INK))
            p.add(el("circle", cx=x + 2.5, cy=eye_y - 3.5, r=2.8, fill=WHITE))
            if look.lashes:
                p.stroke(f"M{pt(x + side * 6, eye_y - 6)} l{num(side * 5.0)},-4", INK, width=3)
        p.stroke(f"M{pt(x - 7, eye_y - 17)} Q{pt(x, eye_y - 21)} {pt(x + 7, eye_y - 17)}", brow, width=3.5)
        if look.blush:
            p.add(el("ellipse", cx=side * 36 + dx, cy=eye_y + 16, rx=9, ry=5, fill=ROSE, opacity=0.55))
    my = hy + 32
    if mood == "open":
        p.path(f"M{pt(dx - 9, my - 3)} Q{pt(dx, my + 13)} {pt(dx + 9, my - 3)} Z", mix(TOMATO, INK, 0.3), width=3.5)
    else:
        p.stroke(f"M{pt(dx - 8, my - 2)} Q{pt(dx, my + 6)} {pt(dx + 8, my - 2)}", INK, width=4)


def bangs_d(hy, style):
    """The hair over the forehead and crown, as one shape over the head."""
    top = hy - HEAD_RY - 8
    if style == "bob":
        return (f"M{pt(-66, hy + 20)} C{pt(-72, hy - 40)} {pt(-40, top)} {pt(0, top)} C{pt(40, top)} {pt(72, hy - 40)} {pt(66, hy + 20)} "
                f"L{pt(52, hy + 14)} L{pt(50, hy - 14)} Q{pt(30, hy - 12)} {pt(16, hy - 16)} Q{pt(0, hy - 12)} {pt(-16, hy - 16)} "
                f"Q{pt(-30, hy - 12)} {pt(-50, hy - 14)} L{pt(-52, hy + 14)} Z")
    if style in ("long", "wavy", "ponytail"):
        return (f"M{pt(-64, hy + 14)} C{pt(-70, hy - 44)} {pt(-36, top)} {pt(0, top)} C{pt(36, top)} {pt(70, hy - 44)} {pt(64, hy + 14)} "
                f"Q{pt(48, hy - 8)} {pt(34, hy - 16)} Q{pt(14, hy - 18)} {pt(2, hy - 34)} Q{pt(-16, hy - 14)} {pt(-40, hy - 14)} "
                f"Q{pt(-56, hy - 6)} {pt(-64, hy + 14)} Z")
    if style == "neat":
        return (f"M{pt(-62, hy + 2)} C{pt(-70, hy - 46)} {pt(-34, top)} {pt(4, top)} C{pt(44, top)} {pt(70, hy - 40)} {pt(62, hy + 2)} "
                f"Q{pt(56, hy - 18)} {pt(44, hy - 24)} Q{pt(10, hy - 18)} {pt(-14, hy - 34)} Q{pt(-36, hy - 18)} {pt(-50, hy - 22)} "
                f"Q{pt(-58, hy - 12)} {pt(-62, hy + 2)} Z")
    if style == "elder":
        return (f"M{pt(-62, hy + 6)} C{pt(-66, hy - 20)} {pt(-58, hy - 32)} {pt(-48, hy - 36)} Q{pt(-44, hy - 16)} {pt(-54, hy + 6)} Z "
                f"M{pt(62, hy + 6)} C{pt(66, hy - 20)} {pt(58, hy - 32)} {pt(48, hy - 36)} Q{pt(44, hy - 16)} {pt(54, hy + 6)} Z")
    # short / ponytail / bun / curly share a fringe of soft points.
    return (f"M{pt(-62, hy + 4)} C{pt(-70, hy - 46)} {pt(-36, top)} {pt(0, top)} C{pt(36, top)} {pt(70, hy - 46)} {pt(62, hy + 4)} "
            f"Q{pt(54, hy - 14)} {pt(40, hy - 16)} L{pt(30, hy - 26)} L{pt(18, hy - 14)} L{pt(4, hy - 26)} L{pt(-10, hy - 14)} "
            f"L{pt(-24, hy - 26)} L{pt(-36, hy - 14)} Q{pt(-54, hy - 14)} {pt(-62, hy + 4)} Z")


def curly_d(hy, back=False):
    """A cloud of curls around the top of the head."""
    bumps = []
    for i in range(9):
        t = i / 8
        angle = math.pi * (1.05 + t * 0.9)
        bumps.append((66 * math.cos(angle), hy - 4 + 62 * math.sin(angle)))
    d = ""
    for x, y in bumps:
        d += circle_d(x, y, 20) + " "
    if back:
        d += ellipse_d(0, hy, 62, 56)
    else:
        d += ellipse_d(0, hy - 26, 60, 34)
    return d


def hair_back(p, look, hy, back=False):
    """Hair that falls behind the head and shoulders (long, bob, ponytail, bun)."""
    c = look.hair
    style = look.hair_style
    if back and style in ("long", "wavy", "bob"):
        long_hair_from_behind(p, look, hy)
        return
    if style in ("long", "wavy"):
        bottom = hy + 120
        wave = 10 if style == "wavy" else 0
        d = (f"M{pt(-66, hy - 6)} C{pt(-76, hy + 40)} {pt(-74 - wave, hy + 90)} {pt(-62, bottom)} "
             f"Q{pt(-30, bottom + 10 + wave)} {pt(0, bottom - 4)} Q{pt(30, bottom + 10 + wave)} {pt(62, bottom)} "
             f"C{pt(74 + wave, hy + 90)} {pt(76, hy + 40)} {pt(66, hy - 6)} Z")
        p.shaded(d, c, shift=(-4, -6))
    elif style == "bob":
        d = f"M{pt(-68, hy - 10)} C{pt(-76, hy + 30)} {pt(-70, hy + 56)} {pt(-50, hy + 58)} H{num(50)} C{pt(70, hy + 56)} {pt(76, hy + 30)} {pt(68, hy - 10)} Z"
        p.shaded(d, c, shift=(-3, -5))
    elif style == "ponytail":
        if back:
            d = f"M{pt(-14, hy - 10)} C{pt(-30, hy + 40)} {pt(-18, hy + 100)} {pt(6, hy + 112)} C{pt(22, hy + 90)} {pt(24, hy + 40)} {pt(14, hy - 10)} Z"
        else:
            d = (f"M{pt(38, hy - 44)} C{pt(92, hy - 64)} {pt(112, hy + 10)} {pt(100, hy + 58)} C{pt(94, hy + 84)} {pt(70, hy + 92)} {pt(62, hy + 76)} "
                 f"C{pt(80, hy + 66)} {pt(84, hy + 36)} {pt(74, hy + 12)} C{pt(68, hy - 2)} {pt(60, hy - 10)} {pt(50, hy - 10)} Z")
        p.shaded(d, c, shift=(-3, -5))
        if not back:
            p.path(rrect_d(50, hy - 44, 16, 22, 6), look.colour("hair_tie", TOMATO), width=4,
                   transform=f"rotate(-30 58 {num(hy - 33)})")
    elif style == "bun":
        p.shaded(circle_d(0, hy - HEAD_RY + 2, 24), c, shift=(-3, -4))


def long_hair_from_behind(p, look, hy):
    """Long or bob hair seen from behind: one shape from the crown down, ends a little uneven."""
    c = look.hair
    top = hy - HEAD_RY - 8
    bottom = hy + (40 if look.hair_style == "bob" else 104)
    wave = 8 if look.hair_style == "wavy" else 0
    d = (f"M{pt(-66, hy)} C{pt(-72, hy - 48)} {pt(-38, top)} {pt(0, top)} C{pt(38, top)} {pt(72, hy - 48)} {pt(66, hy)} "
         f"C{pt(70, hy + 40)} {pt(62 + wave, bottom - 30)} {pt(56, bottom)} Q{pt(40, bottom + 10)} {pt(28, bottom)} "
         f"Q{pt(14, bottom + 12 + wave)} {pt(0, bottom + 2)} Q{pt(-14, bottom + 12 + wave)} {pt(-28, bottom)} "
         f"Q{pt(-40, bottom + 10)} {pt(-56, bottom)} C{pt(-62 - wave, bottom - 30)} {pt(-70, hy + 40)} {pt(-66, hy)} Z")
    p.shaded(d, c, shift=(-4, -6))
    for x in (-30, 0, 30):
        p.stroke(f"M{pt(x * 0.8, hy + 10)} Q{pt(x * 1.1, hy + (bottom - hy) * 0.6)} {pt(x, bottom - 12)}", darken(c, 0.15), width=3.5)
    p.add(el("path", d=f"M{pt(-30, hy - 34)} Q{pt(0, hy - 50)} {pt(30, hy - 34)}", fill="none", stroke=lighten(c, 0.3),
             stroke_width=5, stroke_linecap="round", opacity=0.7))


def hair_front(p, look, hy):
    c = look.hair
    style = look.hair_style
    if style == "curly":
        p.path(curly_d(hy), c)
        p.add(el("path", d=curly_d(hy), fill=c))
        for x, y in ((-30, hy - 48), (6, hy - 60), (34, hy - 44)):
            p.stroke(f"M{pt(x - 8, y)} q8,-8 16,0", darken(c, 0.2), width=3.5)
        return
    d = bangs_d(hy, style)
    p.shaded(d, c, shift=(-3, -5), width=p.outline)
    if style != "elder":
        p.add(el("path", d=f"M{pt(-36, hy - 44)} Q{pt(-18, hy - 56)} {pt(4, hy - 56)}", fill="none", stroke=lighten(c, 0.35),
                 stroke_width=5, stroke_linecap="round", opacity=0.8))
    if style == "elder":
        p.add(el("path", d=f"M{pt(-20, hy - 40)} q12,-8 26,-4", fill="none", stroke=WHITE, stroke_width=5, stroke_linecap="round", opacity=0.6))


def back_of_head(p, look, hy):
    """All the hair seen from behind, in the right order for the style."""
    if look.hair_style in ("long", "wavy", "bob"):
        hair_back(p, look, hy, back=True)
    else:
        hair_from_behind(p, look, hy)
        hair_back(p, look, hy, back=True)


def hair_from_behind(p, look, hy):
    """The back of the head: hair covers it, a little nape shows under short styles."""
    c = look.hair
    style = look.hair_style
    if style == "curly":
        p.add(el("path", d=curly_d(hy, back=True), fill=c, **p.line()))
        p.add(el("path", d=curly_d(hy, back=True), fill=c))
        return
    if style == "elder":
        # A ring of hair from ear to ear, dipping at the nape; the crown stays bare.
        d = (f"M{pt(-61, hy - 14)} Q{pt(-46, hy - 4)} {pt(-34, hy + 6)} Q{pt(-18, hy - 2)} {pt(0, hy + 8)} "
             f"Q{pt(18, hy - 2)} {pt(34, hy + 6)} Q{pt(46, hy - 4)} {pt(61, hy - 14)} "
             f"C{pt(63, hy + 24)} {pt(36, hy + 55)} {pt(0, hy + 56)} C{pt(-36, hy + 55)} {pt(-63, hy + 24)} {pt(-61, hy - 14)} Z")
        p.shaded(d, c, shift=(-3, -5))
        for x in (-30, 0, 30):
            p.stroke(f"M{pt(x, hy + 18)} q4,10 0,20", darken(c, 0.18), width=3)
        return
    reach = {"short": 34, "neat": 30, "ponytail": 36, "bun": 36}.get(style, 50)
    d = (f"M{pt(-64, hy + reach - 20)} C{pt(-72, hy - 50)} {pt(-36, hy - HEAD_RY - 8)} {pt(0, hy - HEAD_RY - 8)} "
         f"C{pt(36, hy - HEAD_RY - 8)} {pt(72, hy - 50)} {pt(64, hy + reach - 20)} Q{pt(40, hy + reach + 10)} {pt(0, hy + reach + 6)} "
         f"Q{pt(-40, hy + reach + 10)} {pt(-64, hy + reach - 20)} Z")
    p.shaded(d, c, shift=(-4, -6))
    p.add(el("path", d=f"M{pt(-30, hy - 34)} Q{pt(0, hy - 50)} {pt(30, hy - 34)}", fill="none", stroke=lighten(c, 0.3),
             stroke_width=5, stroke_linecap="round", opacity=0.7))


# ---------------------------------------------------------------- accessories


def head_extras(p, look, hy, back=False):
    x = look.extras
    if "beanie" in x:
        c = look.colour("beanie", TOMATO)
        d = f"M{pt(-64, hy - 8)} C{pt(-70, hy - 66)} {pt(-30, hy - 78)} {pt(0, hy - 78)} C{pt(30, hy - 78)} {pt(70, hy - 66)} {pt(64, hy - 8)} Z"
        p.shaded(d, c, shift=(-3, -5))
        p.path(rrect_d(-68, hy - 26, 136, 24, 12), darken(c, 0.08), width=p.outline)
        for i in range(-5, 6):
            p.stroke(f"M{pt(i * 11, hy - 22)} l0,16", darken(c, 0.25), width=2.5)
        if look.colour("beanie_pompom", CREAM):
            p.path(circle_d(0, hy - 80, 12), look.colour("beanie_pompom", CREAM))
    if "bandana" in x:
        c = look.colour("bandana", TOMATO)
        d = f"M{pt(-64, hy - 14)} C{pt(-60, hy - 66)} {pt(-28, hy - 70)} {pt(0, hy - 70)} C{pt(28, hy - 70)} {pt(60, hy - 66)} {pt(64, hy - 14)} Q0,{num(hy - 32)} {pt(-64, hy - 14)} Z"
        p.shaded(d, c, shift=(-3, -4))
        for dx, dy in ((-30, hy - 50), (0, hy - 58), (28, hy - 48), (-12, hy - 38), (16, hy - 36)):
            p.add(el("circle", cx=dx, cy=dy, r=3.5, fill=CREAM))
        side = -1 if back else 1
        p.path(f"M{pt(side * 58, hy - 22)} l{num(side * 28.0)},14 l{num(side * -6.0)},16 Z", darken(c, 0.1), width=4)
    if "scarf_band" in x:
        # A cloth headband tied at the side (Ara).
        c = look.colour("scarf_band", TOMATO)
        band = f"M{pt(-62, hy - 18)} Q0,{num(hy - 62)} {pt(62, hy - 18)} L{pt(58, hy - 6)} Q0,{num(hy - 48)} {pt(-58, hy - 6)} Z"
        p.path(band, c, width=4.5)
        for dx, dy in ((-30, hy - 32), (0, hy - 40), (30, hy - 32)):
            p.add(el("circle", cx=dx, cy=dy, r=3, fill=CREAM))
        if not back:
            p.path(f"M{pt(-56, hy - 14)} l-22,-16 l-2,20 Z M{pt(-56, hy - 12)} l-14,20 l-12,-6 Z", c, width=4)
    if "helmet" in x:
        c = look.colour("helmet", mix(TOMATO, "#3FAF6E", 0.9))
        d = f"M{pt(-70, hy - 2)} C{pt(-74, hy - 78)} {pt(-30, hy - 90)} {pt(0, hy - 90)} C{pt(30, hy - 90)} {pt(74, hy - 78)} {pt(70, hy - 2)} Z"
        p.shaded(d, c, shift=(-4, -6))
        p.add(el("path", d=f"M{pt(-44, hy - 58)} Q{pt(-20, hy - 78)} {pt(8, hy - 78)}", fill="none", stroke=WHITE, stroke_width=7,
                 stroke_linecap="round", opacity=0.5))
        p.path(rrect_d(-72, hy - 14, 144, 16, 8), darken(c, 0.15), width=4)
        if not back:
            p.path(rrect_d(-40, hy - 16, 80, 10, 5), lighten(SKY, 0.3), width=3)
    if "strawhat" in x:
        c = look.colour("strawhat", mix(BUTTER, LATTE, 0.45))
        p.shaded(ellipse_d(0, hy - 40, 104, 26), c, shift=(0, -5))
        d = f"M{pt(-54, hy - 40)} C{pt(-56, hy - 92)} {pt(54, hy - 92)} {pt(54, hy - 40)} Z"
        p.shaded(d, lighten(c, 0.08), shift=(-3, -4))
        p.path(f"M{pt(-54, hy - 46)} Q0,{num(hy - 38)} {pt(54, hy - 46)} L{pt(54, hy - 56)} Q0,{num(hy - 48)} {pt(-54, hy - 56)} Z", TOMATO, width=4)
        p.path(circle_d(40, hy - 52, 9), CREAM, width=3.5)
    if "cap" in x:
        c = look.colour("cap", ESPRESSO)
        d = f"M{pt(-62, hy - 18)} C{pt(-64, hy - 80)} {pt(64, hy - 80)} {pt(62, hy - 18)} Z"
        p.shaded(d, c, shift=(-3, -4))
        if not back:
            p.path(f"M{pt(-58, hy - 22)} Q0,{num(hy - 34)} {pt(58, hy - 22)} Q{pt(30, hy - 4)} {pt(0, hy - 6)} Q{pt(-30, hy - 4)} {pt(-58, hy - 22)} Z", darken(c, 0.1), width=4)
            p.path(circle_d(0, hy - 50, 9), CARAMEL, width=3)
    if "headphones" in x:
        c = look.colour("headphones", ESPRESSO)
        p.tube(f"M{pt(-60, hy - 4)} C{pt(-64, hy - 86)} {pt(64, hy - 86)} {pt(60, hy - 4)}", c, 9)
        for side in (-1, 1):
            p.path(rrect_d(side * 62 - 12, hy - 14, 24, 38, 11), c)
            p.add(el("path", d=rrect_d(side * 62 - 6, hy - 8, 12, 26, 6), fill=look.colour("headphones_pad", TOMATO)))
    if "sunglasses" in x and not back:
        for side in (-1, 1):
            p.path(rrect_d(side * 24 - 17, hy - 66, 34, 22, 10), mix(ESPRESSO, ROSE, 0.25), width=4)
            p.add(el("path", d=rrect_d(side * 24 - 11, hy - 62, 10, 6, 3), fill=WHITE, opacity=0.6))
        p.stroke(f"M-8,{num(hy - 58)} L8,{num(hy - 58)}", INK, width=4)
    if "earrings" in x and not back:
        for side in (-1, 1):
            p.add(el("circle", cx=side * 58, cy=hy + 26, r=6.5, fill="none", stroke=INK, stroke_width=7))
            p.add(el("circle", cx=side * 58, cy=hy + 26, r=6.5, fill="none", stroke=look.colour("earrings", BUTTER), stroke_width=3.5))
    if "pen" in x:
        # A red pen tucked behind the ear (her left ear, so the viewer's right from the front).
        side = -1 if back else 1
        p.tube(f"M{pt(side * 46, hy - 26)} L{pt(side * 68, hy + 4)}", look.colour("pen", TOMATO), 7, outline=3)
        p.tube(f"M{pt(side * 46, hy - 26)} L{pt(side * 50, hy - 20)}", CREAM, 7, outline=3)


def face_extras(p, look, hy):
    x = look.extras
    if "glasses" in x:
        c = look.colour("glasses", COFFEE)
        for side in (-1, 1):
            p.add(el("path", d=rrect_d(side * 23 - 16, hy - 2, 32, 26, 11), fill=WHITE, fill_opacity=0.25, stroke=c, stroke_width=4.5))
        p.stroke(f"M-7,{num(hy + 8)} Q0,{num(hy + 4)} 7,{num(hy + 8)}", c, width=4)
    if "beard" in x:
        c = look.hair
        d = f"M{pt(-52, hy + 12)} C{pt(-50, hy + 52)} {pt(-24, hy + 66)} {pt(0, hy + 66)} C{pt(24, hy + 66)} {pt(50, hy + 52)} {pt(52, hy + 12)} C{pt(44, hy + 38)} {pt(20, hy + 40)} {pt(0, hy + 38)} C{pt(-20, hy + 40)} {pt(-44, hy + 38)} {pt(-52, hy + 12)} Z"
        p.shaded(d, c, shift=(-2, -4))
        p.stroke(f"M{pt(-8, hy + 46)} Q{pt(0, hy + 52)} {pt(8, hy + 46)}", INK, width=3.5)
    if "mustache" in x:
        c = mix(look.hair, INK, 0.2)
        p.path(f"M0,{num(hy + 27)} C-10,{num(hy + 20)} -24,{num(hy + 24)} -24,{num(hy + 34)} C-14,{num(hy + 32)} -6,{num(hy + 32)} 0,{num(hy + 30)} "
               f"C6,{num(hy + 32)} 14,{num(hy + 32)} 24,{num(hy + 34)} C24,{num(hy + 24)} 10,{num(hy + 20)} 0,{num(hy + 27)} Z", c, width=3)


def front_straps(p, look):
    """Straps and things worn across the chest (backpack, camera, guitar, tie, apron)."""
    x = look.extras
    if "apron" in x:
        c = look.colour("apron", CARAMEL)
        d = (f"M-30,{num(SHOULDER_Y + 22)} H30 V{num(HIP_Y - 22)} Q{pt(46, HIP_Y - 20)} {pt(46, HIP_Y - 6)} L{pt(50, HIP_Y + 46)} "
             f"Q0,{num(HIP_Y + 56)} {pt(-50, HIP_Y + 46)} L{pt(-46, HIP_Y - 6)} Q{pt(-46, HIP_Y - 20)} {pt(-30, HIP_Y - 22)} Z")
        p.shaded(d, c, shift=(-3, -6))
        for side in (-1, 1):
            p.stroke(f"M{pt(side * 26, SHOULDER_Y + 22)} L{pt(side * 20, SHOULDER_Y - 2)}", darken(c, 0.1), width=6)
        p.path(rrect_d(-18, HIP_Y + 4, 36, 24, 6), darken(c, 0.08), width=3.5)
        mark = look.colour("apron_mark", CREAM)
        p.add(el("path", d=f"M-7,{num(SHOULDER_Y + 46)} h14 v7 q0,8 -7,8 q-7,0 -7,-8 Z M7,{num(SHOULDER_Y + 49)} q6,0 5,4 q-1,3 -5,3",
                 fill=mark, stroke=mark, stroke_width=2, stroke_linejoin="round"))
    if "scarf" in x:
        scarf(p, look)
    if "stethoscope" in x:
        stethoscope(p, look)
    if "ribbon" in x:
        ribbon(p, look.colour("ribbon", TOMATO), 0, SHOULDER_Y + 10)
    if "neckphones" in x:
        neckphones(p, look)
    if "satchel" in x or "handbag" in x:
        cross_bag(p, look)
    if "tie" in x:
        c = look.colour("tie", TOMATO)
        p.path(f"M-6,{num(SHOULDER_Y + 6)} H6 L9,{num(SHOULDER_Y + 44)} L0,{num(SHOULDER_Y + 54)} L-9,{num(SHOULDER_Y + 44)} Z", c, width=3.5)
    if "backpack" in x:
        c = look.colour("backpack", TOMATO)
        for side in (-1, 1):
            p.tube(f"M{pt(side * 30, SHOULDER_Y)} Q{pt(side * 36, SHOULDER_Y + 40)} {pt(side * 34, HIP_Y - 8)}", c, 9, outline=3.5)
    if "camera" in x:
        c = look.colour("camera_strap", ESPRESSO)
        p.stroke(f"M-30,{num(SHOULDER_Y)} Q-10,{num(HIP_Y - 40)} 18,{num(HIP_Y - 28)}", INK, width=9)
        p.stroke(f"M-30,{num(SHOULDER_Y)} Q-10,{num(HIP_Y - 40)} 18,{num(HIP_Y - 28)}", c, width=5)
        p.path(rrect_d(2, HIP_Y - 44, 40, 28, 7), mix(ESPRESSO, INK, 0.3), width=4)
        p.path(circle_d(22, HIP_Y - 30, 9), SKY, width=3.5)
        p.add(el("circle", cx=19, cy=HIP_Y - 33, r=3, fill=WHITE, opacity=0.8))
        p.add(el("rect", x=30, y=HIP_Y - 50, width=8, height=6, rx=2, fill=INK))
    if "guitar" in x:
        c = look.colour("guitar_strap", BUTTER)
        p.stroke(f"M36,{num(SHOULDER_Y - 2)} L-36,{num(HIP_Y - 4)}", INK, width=13)
        p.stroke(f"M36,{num(SHOULDER_Y - 2)} L-36,{num(HIP_Y - 4)}", c, width=7)
        for t in (0.25, 0.5, 0.75):
            px, py = 36 - 72 * t, SHOULDER_Y - 2 + (HIP_Y - 2 - SHOULDER_Y) * t
            p.add(el("circle", cx=px, cy=py, r=2.5, fill=TOMATO))


def scarf(p, look, back=False):
    """A long knit scarf looped once round the neck, its fringed ends hanging down the chest."""
    c = look.colour("scarf", TOMATO)
    if not back:
        for x0, lean in ((-24, -4), (-10, 2)):
            end = f"M{pt(x0, SHOULDER_Y + 2)} L{pt(x0 + 14, SHOULDER_Y + 2)} L{pt(x0 + 14 + lean, SHOULDER_Y + 62)} L{pt(x0 + lean, SHOULDER_Y + 62)} Z"
            p.shaded(end, c, shift=(-2, -3))
            p.stroke(f"M{pt(x0 + lean + 2, SHOULDER_Y + 52)} h10", darken(c, 0.25), width=2.5)
            for k in range(3):
                p.stroke(f"M{pt(x0 + lean + 3 + k * 4, SHOULDER_Y + 64)} v7", c, width=3)
    p.shaded(rrect_d(-34, SHOULDER_Y - 10, 68, 20, 10), c, shift=(-2, -4))
    for dx in (-20, -8, 4, 16):
        p.stroke(f"M{pt(dx, SHOULDER_Y - 4)} l6,8", darken(c, 0.2), width=2.5)


def stethoscope(p, look):
    """Draped round the neck: the chest piece hangs on one side, the ear tips on the other."""
    tube = look.colour("stethoscope", mix(SKY, INK, 0.45))
    metal = mix(WHITE, SKY, 0.25)
    p.tube(f"M-20,{num(SHOULDER_Y - 2)} Q-34,{num(SHOULDER_Y + 30)} -14,{num(SHOULDER_Y + 54)}", tube, 5, outline=2.5)
    p.tube(f"M20,{num(SHOULDER_Y - 2)} Q32,{num(SHOULDER_Y + 20)} 20,{num(SHOULDER_Y + 36)}", tube, 5, outline=2.5)
    p.path(circle_d(-12, SHOULDER_Y + 60, 8), metal, width=3)
    p.add(el("circle", cx=-12, cy=SHOULDER_Y + 60, r=3.5, fill=mix(metal, INK, 0.3)))
    for dx in (-5, 5):
        p.path(circle_d(20 + dx, SHOULDER_Y + 40, 3.5), metal, width=2.5)


def ribbon(p, colour, x, y):
    """A school uniform's bow at the collar."""
    for side in (-1, 1):
        p.path(f"M{pt(x, y)} L{pt(x + side * 16, y - 8)} L{pt(x + side * 16, y + 8)} Z", colour, width=3)
        p.path(f"M{pt(x + side * 2, y + 2)} L{pt(x + side * 10, y + 24)} L{pt(x + side * 3, y + 22)} Z", darken(colour, 0.1), width=3)
    p.path(rrect_d(x - 5, y - 5, 10, 10, 3), darken(colour, 0.15), width=3)


def neckphones(p, look, back=False):
    """Headphones worn round the neck: the band behind, a cup on each collarbone."""
    c = look.colour("neckphones", ESPRESSO)
    pad = look.colour("neckphones_pad", TOMATO)
    band = f"M-32,{num(SHOULDER_Y + 4)} Q0,{num(SHOULDER_Y + 16)} 32,{num(SHOULDER_Y + 4)}" if back else \
        f"M-32,{num(SHOULDER_Y)} Q0,{num(SHOULDER_Y - 30)} 32,{num(SHOULDER_Y)}"
    p.tube(band, c, 7, outline=3)
    for side in (-1, 1):
        cx = side * 32
        p.path(rrect_d(cx - 11, SHOULDER_Y - 8, 22, 26, 10), c, width=3.5,
               transform=f"rotate({num(side * -18.0)} {num(float(cx))} {num(float(SHOULDER_Y + 5))})")
        if not back:
            p.add(el("path", d=rrect_d(cx - 6, SHOULDER_Y - 3, 12, 16, 6), fill=pad,
                     transform=f"rotate({num(side * -18.0)} {num(float(cx))} {num(float(SHOULDER_Y + 5))})"))


def cross_bag(p, look, back=False):
    """A bag on a strap across the body: a canvas satchel with a pixel pin, or a small handbag on a chain."""
    small = "handbag" in look.extras
    c = look.colour("handbag" if small else "satchel", CARAMEL)
    side = -1 if back else 1
    top = HIP_Y - (20 if small else 28)
    strap = f"M{pt(-side * 32, SHOULDER_Y)} L{pt(side * 46, top + 4)}"
    if small:
        p.stroke(strap, INK, width=6)
        p.stroke(strap, BUTTER, width=3, stroke_dasharray="4 3")
        w, h = 34, 26
    else:
        p.tube(strap, darken(c, 0.2), 7, outline=3)
        w, h = 46, 38
    x = side * 50 - w / 2
    p.shaded(rrect_d(x, top, w, h, 8 if small else 9), c, shift=(-2, -4))
    p.path(f"M{pt(x, top + 4)} Q{pt(x + w / 2, top + h * 0.7)} {pt(x + w, top + 4)}", darken(c, 0.1), width=3)
    if small:
        p.add(el("circle", cx=x + w / 2, cy=top + h * 0.45, r=3, fill=BUTTER, stroke=INK, stroke_width=1.5))
    elif not back:
        # A pixel-heart pin.
        for px, py in ((0, 0), (2, 0), (-1, 1), (0, 1), (1, 1), (2, 1), (3, 1), (0, 2), (1, 2), (2, 2), (1, 3)):
            p.add(el("rect", x=x + w / 2 - 9 + px * 4.5, y=top + h - 19 + py * 4.5, width=4.5, height=4.5, fill=TOMATO))


def tote(p, look, back=False):
    """A tote bag heavy with exercise books, hanging from one shoulder beside the arm."""
    c = look.colour("tote", CREAM)
    side = 1 if back else -1
    x, top = side * 74, HIP_Y - 34
    for dx in (-12, 12):
        p.stroke(f"M{pt(x + dx, top + 2)} Q{pt(side * 48 + dx * 0.3, SHOULDER_Y - 10)} {pt(side * 36, SHOULDER_Y + 2)}", INK, width=8)
        p.stroke(f"M{pt(x + dx, top + 2)} Q{pt(side * 48 + dx * 0.3, SHOULDER_Y - 10)} {pt(side * 36, SHOULDER_Y + 2)}", darken(c, 0.15),
                 width=4)
    for i, colour in enumerate((SKY, TOMATO, LEAF)):
        p.path(rrect_d(x - 16 + i * 10, top - 10 + i * 3, 12, 24, 2), colour, width=3)
    p.shaded(rrect_d(x - 20, top, 40, 44, 7), c, shift=(-2, -4))
    p.add(el("path", d=heart_d(x, top + 22, 14, 12), fill=look.colour("tote_mark", TOMATO), opacity=0.85))


def guitar_neck(p, look):
    """The neck and head of a guitar slung on the back, showing over the right shoulder."""
    if "guitar" in look.extras:
        p.begin()
        p.path(rrect_d(-7, -96, 14, 100, 6), COFFEE, width=4)
        p.path(rrect_d(-10, -118, 20, 26, 6), ESPRESSO, width=4)
        for y in (-110, -100):
            for side in (-1, 1):
                p.add(el("circle", cx=side * 13, cy=y, r=3, fill=CREAM, stroke=INK, stroke_width=1.5))
        p.end(transform=f"translate(40,{num(SHOULDER_Y + 20)}) rotate(24)")


def side_bags(p, look, back=False):
    """Bags that hang beside the body, drawn over the arm."""
    if "tote" in look.extras:
        tote(p, look, back)


def back_items(p, look):
    """Things seen on a figure's back (backpack, guitar, apron bow)."""
    x = look.extras
    if "neckphones" in x:
        neckphones(p, look, back=True)
    if "scarf" in x:
        scarf(p, look, back=True)
    if "camera" in x:
        strap = f"M30,{num(SHOULDER_Y)} Q10,{num(HIP_Y - 40)} -18,{num(HIP_Y - 28)}"
        p.stroke(strap, INK, width=9)
        p.stroke(strap, look.colour("camera_strap", ESPRESSO), width=5)
    if "satchel" in x or "handbag" in x:
        cross_bag(p, look, back=True)
    if "backpack" in x:
        c = look.colour("backpack", TOMATO)
        p.shaded(rrect_d(-36, SHOULDER_Y + 6, 72, 80, 20), c, shift=(-3, -6))
        p.path(rrect_d(-26, SHOULDER_Y + 46, 52, 32, 10), darken(c, 0.1), width=4)
        p.stroke(f"M-26,{num(SHOULDER_Y + 56)} H26", darken(c, 0.3), width=3)
    if "guitar" in x:
        # Slung diagonally: body low on the left, neck over the right shoulder.
        p.begin()
        p.path(rrect_d(-8, -150, 16, 118, 6), COFFEE)
        p.path(rrect_d(-12, -166, 24, 22, 6), ESPRESSO)
        body = smooth_d([(-34, -40), (0, -48), (34, -40), (38, -14), (46, 18), (0, 34), (-46, 18), (-38, -14)], tension=0.4)
        p.shaded(body, CARAMEL, shift=(-3, -6))
        p.path(circle_d(0, -6, 11), ESPRESSO, width=3.5)
        p.path(rrect_d(-14, 14, 28, 7, 3), ESPRESSO, width=3)
        p.end(transform=f"translate(-6,{num(HIP_Y - 8)}) rotate(28)")
    if "apron" in x:
        c = look.colour("apron", CARAMEL)
        p.stroke(f"M-44,{num(HIP_Y - 26)} H44", darken(c, 0.05), width=8)
        p.path(f"M0,{num(HIP_Y - 26)} l-20,-12 l0,24 Z M0,{num(HIP_Y - 26)} l20,-12 l0,24 Z", c, width=4)
        p.stroke(f"M-4,{num(HIP_Y - 22)} l-8,30 M4,{num(HIP_Y - 22)} l8,28", c, width=6)


# ---------------------------------------------------------------- poses


def stand_front(p, look, arms="down", walk=False, mood="smile", held=None):
    """A standing or walking figure facing the viewer.

    arms: down, walk, ready (hands together in front), phone (phone at chest), hold (right hand up holding
    `held`, a callable drawing at the hand), wave.
    """
    p.ground(0, -2, 56, 12)
    hy = HEAD_Y
    hair_back(p, look, hy)
    guitar_neck(p, look)
    legs(p, look, "walk" if walk else "stand")
    hips(p, look)
    torso(p, look)
    front_straps(p, look)
    left, right = arm_points(arms, walk)
    arm(p, look, left)
    arm(p, look, right)
    if arms == "phone":
        phone(p, 0, SHOULDER_Y + 26)
    hand(p, *left[-1], look)
    hand(p, *right[-1], look)
    if held:
        held(p, *right[-1])
    side_bags(p, look)
    ears(p, look, hy)
    head_skin(p, look, hy)
    face(p, look, hy, mood=mood)
    hair_front(p, look, hy)
    face_extras(p, look, hy)
    head_extras(p, look, hy)


def arm_points(arms, walk):
    sy = SHOULDER_Y + 12
    if arms == "walk" or (walk and arms == "down"):
        return ([(-40, sy), (-52, sy + 34), (-56, HIP_Y - 4)], [(40, sy), (50, sy + 30), (46, HIP_Y - 16)])
    # Hands ready and the phone are held high: behind the counter only the chest shows.
    if arms == "ready":
        return ([(-40, sy), (-54, sy + 32), (-22, sy + 26)], [(40, sy), (54, sy + 32), (22, sy + 26)])
    if arms == "phone":
        return ([(-40, sy), (-50, sy + 34), (-16, sy + 30)], [(40, sy), (50, sy + 34), (16, sy + 30)])
    if arms == "hold":
        return ([(-40, sy), (-50, sy + 36), (-50, HIP_Y - 8)], [(40, sy), (60, sy + 28), (56, SHOULDER_Y + 10)])
    if arms == "wave":
        return ([(-40, sy), (-50, sy + 36), (-50, HIP_Y - 8)], [(40, sy), (62, sy - 18), (66, SHOULDER_Y - 44)])
    return ([(-40, sy), (-50, sy + 36), (-50, HIP_Y - 8)], [(40, sy), (50, sy + 36), (50, HIP_Y - 8)])


def phone(p, x, y):
    p.path(rrect_d(x - 15, y - 24, 30, 46, 7), mix(ESPRESSO, INK, 0.2), width=4)
    p.add(el("path", d=rrect_d(x - 10, y - 18, 20, 32, 4), fill=mix(SKY, WHITE, 0.3)))
    p.add(el("path", d=f"M{pt(x - 6, y - 12)} h8 M{pt(x - 6, y - 6)} h12", stroke=WHITE, stroke_width=3, stroke_linecap="round"))


def stand_back(p, look, walk=False):
    """A standing or walking figure seen from behind."""
    p.ground(0, -2, 56, 12)
    hy = HEAD_Y
    legs(p, look, "walk" if walk else "stand", back=True)
    hips(p, look)
    sy = SHOULDER_Y + 12
    if walk:
        left, right = [(-40, sy), (-50, sy + 30), (-46, HIP_Y - 16)], [(40, sy), (52, sy + 34), (56, HIP_Y - 4)]
    else:
        left, right = [(-40, sy), (-50, sy + 36), (-50, HIP_Y - 8)], [(40, sy), (50, sy + 36), (50, HIP_Y - 8)]
    arm(p, look, left)
    arm(p, look, right)
    hand(p, *left[-1], look)
    hand(p, *right[-1], look)
    torso(p, look, back=True)
    back_items(p, look)
    side_bags(p, look, back=True)
    ears(p, look, hy)
    head_skin(p, look, hy)
    back_of_head(p, look, hy)
    head_extras(p, look, hy, back=True)


SIT_RAISE = 20  # a seated figure's upper body sits this much higher in its picture than a standing one
SIT_RAISE_TALL_HAT = 8  # ... less under a tall hat or a cloud of curls, so the head stays inside the picture
# Where the hands rest on the table's far rim, in the seated picture's frame (right hand, left hand).
SIT_HANDS = ((29, -150), (-27, -125))
SIT_BACK_LOWER = 56  # ... and a figure seen from behind sits this much lower, so the table shows past it


def sit_front(p, look, mood="smile"):
    """Seated facing the viewer: lap on the chair, lower legs hanging, hands resting forward on the table."""
    tall = "beanie" in look.extras or look.hair_style == "curly"
    raise_by = SIT_RAISE_TALL_HAT if tall else SIT_RAISE
    hair_back(p, look, HEAD_Y - raise_by)
    for side in (-1, 1):
        p.tube(f"M{pt(side * 24, -56)} L{pt(side * 25, -14)}", look.skin if look.skirt else look.bottom, 24)
        shoe(p, side * 27, 0, look.shoes)
    p.shaded(rrect_d(-50, -102, 100, 48, 20), look.bottom, shift=(0, -6))
    p.begin()
    guitar_neck(p, look)
    torso(p, look, seated=True)
    front_straps(p, look)
    sy = SHOULDER_Y + 12
    # The table stands to the lower right (the seats of a pair sit on a diagonal), so the hands rest
    # on its far rim: the right one higher, the left one at the table's left end.
    (rx, ry), (lx, ly) = SIT_HANDS
    left = [(-40, sy), (-56, sy + 30), (lx, ly + raise_by)]
    right = [(40, sy), (54, sy + 24), (rx, ry + raise_by)]
    arm(p, look, left)
    arm(p, look, right)
    hand(p, *left[-1], look)
    hand(p, *right[-1], look)
    ears(p, look, HEAD_Y)
    head_skin(p, look, HEAD_Y)
    face(p, look, HEAD_Y, dx=3, mood=mood)
    hair_front(p, look, HEAD_Y)
    face_extras(p, look, HEAD_Y)
    head_extras(p, look, HEAD_Y)
    p.end(transform=f"translate(0,{-raise_by})")


def sit_back(p, look):
    """Seated seen from behind: the seat of the trousers, back, shoulders and the back of the head."""
    p.begin()
    p.shaded(rrect_d(-50, HIP_Y - 12, 100, 40, 18), look.bottom, shift=(0, -5))
    sy = SHOULDER_Y + 12
    for side in (-1, 1):
        colour = look.skin if look.top_style in SHORT_SLEEVES else sleeve_colour(look)
        p.tube(f"M{pt(side * 40, sy)} Q{pt(side * 56, sy + 30)} {pt(side * 42, sy + 52)}", colour, 22)
    torso(p, look, back=True, seated=True)
    back_items(p, look)
    ears(p, look, HEAD_Y)
    head_skin(p, look, HEAD_Y)
    back_of_head(p, look, HEAD_Y)
    head_extras(p, look, HEAD_Y, back=True)
    p.end(transform=f"translate(0,{SIT_BACK_LOWER})")


def portrait(p, look, mood="smile"):
    """Head and shoulders, for panels and banners (drawn in the figure frame)."""
    hy = HEAD_Y
    hair_back(p, look, hy)
    guitar_neck(p, look)
    torso(p, look)
    front_straps(p, look)
    ears(p, look, hy)
    head_skin(p, look, hy)
    face(p, look, hy, mood=mood)
    hair_front(p, look, hy)
    face_extras(p, look, hy)
    head_extras(p, look, hy)
