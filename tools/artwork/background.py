"""The front panel. Positions follow the editor's layout: a control moved there moves here."""

import math
from typing import NamedTuple

import controls
import fittings
from controls import BIG_KNOB_SIZE, MID_KNOB_SIZE, SMALL_KNOB_SIZE, STEP_PAD
from drawing import LEFT, RIGHT, Box, downward
from palette import (BLACK, BYLINE, CHASSIS, CORAL, GLASS, HEADING, IVORY, LABEL, NARROW_LABEL,
                     NUMERAL, PLATE, SLATE, TITLE, WORDMARK)

WIDTH, HEIGHT = 1200, 670


class Channel(NamedTuple):
    code: str
    name: str
    knobs: tuple


CHANNELS = [
    Channel("BD", "BASS DRUM", ("PITCH", "DECAY", "CLICK")),
    Channel("SD", "SNARE DRUM", ("PITCH", "DECAY", "SNAPPY")),
    Channel("LT", "LOW TOM", ("PITCH", "DECAY")),
    Channel("HT", "HIGH TOM", ("PITCH", "DECAY")),
    Channel("CH", "CLOSED HAT", ("TONE", "DECAY", "METAL / NOISE")),
    Channel("OH", "OPEN HAT", ("TONE", "DECAY", "METAL / NOISE")),
    Channel("CL", "CLAP", ("TONE", "DECAY")),
    Channel("RS", "RIM SHOT", ("PITCH", "TONE")),
]
CENTRED_KNOBS = {"PITCH", "PAN"}

CHEEK_WIDTH = 30
SCREW_YS = (34, 359, 630)  # the last stays clear of the resize handle

READOUT_FIELD = Box(42, 19, 286, 49, 5)
PRESET_FIELD = Box(500, 19, 704, 49, 5)
EMBLEM = Box(936, 16, 974, 54, 8)
EMBLEM_BARS = [(-11, 11), (-4, 7), (3, 3.5), (10, 0.5)]  # offset and reach

# The first channel strip; the others follow to its right.
STRIP_PLATE = Box(42, 68, 156, 357)
STRIP_PITCH = 118
STRIP_CODE_CENTRE = (138, 117)
BIG_KNOB_CENTRES = [(99, 138), (99, 225), (99, 312)]
BIG_LABEL_DROP, SMALL_LABEL_DROP, VENT_DROP = 28.5, 19.5, 8  # below a knob's centre
SMALL_KNOBS = [("GAIN", 61, 183), ("PAN", 138, 183), ("REVERB", 61, 270), ("DELAY", 138, 270)]

MASTER_PLATE = Box(986, 68, 1158, 357)
SIDE_LEFT, SIDE_RIGHT = 1004, 1140  # the margins of the right-hand column
MASTER_HEADINGS = [("REVERB", 191), ("DELAY", 274)]
MASTER_KNOBS = [
    ("GAIN", 1022.5, 137.5), ("SHUFFLE", 1118.5, 137.5),
    ("SIZE", 1026.5, 226.5), ("DAMP", 1072.5, 226.5), ("MIX", 1118.5, 226.5),
    ("FEEDBACK", 1072.5, 306.5), ("MIX", 1118.5, 306.5),
]
MID_LABEL_DROP = 25
MASTER_LABELS = [("CLIP", 1070, 162.5), ("TIME", 1026, 331.5)]
DELAY_TIME_FIELD = Box(1006, 292, 1046, 317, 3)

SEQUENCER_PLATE = Box(42, 361, 982, 656)
SEQUENCER_TITLE_Y = SEQUENCER_PLATE.top + fittings.TITLE_BAR_HEIGHT / 2
COLUMN_LABEL_Y = 411
ROW_NUMBER_X, ROW_NAME_X = 54, 64
FIRST_ROW_Y, ROW_PITCH = 435.5, 28
ROW_KEY_COLUMNS = [("CLEAR", 103.5), ("MUTE", 140.5), ("SOLO", 177.5)]

