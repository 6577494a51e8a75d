"""The shapes of the pieces, without colour. Each stands on the line x = 0, between y = 4 and y = 94."""

from typing import NamedTuple

from svg import around, circle, path, place, rect, star, symmetric


class Figure(NamedTuple):
    parts: tuple  # filled shapes, from back to front
    cuts: str = ""  # an outline of lines engraved into them


def _turned(half):
    return path(symmetric(half))


def _collar(y, reach, height=6.5):
    return rect(-reach, y, 2 * reach, height, radius=height / 2)


def _foot(reach):
    return (_collar(75, reach - 6, 9),
            _turned(f"M0 82L{reach - 7} 82Q{reach} 82 {reach} 88L{reach} 91Q{reach} 93 {reach - 2} 93L0 93"))


def _stem(y, waist, reach):
    return _turned(f"M0 {y}L{waist} {y}C{waist} {y + 12} {waist + 3} 70 {reach} 77L0 77")


def _pearls(radius, *points):
    return tuple(circle(side * x, y, radius) for x, y in points for side in ((1, -1) if x else (1,)))


_HORSE = Figure(
    (path("M-2 14C24 9 35 42 24 77H10Z"),
     path("M-19 77C-19 64 -8 58 -4 46C-8 49 -12 49 -15 50C-18 52 -19 57 -24 57C-29 56 -33 52 -32 47"
          "C-28 40 -23 34 -20 27C-18 22 -14 19 -10 17L-10 6L-1 15C16 18 24 42 17 77Z")),
    "M-15.5 30.5l3 -1.6M-27 47.5l.6 -.8M-4 46Q1 42 1 35M-26 55l4 -4")

TURNED = {
    "King": Figure((_turned("M0 4L3 4L3 9L8.5 9L8.5 15L3 15L3 28L0 28"), _stem(52, 9, 20),
                    _turned("M0 27C5 18 23 19 23 32C23 39 15 43 13 50L0 50"), _collar(47, 17), *_foot(29)),
                   "M0 29V43"),
    "Queen": Figure((_stem(52, 8, 19), _turned("M0 13L6 33L14 17L15 36L27 25L13 50L0 50"),
                     *_pearls(3.7, (0, 11), (14, 15), (27, 23)), _collar(47, 16), *_foot(28))),
    "Rook": Figure((_turned("M0 36L14 36C14 52 15 66 19 77L0 77"),
                    _turned("M0 15L5 15L5 23L12 23L12 15L22 15L22 30Q21 36 15 38L0 38"),
                    _collar(35, 18, 6), *_foot(28))),
    "Bishop": Figure((_stem(56, 7, 17), _turned("M0 14C9 21 16 30 16 39C16 46 12 50 9 54L0 54"),
                      circle(0, 11.5, 4.5), _collar(52, 15), *_foot(26)), "M8 27L-1 39"),
    "Knight": Figure((*_HORSE.parts, *_foot(28)), _HORSE.cuts),
    "Pawn": Figure((_stem(50, 6.5, 15), circle(0, 35, 12.5), _collar(45.5, 13.5), *_foot(23))),
}

_PLINTH = rect(-26, 82, 52, 11, radius=2)

FACETED = {
    "King": Figure((_turned("M0 4L3.5 4L3.5 10L10 10L10 17L3.5 17L3.5 30L0 30"),
                    _turned("M0 25L23 32L11 55L19 82L0 82"), _PLINTH), "M-8 55H8"),
    "Queen": Figure((_turned("M0 15L9 35L27 19L11 55L19 82L0 82"), circle(0, 11, 5), _PLINTH), "M-8 55H8"),
    "Rook": Figure((_turned("M0 19L4.5 19L4.5 29L12 29L12 19L22 19L22 38L14 45L18 82L0 82"), _PLINTH), "M-11 45H11"),
    "Bishop": Figure((_turned("M0 10L18 40L7 57L16 82L0 82"), _PLINTH), "M7 30L-2 43"),
    "Knight": Figure((path("M-19 82L-2 46L-22 55L-31 44L-11 19L-10 8L1 17L17 24L25 48L20 82Z"), _PLINTH),
                     "M-12 32l3 -1M9 29L16 49L13 72"),
    "Pawn": Figure((_turned("M0 52L5 52L15 82L0 82"), _turned("M0 33L7 33L13 44.5L7 56L0 56"),
                    rect(-21, 82, 42, 11, radius=2))),
}

_ELEPHANT = Figure(
    (path("M-14 24C-4 20 4 24 8 26C26 22 39 32 39 50L37 80H24L22 65Q12 68 4 65L3 80H-11L-13 56Q-19 57 -24 52"
          "C-27 60 -26 67 -22 72L-29 77C-38 68 -38 54 -36 42C-35 30 -26 22 -14 24Z"),
     path("M-24 48Q-34 60 -45 55Q-36 54 -30 44Z")),
    "M-10 30C4 26 8 42 1 51Q-6 56 -11 47M-24 38l.4 0")

_CANNON = Figure(
    (place(path("M-36 -7L24 -12A12 12 0 0 1 24 12L-36 7Z"), rect(-42, -10, 8, 20, radius=2.5), circle(39, 0, 4.5),
           y=41, turn=24),
     path("M4 58L40 74L37 82L2 72Z"), circle(0, 65, 20)),
    "M-21 65A21 21 0 0 1 20.5 60.5M-12.5 65a12.5 12.5 0 1 0 25 0a12.5 12.5 0 1 0 -25 0M0 53V77M-10.4 59L10.4 71"
    "M-10.4 71L10.4 59")

# For players who read no Chinese: what each piece of Chinese chess is.
EMBLEMS = {
    "King": Figure((_turned("M0 20L14 48L34 30L27 67L0 67"), *_pearls(5.5, (0, 17), (34, 28)),
                    rect(-27, 71, 54, 9, radius=3)), "M0 50l4 5l-4 5l-4 -5z"),
    "Queen": Figure((_turned("M0 13Q14 23 30 23C32 54 22 76 0 89"),), "M-16 36L0 47L16 36M-13 54L0 63L13 54"),
    "Bishop": _ELEPHANT,
    "Knight": Figure((place(*_HORSE.parts, x=2, y=4), rect(-21, 77, 50, 8, radius=3)),
                     "M-13.5 34.5l3 -1.6M-2 50Q3 46 3 39M7 22C19 30 22 50 18 72"),
    "Rook": Figure((place(around(8, rect(-2.6, -30, 5.2, 30)), circle(0, 0, 10),
                          path("M-37 0a37 37 0 1 0 74 0a37 37 0 1 0 -74 0M-27 0a27 27 0 1 1 54 0a27 27 0 1 1 -54 0"),
                          y=50),), "M0 50h.1"),
    "Cannon": _CANNON,
    "Pawn": Figure((_turned("M0 24C16 24 25 35 25 50C25 60 25 67 29 74"
                            "Q19 82 7 85L7 63Q17 60 18 51Q10 49 3 53L3 66L0 69"),
                    _turned("M0 8Q10 15 3 26L0 26")), "M-18 42Q0 35 18 42"),
}

# The same, leaning on the figures of Western chess where the moves are alike.
SIGNS = {
    **TURNED,
    "Queen": Figure((place(path(star(38, 0.52, 4)), y=50, turn=45), circle(0, 50, 17)),
                    "M-9 50a9 9 0 1 0 18 0a9 9 0 1 0 -18 0"),
    "Bishop": _ELEPHANT,
    "Cannon": _CANNON,
}
