"""The boards, nine cells by ten, and the lines and marker that lie on them."""

from materials import bamboo, lacquer, lamplight, paper, stone, wood
from palette import GOLD
from svg import (character, circle, clipped, darker, document, frame, group, lighter, line, path, place, radial,
                 rect, ring)

COLUMNS, ROWS = 9, 10
CELL = 100
VIEW = (COLUMNS * CELL, ROWS * CELL)

# Design units a cell. Boards and lines are stretched on screen; these weigh sharpness against memory.
BOARD_CELL, LINE_CELL = 54, 56

# Material, its two colours, and the colour of the frame. None is so dark that the lines would vanish.
BOARDS = (
    (wood, "#dcae6c", "#8a5220", "#4a2414"),     # honey elm
    (wood, "#a9683f", "#47200e", "#24120c"),     # teak
    (bamboo, "#d6c583", "#7d6a2a", "#4d4a1e"),
    (stone, "#6fa086", "#d5e8cf", "#1d3b2e"),    # jade
    (paper, "#e4d7ba", "#94794c", "#7e231a"),
    (stone, "#70808f", "#bcc7cf", "#212931"),    # slate
    (lacquer, "#ab5740", "#ffd98a", "#1f100d"),  # cinnabar
)

# The light squares' material and colours, then the dark squares'.
CHEQUERED_BOARDS = (
    ((wood, "#e6c692", "#a06c34"), (wood, "#9a623a", "#48220e")),
    ((wood, "#dcb48a", "#96603a"), (wood, "#8c4432", "#3c140c")),
    ((bamboo, "#e0d29a", "#8d7a3a"), (bamboo, "#8d8a48", "#45441a")),
    ((stone, "#cfdcc0", "#f6f8ea"), (stone, "#4c8468", "#a5cbb0")),
    ((paper, "#e8dcc0", "#94794c"), (lacquer, "#ad5440", "#ffd98a")),
    ((stone, "#c8ccce", "#f6f6f2"), (stone, "#5b6c7e", "#a4b2bf")),
)

# Where cannons and soldiers start, as (column, row).
START_POINTS = [(x, y) for x in (1, 7) for y in (2, 7)] + [(x, y) for x in range(0, COLUMNS, 2) for y in (3, 6)]

# "The Chu river" and "the Han border", with the column each character stands in.
RIVER = (("楚", 1.5), ("河", 2.5), ("漢", 5.5), ("界", 6.5))


def _surface(material, colour, figure):
    return material(VIEW, colour, figure)


def _bevel(width):
    right, bottom = VIEW
    return (line(f"M0 {bottom}V0H{right}", "#fff2d8", 2 * width, stroke_opacity=0.28)
            + line(f"M0 {bottom}H{right}V0", "#000000", 2 * width, stroke_opacity=0.45))


def _finish(*shapes):
    return document((COLUMNS * BOARD_CELL, ROWS * BOARD_CELL), *shapes, view=VIEW)


def _board(material, colour, figure, border):
    return _finish(_surface(material, colour, figure), lamplight(VIEW, 0.22),
                   frame(VIEW, 41, darker(figure if material is wood else border, 0.55), 4, stroke_opacity=0.8),
                   *(frame(VIEW, 18, "#000000", width, stroke_opacity=0.07) for width in (6, 11, 17)),
                   frame(VIEW, 9, border, 18), frame(VIEW, 8, lighter(border, 0.07), 7),
                   frame(VIEW, 17.5, GOLD, 2), _bevel(2.5))


def _chequered(light, dark):
    squares = "".join(f"M{x * CELL} {y * CELL}h{CELL}v{CELL}h-{CELL}z"
                      for x in range(COLUMNS) for y in range(ROWS) if (x + y) % 2)
    seam = darker(dark[1], 0.6)
    return _finish(_surface(*light), clipped(path(squares), _surface(*dark)),
                   line(squares, seam, 1.4, stroke_opacity=0.45), lamplight(VIEW, 0.2),
                   frame(VIEW, 2, seam, 4), frame(VIEW, 4.5, GOLD, 1.4), _bevel(1.5))


def _grid():
    right, bottom = (COLUMNS - 1) * CELL, (ROWS - 1) * CELL
    ranks = "".join(f"M0 {y}H{right}" for y in range(CELL, bottom, CELL))
    files_ = "".join(f"M{x} 0V{4 * CELL}M{x} {5 * CELL}V{bottom}" for x in range(CELL, right, CELL))
    palaces = "".join(f"M{3 * CELL} {y}l{2 * CELL} {2 * CELL}m0 {-2 * CELL}l{-2 * CELL} {2 * CELL}"
                      for y in (0, 7 * CELL))
    return ranks + files_ + palaces


def _start_marks():
    return "".join(f"M{x * CELL + 7 * dx} {y * CELL + 20 * dy}v{-13 * dy}h{13 * dx}"
                   for x, y in START_POINTS for dx in (-1, 1) for dy in (-1, 1))


def _lines():
    """Its edges lie on the centres of the outer cells, so only the inner half of the outer line is in it."""
    view = ((COLUMNS - 1) * CELL, (ROWS - 1) * CELL)

    def cut(colour):
        return (line(_grid(), colour, 2.8) + line(_start_marks(), colour, 2.2) + frame(view, 0, colour, 5.2)
                + group(*(place(character(text, 60, colour), x=x * CELL, y=4.5 * CELL) for text, x in RIVER)))

    return document(((COLUMNS - 1) * LINE_CELL, (ROWS - 1) * LINE_CELL),
                    group(place(cut("#fff3d6"), x=1.4, y=1.6), opacity=0.34), group(cut("#2a1408"), opacity=0.84),
                    view=view)


def _marker():
    """White, to take a tint. The dark edge, which a tint leaves dark, shows it on the pale boards."""
    return document((64, 64),
                    circle(50, 50, 47, radial((0.8, "#000000", 0.6), (1, "#000000", 0))),
                    circle(50, 50, 38.5, "#ffffff"), ring(50, 50, 39, "#303030", 2), view=(100, 100))


def files():
    chequered = [_chequered(*board) for board in CHEQUERED_BOARDS]
    for index, board in enumerate(BOARDS):
        name = f"GUI/GUIBoard/Board{index}.jpg"
        yield name, _board(*board)
        # A look chosen in another game stays chosen in king chess, so every id needs a chequered board.
        yield f"KingChess/{name}", chequered[index % len(chequered)]
    yield "GUI/GUIBoard/BoardLine.png", _lines()
    yield "GUI/GUIBoard/Point.png", _marker()
