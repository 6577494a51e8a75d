"""Surfaces for boards and tables. Each function fills a rectangle of `size` from the origin."""

import math
import random

from svg import circle, clipped, darker, define, element, ellipse, group, line, linear, place, polyline, radial, rect


def mottle(size, colour, frequency, strength, octaves=1):
    """A veil of `colour` whose density follows noise; unequal frequencies draw it out into fibres."""
    red, green, blue = (channel / 255 for channel in bytes.fromhex(colour[1:]))
    matrix = f"0 0 0 0 {red:.3f} 0 0 0 0 {green:.3f} 0 0 0 0 {blue:.3f} {strength} 0 0 0 {-0.4 * strength:.3f}"
    noise = define("filter",
                   element("feTurbulence", type="fractalNoise", baseFrequency=frequency, numOctaves=octaves, seed=7),
                   element("feColorMatrix", values=matrix),
                   x=0, y=0, width=1, height=1, color_interpolation_filters="sRGB")
    return rect(0, 0, *size, filter=noise)


def _growth_rings(width, height, colour, chance):
    """The arches that a saw lays open when it cuts through a trunk at a slight slant."""
    pith, slant, phase = width * chance.uniform(0.35, 0.65), chance.uniform(0.035, 0.06), chance.uniform(0, 6)
    nearest = 26

    def bend(x, y):
        return pith + x + 9 * math.sin(y / 170 + phase + x / 140) + 1.6 * math.sin(y / 37 + x / 23 + phase), y

    radius = nearest
    while radius < width * 0.75 + nearest:
        radius += chance.uniform(2.5, 8)
        apex = height - (radius - nearest) / slant
        top = max(apex, -10)
        heights = [top + (height + 10 - top) * (i / 40) ** 1.7 for i in range(41)]
        side = [(math.sqrt(max(0, radius ** 2 - (nearest + slant * (height - y)) ** 2)), y) for y in heights]
        arch = polyline([bend(-x, y) for x, y in reversed(side)] + [bend(x, y) for x, y in side])
        yield line(arch, colour, chance.uniform(3, 8), stroke_opacity=chance.uniform(0.03, 0.1))
        yield line(arch, colour, chance.uniform(0.7, 1.7), stroke_opacity=chance.uniform(0.08, 0.24))


def wood(size, colour, grain, planks=3):
    chance = random.Random(colour)
    width, height = size[0] / planks, size[1]
    boards = []
    for i in range(planks):
        plank = clipped(rect(0, 0, width, height),
                        rect(0, 0, width, height, grain, fill_opacity=chance.uniform(0, 0.08)),
                        *_growth_rings(width, height, grain, chance))
        boards.append(place(plank, x=(i + 1) * width, y=height, turn=180) if i % 2 else place(plank, x=i * width))
    return rect(0, 0, *size, colour) + group(*boards) + mottle(size, grain, "0.55 0.014", 0.55)


def bamboo(size, colour, grain):
    chance = random.Random(colour)
    width, strips = 25, []
    for x in range(0, size[0], width):
        strips.append(rect(x, 0, width, size[1], grain, fill_opacity=chance.uniform(0, 0.2)))
        strips.append(line(f"M{x} 0V{size[1]}", grain, 1.2, stroke_opacity=0.32))
        for y in range(-chance.randrange(300), size[1], chance.randrange(280, 380)):
            strips.append(ellipse(x + width / 2, y, width * 0.6, 22, radial((0, grain, 0.22), (1, grain, 0))))
            strips.append(line(f"M{x + 1} {y}q{width / 2 - 1} 4 {width - 2} 0", grain, 1.4, stroke_opacity=0.4))
    return rect(0, 0, *size, colour) + group(*strips) + mottle(size, grain, "0.6 0.004", 0.5)


def _veins(size, colour, chance):
    for _ in range(14):
        x, y, heading, points = chance.uniform(-200, size[0]), chance.uniform(-200, size[1]), 0.8, []
        for _ in range(chance.randrange(40, 110)):
            heading += chance.uniform(-0.4, 0.4) + (0.8 - heading) * 0.12
            x, y = x + 8 * math.cos(heading), y + 8 * math.sin(heading)
            points.append((x, y))
        fading = linear((0, colour, 0), (0.5, colour, 1), (1, colour, 0))
        for width, opacity in ((12, 0.05), (5, 0.08), (1.3, 0.26)):
            yield line(polyline(points), fading, width, stroke_opacity=opacity)


def stone(size, colour, vein):
    return (rect(0, 0, *size, colour) + mottle(size, vein, "0.005 0.008", 0.8, octaves=3)
            + group(*_veins(size, vein, random.Random(colour))))


def paper(size, colour, fibre):
    chance = random.Random(colour)
    fibres = (place(line(f"M0 0q8 {chance.uniform(-7, 7):.1f} {chance.uniform(10, 30):.1f} 0", fibre, 0.7,
                         stroke_opacity=chance.uniform(0.08, 0.3)),
                    x=chance.uniform(0, size[0]), y=chance.uniform(0, size[1]), turn=chance.uniform(0, 360))
              for _ in range(700))
    return rect(0, 0, *size, colour) + mottle(size, fibre, "0.012", 0.3, octaves=2) + group(*fibres)


def gold_dust(size, colour, count):
    """Flecks of leaf, sprinkled in drifts as on lacquer ware."""
    chance = random.Random(count)
    drifts = [(chance.uniform(0, size[0]), chance.uniform(0, size[1])) for _ in range(12)]
    return group(*(circle(chance.gauss(x, 90), chance.gauss(y, 90), chance.uniform(0.4, 1.3), colour,
                          fill_opacity=chance.uniform(0.1, 0.55)) for x, y in chance.choices(drifts, k=count)))


def lacquer(size, colour, leaf):
    return (rect(0, 0, *size, colour) + mottle(size, darker(colour, 0.5), "0.003 0.12", 0.3)
            + gold_dust(size, leaf, 1500))


def lamplight(size, shade):
    """Warm light from above the middle, falling off to `shade` at the corners."""
    width, height = size
    return (ellipse(width * 0.45, height * 0.35, width * 0.7, height * 0.6,
                    radial((0, "#ffe9c0", 0.1), (1, "#ffe9c0", 0)))
            + rect(0, 0, width, height, radial((0.45, "#140602", 0), (1, "#140602", shade), radius=0.75)))
