"""The panel's colours and lettering: petrol metal, coral and ivory, a touch of mint."""

from typing import NamedTuple


class Colour(NamedTuple):
    red: float
    green: float
    blue: float
    alpha: float = 1.0

    def faded(self, alpha):
        return self._replace(alpha=alpha)

    def mixed(self, other, amount):
        return Colour(*(a + (b - a) * amount for a, b in zip(self, other)))

    def lighter(self, amount):
        return self.mixed(WHITE, amount)

    def darker(self, amount):
        return self.mixed(BLACK, amount)


def rgb(code):
    return Colour(*(byte / 255 for byte in code.to_bytes(3, "big")))


WHITE = rgb(0xFFFFFF)
BLACK = rgb(0x000000)

# Surfaces, from the deepest to the highest.
GLASS = rgb(0x071216)
CHASSIS = rgb(0x10222A)
PLATE = rgb(0x1F3B46)
RUBBER = rgb(0x35535F)

# Print.
IVORY = rgb(0xF3EDE0)
MIST = rgb(0xB2C8CD)
SLATE = rgb(0x7798A2)

# Accents.
CORAL = rgb(0xFF5F50)
EMBER = rgb(0xFFC0A0)  # the hot core of anything that glows coral
MINT = rgb(0x6FE0C6)


class Lettering(NamedTuple):
    family: str
    size: float  # the em, in pixels
    tracking: float  # pixels added between letters
    colour: Colour

    def coloured(self, colour):
        return self._replace(colour=colour)


WORDMARK = Lettering("Roboto Black", 29.5, 6.2, IVORY)
BYLINE = Lettering("Roboto Medium", 9.9, 2.68, SLATE)
TITLE = Lettering("Roboto Medium", 12.6, 1.0, IVORY)
HEADING = Lettering("Roboto Medium", 11.2, 1.2, IVORY)
LABEL = Lettering("Roboto Medium", 9.9, 0.5, MIST)
NARROW_LABEL = Lettering("Roboto Condensed Medium", 9.9, 0.0, MIST)
NUMERAL = Lettering("Roboto Medium", 11.2, 0.0, SLATE.lighter(0.15))
KEY_LETTER = Lettering("Roboto Black", 12.6, 0.0, MIST)
