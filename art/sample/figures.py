"""The avatars: the default traveller in four colours, and a slime."""

import math

import default_avatar
from gltf import Mesh, Model
from paint import Picture, mix

from . import INK, ROSE, SKY, VIOLET, WHITE, bundle_file, write_json, write_template

TRAVELLER_ACTIONS = [
    {"name": "idle", "clipName": "idle", "wrapMode": "Loop", "crossMode": "CROSSFABE", "fadeFactor": 0.1},
    {"name": "run", "clipName": "run", "wrapMode": "Loop", "crossMode": "CROSSFABE", "fadeFactor": 0.2},
    {"name": "attack", "clipName": "attack", "wrapMode": "Once",
     "lstClipEvents": [{"eventType": "hit", "triggerTime": 0.45}]}]
SLIME_ACTIONS = [{"name": "idle", "clipName": "idle", "wrapMode": "Loop"},
                 {"name": "hurt", "clipName": "hurt", "wrapMode": "Once"}]


def write_avatar(name, model, states, actions, height):
    shadow = {"shader": "Engine/Transparent", "_MainTex": {"asset": "tex_shadow"}}
    write_template(name, {
        "components": [{"type": "AvatarController", "mCapsule": {"center": [0, height / 2, 0], "height": height},
                        "mMotion": {"SpeedMove": 4}, "mAction": {"ListActions": actions}}],
        "children": [
            {"name": "model", "model": {"asset": model},
             "components": [{"type": "Animator", "controller": {"asset": states}}]},
            {"name": "shadow", "position": [0, 0.02, 0], "rotation": [90, 0, 0], "scale": [1.4, 1.4, 1],
             "components": [{"type": "MeshRenderer", "shape": "Quad", "materials": [shadow]}]}]})


def make_travellers():
    write_avatar("ava_teal", "ava_default_model", "ava_default_states", TRAVELLER_ACTIONS, 1.8)
    for look, cloth in (("rose", "#E0607E"), ("violet", VIOLET), ("sky", "#4A90D9")):
        name = "ava_" + look
        default_avatar.body(cloth).save(bundle_file(name, name + "_model.glb"))
        write_avatar(name, name + "_model", "ava_default_states", TRAVELLER_ACTIONS, 1.8)


def make_slime():
    profile = [(0, 0.42), (0.12, 0.56), (0.34, 0.58), (0.58, 0.48), (0.76, 0.28), (0.86, 0.1), (0.98, 0.02)]
    mesh = Mesh(shader="Orvik/Character/CharacterDiffuse")
    mesh.column((0, 0, 0), profile, [mix(SKY, WHITE, 0.07 * i) for i in range(6)], sides=14)
    for x in (-1, 1):
        mesh.box((0.17 * x, 0.45, 0.5), (0.08, 0.16, 0.08), INK).box((0.31 * x, 0.31, 0.47), (0.11, 0.06, 0.08), ROSE)
    mesh.box((0, 0.31, 0.55), (0.1, 0.035, 0.05), INK)

    def squashed(amount):
        return (1 + amount, 1 - amount, 1 + amount)

    model = Model()
    model.node("body", mesh=mesh)
    model.clip("idle", {"body": {"scale": [(i / 10, squashed(0.09 * math.sin(i * math.pi / 6))) for i in range(13)]}})
    model.clip("hurt", {"body": {"scale": [(i / 10, squashed(a)) for i, a in enumerate((0, 0.35, -0.2, 0.1, 0))]}})
    model.save(bundle_file("ava_slime", "ava_slime_model.glb"))
    write_json(bundle_file("ava_slime", "ava_slime_states.animator.json"), {"states": [
        {"clip": {"asset": "ava_slime_model#idle"}, "wrapMode": "Loop"}, {"clip": {"asset": "ava_slime_model#hurt"}}]})
    write_avatar("ava_slime", "ava_slime_model", "ava_slime_states", SLIME_ACTIONS, 1)


def make():
    shadow = Picture(64, 64, "#00000000")
    for radius in range(31, 21, -1):
        shadow.disc(32, 32, radius, "#10302008")
    shadow.save(bundle_file("", "tex_shadow.png"))
    make_travellers()
    make_slime()
