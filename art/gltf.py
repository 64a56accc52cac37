"""Writes .glb models with nothing but the standard library.

Everything is given as the engine has it (x right, y up, z forward; fronts run clockwise; Euler angles in degrees;
colours as the screen shows them) and is turned into glTF's conventions on the way out.

    model = Model()
    crate = Mesh().box((0, 0.5, 0), (1, 1, 1), "#B07840")
    model.node("crate", mesh=crate)
    model.clip("spin", {"crate": {"rotation": [(0, (0, 0, 0)), (1, (0, 90, 0))]}})
    model.save("crate.glb")
"""

import json
import math
import struct
from pathlib import Path

_COMPONENT_TYPES = {"B": 5121, "H": 5123, "I": 5125, "f": 5126}
_ELEMENT_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}


def _add(a, b):
    return tuple(p + q for p, q in zip(a, b))


def _mirror(vector):
    return (-vector[0], vector[1], vector[2])


def _normal(corners):
    pairs = list(zip(corners, corners[1:] + corners[:1]))
    normal = [sum((a[j] - b[j]) * (a[k] + b[k]) for a, b in pairs) for j, k in ((1, 2), (2, 0), (0, 1))]
    length = math.hypot(*normal) or 1
    return tuple(part / length for part in normal)


def _quaternion(angles):
    """About z, then x, then y; mirrored, as (x, y, z, w)."""
    (sx, cx), (sy, cy), (sz, cz) = ((math.sin(math.radians(a) / 2), math.cos(math.radians(a) / 2)) for a in angles)
    return (cy * sx * cz + sy * cx * sz, cy * sx * sz - sy * cx * cz,
            sy * sx * cz - cy * cx * sz, cy * cx * cz + sy * sx * sz)


def _linear(color):
    """From "#RRGGBB", or three numbers from 0 to 1."""
    if isinstance(color, str):
        color = [byte / 255 for byte in bytes.fromhex(color[1:])]
    return tuple(part ** 2.2 for part in color)


def _rounded(numbers):
    """Keeps a file the same on machines whose sines differ in the last digit."""
    return [round(number, 5) + 0 for number in numbers]


class Mesh:
    """Flat, coloured faces. Where a `bone` is named, the mesh is skinned; two names share a vertex equally."""

    def __init__(self, texture=None, shader=None):
        """`texture` is the bytes of a PNG file, and `shader` the name of a built-in one."""
        self.texture, self.shader = texture, shader
        self.positions, self.normals, self.colors, self.uvs, self.bones, self.indices = [], [], [], [], [], []

    def face(self, corners, color, bone=None, uvs=None):
        """A convex polygon, clockwise from its front. `bone` may be a list, with one entry a corner."""
        corners = list(corners)
        first, count = len(self.positions), len(corners)
        self.positions += corners
        self.normals += [_normal(corners)] * count
        self.colors += [_linear(color)] * count
        self.uvs += uvs or [(0, 0)] * count
        self.bones += bone if isinstance(bone, list) else [bone] * count
        for i in range(first + 1, first + count - 1):
            self.indices += [first, i, i + 1]
        return self

    def loft(self, rings, color, bone=None):
        """A closed skin over rings of points, from the bottom up, each clockwise from above.

        `color` may be a list, with one entry between each two rings, and `bone` one with an entry a ring.
        """
        bones = bone if isinstance(bone, list) else [bone] * len(rings)
        colors = color if isinstance(color, list) else [color] * (len(rings) - 1)
        for level, (low, high) in enumerate(zip(rings, rings[1:])):
            below, above = bones[level], bones[level + 1]
            for i in range(len(low)):
                self.face([low[i], high[i], high[i - 1], low[i - 1]], colors[level], [below, above, above, below])
        return self.face(reversed(rings[0]), colors[0], bones[0]).face(rings[-1], colors[-1], bones[-1])

    def column(self, base, profile, color, bone=None, sides=8, depth=1):
        """Round about an upright axis through `base`. `profile` is (height, radius) pairs; `depth` squeezes z."""
        angles = [2 * math.pi * (i + 0.5) / sides for i in range(sides)]
        rings = [[_add(base, (radius * math.sin(a), height, radius * depth * math.cos(a))) for a in angles]
                 for height, radius in profile]
        return self.loft(rings, color, bone)

    def box(self, center, size, color, bone=None):
        x, y, z = (side / 2 for side in size)
        ring = [(x, z), (x, -z), (-x, -z), (-x, z)]
        return self.loft([[_add(center, (a, height, b)) for a, b in ring] for height in (-y, y)], color, bone)


