"""The colours that the pictures share."""

from svg import linear

IVORY = "#f6ead0"
INK = "#1f1714"
LACQUER = "#2a1410"
CINNABAR = "#b3261a"
GOLD = "#d9a94f"
JADE = "#3f8f6c"

# Metals, from the lit side to the shaded one.
GOLD_TONES = ("#fbe7a8", GOLD, "#93621f")
SILVER_TONES = ("#ffffff", "#c3c9d1", "#737d8a")
BRONZE_TONES = ("#f0bd8c", "#bd7a44", "#71401d")

GILDING = linear(*GOLD_TONES, to=(0.3, 1))
