"""Draws the program's icon and pictures into resources/. Run it from anywhere: python3 make_art.py"""

import os

from art import (arc, bmp_bytes, capsule, circle, ellipse, ico_bytes, intersect, linear_gradient, minus, mirrored,
                 png_bytes, polygon, render, ring, rotated_ellipse, rounded_box, shifted, solid, sparkle, stroke, union,
                 vertical_gradient)

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.dirname(HERE)

GREEN_TOP = (60, 170, 98, 255)
GREEN_BOTTOM = (31, 109, 57, 255)
WHITE = (255, 255, 255, 255)
SHADOW = (0, 0, 0, 60)
GREY_TEXT = (48, 54, 60, 255)
ACCENT = (41, 140, 74, 255)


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


def sticker_layers():
    """A white game controller on a soft green tile: the picture of a game that has no icon of its own."""
    tile = rounded_box(0.06, 0.06, 0.94, 0.94, 0.22)
    grip = rotated_ellipse(0.285, 0.60, 0.118, 0.17, -28)
    middle = minus(rounded_box(0.16, 0.33, 0.84, 0.62, 0.135), ellipse(0.5, 0.655, 0.17, 0.06))
    body = union(middle, grip, mirrored(grip))
    dpad = union(rounded_box(0.255, 0.435, 0.415, 0.495, 0.015), rounded_box(0.305, 0.385, 0.365, 0.545, 0.015))
    buttons = [(0.635, 0.49, 0.042), (0.715, 0.425, 0.042)]
    return [
        (rounded_box(0.07, 0.09, 0.95, 0.97, 0.22), solid((0, 0, 0, 45))),
        (tile, vertical_gradient((112, 200, 138, 255), (41, 140, 74, 255), 0.06, 0.94)),
        (rounded_box(0.06, 0.06, 0.94, 0.5, 0.22),
         vertical_gradient((255, 255, 255, 40), (255, 255, 255, 0), 0.06, 0.5)),
        (shifted(body, 0.0, 0.035), solid((0, 0, 0, 50))),
        (body, vertical_gradient((255, 255, 255, 255), (226, 236, 230, 255), 0.33, 0.76)),
        (dpad, solid((74, 84, 94, 255))),
        (circle(0.335, 0.465, 0.016), solid((110, 120, 130, 255))),
    ] + [(circle(x, y, r), solid(ACCENT)) for x, y, r in buttons] + [
        (circle(x - 0.012, y - 0.012, r * 0.35), solid((255, 255, 255, 110))) for x, y, r in buttons
    ] + [
        (rounded_box(0.455, 0.415, 0.545, 0.44, 0.0125), solid((190, 198, 205, 255))),
    ]


