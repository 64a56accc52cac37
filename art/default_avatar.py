#!/usr/bin/env python3
"""Makes the default avatar's model: a small traveller with a cap and a sword, 1.8 high, facing forward."""

import math
from pathlib import Path

from gltf import Mesh, Model

TARGET = Path(__file__).resolve().parent.parent / "data/builtin/Prefabs/ava/ava_default_model.glb"

SKIN, BLUSH, HAIR, INK = "#F6CDA6", "#F0A08C", "#6B4226", "#2A2530"
SCARF, TROUSERS, LEATHER, GOLD, STEEL = "#F0643C", "#46465F", "#7A5030", "#F5C84B", "#DDE6EE"
HIPS = (0, 0.62, 0)
SIDES = (("l", -1), ("r", 1))


def add_skeleton(model):
    model.node("hips", position=HIPS)
    model.node("chest", "hips", (0, 0.16, 0))
    model.node("head", "chest", (0, 0.34, 0))
    model.node("top", "head", (0, 0.72, 0))
    model.node("back", "chest", (0, 0.14, -0.2))
    for side, x in SIDES:
        model.node(f"arm_{side}", "chest", (0.28 * x, 0.26, 0))
        model.node(f"forearm_{side}", f"arm_{side}", (0, -0.2, 0))
        model.node(f"hand_{side}", f"forearm_{side}", (0, -0.22, 0))
        model.node(f"leg_{side}", "hips", (0.11 * x, -0.04, 0))
        model.node(f"shin_{side}", f"leg_{side}", (0, -0.27, 0))


def add_trunk(mesh, cloth):
    profile = [(0.5, 0.28), (0.68, 0.22), (0.75, 0.22), (1.0, 0.26), (1.09, 0.17)]
    mesh.column((0, 0, 0), profile, [cloth, LEATHER, cloth, cloth], ["hips", "hips", ("hips", "chest"), "chest", "chest"],
                depth=0.75)
    mesh.box((0, 0.715, 0.155), (0.09, 0.09, 0.03), GOLD, "hips")
    mesh.column((0, 1.05, 0), [(0, 0.17), (0.05, 0.21), (0.1, 0.16)], SCARF, "chest")
    mesh.box((0.08, 0.97, 0.185), (0.09, 0.2, 0.03), SCARF, "chest")
    mesh.box((0, 0.88, -0.22), (0.28, 0.26, 0.12), LEATHER, "chest")


def add_head(mesh, cloth):
    mesh.column((0, 1.13, 0), [(0, 0.15), (0.08, 0.27), (0.38, 0.27)], SKIN, "head")
    mesh.column((0, 1.22, -0.07), [(0, 0.23), (0.08, 0.28), (0.28, 0.28)], HAIR, "head", depth=0.88)
    mesh.column((0, 1.45, 0), [(0, 0.285), (0.06, 0.295)], HAIR, "head")
    mesh.column((0, 1.5, 0), [(0, 0.32), (0.06, 0.32), (0.17, 0.25), (0.24, 0.08)], [GOLD, cloth, cloth], "head")
    mesh.column((0, 1.73, 0), [(0, 0.03), (0.035, 0.06), (0.08, 0.03)], SCARF, "head", sides=6)
    for _, x in SIDES:
        mesh.box((0.075 * x, 1.355, 0.25), (0.045, 0.085, 0.02), INK, "head")
        mesh.box((0.135 * x, 1.275, 0.215), (0.05, 0.03, 0.045), BLUSH, "head")
    mesh.box((0, 1.25, 0.25), (0.06, 0.016, 0.012), "#A8553F", "head")


def add_limbs(mesh, cloth):
    for side, x in SIDES:
        arm, forearm, leg, shin = (f"{bone}_{side}" for bone in ("arm", "forearm", "leg", "shin"))
        mesh.column((0.28 * x, 0, 0), [(0.67, 0.07), (0.73, 0.07), (0.84, 0.07), (1.03, 0.085), (1.08, 0.04)],
                    [LEATHER, cloth, cloth, cloth], [forearm, forearm, (arm, forearm), arm, arm], sides=6)
        mesh.column((0.28 * x, 0.55, 0), [(0, 0.04), (0.04, 0.07), (0.12, 0.055)], SKIN, f"hand_{side}", sides=6)
        mesh.column((0.11 * x, 0, 0), [(0.06, 0.08), (0.22, 0.09), (0.31, 0.08), (0.58, 0.1)],
                    [LEATHER, TROUSERS, TROUSERS], [shin, shin, (leg, shin), leg], sides=6)
        mesh.box((0.11 * x, 0.045, 0.04), (0.15, 0.09, 0.25), LEATHER, shin)


