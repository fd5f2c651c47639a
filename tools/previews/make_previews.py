#!/usr/bin/env python3
"""Composes each role's shop preview, resources/Sprites/Roles/<Role>/preview.svg, from the role's
own limb sprites and rig: the figure stands on a round badge in a lively pose (reaching up as if
for the rope, mid-stride), so the picture always matches the art the game draws.

Run after changing a role's limbs or rig: python3 tools/previews/make_previews.py
"""
import json
import math
import pathlib
import re

ROLES = pathlib.Path(__file__).resolve().parents[2] / "resources" / "Sprites" / "Roles"
CANVAS = 250
# Figure scale (SVG units per world unit) and where the torso pivot (hip centre) stands.
SCALE = 120
HIP = (CANVAS * 0.5 - 8, CANVAS - 34 - 0.48 * SCALE)

# Degrees, counter-clockwise on screen, each limb relative to its parent.
POSE = {
    "torso": 4,
    "head": 4,
    "arm_upper_front": 38,
    "arm_lower_front": 75,
    "arm_upper_back": -28,
    "arm_lower_back": 30,
    "leg_upper_front": 24,
    "leg_lower_front": -12,
    "leg_upper_back": -20,
    "leg_lower_back": -22,
}


def mul(a, b):
    """Affine matrices as (a, b, c, d, e, f), SVG's order: x' = a x + c y + e."""
    return (a[0] * b[0] + a[2] * b[1], a[1] * b[0] + a[3] * b[1], a[0] * b[2] + a[2] * b[3],
            a[1] * b[2] + a[3] * b[3], a[0] * b[4] + a[2] * b[5] + a[4], a[1] * b[4] + a[3] * b[5] + a[5])


def translate(x, y):
    return (1, 0, 0, 1, x, y)


def rotate(degrees_ccw):
    # SVG's y points down, so a turn counter-clockwise on screen is a negative SVG angle.
    r = math.radians(-degrees_ccw)
    return (math.cos(r), math.sin(r), -math.sin(r), math.cos(r), 0, 0)


def scale(s):
    return (s, 0, 0, s, 0, 0)


def svg_offset(world_xy):
    """A world offset (units, y up) in SVG units of the figure's own scale (100 per unit, y down)."""
    return translate(world_xy[0] * 100, -world_xy[1] * 100)


def inner_svg(path):
    text = path.read_text()
    body = re.search(r"<svg[^>]*>(.*)</svg>", text, re.S)
    if not body:
        raise SystemExit(f"{path}: no <svg> element")
    return body.group(1).strip()


def joint_frames(rig):
    """Each part's frame: its joint, turned by its pose angle, in figure SVG units."""
    frames = {}
    root = mul(translate(*HIP), scale(SCALE / 100))

    def frame(name):
        if name in frames:
            return frames[name]
        part = rig["parts"][name]
        parent = part["parent"]
        base = root if parent is None else mul(frame(parent), svg_offset(part["local"]))
        frames[name] = mul(base, rotate(POSE.get(name, 0)))
        return frames[name]

    for name in rig["parts"]:
        frame(name)
    return frames


def drawn_part(folder, part, frame):
    width, height = part["size"][0] * 100, part["size"][1] * 100
    pivot = (part["pivot"][0] * width, (1 - part["pivot"][1]) * height)
    m = mul(frame, translate(-pivot[0], -pivot[1]))
    matrix = " ".join(f"{v:.4f}" for v in m)
    return f'<g transform="matrix({matrix})">\n{inner_svg(folder / part["sprite"])}\n</g>'


def mix(hex_colour, other, share):
    a = [int(hex_colour[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(other[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * share):02x}" for x, y in zip(a, b))


def badge(colour):
    c = CANVAS / 2
    return "\n".join([
        f'<circle cx="{c}" cy="{c + 4}" r="115" fill="{mix(colour, "#000000", 0.55)}" opacity="0.35"/>',
        f'<circle cx="{c}" cy="{c}" r="115" fill="{mix(colour, "#ffffff", 0.72)}" '
        f'stroke="{mix(colour, "#000000", 0.6)}" stroke-width="6"/>',
        f'<path d="M{c - 88} {c - 40} Q{c - 40} {c - 98} {c + 30} {c - 100}" fill="none" '
        f'stroke="#ffffff" stroke-width="10" stroke-linecap="round" opacity="0.6"/>',
        f'<ellipse cx="{c - 4}" cy="{CANVAS - 36}" rx="58" ry="11" fill="{mix(colour, "#000000", 0.6)}" '
        f'opacity="0.3"/>',
    ])


def make_preview(folder):
    rig = json.loads((folder / "rig.json").read_text())
    frames = joint_frames(rig)
    parts = [drawn_part(folder, rig["parts"][name], frames[name]) for name in rig["order"]]
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {CANVAS} {CANVAS}" '
            f'width="{CANVAS}" height="{CANVAS}">\n'
            f'<!-- Made by tools/previews/make_previews.py from rig.json and the limb sprites. -->\n'
            f'{badge(rig["signature_colour"])}\n' + "\n".join(parts) + "\n</svg>\n")


def main():
    for rig_file in sorted(ROLES.glob("*/rig.json")):
        folder = rig_file.parent
        (folder / "preview.svg").write_text(make_preview(folder))
        print(f"wrote {folder / 'preview.svg'}")


if __name__ == "__main__":
    main()
