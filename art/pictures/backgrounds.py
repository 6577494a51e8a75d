"""The two backgrounds. They are turned on their side in a wide window, so neither has an up or a down."""

from materials import gold_dust, lamplight, mottle, wood
from palette import GOLD
from svg import around, circle, document, group, line, place, radial, rect, ring

VIEW = (640, 1136)
# Half the usual density: they are soft, always stretched, and decoded before the first frame.
SIZE = (320, 568)


def _linked_coins():
    """The old lattice of overlapping circles, fading out towards the middle where the text is."""
    pitch, (width, height) = 64, VIEW
    for row in range(-1, 2 * height // pitch + 3):
        for column in range(width // pitch + 1):
            x, y = (column + row % 2 / 2) * pitch, row * pitch / 2 - 8
            distance = ((x / width - 0.5) ** 2 + (y / height - 0.5) ** 2) ** 0.5
            if distance > 0.3:
                yield ring(x, y, pitch / 2, GOLD, 1.2, stroke_opacity=(distance - 0.3) * 0.5)


def _medallion():
    fret = line("M-12 -268V-286H8V-274H-2V-280M-12 -268H13", GOLD, 1.6)
    rings = (ring(0, 0, radius, GOLD, width) for radius, width in ((296, 2.4), (259, 1.2)))
    return group(place(around(68, fret), *rings, x=VIEW[0] / 2, y=VIEW[1] / 2), opacity=0.11)


def _menu():
    return document(SIZE, rect(0, 0, *VIEW, radial("#45190f", "#2c100b", "#170907", radius=0.72)),
                    mottle(VIEW, "#0c0403", "0.25 0.004", 0.3), *_linked_coins(),
                    circle(VIEW[0] / 2, VIEW[1] / 2, 330, radial((0.8, "#3a150d", 0.5), (1, "#3a150d", 0))),
                    _medallion(), gold_dust(VIEW, "#b98a3e", 260), view=VIEW)


def _table():
    return document(SIZE, wood(VIEW, "#301a12", "#080302", planks=2), lamplight(VIEW, 0.7), view=VIEW)


def files():
    yield "GUI/GUIPortal/Background.jpg", _menu()
    yield "GUI/GUIBoard/Background.jpg", _table()
