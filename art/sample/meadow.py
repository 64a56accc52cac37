"""The map: its painted ground, what stands on it, and the walk grid that follows from both. A cell is one unit."""

import math
import random

from gltf import Model
from paint import Picture, arc, mix

from . import CREAM, GOLD, GRASS, LEAF, PINE, ROSE, SAND, SKY, WHITE, bundle_file, props, write_template

WIDTH, DEPTH = 40, 60
# The camera looks down by 20 degrees, which shortens z by this much.
SHORTENING = math.sin(math.radians(20))
TILE_WIDTH, TILE_HEIGHT = 1200, 616

# Ellipses: x, z, and the radius along each.
GREEN = (20, 25, 4.6, 6)
POND = [(11.5, 21, 3, 4), (9, 23.5, 3, 3.6)]
GLADE = (28, 22, 5, 7)
PATHS = [[(20, 25), (21.5, 15), (18, 8), (19, -2)], [(20, 26), (14, 30), (6, 31), (-2, 35)],
         [(20, 26), (27, 29), (34, 28), (42, 31)], [(20, 25), (18, 33), (17.5, 42), (22, 52), (21, 62)],
         [(14.5, 29), (14, 31), (13.7, 33)], [(21, 28), (22, 31), (22, 34)], [(27, 29), (28, 31), (28, 33)]]

# The radius within which each kind blocks the way, and casts its shadow.
RADII = {"oak": 0.9, "cherry": 0.9, "fir": 0.9, "bush": 0.6, "rock": 0.6, "fence": 0.9, "red_cottage": 2.2,
         "teal_cottage": 2.2, "mill": 1.4, "campfire": 0.8}
# Kind, x, z, the degrees that it is turned, and its size.
LANDMARKS = [("red_cottage", 13, 34.5, -20, 1), ("teal_cottage", 22.5, 35.5, 18, 1), ("mill", 28.2, 33.5, 12, 1),
             ("campfire", 17.5, 25.5, 0, 1), ("cherry", 9.8, 28.5, 20, 1), ("cherry", 31.5, 33, 160, 0.9),
             ("oak", 25.5, 40, 0, 1.1), ("fence", 25.6, 31.6, 8, 1), ("fence", 10.8, 32, -10, 1),
             ("rock", 14.6, 18.5, 30, 1), ("bush", 13.8, 25, 0, 1), ("bush", 20, 33, 40, 1),
             ("bush", 24.5, 14, 10, 1.1), ("rock", 30, 16, 200, 1.2), ("red_cottage", 27, 47, 15, 1),
             *(("fence", x, 7.2, 0, 1) for x in range(1, WIDTH, 2) if x not in (17, 19, 21))]


def is_inside(ellipse, x, z, margin=0):
    return math.hypot((x - ellipse[0]) / (ellipse[2] + margin), (z - ellipse[1]) / (ellipse[3] + margin)) < 1


def path_points():
    for points in PATHS:
        for _ in range(5):
            cuts = [tuple(p + (q - p) * share for p, q in zip(a, b))
                    for a, b in zip(points, points[1:]) for share in (0.25, 0.75)]
            points = [points[0], *cuts, points[-1]]
        yield from points


def plant(dice):
    """The landmarks, a forest round the edge, and a little of it in between."""
    things, paths = list(LANDMARKS), list(path_points())
    for _ in range(1500):
        x, z = round(dice.uniform(0, WIDTH), 1), round(dice.uniform(1, DEPTH), 1)
        is_forest = not (4 < x < WIDTH - 4 and z < DEPTH - 10)
        room = 1.6 if is_forest else 3.6
        is_taken = (any(is_inside(area, x, z, 1.5) for area in (GREEN, GLADE, *POND, (20, 23, 11, 14))) or
                    any(math.dist((x, z), point) < 2 for point in paths) or
                    any(math.dist((x, z), thing[1:3]) < RADII[thing[0]] + room for thing in things))
        if not is_taken:
            kinds = ("bush", "bush", "rock") if z < 12 and not is_forest else ("fir", "fir", "oak", "oak", "bush")
            things.append((dice.choice(kinds), x, z, dice.randrange(360), round(dice.uniform(0.85, 1.2), 2)))
    return things


def walk_grid(things):
    def is_free(x, z):
        return (4 < x < WIDTH - 4 and 8 < z < DEPTH - 10 and not any(is_inside(part, x, z, 0.4) for part in POND) and
                all(math.dist((x, z), thing[1:3]) > RADII[thing[0]] for thing in things))

    return "".join("1" if is_free(x + 0.5, z + 0.3) else "0" for z in range(DEPTH) for x in range(WIDTH))


