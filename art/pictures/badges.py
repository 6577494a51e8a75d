"""What a player's card shows: level badge, coin, pencil and the default avatar."""

from figures import EMBLEMS
from icons import square
from palette import BRONZE_TONES, GILDING, GOLD, GOLD_TONES, INK, IVORY, SILVER_TONES
from svg import (around, circle, clipped, darker, group, line, linear, mirrored, path, place, radial, rect, ring, star,
                 symmetric, upright)

ROUND = "M-44 0a44 44 0 1 0 88 0a44 44 0 1 0 -88 0"
SHIELD = symmetric("M0 -47Q20 -36 41 -36C43 4 32 32 0 48")
SUNBURST = star(49, 0.84, 12)

# Each lobby's two levels share an outline and a metal: outline, metal, enamel, sign.
LEVELS = (
    (ROUND, BRONZE_TONES, "#43261a", path(symmetric("M0 -16L22 2L22 16L0 -1"))),
    (ROUND, BRONZE_TONES, "#43261a", path(symmetric("M0 -26L20 -10L20 2L0 -13") + symmetric("M0 -4L20 12L20 24L0 9"))),
    (SHIELD, SILVER_TONES, "#24503f", path(star(24, 0.45))),
    (SHIELD, SILVER_TONES, "#243f68", place(path(star(15, 0.45)), y=14)
     + mirrored(place(path(star(14, 0.45)), x=15, y=-12))),
    (SUNBURST, GOLD_TONES, "#2a1410", path(star(27, 0.45))),
    (SUNBURST, GOLD_TONES, "#a01f14", place(*EMBLEMS["King"].parts, y=-31, scale=0.62)),
)


def _level(outline, tones, enamel, sign):
    metal = linear(*tones, to=(0.3, 1))
    inlay, scale = (ROUND, 0.77) if outline == SUNBURST else (outline, 0.82)
    return square(48, path(outline, metal, stroke=darker(tones[2], 0.5), stroke_width=2),
                  place(path(inlay, radial(enamel, darker(enamel, 0.4), radius=0.7)), scale=scale),
                  group(sign, fill=linear(tones[0], tones[1])))


def _coin():
    shade = GOLD_TONES[2]
    body = ROUND + "M-10 -10h20v20h-20z"
    return square(48, path(body, GILDING, fill_rule="evenodd", stroke=darker(shade, 0.4), stroke_width=2.5),
                  ring(0, 1.2, 35, GOLD_TONES[0], 2.5), ring(0, 0, 35, shade, 2.5),
                  rect(-14, -14, 28, 28, "none", 2, stroke=GOLD_TONES[0], stroke_width=3),
                  around(4, line("M-6 -24.5H6", shade, 4.5)))


def _pencil():
    return square(48, place(rect(-11, -48, 22, 15, "#c8432e", 5), rect(-11, -36, 22, 7, IVORY),
                            rect(-11, -29, 22, 54, linear(*GOLD_TONES, to=(1, 0))),
                            path("M-11 25H11L0 50Z", IVORY), path("M-4.4 40H4.4L0 50Z", "#7a5a40"), turn=45))


def _avatar():
    """A scholar in a cross-collared robe, with no face: it stands for anybody."""
    tile = rect(-48, -48, 96, 96, radius=12)
    skin, robe = upright(-26, 22, IVORY, "#dcc08e"), upright(14, 50, "#a8341f", "#6d1d12")
    return square(128, clipped(tile, rect(-50, -50, 100, 100, radial("#7a4c2c", "#2e1811", radius=0.72)),
                               ring(0, -6, 35, GOLD, 0.7, stroke_opacity=0.5),
                               path(symmetric("M0 15L9 15C16 22 36 22 39 50L0 50"), robe),
                               path(symmetric("M0 4L7 4L8 17L0 28"), "#cfae7c"),
                               line("M-9.5 16L3 31M9.5 16Q4 32 -14 50", IVORY, 3.6),
                               circle(0, -32, 7, INK), line("M-12 -30L13 -33", GOLD, 1.6),
                               path(symmetric("M0 -26C11 -26 16 -18 16 -8C16 3 8 12 0 12"), skin),
                               path(symmetric("M0 -28C13 -28 19 -19 16 -5C13 -13 7 -15 0 -19"), INK)),
                  rect(-48, -48, 96, 96, "none", 12, stroke=GILDING, stroke_width=1.8))


def files():
    for index, level in enumerate(LEVELS, 1):
        yield f"GUI/GUILobby/Level{index}.png", _level(*level)
    yield "GUI/GUILobby/Coin.png", _coin()
    yield "GUI/GUILobby/Pencil.png", _pencil()
    yield "GUI/GUIPortal/DefaultAvatar.png", _avatar()
