"""Buttons and icons: an ivory sign on a lacquer medallion with a gilt rim, drawn around the origin, 100 across."""

from palette import GILDING, GOLD, IVORY, JADE, LACQUER
from pieces import CLASSIC, SERIF, counter, face_down
from svg import (around, circle, darker, document, frame, group, lighter, line, linear, mirrored, path, place,
                 radial, rect, ring, shadow, symmetric, upright)

FACE = "#3a1812"
SIGN = upright(-26, 26, "#fff8e6", "#e8cc94")


def stroke(outline, width=6):
    return line(outline, SIGN, width)


def _cut(outline, width=3):
    return line(outline, FACE, width)


def _person(**attributes):
    return group(circle(0, -11, 9.5), path("M-17 21C-17 -4 17 -4 17 21Z"), **attributes)


FRIENDS = place(_person(), x=12, y=-2, scale=0.85) + place(
    _person(stroke=FACE, stroke_width=6, paint_order="stroke"), x=-8)
CHECK = stroke("M-19 1L-6 14L19 -14", 9)

# File, size in design units, sign.
MEDALLIONS = (
    ("GUILobby/Back", 72, stroke("M-3 -18L-21 0L-3 18M-20 0H21", 7)),
    ("GUILobby/Refresh", 72, stroke("M18.5 8A20 20 0 1 1 13 -15.5", 6.5) + path("M24 -24V-4H4Z")),
    ("GUIFriends/BtnInvite", 72, place(_person(), x=-8) + stroke("M18 -13V3M10 -5H26", 5)),
    ("GUIFriends/BtnLogout", 72, stroke("M1 -20H-19V20H1M-5 0H24M14 -10L24 0L14 10", 5.5)),
    ("GUIPortal/BtnHelp", 88, stroke("M-12 -11C-12 -27 13 -27 13 -11C13 -2 0 -2 0 8", 7.5) + circle(0, 21.5, 4.8)),
    ("GUIPortal/BtnFacebook", 88, FRIENDS),
    ("GUIPortal/BtnLeaderboard", 88,
     path(symmetric("M0 -22L15 -22C15 -4 12 3 3.5 7L3.5 16L12 19L13 25L0 25"))
     + mirrored(stroke("M14 -16H23C24 -6 18 -1 11 0", 3.6))),
    ("GUIPortal/BtnSetting", 88,
     around(8, path("M-6 -17L-4.2 -27H4.2L6 -17Z")) + circle(0, 0, 20) + circle(0, 0, 8.5, FACE)),
    ("GUIHelp/IconHome", 52, path(symmetric("M0 -25L26 -1L18 -1L18 21L5.5 21L5.5 6L0 6"))),
    ("GUIHelp/IconEmail", 52, rect(-24, -17, 48, 34, radius=4) + _cut("M-22 -14L0 4L22 -14", 3.5)),
    ("GUIHelp/IconVersion", 52, circle(0, -19, 5.5) + stroke("M-7 -5H1V20M-8 21H10", 7)),
    ("GUIHelp/IconGames", 52, around(4, rect(2.5, 2.5, 19, 19, radius=4.5))),
    ("GUIHelp/IconRules", 52, mirrored(path("M2 -14Q12 -22 26 -18V17Q12 14 2 21Z"),
                                       _cut("M8 -7Q14 -11 20 -10M8 2Q14 -2 20 -1", 2.4))),
)

GIFT = (rect(-19, -1, 38, 25, radius=2.5) + rect(-23, -13, 46, 10, radius=2.5) + rect(-3.5, -13, 7, 37, "#c8902e")
        + mirrored(stroke("M0 -14C4 -29 19 -26 13 -17Q9 -14 0 -14", 3.6)))