GRID = Box(204, 420, 877, 646)
BEATS, STEPS_PER_BEAT = 4, 4
BEAT_SHADES = (GLASS, GLASS.mixed(PLATE, 0.52))
STEP_NUMBER_Y = 400  # behind the step pointer

SHUFFLE_STOP_XS = [902.5 + 11 * stop for stop in range(6)]

TRANSPORT_PLATE = Box(986, 361, 1158, 656)
TRANSPORT_HEADINGS = [("PLAYBACK", 410), ("VELOCITY", 591)]
TRANSPORT_LABELS = [("RUN", 439.5), ("STEP LENGTH", 479.5), ("MODE", 519.5), ("TEMPO", 557.5)]
TRANSPORT_MENU_FIELDS = [Box(1086, 468, 1139, 491, 3), Box(1086, 508, 1139, 531, 3)]
TEMPO_FIELD = Box(1059, 545, 1140, 570, 4)
LEGEND = [("OFF", 0, 1001), ("HALF", 0.5, 1051), ("FULL", 1, 1101)]
LEGEND_TOP = 602


def draw(canvas, _value):
    _chassis(canvas)
    _header(canvas)
    for index, channel in enumerate(CHANNELS):
        with canvas.moved(STRIP_PITCH * index, 0):
            _strip(canvas, channel)
    _master(canvas)
    fittings.plate(canvas, SEQUENCER_PLATE, "SEQUENCER", LEFT)
    _rows(canvas)
    _grid(canvas)
    _shuffle(canvas)
    _transport(canvas)
    _legend(canvas)


def _chassis(canvas):
    panel = Box(0, 0, WIDTH, HEIGHT)
    canvas.fill(panel, downward(panel, CHASSIS.lighter(0.02), CHASSIS.darker(0.15)))
    for left in (0, WIDTH - CHEEK_WIDTH):
        cheek = Box(left, 0, left + CHEEK_WIDTH, HEIGHT)
        canvas.halo(cheek, BLACK.faded(0.9), 4)
        canvas.raised(cheek, downward(cheek, PLATE, PLATE.darker(0.35)), shine=0.1)
        for y in SCREW_YS:
            fittings.screw(canvas, (cheek.centre[0], y))


def _header(canvas):
    _, y = PRESET_FIELD.centre
    fittings.display(canvas, READOUT_FIELD)
    fittings.display(canvas, PRESET_FIELD)
    fittings.menu_corner(canvas, PRESET_FIELD.grown(-2), SLATE)
    canvas.text("PRESET", PRESET_FIELD.left - 10, y, LABEL, RIGHT)

    canvas.text("BREVOND", MASTER_PLATE.right, y - 6, WORDMARK, RIGHT)
    canvas.text("TALVEXOR INSTRUMENTS", MASTER_PLATE.right, y + 15, BYLINE, RIGHT)
    _emblem(canvas, EMBLEM)


def _emblem(canvas, box):
    """A drum hit: a sharp attack and its decay."""
    canvas.raised(box, downward(box, CORAL.lighter(0.1), CORAL.darker(0.12)), shine=0.4)
    x, y = box.centre
    for offset, reach in EMBLEM_BARS:
        canvas.line([(x + offset, y - reach), (x + offset, y + reach)], CHASSIS, 4)


def _strip(canvas, channel):
    fittings.plate(canvas, STRIP_PLATE, channel.name)
    canvas.text(channel.code, *STRIP_CODE_CENTRE, HEADING.coloured(SLATE))
    for name, (x, y) in zip(channel.knobs, BIG_KNOB_CENTRES):
        fittings.knob_seat(canvas, (x, y), BIG_KNOB_SIZE, marks=13, centred=name in CENTRED_KNOBS)
        canvas.text(name, x, y + BIG_LABEL_DROP, LABEL.coloured(IVORY))
    for x, y in BIG_KNOB_CENTRES[len(channel.knobs):]:
        fittings.vent(canvas, (x, y + VENT_DROP))
    for name, x, y in SMALL_KNOBS:
        fittings.knob_seat(canvas, (x, y), SMALL_KNOB_SIZE, marks=7, centred=name in CENTRED_KNOBS)
        canvas.text(name, x, y + SMALL_LABEL_DROP, NARROW_LABEL)


