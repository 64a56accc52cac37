"""What stands on the meadow. Each function gives a mesh that stands on the origin and faces the camera, along -z."""

import math

from gltf import Mesh
from paint import mix

from . import CORAL, CREAM, GOLD, INK, LEAF, PINE, ROSE, SAND, SKY, STONE, TEAL, VIOLET, WHITE, WOOD


def ball(mesh, x, y, z, radius, color, sides=7):
    profile = [(radius * height, radius * width)
               for height, width in ((-0.8, 0.5), (-0.35, 0.95), (0.25, 1), (0.7, 0.68), (0.92, 0.25))]
    return mesh.column((x, y, z), profile, [mix(color, GOLD, 0.05 * i) for i in range(4)], sides=sides)


def sheet(mesh, corners, color):
    return mesh.face(corners, color).face(corners[::-1], color)


def tree(crown):
    mesh = Mesh().column((0, 0, 0), [(0, 0.28), (0.3, 0.18), (1.5, 0.14)], WOOD, sides=6)
    for x, y, z, radius in ((0, 2.3, 0, 1.1), (-0.75, 1.75, -0.2, 0.7), (0.7, 1.85, -0.3, 0.75)):
        ball(mesh, x, y, z, radius, crown)
    return mesh


def oak():
    return tree(LEAF)


def cherry():
    return tree("#FFB3C6")


def fir():
    mesh = Mesh().column((0, 0, 0), [(0, 0.2), (0.8, 0.15)], WOOD, sides=6)
    for i in range(3):
        mesh.column((0, 0.6 + 0.8 * i, 0), [(0, 1.15 - 0.27 * i), (1.4, 0.02)], mix(PINE, LEAF, 0.2 * i), sides=7)
    return mesh


def bush():
    return ball(ball(Mesh(), -0.2, 0.35, 0, 0.5, LEAF), 0.35, 0.25, -0.15, 0.36, mix(LEAF, PINE, 0.4))


def rock():
    mesh = Mesh().column((0, 0, 0), [(0, 0.5), (0.3, 0.46), (0.5, 0.22)], STONE, sides=5)
    return mesh.column((0.5, 0, -0.3), [(0, 0.24), (0.2, 0.14)], STONE, sides=5)


def fence():
    mesh = Mesh()
    for x in (-0.75, -0.25, 0.25, 0.75):
        mesh.box((x, 0.35, 0), (0.14, 0.7, 0.08), CREAM)
    return mesh.box((0, 0.42, 0.06), (2, 0.1, 0.05), SAND)


def cottage(roof):
    def gable(half_length, half_depth, low, high):
        return [[(x * half_length, y, z * depth) for x, z in ((1, 1), (1, -1), (-1, -1), (-1, 1))]
                for y, depth in ((low, half_depth), (low + 0.12, half_depth), (high, 0.03))]

    mesh = Mesh().box((0, 0.95, 0), (3.4, 1.9, 2.6), CREAM).box((0, 0.12, 0), (3.5, 0.24, 2.7), STONE)
    mesh.loft(gable(2, 1.65, 1.8, 3.1), [mix(roof, INK, 0.3), roof]).box((1, 2.9, 0.1), (0.45, 0.9, 0.45), STONE)
    mesh.box((0, 0.7, -1.33), (0.75, 1.4, 0.1), WOOD).box((0.22, 0.7, -1.4), (0.08, 0.08, 0.06), GOLD)
    for x in (-1, 1):
        mesh.box((1.68 * x, 0.95, -1.28), (0.16, 1.9, 0.16), WOOD).box((x, 1.1, -1.31), (0.66, 0.66, 0.08), WOOD)
        mesh.box((x, 1.1, -1.33), (0.5, 0.5, 0.08), SKY).box((x, 0.74, -1.4), (0.7, 0.14, 0.2), ROSE)
        mesh.box((1.7 * x, 1.1, 0), (0.08, 0.66, 0.66), WOOD).box((1.72 * x, 1.1, 0), (0.08, 0.5, 0.5), SKY)
    return mesh


def red_cottage():
    return cottage(CORAL)


def teal_cottage():
    return cottage(TEAL)


def mill():
    profile = [(0, 1.25), (0.4, 1.2), (2.7, 0.85), (2.7, 1.08), (3.8, 0.03)]
    return Mesh().column((0, 0, 0), profile, [STONE, CREAM, CORAL, CORAL]).box((0, 0.55, -1.1), (0.6, 1.1, 0.2), WOOD)


def sails():
    mesh = Mesh().box((0, 0, 0.2), (0.3, 0.3, 0.7), WOOD)
    mesh.box((0, 0, 0), (3.7, 0.09, 0.09), WOOD).box((0, 0, 0), (0.09, 3.7, 0.09), WOOD)
    for side in (-1, 1):
        mesh.box((1.15 * side, 0.27 * side, 0), (1.35, 0.45, 0.03), WHITE)
        mesh.box((-0.27 * side, 1.15 * side, 0), (0.45, 1.35, 0.03), WHITE)
    return mesh


def campfire():
    mesh = Mesh().box((0, 0.1, 0), (0.8, 0.16, 0.16), WOOD).box((0, 0.16, 0), (0.16, 0.16, 0.8), WOOD)
    for angle in (i * math.pi / 4.5 for i in range(9)):
        mesh.column((0.62 * math.cos(angle), 0, 0.62 * math.sin(angle)), [(0, 0.19), (0.2, 0.12)], STONE, sides=5)
    return mesh


def duck():
    mesh = ball(ball(Mesh(), 0, 0.08, 0, 0.24, WHITE), 0, 0.36, -0.17, 0.14, WHITE)
    return mesh.box((0, 0.34, -0.34), (0.1, 0.05, 0.14), CORAL).box((0, 0.22, 0.24), (0.12, 0.1, 0.14), WHITE)


def bunting():
    def rope(x):
        return 2.1 + 0.6 * (x / 3.5) ** 2

    mesh = Mesh()
    for x in (-3.5, 3.5):
        ball(mesh.column((x, 0, 0), [(0, 0.08), (2.8, 0.06)], WOOD, sides=6), x, 2.9, 0, 0.16, GOLD)
    for i in range(14):
        left, right = i / 2 - 3.5, i / 2 - 3
        edge = [(left, rope(left), 0), (right, rope(right), 0)]
        sheet(mesh, edge + [(x, y - 0.03, z) for x, y, z in edge[::-1]], CREAM)
        sheet(mesh, edge + [(left + 0.25, rope(left + 0.25) - 0.48, -0.1)], (CORAL, GOLD, TEAL, ROSE, VIOLET)[i % 5])
    return mesh
