"""The sample's palette, and where its art goes."""

import json
from pathlib import Path

SAMPLE = Path(__file__).resolve().parents[2] / "sample"

INK, CREAM, SAND, WHITE = "#2B3A42", "#FFF6E3", "#EBD6A8", "#FFFFFF"
TEAL, GOLD, CORAL, ROSE, VIOLET, SKY = "#2F9C95", "#F5C84B", "#F0643C", "#F58FA8", "#8E6FD1", "#62BEE0"
GRASS, LEAF, PINE, WOOD, STONE, STEEL = "#93CB6B", "#62B35A", "#35906A", "#96643C", "#A9B0B5", "#DDE6EE"


def bundle_file(bundle, name, version="game"):
    folder = SAMPLE / version / "bundles" / bundle
    folder.mkdir(parents=True, exist_ok=True)
    return folder / name


def write_json(path, value):
    path.write_text(_layout(value, 0) + "\n")


def write_template(bundle, template, version="game"):
    write_json(bundle_file(bundle, bundle + ".object.json", version), template)


def _layout(value, indent):
    """On one line where that fits; else a line for each entry of a list, and as many keys to a line as fit."""
    flat = json.dumps(value, ensure_ascii=False)
    if indent + len(flat) <= 104 or not isinstance(value, (dict, list)):
        return flat
    margin = "\n" + " " * (indent + 2)
    if isinstance(value, list):
        return "[" + ",".join(margin + _layout(entry, indent + 2) for entry in value) + "]"
    lines = []
    for entry in (f'"{key}": {_layout(part, indent + 2)}' for key, part in value.items()):
        if lines and "\n" not in lines[-1] + entry and indent + len(lines[-1] + entry) <= 112:
            lines[-1] += ", " + entry
        else:
            lines.append(entry)
    return "{ " + ("," + margin).join(lines) + " }"