def _master(canvas):
    fittings.plate(canvas, MASTER_PLATE, "MASTER")
    for name, y in MASTER_HEADINGS:
        fittings.heading(canvas, name, SIDE_LEFT, SIDE_RIGHT, y)
    for name, x, y in MASTER_KNOBS:
        fittings.knob_seat(canvas, (x, y), MID_KNOB_SIZE, marks=11)
        canvas.text(name, x, y + MID_LABEL_DROP, NARROW_LABEL)
    for name, x, y in MASTER_LABELS:
        canvas.text(name, x, y, NARROW_LABEL)
    fittings.menu_field(canvas, DELAY_TIME_FIELD)


def _rows(canvas):
    for name, x in ROW_KEY_COLUMNS:
        canvas.text(name, x, COLUMN_LABEL_Y, NARROW_LABEL)
    for row, channel in enumerate(CHANNELS):
        y = FIRST_ROW_Y + ROW_PITCH * row
        canvas.text(str(row + 1), ROW_NUMBER_X, y, LABEL.coloured(SLATE))
        canvas.text(channel.code, ROW_NAME_X, y, TITLE, LEFT)


def _grid(canvas):
    step_width = (GRID.right - GRID.left) / (BEATS * STEPS_PER_BEAT)
    for beat in range(BEATS):
        first = beat * STEPS_PER_BEAT
        # Rounded as the editor rounds its cells.
        left = math.floor(GRID.left + first * step_width + 0.5)
        bay = Box(left + 1, GRID.top - 1, left + STEPS_PER_BEAT * int(step_width) - 1,
                  GRID.bottom + 2, 6)
        shade = BEAT_SHADES[beat % len(BEAT_SHADES)]
        canvas.sunken(bay, shade)
        canvas.sunken(bay._replace(top=STEP_NUMBER_Y - 9, bottom=STEP_NUMBER_Y + 9, radius=9),
                      shade)
        for step in range(first, first + STEPS_PER_BEAT):
            lettering = NUMERAL.coloured(IVORY) if step == first else NUMERAL
            x = GRID.left + (step + 0.5) * step_width
            canvas.text(str(step + 1), x, STEP_NUMBER_Y, lettering)


def _shuffle(canvas):
    first, last = SHUFFLE_STOP_XS[0], SHUFFLE_STOP_XS[-1]
    middle = (first + last) / 2
    canvas.text("SHUFFLE", middle, SEQUENCER_TITLE_Y, TITLE)
    for text, x in [("50", first), ("%", middle), ("70", last)]:
        canvas.text(text, x, COLUMN_LABEL_Y, NARROW_LABEL)
    for row in range(len(CHANNELS)):
        y = math.floor(FIRST_ROW_Y + ROW_PITCH * row)
        for x in SHUFFLE_STOP_XS:
            canvas.line([(x, y - 6.5), (x, y + 6.5)], SLATE.faded(0.7))
        track = Box(first - 6, y - 2, last + 6, y + 2, 2)
        canvas.sunken(track, GLASS)


def _transport(canvas):
    fittings.plate(canvas, TRANSPORT_PLATE, "TRANSPORT")
    for name, y in TRANSPORT_HEADINGS:
        fittings.heading(canvas, name, SIDE_LEFT, SIDE_RIGHT, y)
    for name, y in TRANSPORT_LABELS:
        canvas.text(name, SIDE_LEFT, y, LABEL, LEFT)
    for field in TRANSPORT_MENU_FIELDS:
        fittings.menu_field(canvas, field)
    fittings.display(canvas, TEMPO_FIELD)


def _legend(canvas):
    for name, velocity, left in LEGEND:
        with canvas.moved(left, LEGEND_TOP):
            controls.step(canvas, velocity)
            canvas.text(name, STEP_PAD.centre[0], STEP_PAD.bottom + 10, NARROW_LABEL)
