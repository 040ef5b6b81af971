"""Shapes, paints and lettering on top of cairo. Light always falls from above."""

import math
from contextlib import contextmanager
from typing import NamedTuple

import cairo

from palette import BLACK, WHITE, Colour

LEFT, CENTRE, RIGHT = 0.0, 0.5, 1.0
CAPITAL_HEIGHT_EMS = 0.711
KNOB_SWEEP_RADIANS = math.radians(270)


class Box(NamedTuple):
    """A rectangle with rounded corners."""

    left: float
    top: float
    right: float
    bottom: float
    radius: float = 0

    @property
    def centre(self):
        return (self.left + self.right) / 2, (self.top + self.bottom) / 2

    def grown(self, by):
        left, top, right, bottom, radius = self
        return Box(left - by, top - by, right + by, bottom + by, max(radius + by, 0))

    def moved(self, dx, dy):
        left, top, right, bottom, radius = self
        return Box(left + dx, top + dy, right + dx, bottom + dy, radius)

    def trace(self, context):
        left, top, right, bottom, r = self
        corners = [(right - r, bottom - r), (left + r, bottom - r),
                   (left + r, top + r), (right - r, top + r)]
        context.new_sub_path()
        for quarter, (x, y) in enumerate(corners):
            context.arc(x, y, r, quarter * math.pi / 2, (quarter + 1) * math.pi / 2)
        context.close_path()


class Polygon(NamedTuple):
    points: list

    def trace(self, context):
        context.new_sub_path()
        for point in self.points:
            context.line_to(*point)
        context.close_path()


def disc(centre, radius):
    x, y = centre
    return Box(x - radius, y - radius, x + radius, y + radius, radius)


def polar(centre, radius, angle):
    """The point at `angle` radians clockwise from twelve o'clock."""
    x, y = centre
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


def knob_angle(value):
    """Where a knob points at a value of 0..1."""
    return (value - 0.5) * KNOB_SWEEP_RADIANS


def _with_stops(gradient, colours):
    for index, colour in enumerate(colours):
        gradient.add_color_stop_rgba(index / (len(colours) - 1), *colour)
    return gradient


def downward(box, *colours):
    """A gradient from the top of the box to its bottom."""
    return _with_stops(cairo.LinearGradient(0, box.top, 0, box.bottom), colours)


def outward(centre, radius, *colours):
    """A gradient from the centre out to the radius."""
    return _with_stops(cairo.RadialGradient(*centre, 0, *centre, radius), colours)


class Canvas:
    """Draws on a surface. A paint is a colour or a gradient."""

    def __init__(self, surface):
        self._context = cairo.Context(surface)
        self._context.set_line_cap(cairo.LINE_CAP_ROUND)
        # Unhinted outlines keep the desktop's font settings out of the result.
        options = cairo.FontOptions()
        options.set_hint_style(cairo.HINT_STYLE_NONE)
        options.set_hint_metrics(cairo.HINT_METRICS_OFF)
        self._context.set_font_options(options)

    @contextmanager
    def moved(self, dx, dy):
        self._context.save()
        self._context.translate(dx, dy)
        yield
        self._context.restore()

    def fill(self, shape, paint):
        shape.trace(self._context)
        self._use(paint)
        self._context.fill()

    def outline(self, box, paint, width=1):
        """Strokes the inside of the box's edge."""
        box.grown(-width / 2).trace(self._context)
        self._stroke(paint, width)

    def line(self, points, paint, width=1):
        for point in points:
            self._context.line_to(*point)
        self._stroke(paint, width)

    def halo(self, box, colour, reach):
        """A shadow or a glow that dies away `reach` pixels outside the box."""
        layers = 2 * reach
        for layer in range(1, layers + 1):
            weight = 2 * (layers + 1 - layer) / (layers * (layers + 1))
            self.fill(box.grown(layer / 2), colour.faded(colour.alpha * weight))

    def raised(self, box, paint, shine=0.2):
        """A face that stands out, its upper edge catching the light."""
        self.fill(box, paint)
        self.outline(box, downward(box, WHITE.faded(shine), WHITE.faded(0), BLACK.faded(0.2)))

    def sunken(self, box, paint):
        """A face let into the panel, with a bright lip below it."""
        self.fill(box.moved(0, 1), WHITE.faded(0.11))
        self.fill(box, paint)
        self.outline(box, downward(box, BLACK.faded(0.55), BLACK.faded(0.2)))

    def text_width(self, text, lettering):
        self._context.select_font_face(lettering.family)
        self._context.set_font_size(lettering.size)
        return self._context.text_extents(text).x_advance + lettering.tracking * (len(text) - 1)

    def text(self, text, x, y, lettering, align=CENTRE):
        """Centres the capitals on y, with the baseline on a whole pixel to keep it sharp."""
        x -= align * self.text_width(text, lettering)
        baseline = round(y + lettering.size * CAPITAL_HEIGHT_EMS / 2)
        for letter in text:
            self._context.move_to(x, baseline)
            self._context.text_path(letter)
            x += self.text_width(letter, lettering) + lettering.tracking
        self._use(lettering.colour)
        self._context.fill()

    def _stroke(self, paint, width):
        self._use(paint)
        self._context.set_line_width(width)
        self._context.stroke()

    def _use(self, paint):
        self._context.set_source(cairo.SolidPattern(*paint) if isinstance(paint, Colour) else paint)
