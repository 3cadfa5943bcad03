"""Posed figures for the story pictures: the café figure with free arms, moods and a head tilt.

A pose draws one person from figure.py's parts in its own frame (floor at y 0, head at
HEAD_Y), placed at x, y and scaled into the picture. Arms are given as points in that
frame, shoulder first; an arm marked late is drawn over the head (a phone at the ear).
The face takes a chat expression (expressions.py), so the person looks as in the chats.
"""

from dataclasses import replace

import cast
import figure
from expressions import EXPRESSIONS, expression_face, expression_marks
from figure import HEAD_Y, HIP_Y, SHOULDER_Y
from style import COFFEE, INK, ROSE, SKY, TOMATO, WHITE, darken, el, lighten, mix, num, pt, smooth_d

SY = SHOULDER_Y + 12  # where an arm leaves the shoulder


def down(side):
    """An arm hanging at the side (side -1 the viewer's left)."""
    return [(side * 40, SY), (side * 50, SY + 36), (side * 50, HIP_Y - 8)]


def on_table(side, reach=30, y=-100):
    """A forearm resting forward on a table top, the hand at y."""
    return [(side * 40, SY), (side * 58, SY + 40), (side * reach, y)]


def person(p, look, x, y, scale, left=None, right=None, mood="happy", body="stand", tilt=0, turn=0, late=(),
           under=None, over=None, head_over=None, blush=False, outline=5.0, drops=True):
    """Draws one person; under/over/head_over are callables drawing in the frame (before arms, after hands, after the
    head and before the late arms, so a late hand holds what head_over drew). drops=False leaves a sad face's tear and
    a worried face's sweat drop off."""
    keep = p.outline
    p.outline = outline / scale
    p.begin()
    left = left or down(-1)
    right = right or down(1)
    p.begin()
    figure.hair_back(p, look, HEAD_Y)
    p.end(transform=f"rotate({tilt} 0 {SHOULDER_Y})" if tilt else None)
    figure.guitar_neck(p, look)
    if body == "stand":
        figure.legs(p, look)
        figure.hips(p, look)
    elif body == "kneel":
        kneel_legs(p, look)
        figure.hips(p, look)
    elif body == "sit":
        sit_legs(p, look)
    figure.torso(p, look)
    figure.front_straps(p, look)
    if "stain" in look.extras:
        coffee_stain(p)
    if "ring_chain" in look.extras:
        cast.ring_on_chain(p)
    if under:
        under(p)
    arms = {"left": left, "right": right}
    for side in ("left", "right"):
        if side not in late:
            figure.arm(p, look, arms[side])
            figure.hand(p, *arms[side][-1], look)
    if over:
        over(p)
    figure.side_bags(p, look)
    head(p, look, mood, tilt, turn, blush, drops)
    if head_over:
        head_over(p)
    for side in late:
        figure.arm(p, look, arms[side])
        figure.hand(p, *arms[side][-1], look)
    p.end(transform=f"translate({num(float(x))},{num(float(y))}) scale({num(scale)})")
    p.outline = keep


def head(p, look, mood, tilt, turn, blush, drops=True):
    """Hair, ears, face and hats, turned a little (turn shifts the features) and tilted round the neck."""
    p.begin()
    hy = HEAD_Y
    ears_look = replace(look, skin=mix(look.skin, TOMATO, 0.6)) if blush else look
    figure.ears(p, ears_look, hy)
    figure.head_skin(p, look, hy)
    if mood in EXPRESSIONS:
        expression_face(p, look, hy, mood, dx=turn)
    else:
        figure.face(p, look, hy, dx=turn, mood=mood)
    if blush:
        for side in (-1, 1):
            p.add(el("ellipse", cx=side * 34 + turn, cy=hy + 26, rx=15, ry=8, fill=mix(TOMATO, ROSE, 0.4), opacity=0.75))
    figure.hair_front(p, look, hy)
    figure.face_extras(p, look, hy) if not turn else shifted(p, turn, lambda: figure.face_extras(p, look, hy))
    figure.head_extras(p, look, hy)
    if mood in EXPRESSIONS:
        expression_marks(p, look, hy, mood, dx=turn, drops=drops)
    if tilt:
        p.end(transform=f"rotate({tilt} 0 {SHOULDER_Y})")
    else:
        p.end()


def shifted(p, dx, draw):
    p.begin()
    draw()
    p.end(transform=f"translate({dx},0)")


def tears(p, look, dx=0, sides=(-1, 1)):
    """Happy tears at the corners of closed eyes."""
    eye_y = HEAD_Y + 10
    for side in sides:
        x = side * 34 + dx
        d = f"M{pt(x, eye_y)} q6,10 5,15 a6,6 0 0 1 -10,0 q-1,-5 5,-15 Z"
        p.path(d, lighten(SKY, 0.25), width=3, line_colour=darken(SKY, 0.35))
        p.add(el("circle", cx=x - 1.5, cy=eye_y + 12, r=1.8, fill=WHITE, opacity=0.9))


def flour(p, x, y):
    """A smudge of flour on a cheek."""
    for dx, dy, r in ((0, 0, 7), (8, 3, 5), (-6, 4, 4)):
        p.add(el("circle", cx=x + dx, cy=y + dy, r=r, fill=WHITE, opacity=0.85))


def kneel_legs(p, look):
    """Down on one knee: the near knee up and forward, the other knee on the floor."""
    colour = look.skin if look.skirt else look.bottom
    p.tube(f"M-18,{num(HIP_Y + 6)} L-26,-16 L-64,-12", colour, 26)
    figure.shoe(p, -74, 0, look.shoes, back=True)
    p.tube(f"M18,{num(HIP_Y + 6)} L50,-52 L52,-14", colour, 26)
    figure.shoe(p, 58, 0, look.shoes)


def sit_legs(p, look):
    """Seated on a stool seen from the front: the lap, the shins hanging to the foot rest."""
    colour = look.skin if look.skirt else look.bottom
    for side in (-1, 1):
        p.tube(f"M{pt(side * 24, -56)} L{pt(side * 25, -14)}", colour, 24)
        figure.shoe(p, side * 27, 0, look.shoes)
    p.shaded(f"M-50,-102 H50 V-72 Q50,-54 30,-54 H-30 Q-50,-54 -50,-72 Z", look.bottom, shift=(0, -6))
    if look.skirt:
        p.shaded(f"M-52,-110 H52 L60,-62 Q0,-50 -60,-62 Z", look.bottom, shift=(0, -6))


def without(look, *names):
    """The look with some accessories left off (a guitar taken off the back, sunglasses put away)."""
    return replace(look, extras=tuple(x for x in look.extras if x not in names))


def wearing(look, *names, **colours):
    extra = dict(look.extra_colour)
    extra.update(colours)
    return replace(look, extras=look.extras + tuple(names), extra_colour=extra)


def ink_line(p, d, colour, width):
    """A coloured line with an ink rim (a chain, a strap)."""
    p.add(el("path", d=d, fill="none", stroke=INK, stroke_width=width + 4, stroke_linecap="round", stroke_linejoin="round"))
    p.add(el("path", d=d, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round", stroke_linejoin="round"))


def coffee_stain(p):
    """The borrowed apron's coffee stain, low on its bib."""
    p.add(el("path", d=smooth_d([(-24, SHOULDER_Y + 58), (-12, SHOULDER_Y + 52), (-6, SHOULDER_Y + 62), (-12, SHOULDER_Y + 72),
                                 (-24, SHOULDER_Y + 70)], tension=0.5), fill=mix(COFFEE, TOMATO, 0.35), opacity=0.85))