class Model:
    """Named nodes, meshes and clips. Bones are nodes; at rest they are neither turned nor scaled."""

    def __init__(self):
        self._contents = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": []}]}
        self._binary = bytearray()
        self._nodes = {}
        self._origins = {None: (0, 0, 0)}

    def node(self, name, parent=None, position=(0, 0, 0), rotation=(0, 0, 0), mesh=None):
        """`position` is in the parent's space. A skinned mesh is in the model's space, and comes after its bones."""
        node = {"name": name, "translation": _rounded(_mirror(position)), "rotation": _rounded(_quaternion(rotation))}
        if mesh:
            self._attach(mesh, node)
        self._nodes[name] = self._append("nodes", node)
        self._origins[name] = _add(self._origins[parent], position)
        if parent:
            self._contents["nodes"][self._nodes[parent]].setdefault("children", []).append(self._nodes[name])
        else:
            self._contents["scenes"][0]["nodes"].append(self._nodes[name])

    def clip(self, name, tracks):
        """`tracks` is {node: {"position" | "rotation" | "scale": [(seconds, value), ...]}}."""
        kinds = {"position": ("translation", _mirror), "rotation": ("rotation", _quaternion), "scale": ("scale", tuple)}
        samplers, channels = [], []
        for node, properties in tracks.items():
            for kind, keys in properties.items():
                path, convert = kinds[kind]
                channels.append({"sampler": len(samplers), "target": {"node": self._nodes[node], "path": path}})
                samplers.append({"input": self._accessor([(time,) for time, _ in keys], bounded=True),
                                 "output": self._accessor([convert(value) for _, value in keys])})
        self._append("animations", {"name": name, "samplers": samplers, "channels": channels})

    def save(self, path):
        contents = dict(self._contents, buffers=[{"byteLength": len(self._binary)}])
        text = json.dumps(contents, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = b"".join(struct.pack("<I4s", len(data), kind) + data
                          for kind, data in ((b"JSON", text), (b"BIN\0", self._binary)))
        Path(path).write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)

    def _append(self, table, entry):
        self._contents.setdefault(table, []).append(entry)
        return len(self._contents[table]) - 1

    def _view(self, data):
        view = {"buffer": 0, "byteOffset": len(self._binary), "byteLength": len(data)}
        self._binary += data + b"\0" * (-len(data) % 4)
        return self._append("bufferViews", view)

    def _accessor(self, elements, kind="f", bounded=False):
        elements = [_rounded(element) for element in elements]
        width = len(elements[0])
        data = b"".join(struct.pack(f"<{width}{kind}", *element) for element in elements)
        accessor = {"bufferView": self._view(data), "componentType": _COMPONENT_TYPES[kind], "count": len(elements),
                    "type": _ELEMENT_TYPES[width]}
        if bounded:
            accessor.update(min=[min(part) for part in zip(*elements)], max=[max(part) for part in zip(*elements)])
        return self._append("accessors", accessor)

    def _material(self, name, texture, shader):
        surface = {"metallicFactor": 0}
        if texture:
            image = self._append("images", {"name": name, "mimeType": "image/png", "bufferView": self._view(texture)})
            surface["baseColorTexture"] = {"index": self._append("textures", {"source": image})}
        extras = {"extras": {"shader": shader}} if shader else {}
        return self._append("materials", {"name": name, "pbrMetallicRoughness": surface} | extras)

    def _attach(self, mesh, node):
        attributes = {"POSITION": self._accessor(map(_mirror, mesh.positions), bounded=True),
                      "NORMAL": self._accessor(map(_mirror, mesh.normals)),
                      "COLOR_0": self._accessor(mesh.colors)}
        if mesh.texture:
            attributes["TEXCOORD_0"] = self._accessor((u, 1 - v) for u, v in mesh.uvs)
        if any(mesh.bones):
            node["skin"] = self._skin(mesh, attributes)
        # The mirror turns every triangle over, and so does reading the indices backwards.
        indices = self._accessor([(i,) for i in reversed(mesh.indices)], "H" if len(mesh.positions) < 65535 else "I")
        material = self._material(node["name"], mesh.texture, mesh.shader)
        primitive = {"attributes": attributes, "indices": indices, "material": material}
        node["mesh"] = self._append("meshes", {"name": node["name"], "primitives": [primitive]})

    def _skin(self, mesh, attributes):
        pulls = [(bone,) if isinstance(bone, str) else bone for bone in mesh.bones]
        bones = sorted({name for names in pulls for name in names}, key=self._nodes.get)

        def four(numbers):
            return (numbers + [0, 0, 0])[:4]

        attributes["JOINTS_0"] = self._accessor((four([bones.index(name) for name in names]) for names in pulls), "B")
        attributes["WEIGHTS_0"] = self._accessor(four([1 / len(names)] * len(names)) for names in pulls)
        poses = [(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, -y, -z, 1) for x, y, z in map(self._origins.get, bones)]
        return self._append("skins", {"joints": [self._nodes[name] for name in bones],
                                      "inverseBindMatrices": self._accessor(poses)})
