"""The piece sets: each is one sheet and a list of its frames. A piece is drawn around the origin, 100 across."""

import math
import plistlib
from functools import partial
from typing import NamedTuple

from figures import EMBLEMS, FACETED, SIGNS, TURNED
from palette import CINNABAR, GOLD, INK, IVORY
from svg import (PIXELS_PER_UNIT, around, brightness, character, circle, clipped, darker, document, ellipse, group,
                 lighter, line, linear, path, place, polyline, radial, ring, shadow)

FRAME = 144  # pixels
GUTTER = 4  # pixels between frames, so that filtering never reaches a neighbour
SHEET_COLUMNS = 4

SIDES = ("White", "Black")
CHARACTERS = {
    "King": "帥將", "Queen": "仕士", "Bishop": "相象", "Knight": "傌馬",
    "Rook": "俥車", "Cannon": "炮砲", "Pawn": "兵卒",
}


class Disc(NamedTuple):
    rim: str
    face: str
    ink: str
    back: str  # the face of a face-down piece
    grain: bool = False


def _round(radius, fill="inherit", **attributes):
    return circle(0, 0, radius, fill, **attributes)


def _octagon(radius, fill="inherit", **attributes):
    corners = (math.pi * (i + 0.5) / 4 for i in range(8))
    return path(polyline((1.07 * radius * math.sin(a), 1.07 * radius * math.cos(a)) for a in corners) + "Z",
                fill, **attributes)


def _grain(colour):
    return (line(f"M{x} -50Q{x * 1.3 + 9:.1f} 0 {x - 4} 50", colour, 0.5 + x % 3 * 0.4, stroke_opacity=0.16)
            for x in range(-46, 46, 5))


def _blank(shape, rim, face, grain):
    """A counter seen from almost straight above: shadow, edge, bevelled rim and slightly domed face."""
    top = (shape(45.5, linear(lighter(rim, 0.42), rim, darker(rim, 0.25), to=(0.35, 1)),
                 stroke=darker(rim, 0.6), stroke_width=0.7),
           shape(40.3, radial(lighter(face, 0.18), face, darker(face, 0.12), centre=(0.38, 0.28), radius=0.85)),
           clipped(shape(45), *_grain(darker(face, 0.7))) if grain else "")
    return shadow(0, 3.5, 49.5, 49, 0.7, 0.9) + place(shape(45.5, darker(rim, 0.5)), y=3.6) + group(*top)


def _engraved(draw, ink, face):
    """`draw` in the ink, over the light that the lower lip of a cut catches."""
    is_pale = brightness(ink) > brightness(face)
    return place(draw(darker(face, 0.7) if is_pale else lighter(face, 0.75)), x=0.4, y=1) + draw(ink)


def _written(typeface):
    def mark(kind, side, ink, _face):
        return character(CHARACTERS[kind][side], 55, ink, typeface, stroke=ink, stroke_width=0.7)
    return mark


def _pictured(figures):
    def mark(kind, _side, ink, face):
        figure = figures[kind]
        return place(group(*figure.parts, fill=ink), line(figure.cuts, face, 3.4), y=-35.5, scale=0.71)
    return mark


def counter(disc, mark, kind, side, shape=_round):
    def draw(ink):
        return shape(38.6, "none", stroke=ink, stroke_width=1.3) + mark(kind, side, ink, disc.face)

    return place(_blank(shape, disc.rim, disc.face, disc.grain), _engraved(draw, disc.ink, disc.face), y=-2.6)


def face_down(disc, side, shape=_round):
    """A blossom for one side and a lattice for the other."""
    is_pale = brightness(disc.back) > 0.6

    def draw(ink):
        blossom = around(8, line("M0 -9C-9 -16 -7 -24 0 -30C7 -24 9 -16 0 -9", ink, 1.6)) + circle(0, 0, 4, ink)
        lattice = around(4, line("M0 -29L14 -15L0 -1L-14 -15Z", ink, 1.6), ellipse(0, -15, 2.6, 2.6, ink))
        return shape(36, "none", stroke=ink, stroke_width=1.1) + (blossom, lattice)[side]

    return place(_blank(shape, disc.rim, disc.back, disc.grain),
                 _engraved(draw, disc.ink if is_pale else lighter(GOLD, 0.2), disc.back), y=-2.6)


def _counters(mark, discs, shape=_round):
    for side, disc in enumerate(discs):
        for kind in CHARACTERS:
            yield SIDES[side] + kind, counter(disc, mark, kind, side, shape)
        yield SIDES[side] + "Empty", face_down(disc, side, shape)


