"""A small vocabulary for writing SVG. Shapes are strings; keyword arguments become attributes."""

import hashlib
import math
import re

PIXELS_PER_UNIT = 2

_definitions = {}


def _text(value):
    return f"{round(value, 3):g}" if isinstance(value, float) else str(value)


def element(tag, *children, **attributes):
    written = "".join(f' {name.rstrip("_").replace("_", "-")}="{_text(value)}"' for name, value in attributes.items())
    return f"<{tag}{written}>{''.join(children)}</{tag}>"


def define(tag, *children, **attributes):
    """Returns a reference to a gradient, clip or filter; a document that uses it includes it."""
    name = "d" + hashlib.sha256(element(tag, *children, **attributes).encode()).hexdigest()[:10]
    _definitions[name] = element(tag, *children, id=name, **attributes)
    return f"url(#{name})"


def document(size, *shapes, view=None):
    """A picture of `size` design units, drawn in the coordinates `view` (by default the same units)."""
    body = "".join(shapes)
    used = sorted(set(re.findall(r"url\(#(\w+)\)", body)))
    width, height = view or size
    return element("svg", element("defs", *(_definitions[name] for name in used)), body,
                   xmlns="http://www.w3.org/2000/svg", viewBox=f"0 0 {width} {height}",
                   width=size[0] * PIXELS_PER_UNIT, height=size[1] * PIXELS_PER_UNIT,
                   stroke_linecap="round", stroke_linejoin="round")


# Shapes

def group(*shapes, **attributes):
    return element("g", *shapes, **attributes)


def place(*shapes, x=0, y=0, scale=1, turn=0):
    return group(*shapes, transform=f"translate({_text(x)} {_text(y)}) rotate({_text(turn)}) scale({_text(scale)})")


def mirrored(*shapes):
    """The shapes and their reflection in the line x = 0."""
    return group(*shapes) + group(*shapes, transform="scale(-1 1)")


def around(count, *shapes):
    """The shapes, repeated evenly around the origin."""
    return "".join(place(*shapes, turn=360 * i / count) for i in range(count))


def path(outline, fill="inherit", **attributes):
    return element("path", d=outline, fill=fill, **attributes)


def line(outline, colour, width, **attributes):
    return path(outline, "none", stroke=colour, stroke_width=width, **attributes)


def circle(x, y, radius, fill="inherit", **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ring(x, y, radius, colour, width, **attributes):
    return circle(x, y, radius, "none", stroke=colour, stroke_width=width, **attributes)


def ellipse(x, y, radius_x, radius_y, fill="inherit", **attributes):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **attributes)


def rect(x, y, width, height, fill="inherit", radius=0, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **attributes)


def frame(size, inset, colour, width, radius=0, **attributes):
    """A rectangular line that runs `inset` inside the edges of a picture."""
    return rect(inset, inset, size[0] - 2 * inset, size[1] - 2 * inset, "none", radius,
                stroke=colour, stroke_width=width, stroke_linejoin="miter", **attributes)


def character(text, size, fill, face="Serif", **attributes):
    """A Chinese character centred on the origin; its square reaches 0.12 of its size below the baseline."""
    return element("text", text, y=0.38 * size, font_size=size, fill=fill, font_family=f"Noto {face} CJK TC",
                   font_weight="bold", text_anchor="middle", **attributes)


# Outlines

def polyline(points):
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points)


def star(radius, inner=0.382, tips=5):
    """A star around the origin with one tip upwards."""
    corners = ((radius * (inner if i % 2 else 1), math.pi * i / tips) for i in range(2 * tips))
    return polyline((reach * math.sin(angle), -reach * math.cos(angle)) for reach, angle in corners) + "Z"


def symmetric(half):
    """Closes the right half of an outline (absolute M, L, Q and C, from x = 0 to x = 0) with its reflection."""
    steps = [(command, re.findall(r"(-?[\d.]+) (-?[\d.]+)", numbers))
             for command, numbers in re.findall(r"([MLQC])([^MLQC]+)", half)]
    back = ""
    for (_, before), (command, points) in zip(steps, steps[1:]):
        reverse = points[-2::-1] + before[-1:]
        back = command + " ".join(f"{-float(x):g} {y}" for x, y in reverse) + back
    return half + back + "Z"


# Paints and effects

def _stops(stops):
    """Each stop is a colour (spread evenly) or a tuple of offset, colour and optionally opacity."""
    for i, stop in enumerate(stops):
        offset, colour, *opacity = (i / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        yield element("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else 1)


def linear(*stops, to=(0, 1)):
    return define("linearGradient", *_stops(stops), x1=0, y1=0, x2=to[0], y2=to[1])


def upright(top, bottom, *stops):
    """A vertical gradient between two heights, which runs unbroken across the shapes that share it."""
    return define("linearGradient", *_stops(stops), gradientUnits="userSpaceOnUse", x1=0, y1=top, x2=0, y2=bottom)


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    return define("radialGradient", *_stops(stops), cx=centre[0], cy=centre[1], r=radius)


def clipped(outline, *shapes):
    return group(*shapes, clip_path=define("clipPath", outline))


def shadow(x, y, radius_x, radius_y, strength=0.6, core=0.85):
    return ellipse(x, y, radius_x, radius_y, radial((core, "#000000", strength), (1, "#000000", 0)))


def mix(first, second, share):
    """The colour `share` of the way from one "#rrggbb" to another."""
    pairs = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in pairs).hex()


def brightness(colour):
    return sum(bytes.fromhex(colour[1:])) / (3 * 255)


def lighter(colour, share):
    return mix(colour, "#fffaf0", share)


def darker(colour, share):
    return mix(colour, "#120804", share)
