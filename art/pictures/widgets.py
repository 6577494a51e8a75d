"""Plain parts of the screens: the switch, the spinner, the edit box, the menu's line and the blank."""

from icons import square
from palette import GILDING, GOLD, IVORY, JADE
from svg import circle, darker, document, frame, lighter, line, linear, path, place, rect, shadow


def _switch(is_on):
    size = (116, 58)
    track = darker(JADE, 0.15) if is_on else "#33241f"
    knob_x, sign_x = (87, 33) if is_on else (29, 83)
    sound = "M6 -5Q10 0 6 5M11 -10Q19 0 11 10" if is_on else "M7 -5L17 5M17 -5L7 5"
    ink = IVORY if is_on else "#b3a088"
    return document(size, rect(2, 2, 112, 54, linear(darker(track, 0.4), track), 27), frame(size, 2, GILDING, 2, 27),
                    place(path("M-15 -5H-9L0 -12V12L-9 5H-15Z", ink), line(sound, ink, 2.6), x=sign_x, y=29),
                    shadow(knob_x, 31, 25, 24), circle(knob_x, 29, 22, linear("#fffaf0", "#d9bf8c")))


def _spinner():
    """It turns against the clock, so the beads fade clockwise from the leader."""
    beads = 12
    return square(80, *(place(circle(0, -39, 7.5 - 0.36 * i, lighter(GOLD, 0.35), fill_opacity=1 - i / (beads + 1)),
                              turn=360 * i / beads) for i in range(beads)))


def _edit_box():
    """Stretched between corners of 10 units, and tinted yellow, which takes all blue out of it."""
    size = (220, 40)
    return document(size, rect(1, 1, 218, 38, "#1c0e0a", 8, fill_opacity=0.9), frame(size, 1, "#b98436", 1.6, 8))


def _glow_line():
    """Stretched to any length, so it is the same all along."""
    glow = linear((0, GOLD, 0), (0.36, GOLD, 0.16), (0.5, "#ffe6a8", 0.85), (0.64, GOLD, 0.16), (1, GOLD, 0))
    return document((16, 10), rect(0, 0, 16, 10, glow))


def files():
    yield "GUI/GUISetting/BtnOn.png", _switch(True)
    yield "GUI/GUISetting/BtnOff.png", _switch(False)
    yield "GUI/GUIMessage/Waiting.png", _spinner()
    yield "GUI/GUILobby/SearchBox.png", _edit_box()
    yield "GUI/GUIPortal/GlowLine.png", _glow_line()
    yield "WhiteBlank1x1.png", document((1, 1), rect(0, 0, 1, 1, "#ffffff"))
