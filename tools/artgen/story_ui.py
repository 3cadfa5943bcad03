"""Writes the pictures of the story screens: the chapter entry card and its lock veil, the lock
mark, the page arrows, the gallery's locked place and the frame round Ara's chapter icon.

Cards and veils are 9-slice friendly (40 px border): corners and trim stay inside the border and
the middle is flat. Run: python3 tools/artgen/story_ui.py [output folder]
"""

import sys

from style import (
    BUTTER,
    CARAMEL,
    COFFEE,
    CREAM,
    GRAY,
    INK,
    LATTE,
    MINT,
    WHITE,
    Svg,
    circle_d,
    darken,
    el,
    lighten,
    mix,
    num,
    pictures_folder,
    rrect_d,
    star_d,
)
from ui import draw_round_button


def draw_entry(p):
    """A cream card with a caramel rim and a darker foot, for chapter entries and customer rows."""
    w, h = p.width, p.height
    outer = rrect_d(4, 4, w - 8, h - 14, 30)
    p.drop(outer, dy=6)
    p.path(rrect_d(4, 10, w - 8, h - 14, 30), darken(CARAMEL, 0.15))
    p.path(outer, CREAM, width=5)
    p.clipped(outer, el("rect", x=0, y=4, width=w, height=10, fill=lighten(LATTE, 0.55)))
    p.add(el("path", d=rrect_d(12, 12, w - 24, h - 30, 22), fill="none",
             stroke=lighten(CARAMEL, 0.35), stroke_width=3))
    p.add(el("path", d=outer, fill="none", **p.line(5)))


def draw_lock_veil(p):
    """A warm gray veil laid over a locked entry; the words under it stay out of sight."""
    w, h = p.width, p.height
    veil = rrect_d(4, 4, w - 8, h - 14, 30)
    p.add(el("path", d=veil, fill=mix(GRAY, INK, 0.35)))
    p.add(el("path", d=rrect_d(12, 12, w - 24, h - 30, 22), fill="none",
             stroke=lighten(GRAY, 0.2), stroke_width=3, stroke_dasharray="10 8"))
    p.add(el("path", d=veil, fill="none", **p.line(5)))


def padlock(p, cx, cy, s):
    """A butter padlock of body width 2 s, centred on (cx, cy)."""
    shackle = (f"M{num(cx - s * 0.6)},{num(cy - s * 0.3)} V{num(cy - s * 0.8)} "
               f"A{num(s * 0.6)},{num(s * 0.6)} 0 0 1 {num(cx + s * 0.6)},{num(cy - s * 0.8)} "
               f"V{num(cy - s * 0.3)}")
    p.add(el("path", d=shackle, fill="none", **p.line(s * 0.42)))
    p.add(el("path", d=shackle, fill="none", stroke=lighten(GRAY, 0.35), stroke_width=s * 0.22,
             stroke_linecap="round"))
    body = rrect_d(cx - s, cy - s * 0.4, 2 * s, s * 1.5, s * 0.34)
    p.drop(body, dy=s * 0.1)
    p.shaded(body, BUTTER, shift=(-s * 0.05, -s * 0.14), width=s * 0.1)
    p.path(f"M{num(cx)},{num(cy + s * 0.2)} m-{num(s * 0.2)},0 a{num(s * 0.2)},{num(s * 0.2)} 0 1,0 "
           f"{num(s * 0.4)},0 a{num(s * 0.2)},{num(s * 0.2)} 0 1,0 -{num(s * 0.4)},0",
           mix(COFFEE, CARAMEL, 0.3), width=s * 0.06)


def draw_lock_mark(p):
    padlock(p, p.width / 2, p.height / 2 + 8, p.width * 0.3)


def draw_arrow(direction):
    def draw(p):
        cx, cy, r = draw_round_button(p, MINT)
        k = r * 0.4 * direction
        mark = f"M{num(cx - k * 0.5)},{num(cy - abs(k))} L{num(cx + k * 0.6)},{num(cy)} L{num(cx - k * 0.5)},{num(cy + abs(k))}"
        p.stroke(mark, INK, width=20)
        p.stroke(mark, CREAM, width=11)

    return draw


