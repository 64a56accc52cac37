"""The three atlases: the screens' shapes and signs, the bag's items and the chat's faces."""

import math

from paint import Picture, arc, mix

from . import (CORAL, CREAM, GOLD, INK, LEAF, PINE, ROSE, SAND, SKY, STEEL, STONE, TEAL, VIOLET, WHITE, WOOD,
               bundle_file, write_json)


def icon():
    return Picture(96, 96)


def darker(color):
    return mix(color, INK, 0.25)


def spokes(count, *radii):
    """Points round the middle of an icon, from the top, at the radii in turn."""
    turn = 2 * math.pi / count
    return [(48 + radii[i % len(radii)] * math.sin(i * turn), 48 - radii[i % len(radii)] * math.cos(i * turn))
            for i in range(count)]


def star(color):
    picture, points = icon(), spokes(10, 42, 20)
    for i in range(0, 10, 2):
        picture.polygon([points[i - 1], points[i], points[i + 1], points[i - 5]], color)
    return picture


def sword(blade, guard, grip):
    return (icon().polygon([(84, 12), (81, 29), (43, 65), (31, 53), (67, 15)], blade)
            .line([(34, 62), (18, 78)], 10, grip).line([(23, 49), (47, 73)], 10, guard).disc(17, 79, 8, guard))


def heart(color):
    return (icon().disc(31, 37, 21, color).disc(65, 37, 21, color)
            .polygon([(15, 51), (48, 34), (81, 51), (48, 85)], color))


def coin():
    return icon().disc(48, 48, 38, darker(GOLD)).disc(48, 46, 35, GOLD).polygon(spokes(4, 22, 15), CREAM)


def face():
    return icon().disc(48, 48, 44, GOLD).ellipse(33, 38, 5, 8, INK).ellipse(63, 38, 5, 8, INK)


def portrait():
    hair, skin = "#6B4226", "#F6CDA6"
    return (icon().disc(48, 48, 47, CREAM).box(21, 32, 75, 70, hair, 14).box(30, 74, 66, 87, CORAL, 6)
            .box(25, 40, 71, 78, skin, 15).polygon(arc(48, 38, 28, 24, 180, 360), TEAL).box(18, 34, 78, 42, GOLD, 4)
            .disc(48, 12, 5, CORAL).ellipse(38, 56, 3, 5, INK).ellipse(58, 56, 3, 5, INK)
            .ellipse(32, 65, 4, 2.5, ROSE).ellipse(64, 65, 4, 2.5, ROSE).line(arc(48, 64, 5, 4, 30, 150), 2, hair))


def common():
    gear = icon().line(arc(48, 48, 21, 21), 16, WHITE)
    for inner, outer in zip(spokes(8, 25), spokes(8, 32)):
        gear.line([inner, outer], 14, WHITE)
    return {
        "panel": Picture(56, 56).box(0, 0, 56, 56, WHITE, 24),
        "tile": Picture(32, 32).box(0, 0, 32, 32, WHITE, 12),
        "bar": Picture(12, 10).box(0, 0, 12, 10, WHITE, 5),
        "disc": Picture(192, 192).disc(96, 96, 95, WHITE),
        "dot": Picture(68, 68).disc(34, 34, 33, WHITE),
        "ring": Picture(192, 192).disc(96, 96, 93, "#FFFFFF50").line(arc(96, 96, 92, 92), 5, WHITE),
        "close": icon().line([(28, 28), (68, 68)], 13, WHITE).line([(68, 28), (28, 68)], 13, WHITE),
        "bag": icon().line(arc(48, 34, 15, 17, 180, 360), 8, WHITE).box(16, 32, 80, 52, WHITE, 8)
                     .box(19, 57, 77, 84, WHITE, 8).box(41, 46, 55, 64, WHITE),
        "person": icon().disc(48, 30, 18, WHITE).polygon(arc(48, 84, 32, 31, 180, 360), WHITE),
        "gear": gear,
        "sword": sword(WHITE, WHITE, WHITE),
        "portrait": portrait()}