def add_sword(mesh):
    mesh.box((0.28, 0.61, 0), (0.035, 0.035, 0.22), LEATHER, "hand_r")
    mesh.box((0.28, 0.61, 0.11), (0.05, 0.2, 0.04), GOLD, "hand_r")
    blade = [[(0.28 + x * width, 0.61 + y * width, z) for x, y in ((0, 1), (-0.35, 0), (0, -1), (0.35, 0))]
             for z, width in ((0.13, 0.05), (0.58, 0.05), (0.7, 0.002))]
    mesh.loft(blade, STEEL, "hand_r")


def tracks_of(poses):
    """From (seconds, pose) pairs. A pose has the bones' angles, and how far the hips are lifted."""
    tracks = {bone: {"rotation": [(time, pose[bone]) for time, pose in poses]} for bone in poses[0][1] if bone != "lift"}
    tracks["hips"]["position"] = [(time, (0, HIPS[1] + pose["lift"], 0)) for time, pose in poses]
    return tracks


def cycle(seconds, pose_at, keys=12):
    return tracks_of([(seconds * i / keys, pose_at(2 * math.pi * i / keys)) for i in range(keys + 1)])


def standing(phase=0):
    breath = math.sin(phase)
    pose = {"lift": -0.008 * (1 - breath), "hips": (0, 0, 0), "chest": (1.5 * breath, 0, 0),
            "head": (-2 * breath, 0, 0)}
    for side, x in SIDES:
        pose |= {f"arm_{side}": (4, 0, x * (10 + 2 * breath)), f"forearm_{side}": (-22 - 3 * breath, 0, 0),
                 f"leg_{side}": (0, 0, 3 * x), f"shin_{side}": (0, 0, 0)}
    return pose


def running(phase):
    pose = {"lift": 0.01 - 0.035 * math.cos(2 * phase), "hips": (4, -7 * math.sin(phase), 0),
            "chest": (9, 16 * math.sin(phase), 0), "head": (-9, -8 * math.sin(phase), 0)}
    for side, x in SIDES:
        stride = x * math.sin(phase)
        pose |= {f"arm_{side}": (10 + 40 * stride, 0, 12 * x), f"forearm_{side}": (-60, 0, 0),
                 f"leg_{side}": (-12 - 44 * stride, 0, 0), f"shin_{side}": (44 + 36 * x * math.cos(phase + 0.4), 0, 0)}
    return pose


def attack():
    raised = standing() | {"chest": (-10, 30, 0), "head": (4, -22, 0), "arm_r": (-140, 0, 22),
                           "forearm_r": (-35, 0, 0), "arm_l": (-35, 0, -18), "leg_l": (-12, 0, -3)}
    level = raised | {"chest": (5, 0, 0), "head": (-4, 0, 0), "arm_r": (-80, 0, 12), "forearm_r": (-10, 0, 0)}
    struck = standing() | {"lift": -0.06, "chest": (18, -28, 0), "head": (-14, 22, 0), "arm_r": (-18, 0, 8),
                           "forearm_r": (0, 0, 0), "arm_l": (45, 0, -22), "leg_r": (-38, 0, 3), "shin_r": (32, 0, 0),
                           "leg_l": (22, 0, -3), "shin_l": (10, 0, 0)}
    return tracks_of([(0, standing()), (0.22, raised), (0.29, level), (0.35, struck), (0.48, struck), (0.7, standing())])


def body(cloth):
    """Without clips: those of the default figure fit it."""
    model, mesh = Model(), Mesh(shader="Orvik/Character/CharacterDiffuse")
    add_skeleton(model)
    for add_part in (add_trunk, add_head, add_limbs):
        add_part(mesh, cloth)
    add_sword(mesh)
    model.node("body", mesh=mesh)
    return model


def figure():
    model = body("#2F9C95")
    model.clip("idle", cycle(2, standing))
    model.clip("run", cycle(0.6, running))
    model.clip("attack", attack())
    return model


if __name__ == "__main__":
    figure().save(TARGET)
