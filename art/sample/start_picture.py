"""What is shown while the game installs and upgrades: hills, a mill and the name."""

import math
import random

from paint import Picture, arc, mix

from . import CORAL, CREAM, GOLD, GRASS, INK, LEAF, PINE, SAMPLE, SKY, TEAL, WHITE, WOOD

# The strokes of each letter, in a box that is 100 high, and its width.
LETTERS = [([arc(50, 50, 50, 50)], 100),
           ([[(0, 100), (0, 0), *arc(32, 28, 28, 28, -90, 90), (0, 56)], [(30, 56), (62, 100)]], 58),
           ([[(0, 0), (40, 100), (80, 0)]], 80),
           ([[(0, 0), (0, 100)]], 6),
           ([[(0, 0), (0, 100)], [(58, 0), (4, 54)], [(22, 38), (62, 100)]], 62)]


def paint_sky(picture):
    for y in range(0, 720, 2):
        picture.box(0, y, 1280, y + 2, mix(mix(SKY, WHITE, 0.15), CREAM, min(1, y / 480)))
    for radius, color in ((130, "#FFFFFF28"), (95, "#FFFFFF40"), (62, mix(GOLD, CREAM, 0.45))):
        picture.disc(250, 400, radius, color)
    for x, y, size in ((170, 160, 1), (1080, 130, 1.2), (930, 330, 0.6)):
        picture.box(x - 90 * size, y, x + 90 * size, y + 40 * size, WHITE, 20 * size)
        picture.disc(x - 25 * size, y, 36 * size, WHITE).disc(x + 28 * size, y + 6 * size, 27 * size, WHITE)


def paint_mill(picture, x, y):
    picture.polygon([(x - 36, y), (x - 24, y - 100), (x + 24, y - 100), (x + 36, y)], CREAM)
    picture.polygon([(x - 33, y - 98), (x, y - 138), (x + 33, y - 98)], CORAL).box(x - 9, y - 32, x + 9, y, WOOD, 4)
    for angle in (math.radians(35 + 90 * i) for i in range(4)):
        def at(along, aside):
            return (x + along * math.cos(angle) - aside * math.sin(angle),
                    y - 98 + along * math.sin(angle) + aside * math.cos(angle))
        picture.polygon([at(22, 0), at(84, 0), at(84, 22), at(22, 18)], WHITE).line([at(0, 0), at(86, 0)], 5, WOOD)


def paint_hills(picture):
    dice = random.Random(3)
    for level, phase, color, tree in ((450, 0.4, mix(TEAL, CREAM, 0.55), 0), (510, 2.6, mix(LEAF, TEAL, 0.3), 46),
                                      (585, 5, GRASS, 84)):
        def height(x):
            return level + 30 * math.sin(x / 210 + phase) + 10 * math.sin(x / 90 + 2 * phase)

        if color == GRASS:
            paint_mill(picture, 1040, 545)
        for x in range(1280):
            picture.polygon([(x, height(x)), (x + 1, height(x + 1)), (x + 1, 720), (x, 720)], color)
        for x in (dice.choice((dice.uniform(0, 420), dice.uniform(1150, 1280))) for _ in range(9 if tree else 0)):
            foot, size = height(x) + 14, tree * dice.uniform(0.7, 1.2)
            for tier in range(3):
                base, half = foot - tier * size / 4, size * (0.32 - 0.06 * tier)
                picture.polygon([(x - half, base), (x, base - size / 2), (x + half, base)], mix(PINE, LEAF, tier / 6))


def paint_name(picture):
    for drop, width, color in ((6, 36, mix(TEAL, INK, 0.4)), (0, 36, TEAL), (0, 20, CREAM)):
        left = 399
        for strokes, advance in LETTERS:
            for stroke in strokes:
                picture.line([(left + x, 190 + drop + y) for x, y in stroke], width, color)
            left += advance + 44


def make():
    picture = Picture(1280, 720, CREAM)
    for paint in (paint_sky, paint_hills, paint_name):
        paint(picture)
    picture.save(SAMPLE / "game/game_bg.jpg")
