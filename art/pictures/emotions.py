"""The twenty faces of the chat. Their order is part of the protocol: a face travels as its number."""

from icons import square
from svg import (circle, clipped, darker, ellipse, lighter, line, linear, mirrored, path, place, radial, rect, ring,
                 shadow, star, symmetric)

AMBER, FLUSHED, QUEASY = "#f0bf5c", "#e2673c", "#b3c06c"
BROWN, RED, WATER, WHITE = "#46220f", "#cf3226", "#6dbbe6", "#fffaf0"


def _pen(outline, width=3.8):
    return line(outline, BROWN, width)


def _open_mouth(outline, *inside):
    return path(outline, BROWN) + clipped(path(outline), *inside) + _pen(outline, 2)


def _drop(x, y, scale=1):
    return place(path(symmetric("M0 -10C3 -4 6.5 0 6.5 3.5C6.5 8 3 10 0 10"), linear("#c8ecff", WATER),
                      stroke=darker(WATER, 0.35), stroke_width=0.8), x=x, y=y, scale=scale)


def _heart(x, y, scale=1):
    return place(path(symmetric("M0 -5C3 -12 12 -10 12 -3C12 3 5 7 0 12"), RED), x=x, y=y, scale=scale)


# The right eye or brow; mirrored() makes a pair.
EYE = ellipse(15, -7, 4.4, 6.2, BROWN) + circle(14, -9.4, 1.5, WHITE)
SMILING_EYE = _pen("M8 -5Q15 -16 22 -5")
CLOSED_EYE = _pen("M8 -6Q15 1 23 -6")
SHUT_EYE = _pen("M23 -14L9 -8L23 -3")
WIDE_EYE = circle(15, -8, 9, WHITE, stroke=BROWN, stroke_width=1.4) + circle(15, -8, 3.6, BROWN)
SAD_BROW = _pen("M8 -22Q16 -17 25 -16", 3)
CROSS_BROW = _pen("M6 -12L25 -21", 4.4)
HIGH_BROW = _pen("M8 -24Q16 -29 23 -23", 3)
BLUSH = ellipse(26, 8, 11, 8, radial((0.2, "#ea5a46", 0.7), (1, "#ea5a46", 0)))

EYES = mirrored(EYE)
LEFT_EYE = place(EYE, x=-30)

SMILE = _pen("M-18 13Q0 31 18 13")
SMALL_SMILE = _pen("M-9 17Q0 24 9 17")
FROWN = _pen("M-14 24Q0 11 14 24")
LAUGH = _open_mouth("M-22 8H22C20 38 -20 38 -22 8Z", ellipse(0, 31, 12, 9, "#e0604e"), rect(-22, 8, 44, 6, WHITE))
TEETH = rect(-20, 12, 40, 14, WHITE, 7, stroke=BROWN, stroke_width=2.4) + _pen("M-10 13V25M0 13V25M10 13V25", 1.4)

# Colour, then features from back to front.
FACES = (
    (AMBER, EYES, SMILE),  # content
    (AMBER, mirrored(SMILING_EYE), LAUGH),  # laughing
    (AMBER, mirrored(SHUT_EYE), LAUGH, mirrored(place(_drop(0, 0), x=35, y=5, turn=-40))),  # in tears of laughter
    (AMBER, LEFT_EYE, _pen("M8 -6Q15 -12 23 -6"), _pen("M-16 16Q4 29 20 10")),  # winking
    (AMBER, mirrored(BLUSH, CLOSED_EYE), SMALL_SMILE),  # shy
    (AMBER, mirrored(_heart(17, -9)), SMILE),  # in love
    (AMBER, mirrored(path("M3 -15H32C33 6 6 8 3 -15Z", "#221612"), _pen("M0 -14H39", 3),
                     line("M11 -5L18 -11", "#8d8078", 2)), _pen("M-10 22Q7 27 18 15")),  # cool
    (AMBER, mirrored(SHUT_EYE), path("M-9 17V27C-9 39 11 39 11 27V17Z", "#e0604e"),
     _pen("M-19 12Q0 24 19 12"), line("M1 22V29", "#a83428", 1.6)),  # teasing
    (AMBER, place(EYES, x=3, y=-1), _pen("M-21 -19H-7M10 -22Q18 -29 26 -22", 3), _pen("M-9 21L11 16"),
     line("M32 -37C32 -47 45 -47 45 -38C45 -33 39 -33 39 -28M39 -21v.1", WHITE, 3.8)),  # thinking
    (AMBER, mirrored(WIDE_EYE, HIGH_BROW), ellipse(0, 21, 8, 10.5, BROWN)),  # astonished
    (AMBER, mirrored(EYE, SAD_BROW), FROWN),  # sad
    (AMBER, mirrored(rect(13, -4, 10, 41, linear("#c8ecff", WATER), 5), _pen("M8 -5Q16 -10 26 -4"), SAD_BROW),
     _open_mouth("M-10 27C-11 8 11 8 10 27Z")),  # weeping
    (FLUSHED, mirrored(place(EYE, y=3), CROSS_BROW), FROWN),  # angry
    (AMBER, mirrored(EYE, SAD_BROW), TEETH, _drop(33, -24, 1.15)),  # nervous
    (AMBER, mirrored(CLOSED_EYE), ellipse(0, 20, 5, 6, BROWN),
     line("M22 -29h8l-8 9h8M34 -45h11l-11 12h11", WHITE, 3)),  # asleep
    (AMBER, mirrored(path("M8 -8H23A7.5 7.5 0 0 1 8 -8Z", BROWN), _pen("M6 -9H26", 3)), _pen("M-13 20H13")),  # bored
    (QUEASY, mirrored(_pen("M9 -14L21 -2M21 -14L9 -2")), _pen("M-18 20q4.5 -6 9 0t9 0t9 0t9 0", 3.4)),  # beaten
    (AMBER, mirrored(place(path(star(13, 0.5), RED), x=17, y=-10)), LAUGH),  # dazzled
    (AMBER, mirrored(place(EYE, y=2), CROSS_BROW),
     _open_mouth("M-20 13Q4 20 23 7C18 32 -10 34 -20 13Z", rect(-22, 5, 46, 17, WHITE))),  # scheming
    (AMBER, mirrored(BLUSH, SMILING_EYE), SMILE,
     ring(0, 0, 26, "#fff0b8", 6, transform="translate(0 -39) scale(1 0.28)")),  # innocent
)


def _face(colour, *features):
    head = circle(0, 0, 43, radial(lighter(colour, 0.5), colour, darker(colour, 0.24), centre=(0.4, 0.28), radius=0.8),
                  stroke=darker(colour, 0.55), stroke_width=1.2)
    return square(112, place(shadow(0, 2, 46, 45, 0.5), head, *features, y=2))


def files():
    for index, face in enumerate(FACES):
        yield f"GUI/GUIChat/Emotion_{index}.png", _face(*face)
