"""The five chat expressions of a face: neutral, happy, sad, worried and moved (happy tears).

They are drawn bolder than the café faces (thicker brows, bigger mouths, a tear or a
sweat drop) because a chat portrait is read at about 200 px: the mouth and the tilt
of the brows must say the mood on their own. Coordinates are the figure frame's
(the head centred at x 0, hy; eyes 10 below it, the mouth 32 below it).
"""

from style import INK, ROSE, SKY, TOMATO, WHITE, darken, el, lighten, mix, num, pt

EXPRESSIONS = ("neutral", "happy", "sad", "worried", "moved")

EYE_SPACING = 23
BROW_WIDTH = 5


def expression_face(p, look, hy, mood, dx=0):
    """Eyes, cheeks and mouth of one chat expression (drawn under the hair)."""
    eye_y = hy + 10
    for side in (-1, 1):
        x = side * EYE_SPACING + dx
        _eye(p, look, x, eye_y, side, mood)
        if look.blush:
            strength = 0.75 if mood in ("happy", "moved") else 0.45
            p.add(el("ellipse", cx=side * 36 + dx, cy=eye_y + 17, rx=10, ry=5.5, fill=ROSE, opacity=strength))
    _mouth(p, hy + 32, dx, mood)


def expression_marks(p, look, hy, mood, dx=0, drops=True):
    """Brows, tear and sweat drop, drawn over the fringe so a long fringe never hides the mood.

    Without drops the brows and the mouth carry the mood alone: the quiet concern of someone
    keeping a friend company, the grief of someone not yet crying."""
    eye_y = hy + 10
    colour = mix(darken(look.hair, 0.3), INK, 0.5)
    for side in (-1, 1):
        _brow(p, side * EYE_SPACING + dx, eye_y, side, mood, colour)
    if not drops:
        return
    if mood == "sad":
        _tear(p, -EYE_SPACING + dx - 3, eye_y + 14)
    if mood == "moved":
        # A tear from each smiling eye: joy that spills over.
        for side in (-1, 1):
            _tear(p, side * (EYE_SPACING + 9) + dx, eye_y + 6)
    if mood == "worried":
        _sweat(p, -50 + dx, hy - 14)


def _eye(p, look, x, y, side, mood):
    if mood == "happy":
        # Closed, smiling eyes.
        p.stroke(f"M{pt(x - 9, y + 3)} Q{pt(x, y - 10)} {pt(x + 9, y + 3)}", INK, width=5.5)
        return
    if mood == "moved":
        # Eyes squeezed shut in a smile, with a wet line of lashes under them.
        p.stroke(f"M{pt(x - 9, y + 2)} Q{pt(x, y - 9)} {pt(x + 9, y + 2)}", INK, width=5.5)
        p.stroke(f"M{pt(x - 7, y + 6)} Q{pt(x, y + 9)} {pt(x + 7, y + 6)}", lighten(SKY, 0.1), width=3.5)
        return
    if mood == "neutral" and look.eyes == "calm":
        p.add(el("path", d=f"M{pt(x - 8, y - 1)} Q{pt(x, y + 11)} {pt(x + 8, y - 1)} Z", fill=INK, **p.line(3)))
        return
    if mood == "sad":
        # Eyes looking down, the upper lid heavy, a wet shine.
        p.add(el("ellipse", cx=x, cy=y + 3, rx=7, ry=7.5, fill=INK))
        p.add(el("circle", cx=x + 2.5, cy=y + 1, r=2.6, fill=WHITE))
        p.add(el("circle", cx=x - 2.5, cy=y + 6, r=1.4, fill=WHITE))
        # The upper lid droops towards the outer corner.
        p.stroke(f"M{pt(x - 9, y - 4 - side * 3)} L{pt(x + 9, y - 4 + side * 3)}", INK, width=4)
        return
    wide = 1.1 if mood == "worried" else 1.0
    p.add(el("ellipse", cx=x, cy=y, rx=7 * wide, ry=9 * wide, fill=INK))
    p.add(el("circle", cx=x + 2.5, cy=y - 3.5, r=2.8, fill=WHITE))
    if look.lashes:
        p.stroke(f"M{pt(x + side * 6, y - 6)} l{num(side * 5.0)},-4", INK, width=3)


