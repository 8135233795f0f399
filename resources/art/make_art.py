"""Draws the program's icon and pictures into resources/. Run it from anywhere: python3 make_art.py"""

import os

from art import (circle, ellipse, ico_bytes, minus, png_bytes, polygon, render, ring, rounded_box, solid, union,
                 vertical_gradient)

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.dirname(HERE)

GREEN_TOP = (60, 170, 98, 255)
GREEN_BOTTOM = (31, 109, 57, 255)
WHITE = (255, 255, 255, 255)
SHADOW = (0, 0, 0, 60)


def app_icon_layers():
    tile = rounded_box(0.06, 0.06, 0.94, 0.94, 0.2)
    play = polygon([(0.40, 0.30), (0.40, 0.70), (0.72, 0.50)])
    play_shadow = polygon([(0.41, 0.32), (0.41, 0.72), (0.73, 0.52)])
    return [
        (rounded_box(0.07, 0.09, 0.95, 0.97, 0.2), solid(SHADOW)),
        (tile, vertical_gradient(GREEN_TOP, GREEN_BOTTOM, 0.06, 0.94)),
        (ring(0.5, 0.5, 0.34, 0.29), solid((255, 255, 255, 110))),
        (play_shadow, solid((0, 0, 0, 50))),
        (play, solid(WHITE)),
    ]


def write(name, data):
    with open(os.path.join(OUT, name), "wb") as out:
        out.write(data)


def main():
    layers = app_icon_layers()
    write("app.ico", ico_bytes([(size, png_bytes(render(size, layers))) for size in (16, 24, 32, 48, 64, 256)]))


if __name__ == "__main__":
    main()
