"""Marubel house style: palette, outline and the shape helpers every picture shares.

Pictures are flat, warm, rounded vector shapes with a soft warm-brown outline.
A shape is shaded by filling it with a darker tint and laying the base colour
over it, shifted up-left and clipped to the shape: that leaves a flat shadow
crescent on the bottom/right side. Highlights are small cream shapes.

Everything here writes plain SVG text that rsvg-convert rasterises at the
picture's own width/height. Only the standard library is used.
"""

import math
from pathlib import Path

# ---------------------------------------------------------------- palette

INK = "#5A3A2E"
CREAM = "#FFF4E0"
LATTE = "#E8C9A0"
CARAMEL = "#C98B4F"
COFFEE = "#7A4B32"
ESPRESSO = "#4A2E22"
TOMATO = "#E4574B"
# The deep tomato of buttons and ribbons that carry cream words: cream on it reads at 5.8:1,
# and at 5.2:1 on its slightly lighter top band (tomato itself gives 3.3:1), with room for the
# blur of small screens.
BRICK = "#A83A33"
BRICK_BAND = 0.06  # how much lighter the top band of a brick face is
DEEP_TEAL = "#2A6E63"  # the cool sister of brick: cream words on it read at 5.5:1
MINT = "#7CC6A4"
BUTTER = "#F6C85F"
SKY = "#8EC5E8"
ROSE = "#F29CB0"
LEAF = "#8DBF6A"
WHITE = "#FFFFFF"
GRAY = "#B9ADA3"  # a warm gray for disabled buttons and veils

OUTLINE_LARGE = 6
OUTLINE_SMALL = 4
FONT_FAMILY = "Quicksand"
SHADOW_OPACITY = 0.18

# One world unit of the café is this many picture pixels.
UNIT_PX = 192


# ---------------------------------------------------------------- colours


def _rgb(colour):
    value = colour.lstrip("#")
    return [int(value[i : i + 2], 16) for i in (0, 2, 4)]


def mix(first, second, amount):
    """Blends two colours; amount 0 gives first, 1 gives second."""
    a, b = _rgb(first), _rgb(second)
    channels = (round(x + (y - x) * amount) for x, y in zip(a, b))
    return "#" + "".join(f"{c:02X}" for c in channels)


def darken(colour, amount=0.15):
    return mix(colour, "#000000", amount)


def lighten(colour, amount=0.3):
    return mix(colour, WHITE, amount)


def shade(colour):
    """The house shadow tint of a colour: 15 % darker, nudged towards the ink so it stays warm."""
    return mix(darken(colour, 0.12), INK, 0.08)


# ---------------------------------------------------------------- SVG text


def num(value):
    """A number as short SVG text (two decimals at most)."""
    if isinstance(value, float):
        text = f"{value:.2f}".rstrip("0").rstrip(".")
        return "0" if text in ("-0", "") else text
    return str(value)


def _escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def el(tag, content="", **attrs):
    """One SVG element; attribute names use _ for - (stroke_width), a trailing _ for keywords (class_)."""
    parts = [tag]
    for key, value in attrs.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        text = num(value) if isinstance(value, (int, float)) else str(value)
        parts.append(f'{name}="{text}"')
    opening = " ".join(parts)
    if content:
        return f"<{opening}>{content}</{tag}>"
    return f"<{opening}/>"


def g(*children, **attrs):
    """A group of already written elements."""
    return el("g", "".join(children), **attrs)


def ink(width=OUTLINE_LARGE, colour=INK):
    """Stroke attributes of the house outline."""
    return {"stroke": colour, "stroke_width": width, "stroke_linejoin": "round", "stroke_linecap": "round"}


# ---------------------------------------------------------------- path data


def pt(x, y):
    return f"{num(float(x))},{num(float(y))}"


