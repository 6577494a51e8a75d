"""A flag for each language, drawn 90 by 60."""

from palette import GILDING
from svg import circle, clipped, document, frame, line, linear, path, place, rect, ring, star

VIEW = (90, 60)
WHITE, RED, BLUE, YELLOW = "#f8f5ee", "#cf2430", "#1c3578", "#fbd530"


def _bands(*colours):
    height = VIEW[1] / len(colours)
    return "".join(rect(0, i * height, VIEW[0], VIEW[1], colour) for i, colour in enumerate(colours))


def _star(x, y, radius, colour, turn=0):
    return place(path(star(radius), colour), x=x, y=y, turn=turn)


def _trigram(turn, *whole):
    bars = "".join(f"M{22 + 4 * i} -7.5" + ("v15" if bar else "v6.7m0 1.6v6.7") for i, bar in enumerate(whole))
    return place(line(bars, "#181818", 2.7, stroke_linecap="butt"), turn=turn)


FLAGS = {
    "en": _bands(BLUE) + line("M0 0L90 60M90 0L0 60", WHITE, 12)
    + line("M-1 1.7L44 31.7M91 58.3L46 28.3M89 -1.7L44 28.3M1 61.7L46 31.7", RED, 4)
    + line("M45 0V60M0 30H90", WHITE, 20) + line("M45 0V60M0 30H90", RED, 12),
    "vi": _bands(RED) + _star(45, 31, 18, YELLOW),
    "id": _bands(RED, WHITE),
    "ms": _bands(*(RED, WHITE) * 7) + rect(0, 0, 48, 34.3, BLUE) + circle(18, 17.5, 12, YELLOW)
    + circle(21.5, 17.5, 10.5, BLUE) + place(path(star(10, 0.45, 14), YELLOW), x=32, y=17.5),
    "ru": _bands(WHITE, "#1f48a3", RED),
    "ko": _bands(WHITE) + place(
        place(circle(0, 0, 15, "#1a4a9c"),
              path("M-15 0A15 15 0 0 1 15 0A7.5 7.5 0 0 0 0 0A7.5 7.5 0 0 1 -15 0", RED), turn=33.7),
        _trigram(213.7, True, True, True), _trigram(33.7, False, False, False),
        _trigram(-33.7, False, True, False), _trigram(146.3, True, False, True), x=45, y=30),
    "zh": _bands(RED) + _star(15, 15, 9, YELLOW)
    + "".join(_star(x, y, 3, YELLOW, turn) for x, y, turn in ((30, 6, 23), (36, 12, 46), (36, 21, 70), (30, 27, 21))),
    "tr": _bands(RED) + circle(32, 30, 15, WHITE) + circle(35.8, 30, 12, RED) + _star(51, 30, 7.5, WHITE, -90),
    "pt": _bands(RED) + rect(0, 0, 36, 60, "#14683a") + ring(36, 30, 13.5, YELLOW, 2.6)
    + line("M23 30H49M36 17V43M25 23L47 37M25 37L47 23", YELLOW, 1.6)
    + path("M28.5 21H43.5V32A7.5 7.5 0 0 1 28.5 32Z", RED, stroke=WHITE, stroke_width=0.8)
    + path("M32 24.5H40V32A4 4 0 0 1 32 32Z", WHITE)
    + "".join(circle(36 + x, 29.8 + y, 0.95, BLUE) for x, y in ((0, 0), (-2.4, 0), (2.4, 0), (0, -3), (0, 3))),
    "fr": _bands(WHITE) + rect(0, 0, 30, 60, BLUE) + rect(60, 0, 30, 60, RED),
}


def files():
    sheen = rect(0, 0, *VIEW, linear((0, "#ffffff", 0.12), (0.4, "#ffffff", 0), (1, "#200800", 0.16)))
    for code, flag in FLAGS.items():
        yield f"GUI/GUISetting/Flag_{code}.png", document(
            (78, 52), clipped(rect(1, 1, 88, 58, radius=7), flag, sheen), frame(VIEW, 1, GILDING, 1.6, 7), view=VIEW)