def empty_library_layers():
    """An open, empty cardboard-style box in soft greys with a green sparkle above it: the library has no games."""
    front_top, front_bottom, left, right = 0.53, 0.84, 0.20, 0.80
    back_top, back_left, back_right = 0.43, 0.27, 0.73
    opening = polygon([(left, front_top), (right, front_top), (back_right, back_top), (back_left, back_top)])
    back_flap = polygon([(back_left, back_top), (back_right, back_top), (0.70, 0.29), (0.30, 0.29)])
    left_flap = polygon([(left, front_top), (back_left, back_top), (0.13, 0.35), (0.05, 0.45)])
    right_flap = mirrored(left_flap)
    left_flap_edge = stroke([(left, front_top), (0.05, 0.45), (0.13, 0.35), (back_left, back_top)], 0.012, closed=True)
    front = rounded_box(left, front_top, right, front_bottom, 0.025)
    edge = (170, 179, 188, 255)
    return [
        (ellipse(0.5, 0.855, 0.40, 0.045), solid((48, 54, 60, 28))),
        (back_flap, vertical_gradient((236, 239, 242, 255), (214, 219, 224, 255), 0.29, back_top)),
        (stroke([(back_left, back_top), (0.30, 0.29), (0.70, 0.29), (back_right, back_top)], 0.012), solid(edge)),
        (opening, vertical_gradient((160, 169, 178, 255), (190, 197, 204, 255), back_top, front_top)),
        (polygon([(left, front_top), (back_left, back_top), (back_left + 0.02, back_top), (left + 0.06, front_top)]),
         solid((0, 0, 0, 22))),
        (left_flap, linear_gradient((240, 243, 245, 255), (216, 221, 226, 255), 0.07, 0.40, 0.24, 0.48)),
        (right_flap, linear_gradient((240, 243, 245, 255), (216, 221, 226, 255), 0.93, 0.40, 0.76, 0.48)),
        (left_flap_edge, solid(edge)),
        (mirrored(left_flap_edge), solid(edge)),
        (front, vertical_gradient((230, 234, 238, 255), (208, 214, 220, 255), front_top, front_bottom)),
        (minus(front, rounded_box(left + 0.012, front_top + 0.012, right - 0.012, front_bottom - 0.012, 0.015)),
         solid(edge)),
        (rounded_box(0.40, 0.615, 0.60, 0.705, 0.02), solid((247, 249, 250, 255))),
        (capsule(0.435, 0.645, 0.565, 0.645, 0.008), solid((190, 197, 204, 255))),
        (capsule(0.435, 0.675, 0.52, 0.675, 0.008), solid((190, 197, 204, 255))),
        (sparkle(0.5, 0.17, 0.085), solid(ACCENT)),
        (sparkle(0.66, 0.09, 0.04), solid((120, 196, 146, 255))),
        (sparkle(0.34, 0.22, 0.035), solid((120, 196, 146, 255))),
        (circle(0.62, 0.245, 0.012), solid((190, 197, 204, 255))),
        (circle(0.385, 0.10, 0.01), solid((190, 197, 204, 255))),
    ]


def portrait_frame():
    return circle(0.5, 0.5, 0.48)


def human_portrait_layers():
    """A person with dark shoulder-length hair and a blue jumper, on a warm peach disc."""
    frame = portrait_frame()
    skin, skin_shade, hair = (247, 204, 170, 255), (226, 170, 134, 255), (78, 50, 38, 255)
    face = ellipse(0.5, 0.45, 0.175, 0.205)
    fringe = minus(ellipse(0.5, 0.355, 0.215, 0.17), ellipse(0.57, 0.495, 0.235, 0.145))
    return [
        (frame, vertical_gradient((255, 231, 203, 255), (247, 184, 128, 255), 0.02, 0.98)),
        (intersect(union(ellipse(0.5, 0.44, 0.225, 0.25), rounded_box(0.275, 0.40, 0.725, 0.74, 0.08)), frame),
         solid(hair)),
        (intersect(ellipse(0.5, 1.02, 0.37, 0.27), frame), vertical_gradient((84, 112, 196, 255), (58, 82, 160, 255),
                                                                               0.75, 0.98)),
        (rounded_box(0.44, 0.56, 0.56, 0.78, 0.05), solid(skin_shade)),
        (intersect(ellipse(0.5, 0.75, 0.075, 0.05), rounded_box(0.4, 0.75, 0.6, 0.81, 0.0)), solid(skin_shade)),
        (union(circle(0.325, 0.475, 0.035), circle(0.675, 0.475, 0.035)), solid(skin_shade)),
        (face, solid(skin)),
        (intersect(fringe, frame), solid(hair)),
        (arc(0.47, 0.33, 0.12, 0.012, 200, 40), solid((110, 76, 60, 255))),
        (capsule(0.405, 0.425, 0.455, 0.418, 0.009), solid(hair)),
        (capsule(0.545, 0.418, 0.595, 0.425, 0.009), solid(hair)),
        (ellipse(0.43, 0.47, 0.019, 0.025), solid(GREY_TEXT)),
        (ellipse(0.57, 0.47, 0.019, 0.025), solid(GREY_TEXT)),
        (circle(0.436, 0.462, 0.007), solid(WHITE)),
        (circle(0.576, 0.462, 0.007), solid(WHITE)),
        (circle(0.395, 0.535, 0.03), solid((240, 130, 120, 70))),
        (circle(0.605, 0.535, 0.03), solid((240, 130, 120, 70))),
        (arc(0.5, 0.525, 0.055, 0.017, 30, 120), solid((170, 84, 74, 255))),
    ]


