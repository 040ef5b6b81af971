#!/usr/bin/python3
"""Draws the editor's bitmaps into resources/. Needs pycairo and the Roboto fonts."""

import sys
from pathlib import Path

import cairo

sys.dont_write_bytecode = True  # before our own modules load, to keep the source tree clean

import background
import controls
from controls import BIG_KNOB_SIZE, LAMP_SIZE, MID_KNOB_SIZE, SMALL_KNOB_SIZE
from drawing import Canvas

RESOURCES = Path(__file__).resolve().parents[2] / "resources"

# File name, frame width, frame height, frames, and the function that draws a frame.
BITMAPS = [
    ("background.png", background.WIDTH, background.HEIGHT, 1, background.draw),
    ("knobRedSmall.png", SMALL_KNOB_SIZE, SMALL_KNOB_SIZE, 45, controls.small_knob),
    ("knobMid.png", MID_KNOB_SIZE, MID_KNOB_SIZE, 60, controls.mid_knob),
    ("knobRed.png", BIG_KNOB_SIZE, BIG_KNOB_SIZE, 45, controls.big_knob),
    ("led.png", LAMP_SIZE, LAMP_SIZE, 2, controls.lamp),
    ("playButton.png", 57, 27, 2, controls.run_key),
    ("step.png", 42, 29, 3, controls.step),
    ("stepPointer.png", 34, 16, 1, controls.step_pointer),
    ("mute.png", 27, 27, 2, controls.mute_key),
    ("solo.png", 27, 27, 2, controls.solo_key),
    ("del.png", 27, 27, 2, controls.clear_key),
    ("slider.png", 17, 20, 1, controls.slider_handle),
]


def film_strip(width, height, frames, draw):
    """Stacks the frames from top to bottom, their values running from 0 to 1."""
    strip = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height * frames)
    for index in range(frames):
        frame = strip.create_for_rectangle(0, height * index, width, height)
        draw(Canvas(frame), index / max(frames - 1, 1))
    return strip


def main():
    RESOURCES.mkdir(exist_ok=True)
    for name, *recipe in BITMAPS:
        film_strip(*recipe).write_to_png(RESOURCES / name)


if __name__ == "__main__":
    main()