def draw_gallery_locked(p):
    """An empty picture place: a latte card with a dashed frame, a small easel picture and a lock."""
    w, h = p.width, p.height
    card = rrect_d(8, 8, w - 16, h - 24, 40)
    p.drop(card, dy=10)
    p.path(card, LATTE, width=6)
    p.add(el("path", d=rrect_d(34, 34, w - 68, h - 76, 26), fill=lighten(LATTE, 0.35), stroke=CARAMEL,
             stroke_width=5, stroke_dasharray="22 14", stroke_linecap="round"))
    # a little framed landscape, faded
    fx, fy, fw, fh = w * 0.27, h * 0.2, w * 0.46, h * 0.34
    p.add(el("path", d=rrect_d(fx, fy, fw, fh, 16), fill=CREAM, opacity=0.85, **p.line(5)))
    p.add(el("path", d=f"M{num(fx + 10)},{num(fy + fh - 10)} L{num(fx + fw * 0.38)},{num(fy + fh * 0.45)} "
             f"L{num(fx + fw * 0.6)},{num(fy + fh * 0.7)} L{num(fx + fw * 0.75)},{num(fy + fh * 0.55)} "
             f"L{num(fx + fw - 10)},{num(fy + fh - 10)} Z", fill=mix(MINT, GRAY, 0.4)))
    p.add(el("circle", cx=fx + fw * 0.75, cy=fy + fh * 0.3, r=fh * 0.12, fill=mix(BUTTER, GRAY, 0.3)))
    padlock(p, w / 2, h * 0.72, w * 0.1)
    for x, y, s in ((w * 0.18, h * 0.16, 10), (w * 0.84, h * 0.2, 8), (w * 0.82, h * 0.82, 9)):
        p.add(el("path", d=star_d(x, y, s, s * 0.35, 4, rotation=0), fill=WHITE, opacity=0.8))


def draw_number_badge(p):
    """A round coffee badge behind a chapter number, dark enough for cream digits."""
    s = p.width
    p.add(el("circle", cx=s / 2, cy=s / 2 + 4, r=s / 2 - 6, fill=INK, opacity=0.18))
    p.path(circle_d(s / 2, s / 2, s / 2 - 6), COFFEE, width=4)
    # The gloss stays in the top-left rim, clear of the digits.
    p.add(el("ellipse", cx=s * 0.3, cy=s * 0.19, rx=s * 0.1, ry=s * 0.045, fill=CREAM, opacity=0.5,
             transform=f"rotate(-25 {num(s * 0.3)} {num(s * 0.19)})"))


def draw_icon_ring(p):
    """The round mint plate with a butter rim that carries Ara's chapter icon over the café."""
    s = p.width
    p.add(el("circle", cx=s / 2, cy=s / 2 + 8, r=s / 2 - 8, fill=INK, opacity=0.2))
    p.path(circle_d(s / 2, s / 2, s / 2 - 10), BUTTER, width=6)
    p.path(circle_d(s / 2, s / 2, s / 2 - 26), lighten(MINT, 0.25), width=4)
    p.add(el("ellipse", cx=s * 0.36, cy=s * 0.24, rx=s * 0.14, ry=s * 0.06, fill=WHITE, opacity=0.6))


PICTURES = {
    "story_entry": (370, 150, draw_entry),
    "story_lock_veil": (370, 150, draw_lock_veil),
    "icon_lock": (120, 120, draw_lock_mark),
    "ui_arrow_left": (110, 110, draw_arrow(-1)),
    "ui_arrow_right": (110, 110, draw_arrow(1)),
    "gallery_locked": (400, 400, draw_gallery_locked),
    "number_badge": (96, 96, draw_number_badge),
    "icon_ring": (240, 240, draw_icon_ring),
}


def write_all(folder):
    for name, (width, height, draw) in PICTURES.items():
        picture = Svg(width, height, outline=5)
        draw(picture)
        picture.save(folder, name)
    return len(PICTURES)


if __name__ == "__main__":
    print(f"wrote {write_all(pictures_folder(sys.argv))} story pictures")
