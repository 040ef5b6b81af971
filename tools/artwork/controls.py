"""The moving parts. Each public function draws one frame for a value of 0..1."""

import math

from drawing import Box, Polygon, disc, downward, knob_angle, outward, polar
from palette import (BLACK, CORAL, EMBER, GLASS, IVORY, KEY_LETTER, MINT, MIST, RUBBER, SLATE,
                     WHITE)

BIG_KNOB_SIZE, MID_KNOB_SIZE, SMALL_KNOB_SIZE = 36, 29, 22
LAMP_SIZE = 22

GRIP_RIB_PITCH = 5.5
HALF_STEP_HEIGHT = 11
ROW_KEY = Box(2, 2, 25, 25, 4)
RUN_KEY = Box(2, 2, 55, 25, 4)
STEP_PAD = Box(4, 3, 38, 26, 4)


def _knob(canvas, value, size, cap_colour, pointer_colour):
    """A ribbed rubber grip under a coloured cap. Its shadow is part of the background."""
    centre, radius, angle = (size / 2, size / 2), size / 2 - 1, knob_angle(value)

    grip = disc(centre, radius)
    canvas.fill(grip.grown(0.7), GLASS)
    canvas.raised(grip, downward(grip, RUBBER.lighter(0.12), RUBBER.darker(0.6)), shine=0.3)
    ribs = round(math.tau * radius / GRIP_RIB_PITCH)
    for rib in range(ribs):
        rib_angle = angle + math.tau * (rib + 0.5) / ribs
        canvas.line([polar(centre, r, rib_angle) for r in (0.8 * radius, radius - 0.4)],
                    GLASS.faded(0.5), 1.2)

    cap = disc(centre, 0.77 * radius)
    canvas.halo(cap.moved(0, 0.7), BLACK.faded(0.9), 1)
    canvas.fill(cap, downward(cap, cap_colour.lighter(0.45), cap_colour, cap_colour.darker(0.5)))
    face = cap.grown(-0.07 * radius)
    canvas.fill(face, downward(face, cap_colour.lighter(0.06), cap_colour.darker(0.2)))
    canvas.fill(face, outward(polar(centre, 0.4 * radius, -0.5), 0.8 * radius,
                              WHITE.faded(0.16), WHITE.faded(0)))

    pointer = [polar(centre, reach * radius, angle) for reach in (0.18, 0.86)]
    width = 1.3 + radius / 14
    canvas.line(pointer, BLACK.faded(0.18), width + 1.2)
    canvas.line(pointer, pointer_colour, width)


def big_knob(canvas, value):
    _knob(canvas, value, BIG_KNOB_SIZE, CORAL, WHITE)


def mid_knob(canvas, value):
    _knob(canvas, value, MID_KNOB_SIZE, IVORY, GLASS)


def small_knob(canvas, value):
    _knob(canvas, value, SMALL_KNOB_SIZE, RUBBER.mixed(SLATE, 0.65), WHITE)


def lamp(canvas, lit):
    centre = (LAMP_SIZE / 2, LAMP_SIZE / 2)
    lens = disc(centre, 4.5)
    canvas.sunken(lens.grown(1.5), GLASS)
    if lit:
        glow = [CORAL.faded(alpha) for alpha in (1, 1, 0.9, 0.52, 0.19, 0)]
        canvas.fill(disc(centre, LAMP_SIZE / 2), outward(centre, LAMP_SIZE / 2, *glow))
        canvas.fill(lens, outward(centre, 4.8, WHITE, EMBER, CORAL))
    else:
        canvas.fill(lens, outward(centre, 4.5, CORAL.darker(0.55), CORAL.darker(0.72)))
        canvas.fill(disc(polar(centre, 2, -0.6), 1.1), WHITE.faded(0.35))


def _lit_face(canvas, box, colour):
    canvas.halo(box, colour.faded(0.75), 2)
    canvas.raised(box, downward(box, colour.lighter(0.2), colour, colour.darker(0.1)), shine=0.5)


def _key(canvas, box, lit, colour):
    """Draws a key that lights up in the colour, and returns the ink for its symbol."""
    if lit:
        _lit_face(canvas, box, colour)
        return GLASS
    canvas.fill(box.grown(1), GLASS.faded(0.8))
    canvas.raised(box, downward(box, RUBBER.lighter(0.03), RUBBER.darker(0.22)))
    return MIST


def mute_key(canvas, lit):
    canvas.text("M", *ROW_KEY.centre, KEY_LETTER.coloured(_key(canvas, ROW_KEY, lit, IVORY)))


def solo_key(canvas, lit):
    canvas.text("S", *ROW_KEY.centre, KEY_LETTER.coloured(_key(canvas, ROW_KEY, lit, MINT)))


def clear_key(canvas, pressed):
    ink = _key(canvas, ROW_KEY, pressed, CORAL)
    for angle in (math.pi / 4, -math.pi / 4):
        canvas.line([polar(ROW_KEY.centre, reach, angle) for reach in (-5, 5)], ink, 1.8)


def run_key(canvas, running):
    ink = _key(canvas, RUN_KEY, running, MINT)
    x, y = RUN_KEY.centre
    canvas.fill(Polygon([(x - 4.5, y - 6.5), (x + 7, y), (x - 4.5, y + 6.5)]), ink)


def step(canvas, velocity):
    """A pad that fills like a meter, so that the levels differ in shape as well as in light."""
    if velocity == 1:
        _lit_face(canvas, STEP_PAD, CORAL)
        canvas.fill(STEP_PAD, outward(STEP_PAD.centre, 19, EMBER.faded(0.7), EMBER.faded(0)))
        return
    # Translucent, to let the background's shading of the beats through.
    canvas.fill(STEP_PAD.grown(1), BLACK.faded(0.3))
    canvas.raised(STEP_PAD, downward(STEP_PAD, SLATE.faded(0.3), SLATE.faded(0.19)), shine=0.13)
    if velocity > 0:
        canvas.fill(STEP_PAD, CORAL.darker(0.45).faded(0.4))
        level = STEP_PAD._replace(top=STEP_PAD.bottom - HALF_STEP_HEIGHT)
        canvas.fill(level, downward(level, CORAL.darker(0.08), CORAL.darker(0.22)))
        canvas.fill(level._replace(bottom=level.top + level.radius, radius=0), CORAL.darker(0.1))
        canvas.outline(STEP_PAD, CORAL.faded(0.65))


def step_pointer(canvas, _value):
    """A lit window: the step's number on the background shows through it."""
    window = Box(1, 0, 33, 16, 8)
    canvas.fill(window, MINT.faded(0.36))
    canvas.outline(window, MINT, 1.5)


def slider_handle(canvas, _value):
    cap = Box(3, 1, 14, 18, 2.5)
    canvas.halo(cap.moved(0, 0.5), BLACK.faded(0.9), 2)
    canvas.raised(cap, downward(cap, IVORY, IVORY.darker(0.25)), shine=0.9)
    x, _ = cap.centre
    canvas.line([(x, cap.top + 4), (x, cap.bottom - 4)], GLASS, 1.3)