def items():
    return {
        "potion": icon().box(38, 16, 58, 44, STEEL).disc(48, 59, 29, STEEL).box(35, 9, 61, 21, WOOD, 4)
                        .polygon(arc(48, 59, 24, 24, -20, 200), CORAL).disc(38, 65, 5, ROSE),
        "gem": icon().polygon([(28, 20), (68, 20), (86, 42), (48, 84), (10, 42)], VIOLET)
                     .polygon([(28, 20), (68, 20), (86, 42), (10, 42)], mix(VIOLET, WHITE, 0.3))
                     .polygon([(48, 20), (64, 42), (48, 84), (32, 42)], "#FFFFFF50"),
        "sword": sword(darker(STEEL), GOLD, WOOD).polygon([(84, 12), (41, 55), (35, 49), (67, 15)], WHITE),
        "shield": icon().polygon([(15, 20), (48, 9), (81, 20), *arc(48, 42, 33, 46, 0, 180)], WOOD)
                        .polygon([(22, 25), (48, 17), (74, 25), *arc(48, 42, 26, 38, 0, 180)], TEAL)
                        .polygon(spokes(4, 17, 12), GOLD),
        "herb": icon().polygon([*arc(78, 18, 54, 54, 90, 180), *arc(24, 72, 54, 54, 270, 360)][::-1], LEAF)
                      .polygon(arc(80, 74, 58, 58, 180, 270), LEAF).polygon(arc(22, 16, 58, 58, 0, 90), PINE)
                      .line([(14, 82), (62, 34)], 5, darker(PINE)),
        "mushroom": icon().box(36, 46, 60, 86, WHITE, 10).polygon(arc(48, 56, 39, 42, 180, 360), CORAL)
                          .disc(31, 41, 7, CREAM).disc(52, 28, 6, CREAM).disc(67, 45, 6, CREAM),
        "key": icon().line(arc(31, 32, 15, 15), 10, darker(GOLD)).line([(43, 44), (78, 79)], 10, darker(GOLD))
                     .line([(64, 66), (55, 75)], 9, darker(GOLD)).line(arc(31, 32, 15, 15), 4, GOLD),
        "apple": icon().line([(47, 32), (44, 13)], 6, WOOD).ellipse(60, 19, 12, 6, LEAF)
                       .ellipse(37, 56, 23, 28, "#E04848").ellipse(59, 56, 23, 28, "#E04848").ellipse(30, 47, 5, 9, ROSE),
        "scroll": icon().box(22, 18, 74, 78, WHITE).box(14, 11, 82, 25, darker(SAND), 7)
                        .box(14, 71, 82, 85, darker(SAND), 7).line([(33, 38), (63, 38)], 4, STONE)
                        .line([(33, 48), (63, 48)], 4, STONE).line([(33, 58), (50, 58)], 4, STONE),
        "ring": icon().line(arc(48, 59, 23, 23), 10, darker(GOLD)).line(arc(48, 59, 23, 23), 4, GOLD)
                      .polygon([(38, 11), (58, 11), (67, 23), (48, 43), (29, 23)], darker(SKY))
                      .polygon([(38, 11), (58, 11), (67, 23), (29, 23)], SKY),
        "coin": coin()}


def faces():
    return {"smile": face().line(arc(48, 50, 24, 22, 25, 155), 6, INK),
            "laugh": face().polygon(arc(48, 55, 24, 24, 0, 180), INK).ellipse(48, 72, 11, 6, CORAL),
            "heart": heart(CORAL),
            "star": star(GOLD)}


def make():
    for atlas, pictures in (("common", common()), ("item", items()), ("face", faces())):
        for name, picture in pictures.items():
            picture.save(bundle_file("ui_atlas_" + atlas, name + ".png"))
    write_json(bundle_file("ui_atlas_common", "borders.json"),
               {"panel": [26] * 4, "tile": [14] * 4, "bar": [5, 0, 5, 0]})
    star(WHITE).save(bundle_file("efx_hit", "tex_spark.png"))