def rrect_d(x, y, w, h, r):
    """A rounded rectangle as path data (r is clamped to half the short side)."""
    r = max(0.0, min(float(r), w / 2, h / 2))
    return (
        f"M{pt(x + r, y)} H{num(float(x + w - r))} A{num(r)},{num(r)} 0 0 1 {pt(x + w, y + r)} "
        f"V{num(float(y + h - r))} A{num(r)},{num(r)} 0 0 1 {pt(x + w - r, y + h)} "
        f"H{num(float(x + r))} A{num(r)},{num(r)} 0 0 1 {pt(x, y + h - r)} "
        f"V{num(float(y + r))} A{num(r)},{num(r)} 0 0 1 {pt(x + r, y)} Z"
    )


def ellipse_d(cx, cy, rx, ry):
    """An ellipse as path data, so it can be combined with others (rings, holes)."""
    return (
        f"M{pt(cx - rx, cy)} a{num(float(rx))},{num(float(ry))} 0 1,0 {num(float(2 * rx))},0 "
        f"a{num(float(rx))},{num(float(ry))} 0 1,0 {num(float(-2 * rx))},0 Z"
    )


def circle_d(cx, cy, r):
    return ellipse_d(cx, cy, r, r)


def poly_d(points, closed=True):
    """Straight segments through the points."""
    d = "M" + " L".join(pt(x, y) for x, y in points)
    return d + (" Z" if closed else "")


def smooth_d(points, closed=True, tension=0.5):
    """A smooth curve through the points (Catmull-Rom turned into cubic Béziers)."""
    n = len(points)
    if n < 3:
        return poly_d(points, closed)
    d = f"M{pt(*points[0])}"
    count = n if closed else n - 1
    for i in range(count):
        p0 = points[(i - 1) % n] if closed or i > 0 else points[0]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else p2
        k = tension / 3
        c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        d += f" C{pt(*c1)} {pt(*c2)} {pt(*p2)}"
    return d + (" Z" if closed else "")


def round_poly_d(points, radius):
    """A polygon whose corners are rounded with the given radius."""
    n = len(points)
    d = ""
    for i in range(n):
        prev_p, here, next_p = points[i - 1], points[i], points[(i + 1) % n]
        v1 = (prev_p[0] - here[0], prev_p[1] - here[1])
        v2 = (next_p[0] - here[0], next_p[1] - here[1])
        l1, l2 = math.hypot(*v1), math.hypot(*v2)
        r = min(radius, l1 / 2, l2 / 2)
        a = (here[0] + v1[0] / l1 * r, here[1] + v1[1] / l1 * r)
        b = (here[0] + v2[0] / l2 * r, here[1] + v2[1] / l2 * r)
        d += (f"M{pt(*a)}" if i == 0 else f" L{pt(*a)}") + f" Q{pt(*here)} {pt(*b)}"
    return d + " Z"


def star_d(cx, cy, outer, inner, spikes=5, rotation=-90, corner=0.0):
    """A star (or starburst) centred on cx, cy; corner > 0 rounds its points."""
    points = []
    for i in range(spikes * 2):
        r = outer if i % 2 == 0 else inner
        angle = math.radians(rotation + i * 180 / spikes)
        points.append((cx + r * math.cos(angle), cy + r * math.sin(angle)))
    return round_poly_d(points, corner) if corner else poly_d(points)


def heart_d(cx, cy, width, height):
    """A heart, point down, fitting in width x height."""
    w, h = width / 2, height / 2

    def at(x, y):
        return pt(cx + x * w, cy + y * h)

    return (
        f"M{at(0, 1)} C{at(-0.3, 0.7)} {at(-1, 0.1)} {at(-1, -0.4)} "
        f"C{at(-1, -1)} {at(-0.2, -1.1)} {at(0, -0.55)} "
        f"C{at(0.2, -1.1)} {at(1, -1)} {at(1, -0.4)} "
        f"C{at(1, 0.1)} {at(0.3, 0.7)} {at(0, 1)} Z"
    )


