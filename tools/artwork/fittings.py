"""The fixed parts from which the background is assembled."""

import math

from drawing import CENTRE, Box, Polygon, disc, downward, knob_angle, outward, polar
from palette import (BLACK, CHASSIS, GLASS, HEADING, IVORY, PLATE, RUBBER, SLATE, TITLE, WHITE)

PLATE_RADIUS = 5
TITLE_BAR_HEIGHT = 26
HEADING_GAP = 8


def plate(canvas, box, title, align=CENTRE):
    """A raised section of the panel under a title bar."""
    box = box._replace(radius=PLATE_RADIUS)
    canvas.halo(box.moved(0, 1), BLACK.faded(0.7), 3)
    canvas.raised(box, downward(box, PLATE.lighter(0.03), PLATE.darker(0.12)), shine=0.09)
    bar = Box(box.left, box.top, box.right, box.top + TITLE_BAR_HEIGHT, PLATE_RADIUS)
    canvas.fill(bar, downward(bar, WHITE.faded(0.1), WHITE.faded(0)))
    groove(canvas, box.left, box.right, bar.bottom)
    lane = bar.grown(-12)
    canvas.text(title, lane.left + align * (lane.right - lane.left), bar.centre[1], TITLE, align)


def groove(canvas, left, right, y):
    canvas.fill(Box(left, y, right, y + 1), BLACK.faded(0.45))
    canvas.fill(Box(left, y + 1, right, y + 2), WHITE.faded(0.07))


def heading(canvas, text, left, right, y):
    """A title in the middle of a groove."""
    x = (left + right) / 2
    clearance = canvas.text_width(text, HEADING) / 2 + HEADING_GAP
    canvas.text(text, x, y, HEADING)
    groove(canvas, left, x - clearance, y - 1)
    groove(canvas, x + clearance, right, y - 1)


def knob_seat(canvas, centre, size, marks, centred=False):
    """A knob's shadow and scale. The marks stress the ends, or zero if the knob is centred."""
    radius = size / 2
    canvas.halo(disc(centre, radius - 3).moved(0, size / 10), BLACK.faded(1), round(size / 5))
    stressed = [marks // 2] if centred else [0, marks - 1]
    for mark in range(marks):
        spot = polar(centre, radius + 1 + size / 12, knob_angle(mark / (marks - 1)))
        if mark in stressed:
            canvas.fill(disc(spot, 0.8 + size / 60), IVORY)
        else:
            canvas.fill(disc(spot, 0.9), SLATE)


def display(canvas, box):
    """Dark glass, behind white text."""
    canvas.sunken(box, downward(box, GLASS.darker(0.4), GLASS.mixed(PLATE, 0.2)))


def menu_field(canvas, box):
    """An ivory tab, behind black text."""
    canvas.fill(box.grown(1), GLASS.faded(0.8))
    canvas.raised(box, downward(box, IVORY, IVORY.darker(0.12)), shine=0.9)
    menu_corner(canvas, box, RUBBER)


def menu_corner(canvas, box, colour):
    """Marks a field that opens a menu. It keeps to the corner, as the texts fill the width.

    People click on it, so the box may reach at most two pixels beyond the menu's control.
    """
    x, y, side = box.right - 2, box.bottom - 2, 5
    canvas.fill(Polygon([(x - side, y), (x, y - side), (x, y)]), colour)


def vent(canvas, centre):
    """A round patch of holes, finer towards its rim."""
    canvas.sunken(disc(centre, 1.7), GLASS)
    for ring in range(1, 4):
        holes = 6 * ring
        for hole in range(holes):
            spot = polar(centre, 6.2 * ring, math.tau * hole / holes)
            canvas.sunken(disc(spot, 1.8 - 0.15 * ring), GLASS)


def screw(canvas, centre):
    head = disc(centre, 5.5)
    canvas.sunken(head.grown(1.5), GLASS)
    canvas.raised(head, outward(polar(centre, 3, -0.5), 9, SLATE, CHASSIS), shine=0.3)
    canvas.fill(Polygon([polar(centre, 2.9, math.tau * side / 6 + 0.3) for side in range(6)]),
                GLASS)