# The top-up tiles show a card with a plain sign and no company's mark: file, colour, sign.
CARDS = (
    ("viettel", "#7a4a2a", "".join(rect(-25 + 14 * i, 10 - 10 * i, 9, 12 + 10 * i, radius=2) for i in range(4))),
    ("mobifone", "#35605a", rect(-14, -24, 28, 48, radius=5) + rect(-10, -18, 20, 32, "#35605a")),
    ("vinaphone", "#5a3f66", circle(0, -5, 5) + stroke("M0 -5V23", 4.5)
     + mirrored(stroke("M11 -14Q17 -5 11 4M20 -21Q31 -5 20 11", 4))),
    ("gate", "#5f6130", path(symmetric("M0 -24L15 -24Q20 -14 30 -13L27 -8L0 -8"))
     + path(symmetric("M0 -5L22 -5L22 23L9 23L9 11Q9 2 0 2"))),
)


def medallion(sign, face=FACE):
    return (shadow(0, 1.5, 50, 48.5, 0.55) + circle(0, 0, 46, GILDING)
            + circle(0, 0, 42.8, radial(lighter(face, 0.1), face, darker(face, 0.5), centre=(0.42, 0.25), radius=0.9),
                     stroke=darker(face, 0.7), stroke_width=0.8)
            + ring(0, 0, 39, GOLD, 0.7, stroke_opacity=0.35) + group(sign, fill=SIGN))


def square(size, *shapes):
    """A picture of `size` units each way from shapes drawn around the origin, 100 across."""
    return document((size, size), place(*shapes, x=50, y=50), view=(100, 100))


def _game_switch(piece):
    """The piece of the game being played, with the arrows that offer the other."""
    arrows = stroke("M-22 -11H21M9 -24L22 -11M22 11H-21M-9 24L-22 11", 10)
    return square(88, medallion(place(piece, scale=0.78, y=1)), place(medallion(arrows), x=30, y=30, scale=0.39))


def _card(colour, sign):
    size = (120, 70)
    return document(size, rect(1, 1, 118, 68, linear(lighter(colour, 0.1), darker(colour, 0.35)), 9),
                    frame(size, 2, GILDING, 2, 8), place(group(sign, fill=SIGN), x=60, y=35, scale=0.9))


def _friends_button():
    """Takes the place of the OK button's face, so it has that button's size."""
    size = (160, 70)
    return document(size, rect(1, 1, 158, 68, linear(lighter(FACE, 0.08), FACE), 16), frame(size, 2, GILDING, 2, 15),
                    place(group(FRIENDS, fill=SIGN), x=54, y=34, scale=0.9), place(CHECK, x=114, y=35, scale=0.75))


def _program_icon():
    grid = "".join(f"M{at} -44V44M-44 {at}H44" for at in (-30, 0, 30))
    return square(128, rect(-47, -47, 94, 94, linear("#8f2417", LACQUER), 21),
                  line(grid, GOLD, 0.8, stroke_opacity=0.45),
                  rect(-45.5, -45.5, 91, 91, "none", 19.5, stroke=GILDING, stroke_width=2),
                  place(counter(CLASSIC[0], SERIF, "King", 0), scale=0.8, y=1))


def files():
    for name, size, sign in MEDALLIONS:
        yield f"GUI/{name}.png", square(size, medallion(sign))
    for name, colour, sign in CARDS:
        yield f"GUI/GUITopup/{name}.png", _card(colour, sign)
    bank_card = rect(-26, -18, 52, 36, radius=5) + rect(-26, -10, 52, 7, FACE) + _cut("M-18 9H-5")
    yield "GUI/GUITopup/visa.png", square(72, medallion(bank_card))
    yield "GUI/GUIPortal/BtnEvent.png", square(88, medallion(GIFT, "#9c2317"))
    yield "GUI/GUIPortal/BtnDarkChess.png", _game_switch(face_down(CLASSIC[0], 0))
    yield "GUI/GUIPortal/BtnRedevezOzuvi.png", _game_switch(counter(CLASSIC[0], SERIF, "King", 0))
    yield "GUI/GUISetting/IconCheck.png", square(56, medallion(CHECK, darker(JADE, 0.15)))
    yield "GUI/GUIFriends/BtnFacebook.png", _friends_button()
    yield "icon.png", _program_icon()