def _statue(figure, body, outline, cut):
    light = linear((0, darker(body, 0.06)), (0.28, lighter(body, 0.34)), (0.55, body), (1, darker(body, 0.38)),
                   to=(1, 0.12))
    return place(shadow(2, 92, 36, 7, 0.5, 0.55),
                 group(*figure.parts, fill=outline, stroke=outline, stroke_width=4),
                 group(*figure.parts, fill=light, stroke=outline, stroke_width=1.3),
                 line(figure.cuts, cut, 2.3), y=-50)


def _statues(figures, colours):
    for side, side_colours in zip(SIDES, colours):
        for kind, figure in figures.items():
            yield side + kind, _statue(figure, *side_colours)


def _chess_counters(discs):
    for side, disc in enumerate(discs):
        for kind in TURNED:
            yield SIDES[side] + kind, counter(disc, _pictured(TURNED), kind, side)


SERIF, SANS = _written("Serif"), _written("Sans")
CLASSIC = (Disc("#ecd9b0", IVORY, CINNABAR, "#a3281b"), Disc("#2b211e", "#ecdfc2", INK, "#2b211e"))

# In every set the sides differ in lightness, so that nobody has to tell them by hue.
SETS = (
    partial(_counters, SERIF, CLASSIC),
    partial(_counters, SERIF, (Disc("#dfb574", "#edcb92", "#9c1c12", "#e2b878", grain=True),
                               Disc("#4a281a", "#40231a", "#f3d48c", "#40231a", grain=True))),
    partial(_counters, SANS, (Disc("#cfe0c4", "#eaf2de", "#b02a22", "#dbe8cf"),
                              Disc("#1c5641", "#174a39", "#f0f4df", "#174a39"))),
    partial(_counters, _pictured(EMBLEMS), (CLASSIC[0], Disc("#2b211e", "#2a201d", IVORY, "#2a201d"))),
    partial(_counters, _pictured(SIGNS), (Disc("#dfe4ea", "#f7f7f2", "#22468c", "#eef0ee"),
                                          Disc("#1f3a72", "#1b3366", "#f7f7f2", "#1b3366"))),
    partial(_counters, SERIF, (Disc("#d9a441", "#f0cd78", "#8a150e", "#e6bc5e"),
                               Disc("#464c55", "#2c3138", "#e9edf2", "#2c3138")), _octagon),
    partial(_counters, _pictured(EMBLEMS), (Disc("#f0d391", "#c23a24", "#fff3d8", "#c23a24"),
                                            Disc("#1d1715", "#1d1715", "#e8bf68", "#1d1715")), _octagon),
)

# A statue's colours are its body, its outline and its engraved lines.
KING_CHESS_SETS = (
    partial(_statues, TURNED, (("#f3e6c8", "#33221a", "#33221a"), ("#352b29", "#0b0706", "#d8c7a6"))),
    partial(_statues, TURNED, (("#ecc580", "#4a2810", "#4a2810"), ("#43190f", "#100403", "#ecc580"))),
    partial(_statues, FACETED, (("#eef2e4", "#1f2d27", "#1f2d27"), ("#1a4d3b", "#06140f", "#d8e8d0"))),
    partial(_chess_counters, (CLASSIC[0], Disc("#2b211e", "#1d1715", GOLD, "#1d1715"))),
    partial(_statues, FACETED, (("#f0c860", "#40260a", "#40260a"), ("#303a4a", "#080b10", "#cdd6e2"))),
)


def _pack(stem, index, pieces):
    pitch = FRAME + GUTTER
    frames, drawings = {}, []
    for i, (name, drawing) in enumerate(pieces):
        x, y = GUTTER + i % SHEET_COLUMNS * pitch, GUTTER + i // SHEET_COLUMNS * pitch
        frames[f"{name}_{index}.png"] = {"x": x, "y": y, "width": FRAME, "height": FRAME}
        drawings.append(place(drawing, x=x + FRAME / 2, y=y + FRAME / 2, scale=FRAME / 100))
    view = (GUTTER + SHEET_COLUMNS * pitch, GUTTER + math.ceil(len(frames) / SHEET_COLUMNS) * pitch)
    yield f"{stem}.pvr.ccz", document([side // PIXELS_PER_UNIT for side in view], *drawings, view=view)
    yield f"{stem}.plist", plistlib.dumps({"frames": frames}).decode()


def files():
    for index, pieces in enumerate(SETS):
        stem = f"PackContent/Pieces_{index}"
        yield from _pack(stem, index, pieces())
        # A set chosen in another game stays chosen in king chess, so every id needs Western figures.
        yield from _pack(f"KingChess/{stem}", index, KING_CHESS_SETS[index % len(KING_CHESS_SETS)]())