def _brow(p, x, y, side, mood, colour):
    """A brow arc; sad and worried raise its inner end, happy lifts it whole."""
    inner, outer = x - side * 8, x + side * 8
    if mood in ("sad", "worried", "moved"):
        lift = {"worried": 10, "sad": 8, "moved": 6}[mood]
        d = f"M{pt(outer, y - 14)} Q{pt(x, y - 16)} {pt(inner, y - 15 - lift)}"
    else:
        top = y - (23 if mood == "happy" else 18)
        d = f"M{pt(outer, top + 3)} Q{pt(x, top - 3)} {pt(inner, top + 3)}"
    p.stroke(d, colour, width=BROW_WIDTH)


def _mouth(p, my, dx, mood):
    dark = mix(TOMATO, INK, 0.35)
    if mood == "happy":
        d = f"M{pt(dx - 14, my - 4)} Q{pt(dx, my - 1)} {pt(dx + 14, my - 4)} Q{pt(dx + 12, my + 16)} {pt(dx, my + 16)} Q{pt(dx - 12, my + 16)} {pt(dx - 14, my - 4)} Z"
        p.path(d, dark, width=3.5)
        p.add(el("path", d=f"M{pt(dx - 7, my + 12)} Q{pt(dx, my + 5)} {pt(dx + 7, my + 12)} Q{pt(dx, my + 16)} {pt(dx - 7, my + 12)} Z",
                 fill=lighten(ROSE, 0.1)))
    elif mood == "sad":
        p.stroke(f"M{pt(dx - 11, my + 6)} Q{pt(dx, my - 6)} {pt(dx + 11, my + 6)}", INK, width=4.5)
    elif mood == "moved":
        # A smaller open smile than happy, its lower lip wavering.
        d = (f"M{pt(dx - 12, my - 3)} Q{pt(dx, my)} {pt(dx + 12, my - 3)} "
             f"Q{pt(dx + 10, my + 10)} {pt(dx + 4, my + 11)} Q{pt(dx, my + 9)} {pt(dx - 4, my + 11)} "
             f"Q{pt(dx - 10, my + 10)} {pt(dx - 12, my - 3)} Z")
        p.path(d, dark, width=3.5)
        p.add(el("path", d=f"M{pt(dx - 5, my + 8)} Q{pt(dx, my + 4)} {pt(dx + 5, my + 8)} Q{pt(dx, my + 10)} {pt(dx - 5, my + 8)} Z",
                 fill=lighten(ROSE, 0.1)))
    elif mood == "worried":
        p.stroke(f"M{pt(dx - 12, my + 3)} Q{pt(dx - 6, my - 4)} {pt(dx, my + 2)} Q{pt(dx + 6, my + 8)} {pt(dx + 12, my + 1)}", INK,
                 width=4.5)
    else:
        p.stroke(f"M{pt(dx - 8, my)} Q{pt(dx, my + 4)} {pt(dx + 8, my)}", INK, width=4.5)


def _tear(p, x, y):
    d = f"M{pt(x, y)} Q{pt(x + 6, y + 10)} {pt(x + 5, y + 15)} A6,6 0 0 1 {pt(x - 5, y + 15)} Q{pt(x - 6, y + 10)} {pt(x, y)} Z"
    p.path(d, lighten(SKY, 0.25), width=3, line_colour=darken(SKY, 0.35))
    p.add(el("circle", cx=x - 1.5, cy=y + 13, r=1.8, fill=WHITE, opacity=0.9))


def _sweat(p, x, y):
    d = f"M{pt(x, y)} Q{pt(x + 7, y + 11)} {pt(x + 6, y + 17)} A7,7 0 0 1 {pt(x - 6, y + 17)} Q{pt(x - 7, y + 11)} {pt(x, y)} Z"
    p.path(d, lighten(SKY, 0.35), width=3, line_colour=darken(SKY, 0.35))
    p.add(el("circle", cx=x - 2, cy=y + 14, r=2, fill=WHITE, opacity=0.9))
