#!/usr/bin/env python3
"""Writes the generated templates under resources/ from the art's rig descriptions.

Role templates (resources/Role/<Role>.json) are built from resources/Sprites/Roles/<Role>/rig.json;
the rope template (resources/Other/PlayerRope.json) holds the pool of rope points. Run it again
after changing a rig; the output is committed.
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
RES = ROOT / "resources"
ROLES = ["Ranger", "Ninja", "Pirate", "Robot", "Panda", "Princess"]
ROPE_POOL = 64

# Hanging pose: both arms up along the rope, legs slightly bent. Degrees per part.
POSE = {"arm_upper_front": 180, "arm_upper_back": 172, "arm_lower_back": 0,
        "leg_upper_front": 8, "leg_lower_front": -14, "leg_upper_back": -6, "leg_lower_back": -10}


def part_node(role, name, rig, children_of, order):
    part = rig["parts"][name]
    node = {
        "name": name,
        "position": part.get("local", part["position"]) + [0],
        "components": [{"type": "SpriteRenderer", "sprite": f"Sprites/Roles/{role}/{name}",
                        "sortingLayerName": "Foreground", "sortingOrder": 20 + order.index(name)}],
    }
    if name in POSE:
        node["rotation"] = POSE[name]
    kids = [part_node(role, child, rig, children_of, order) for child in children_of.get(name, [])]
    if kids:
        node["children"] = kids
    return node


def role_template(role):
    rig = json.loads((RES / "Sprites/Roles" / role / "rig.json").read_text())
    children_of = {}
    for name, part in rig["parts"].items():
        if part["parent"]:
            children_of.setdefault(part["parent"], []).append(name)
    order = rig["order"]
    joints = rig["joints"]
    # The body point is the hand that grips the rope: above the front shoulder by the arm's reach.
    reach = (joints["shoulder_front"][1] - joints["elbow_front"][1]) + rig["hand_below_elbow"]
    grip = joints["shoulder_front"][1] + reach
    torso = part_node(role, "torso", rig, children_of, order)
    return {
        "name": role,
        "layer": "Player",
        "tag": "Player",
        "components": [
            {"type": "PlayerPhysx", "headTrans": "Body/torso/head", "sprintWaitTime": 0.6, "sprintAngle": 35},
            {"type": "PlayerControl", "dust": "Other/Dust",
             "ropeLaunch": ["Sound/rope_launch_0", "Sound/rope_launch_1", "Sound/rope_launch_2"],
             "fall": "Sound/fall"},
            {"type": "BoxCollider2D", "isTrigger": True, "size": [0.42, rig["height"] - 0.2],
             "offset": [0, -grip + (rig["height"] - 0.2) / 2 - rig["feet_below_pivot"] + 0.1]},
        ],
        "children": [{"name": "Body", "position": [0, -grip, 0], "children": [torso]}],
    }


def rope_template():
    points = [{"name": f"Point{i}", "components": [dict({"type": "RopePoint"},
               **({"isKinematic": True} if i == 0 else {"parent": f"Point{i - 1}"}))]}
              for i in range(ROPE_POOL)]
    return {
        "name": "PlayerRope",
        "components": [
            {"type": "LineRenderer", "sortingLayerName": "Foreground", "sortingOrder": 10,
             "startWidth": 0.14, "endWidth": 0.14},
            {"type": "Rope", "launchSpeed": 10, "effect": "Other/RopeSpark"},
        ],
        "children": points,
    }


def rounded(value):
    if isinstance(value, float):
        return round(value, 4)
    if isinstance(value, list):
        return [rounded(v) for v in value]
    if isinstance(value, dict):
        return {k: rounded(v) for k, v in value.items()}
    return value


def write(path, data):
    data = rounded(data)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(data, ensure_ascii=False, indent=1) + "\n")


def main():
    for role in ROLES:
        write(RES / "Role" / f"{role}.json", role_template(role))
    write(RES / "Other" / "PlayerRope.json", rope_template())


if __name__ == "__main__":
    main()