def paint_ground(things, dice):
    picture = Picture(2 * TILE_WIDTH, 2 * TILE_HEIGHT, GRASS)
    across, down = picture.width / WIDTH, picture.height / DEPTH
    paths = list(path_points())

    def pixel(x, z):
        return x * across, (DEPTH - z) * down

    def blot(x, z, wide, deep, color, margin=0):
        picture.ellipse(*pixel(x, z), (wide + margin) * across, (deep + margin) * down, color)

    def anywhere(count):
        return [(dice.uniform(0, WIDTH), dice.uniform(0, DEPTH)) for _ in range(count)]

    def is_grass(x, z):
        return (not any(is_inside(area, x, z, 0.7) for area in (GREEN, *POND)) and
                all(math.dist((x, z), point) > 1.4 for point in paths))

    for x, z in anywhere(170):
        size = dice.uniform(1, 3)
        blot(x, z, size, size, dice.choice((LEAF + "22", GOLD + "16")))
    for margin, color in ((0.16, mix(SAND, LEAF, 0.45)), (0, SAND)):
        blot(*GREEN, color, margin)
        for x, z in paths:
            blot(x, z, 0.85, 1.1, color, margin + 0.08 * math.sin(2 * x + z))
    blot(*GREEN, mix(SAND, CREAM, 0.35), -1)
    for margin, color in ((0.45, SAND), (0.1, mix(SKY, WHITE, 0.6)), (0, SKY), (-1, mix(SKY, "#2F86C8", 0.3))):
        for part in POND:
            blot(*part, color, margin)
    for x, z in ((9.6, 21.5), (12.9, 19.2), (10.4, 25), (13.3, 22), (7.6, 23.6)):
        blot(x, z, 0.32, 0.36, LEAF)
        blot(x + 0.06, z + 0.2, 0.1, 0.2, ROSE)
        picture.line(arc(*pixel(x, z), 30, 13, 40, 140), 2, mix(SKY, WHITE, 0.5))
    for x, z in anywhere(1100):
        left, top = pixel(x, z)
        if is_grass(x, z):
            for lean in (-5, 0, 5):
                picture.line([(left + lean / 2, top), (left + lean, top - 9 + abs(lean) / 2)], 2, mix(GRASS, PINE, 0.4))
        elif not any(is_inside(part, x, z, 0.3) for part in POND):
            blot(x, z, 0.08, 0.12, "#96643C30")
    for bed_x, bed_z in anywhere(110):
        petals = dice.choice((WHITE, WHITE, ROSE, "#FFE58A"))
        for x, z in ((dice.gauss(bed_x, 0.5), dice.gauss(bed_z, 0.9)) for _ in range(5)):
            if is_grass(x, z):
                for point in arc(*pixel(x, z), 3.4, 2.8)[:-1:3]:
                    picture.disc(*point, 2.6, petals)
                picture.disc(*pixel(x, z), 1.8, GOLD)
    for kind, x, z, _, size in things:
        radius = RADII[kind] * size * 1.15
        if kind not in ("fence", "campfire"):
            blot(x + 0.25 * radius, z, radius, radius, "#1C4A3838")
    return picture


def ground_tiles(picture):
    """Column by column, the near one first."""
    for column in range(2):
        for row in range(2):
            name = f"tex_meadow_{column}_{row}"
            tile = picture.crop(column * TILE_WIDTH, (1 - row) * TILE_HEIGHT, TILE_WIDTH, TILE_HEIGHT)
            tile.save(bundle_file("", name + ".png"))
            yield {"name": name, "position": [(column + 0.5) * WIDTH / 2, 0, (row + 0.5) * DEPTH / 2],
                   "rotation": [90, 0, 0], "scale": [WIDTH / 2, DEPTH / 2, 1],
                   "components": [{"type": "MeshRenderer", "shape": "Quad", "materials": [{"shader": "Engine/Unlit"}]},
                                  {"type": "MeshCollider"}]}


def save_model(kind, bundle="map_meadow", version="game"):
    model = Model()
    model.node(kind, mesh=getattr(props, kind)())
    model.save(bundle_file(bundle, kind + ".glb", version))


def placed(kind, x, z, turn=0, size=1):
    return {"model": {"asset": kind}, "position": [x, 0, z], "rotation": [0, turn, 0], "scale": [size] * 3}


def turning(angles, seconds):
    return [{"type": "TweenEuler", "modeType": "Loop", "duration": seconds, "target": angles}]


def particles(position, **fields):
    return {"position": position,
            "components": [{"type": "ParticleSystem", **fields, "materials": [{"shader": "Engine/Transparent"}]}]}


def what_moves():
    return [
        {"position": [28.2, 2.5, 33.5], "rotation": [0, 12, 0], "children": [
            {"model": {"asset": "sails"}, "position": [0, 0, -1.3], "components": turning([0, 0, 360], 12)}]},
        {"position": [11.4, 0, 21.4], "components": turning([0, 360, 0], 24), "children": [
            placed("duck", 1.5, 0), placed("duck", 1.3, 0.8, -30, 0.6), placed("duck", 0.8, 1.3, -55, 0.6)]},
        particles([17.5, 0.25, 25.5], rate=50, radius=0.2, spread=8, speed=[0.8, 1.5], lifetime=[0.5, 0.8],
                  startSize=0.7, endSize=0.15, startColor="#FFC933", endColor="#F0401C90"),
        particles([13.9, 3.4, 34.9], rate=3, spread=15, speed=[0.4, 0.6], lifetime=[2, 3], startSize=0.4, endSize=1.2,
                  startColor="#FFFFFFC0", endColor="#FFFFFF00")]


def make():
    dice = random.Random(7)
    things = plant(dice)
    tiles = list(ground_tiles(paint_ground(things, dice)))
    for kind in (*RADII, "sails", "duck"):
        save_model(kind)
    write_template("map_meadow", {
        "components": [{"type": "SceneMap", "MapSize": [WIDTH, round(DEPTH * SHORTENING, 4)],
                        "MapPixelSize": [2 * TILE_WIDTH] * 2, "MaxPixelSize": TILE_WIDTH,
                        "MapGrid": [{"object": "ground/" + tile["name"]} for tile in tiles],
                        "ListMapTextureName": [tile["name"] for tile in tiles],
                        "ASGridSize": [WIDTH, DEPTH], "SerializeMapGridData": walk_grid(things)}],
        "children": [{"name": "ground", "rotation": [-70, 0, 0],
                      "children": tiles + what_moves() + [placed(*thing) for thing in things]}]})

    save_model("bunting", "prop_fair", "version-2")
    write_template("prop_fair", {"children": [placed("bunting", 19.5, 30.6)]}, "version-2")