def robot_portrait_layers():
    """A friendly robot with a dark face screen and glowing mint eyes, on a cool blue disc."""
    frame = portrait_frame()
    steel, steel_dark, glow = (206, 213, 226, 255), (140, 150, 168, 255), (118, 234, 168, 255)
    head = rounded_box(0.25, 0.25, 0.75, 0.69, 0.11)
    ear = rounded_box(0.195, 0.39, 0.27, 0.56, 0.03)
    return [
        (frame, vertical_gradient((222, 228, 252, 255), (160, 175, 236, 255), 0.02, 0.98)),
        (intersect(rounded_box(0.19, 0.80, 0.81, 1.2, 0.16), frame), vertical_gradient(steel, (176, 186, 204, 255),
                                                                                       0.80, 0.98)),
        (circle(0.5, 0.89, 0.035), solid(ACCENT)),
        (circle(0.49, 0.88, 0.012), solid((255, 255, 255, 130))),
        (rounded_box(0.43, 0.66, 0.57, 0.82, 0.02), solid(steel_dark)),
        (union(*(rounded_box(0.43, y, 0.57, y + 0.016, 0.008) for y in (0.72, 0.76))), solid((118, 128, 146, 255))),
        (capsule(0.5, 0.15, 0.5, 0.26, 0.013), solid(steel_dark)),
        (circle(0.5, 0.135, 0.038), solid(ACCENT)),
        (circle(0.488, 0.123, 0.012), solid((255, 255, 255, 140))),
        (union(ear, mirrored(ear)), solid(steel_dark)),
        (shifted(head, 0.0, 0.02), solid((60, 70, 110, 50))),
        (head, vertical_gradient((252, 253, 255, 255), (212, 219, 232, 255), 0.25, 0.69)),
        (capsule(0.31, 0.31, 0.40, 0.29, 0.012), solid((255, 255, 255, 220))),
        (rounded_box(0.31, 0.34, 0.69, 0.61, 0.075),
         vertical_gradient((52, 62, 80, 255), (34, 40, 54, 255), 0.34, 0.61)),
        (circle(0.415, 0.455, 0.047), solid(glow)),
        (circle(0.585, 0.455, 0.047), solid(glow)),
        (circle(0.428, 0.442, 0.015), solid(WHITE)),
        (circle(0.598, 0.442, 0.015), solid(WHITE)),
        (circle(0.36, 0.545, 0.025), solid((255, 128, 168, 175))),
        (circle(0.64, 0.545, 0.025), solid((255, 128, 168, 175))),
        (arc(0.5, 0.515, 0.05, 0.02, 30, 120), solid(glow)),
    ]


def write(name, data):
    with open(os.path.join(OUT, name), "wb") as out:
        out.write(data)


def main():
    layers = app_icon_layers()
    write("app.ico", ico_bytes([(size, png_bytes(render(size, layers))) for size in (16, 24, 32, 48, 64, 256)]))
    write("sticker.bmp", bmp_bytes(render(96, sticker_layers())))
    write("empty_library.bmp", bmp_bytes(render(258, empty_library_layers())))
    write("credit_0.bmp", bmp_bytes(render(128, human_portrait_layers())))
    write("credit_1.bmp", bmp_bytes(render(128, robot_portrait_layers())))


if __name__ == "__main__":
    main()