def gear_d(cx, cy, outer, inner, teeth=8, hole=0.0):
    """A cog wheel with rounded teeth; hole > 0 cuts a centre hole (use fill-rule evenodd)."""
    points = []
    steps = teeth * 4
    for i in range(steps):
        angle = 2 * math.pi * (i + 0.5) / steps
        r = outer if (i % 4) in (0, 1) else inner
        points.append((cx + r * math.cos(angle), cy + r * math.sin(angle)))
    d = round_poly_d(points, (outer - inner) * 0.45)
    if hole:
        d += " " + circle_d(cx, cy, hole)
    return d


def balloon_d(x, y, w, h, r, tail_x, tail_w, tail_h, tail_lean=0.0):
    """A rounded speech balloon with a tail under its bottom edge, as one outline."""
    r = min(r, w / 2, h / 2)
    bottom = y + h
    tl = tail_x - tail_w / 2
    tr = tail_x + tail_w / 2
    tip = (tail_x + tail_lean, bottom + tail_h)
    return (
        f"M{pt(x + r, y)} H{num(float(x + w - r))} A{num(float(r))},{num(float(r))} 0 0 1 {pt(x + w, y + r)} "
        f"V{num(float(bottom - r))} A{num(float(r))},{num(float(r))} 0 0 1 {pt(x + w - r, bottom)} "
        f"H{num(float(tr))} Q{pt(tr - tail_w * 0.1, bottom + tail_h * 0.55)} {pt(*tip)} "
        f"Q{pt(tl + tail_w * 0.25, bottom + tail_h * 0.35)} {pt(tl, bottom)} "
        f"H{num(float(x + r))} A{num(float(r))},{num(float(r))} 0 0 1 {pt(x, bottom - r)} "
        f"V{num(float(y + r))} A{num(float(r))},{num(float(r))} 0 0 1 {pt(x + r, y)} Z"
    )


# ---------------------------------------------------------------- pictures


