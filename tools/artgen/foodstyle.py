"""House palette and small SVG drawing helpers for the food pictures.

The pictures are flat, rounded shapes with a soft warm-brown outline. A shape is
shaded by filling it with a darker tint and laying the base colour over it,
shifted up-left and clipped to the shape, which leaves a flat shadow crescent on
the bottom/right side.
"""

from pathlib import Path

# The house palette and colour helpers are shared with every other picture.
from style import (  # noqa: F401  (re-exported for foods.py)
    BUTTER, CARAMEL, COFFEE, CREAM, ESPRESSO, FONT_FAMILY, INK, LATTE, LEAF, MINT, OUTLINE_LARGE,
    OUTLINE_SMALL, ROSE, SKY, TOMATO, WHITE, darken, lighten, mix)


def _number(value):
    if isinstance(value, float):
        text = f"{value:.2f}".rstrip("0").rstrip(".")
        return "0" if text == "-0" else text
    return str(value)


def element(tag, content="", **attrs):
    """One SVG element; attribute names use _ for - (stroke_width), class_ for class."""
    parts = [tag]
    for key, value in attrs.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        parts.append(f'{name}="{_number(value)}"')
    opening = " ".join(parts)
    if content:
        return f"<{opening}>{content}</{tag}>"
    return f"<{opening}/>"


def ellipse_path(cx, cy, rx, ry):
    """An ellipse as path data, so it can be combined with others (rings, holes)."""
    return (
        f"M{_number(cx - rx)},{_number(cy)} "
        f"a{_number(rx)},{_number(ry)} 0 1,0 {_number(2 * rx)},0 "
        f"a{_number(rx)},{_number(ry)} 0 1,0 {_number(-2 * rx)},0 Z"
    )


class Picture:
    """Collects the elements of one SVG picture and its clip paths."""

    def __init__(self, width=256, height=256, outline=OUTLINE_LARGE):
        self.width = width
        self.height = height
        self.outline = outline
        self._defs = []
        self._body = []

    def add(self, text):
        self._body.append(text)

    def line_style(self, line=None, colour=INK):
        return {
            "stroke": colour,
            "stroke_width": self.outline if line is None else line,
            "stroke_linejoin": "round",
            "stroke_linecap": "round",
        }

    def shape(self, tag, fill, outline=True, line=None, **attrs):
        """A filled shape, outlined in ink unless outline is False."""
        style = self.line_style(line) if outline else {}
        self.add(element(tag, fill=fill, **style, **attrs))

    def stroke(self, d, colour=INK, line=None, **attrs):
        """An open line (steam, stripes, sprinkles)."""
        self.add(element("path", d=d, fill="none", **self.line_style(line, colour), **attrs))

    def clip(self, tag, **attrs):
        """Registers a clip path shaped like the given element; returns its url()."""
        clip_id = f"c{len(self._defs)}"
        self._defs.append(element("clipPath", element(tag, **attrs), id=clip_id))
        return f"url(#{clip_id})"

    def clipped(self, clip_url, parts):
        self.add(element("g", "".join(parts), clip_path=clip_url))

    def shaded(self, tag, fill, shift=(8, 8), line=None, extra=(), **attrs):
        """A shape with a flat shadow on its bottom/right and an ink outline.

        extra: more element strings drawn inside the shape, over the shading.
        """
        clip_url = self.clip(tag, **attrs)
        shift_x, shift_y = shift
        # The shift wraps the shape so it is applied on screen, after the shape's own transform.
        lit = element("g", element(tag, fill=fill, **attrs), transform=f"translate({-shift_x},{-shift_y})")
        self.clipped(clip_url, [element(tag, fill=darken(fill), **attrs), lit, *extra])
        self.add(element(tag, fill="none", **self.line_style(line), **attrs))

    def ground_shadow(self, cx, cy, rx, ry):
        """The flat shadow the object casts on the table."""
        self.add(element("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=INK, opacity=0.18))

    def svg(self):
        defs = element("defs", "".join(self._defs)) if self._defs else ""
        body = "\n  ".join(self._body)
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
            f'viewBox="0 0 {self.width} {self.height}">\n  {defs}\n  {body}\n</svg>\n'
        )


def write_picture(folder, name, picture):
    path = Path(folder) / f"{name}.svg"
    path.write_text(picture.svg(), encoding="utf-8")
    return path