class Svg:
    """Collects the elements of one SVG picture, its gradients and clip paths."""

    def __init__(self, width, height, outline=None):
        self.width = width
        self.height = height
        self.outline = outline if outline is not None else (OUTLINE_LARGE if max(width, height) > 160 else OUTLINE_SMALL)
        self._defs = []
        self._body = []
        self._next_id = 0

    # -- plumbing

    def new_id(self, prefix):
        self._next_id += 1
        return f"{prefix}{self._next_id}"

    def add(self, *texts):
        self._body.extend(texts)

    def define(self, text):
        self._defs.append(text)

    def line(self, width=None, colour=INK):
        return ink(self.outline if width is None else width, colour)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        """A linear gradient (stops: (offset, colour[, opacity])) in the shape's box; returns url()."""
        grad_id = self.new_id("lg")
        self.define(el("linearGradient", _stops(stops), id=grad_id, x1=x1, y1=y1, x2=x2, y2=y2))
        return f"url(#{grad_id})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5):
        grad_id = self.new_id("rg")
        self.define(el("radialGradient", _stops(stops), id=grad_id, cx=cx, cy=cy, r=r))
        return f"url(#{grad_id})"

    def clip(self, d, rule=None):
        """Registers a clip path of the given path data; returns its url()."""
        clip_id = self.new_id("c")
        self.define(el("clipPath", el("path", d=d, clip_rule=rule), id=clip_id))
        return f"url(#{clip_id})"

    def begin(self):
        """Starts collecting elements for a group (see end)."""
        self._stack = getattr(self, "_stack", [])
        self._stack.append(self._body)
        self._body = []

    def end(self, **attrs):
        """Wraps everything added since begin() in one <g> (e.g. transform=...)."""
        inner = self._body
        self._body = self._stack.pop()
        self._body.append(g(*inner, **attrs))

    # -- drawing

    def path(self, d, fill, outline=True, width=None, line_colour=INK, **attrs):
        """A filled path, outlined in ink unless outline is False."""
        style = self.line(width, line_colour) if outline else {}
        self.add(el("path", d=d, fill=fill, **style, **attrs))

    def stroke(self, d, colour=INK, width=None, **attrs):
        """An open line (steam, seams, creases)."""
        self.add(el("path", d=d, fill="none", **self.line(width, colour), **attrs))

    def tube(self, d, colour, width, outline=None):
        """A thick rounded stroke with an ink rim (arms, legs, straps, handles)."""
        rim = self.outline if outline is None else outline
        self.add(el("path", d=d, fill="none", **ink(width + 2 * rim)))
        self.add(el("path", d=d, fill="none", **ink(width, colour)))

    def shaded(self, d, fill, shift=(0, -8), width=None, extra=(), shadow=None, outline=True):
        """A shape with a flat shadow on its bottom/right side, its outline drawn last.

        shift moves the lit part; the default (0, -8) leaves the shadow along the bottom.
        extra: more element strings drawn inside the shape (clipped), over the shading.
        """
        clip_url = self.clip(d)
        dark = shadow or shade(fill)
        lit = el("path", d=d, fill=fill, transform=f"translate({num(float(shift[0]))},{num(float(shift[1]))})")
        self.add(g(el("path", d=d, fill=dark), lit, *extra, clip_path=clip_url))
        if outline:
            self.add(el("path", d=d, fill="none", **self.line(width)))

    def clipped(self, d, *children):
        """Children drawn only inside the path."""
        self.add(g(*children, clip_path=self.clip(d)))

    def drop(self, d, dx=0, dy=8, opacity=SHADOW_OPACITY, colour=INK):
        """A soft drop shadow drawn as a flat shape under what follows."""
        self.add(el("path", d=d, fill=colour, opacity=opacity, transform=f"translate({num(float(dx))},{num(float(dy))})"))

    def ground(self, cx, cy, rx, ry, opacity=SHADOW_OPACITY):
        """The flat shadow an object casts on the floor or table."""
        self.add(el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=INK, opacity=opacity))

    def gloss(self, d, opacity=0.7, colour=CREAM):
        """A small highlight shape."""
        self.add(el("path", d=d, fill=colour, opacity=opacity))

    def text(self, x, y, words, size, fill=INK, outline_colour=None, outline_width=0, anchor="middle", weight="bold",
             spacing=None, **attrs):
        """Lettering in the house font; an outline is drawn as a wider stroke behind the fill."""
        common = {
            "x": x,
            "y": y,
            "font_family": FONT_FAMILY,
            "font_weight": weight,
            "font_size": size,
            "text_anchor": anchor,
            "letter_spacing": spacing,
        }
        common.update(attrs)
        if outline_colour and outline_width:
            self.add(el("text", _escape(words), fill=outline_colour, **ink(outline_width, outline_colour), **common))
        self.add(el("text", _escape(words), fill=fill, **common))

    def svg(self):
        defs = el("defs", "".join(self._defs)) if self._defs else ""
        body = "\n  ".join(self._body)
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
            f'viewBox="0 0 {self.width} {self.height}">\n  {defs}\n  {body}\n</svg>\n'
        )

    def save(self, folder, name):
        path = Path(folder) / f"{name}.svg"
        path.write_text(self.svg(), encoding="utf-8")
        return path


def _stops(stops):
    parts = []
    for stop in stops:
        offset, colour = stop[0], stop[1]
        opacity = stop[2] if len(stop) > 2 else None
        parts.append(el("stop", offset=offset, stop_color=colour, stop_opacity=opacity))
    return "".join(parts)


def save_all(table, folder):
    """Writes every picture of a {name: Svg} table into the folder; returns how many."""
    for name, picture in table.items():
        picture.save(folder, name)
    return len(table)


def draw_all(table, folder):
    """Draws every picture of a {name: (width, height, draw)} table into the folder; returns how many."""
    for name, (width, height, draw) in table.items():
        picture = Svg(width, height)
        draw(picture)
        picture.save(folder, name)
    return len(table)


def pictures_folder(argv):
    """The output folder: argv[1] if given, else the repo's assets/pictures."""
    root = Path(__file__).resolve().parents[2]
    folder = Path(argv[1]) if len(argv) > 1 else root / "assets" / "pictures"
    folder.mkdir(parents=True, exist_ok=True)
    return folder
