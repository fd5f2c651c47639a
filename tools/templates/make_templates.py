#!/usr/bin/env python3
"""Writes the generated templates and clips under resources/ from the art's rig descriptions.

Role templates (resources/Role/<Role>.json) and the opponents built from the same figures
(resources/AI/<Role>AI.json, child "Role") come from resources/Sprites/Roles/<Role>/rig.json with the
body tuning below; each role's sprint clip lands in resources/Anim/Roles/<Role>/; the rope template
(resources/Other/PlayerRope.json) holds the pool of rope points. Run it again after changing a rig
or the tuning; the output is committed.
"""
import json
import math
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
RES = ROOT / "resources"
ROLES = ["Ranger", "Ninja", "Pirate", "Robot", "Panda", "Princess"]
ROPE_POOL = 64

# Hanging pose: both arms up along the rope, legs slightly bent. Degrees per part.
POSE = {"arm_upper_front": 180, "arm_upper_back": 172, "arm_lower_back": 0,
        "leg_upper_front": 8, "leg_lower_front": -14, "leg_upper_back": -6, "leg_lower_back": -10}

# How each figure moves. Angles in degrees against the parent limb (0 = hanging straight down,
# positive turns the far end forward); flexibility scales the turning speed; mass in kilograms for
# the rag doll.
BASE_TUNING = {
    "thigh": {"min": -45, "max": 100, "bend": 6, "flex": 1.0},
    "shin": {"min": -120, "max": 0, "bend": -12, "flex": 1.2},
    "arm": {"min": -170, "max": 170, "flex": 1.4},
    "head": {"min": -14, "max": 14, "flex": 0.6},
    "mass": {"torso": 3.0, "head": 2.0, "arm_upper": 1.0, "arm_lower": 0.8, "leg_upper": 1.5, "leg_lower": 1.2},
    "stride": 45,  # thigh swing of the sprint clip
    "lean": -12,  # torso lean of the sprint clip
    "cycle": 0.42,  # seconds per sprint stride pair
}
ROLE_TUNING = {
    "Ranger": {},
    # Light and supple: wide kicks, quick turns.
    "Ninja": {"thigh": {"min": -60, "max": 120, "flex": 1.5}, "shin": {"min": -140, "flex": 1.6},
              "arm": {"flex": 2.0}, "stride": 55, "lean": -20, "cycle": 0.36},
    "Pirate": {"head": {"min": -20, "max": 20, "flex": 0.8}, "stride": 42, "cycle": 0.44},
    # Stiff joints, small steps, heavy parts.
    "Robot": {"thigh": {"min": -25, "max": 60, "bend": 0, "flex": 0.6}, "shin": {"min": -60, "bend": -4, "flex": 0.6},
              "arm": {"min": -120, "max": 120, "flex": 0.8}, "head": {"min": -6, "max": 6, "flex": 0.3},
              "mass": {"torso": 4.0, "head": 2.5}, "stride": 30, "lean": -4, "cycle": 0.5},
    # Round and heavy: slow limbs, a rolling run.
    "Panda": {"thigh": {"flex": 0.8}, "shin": {"min": -90, "flex": 0.8}, "arm": {"flex": 1.0},
              "mass": {"torso": 4.5, "head": 2.6}, "stride": 38, "lean": -6, "cycle": 0.5},
    # The dress keeps the thighs close.
    "Princess": {"thigh": {"min": -25, "max": 55, "bend": 2, "flex": 0.9}, "shin": {"min": -100},
                 "head": {"min": -18, "max": 18, "flex": 0.8}, "stride": 30, "lean": -8, "cycle": 0.4},
}

SIDES = ["front", "back"]
LIMB_LAYER = "Limb"


def tuning(role):
    merged = json.loads(json.dumps(BASE_TUNING))
    for key, value in ROLE_TUNING[role].items():
        if isinstance(value, dict):
            merged[key].update(value)
        else:
            merged[key] = value
    return merged


def sprite_centre(part):
    """The sprite's centre relative to its pivot, in the part's own frame."""
    (w, h), (px, py) = part["size"], part["pivot"]
    return [(0.5 - px) * w, (0.5 - py) * h]


def part_path(rig, name):
    chain = []
    while name:
        chain.append(name)
        name = rig["parts"][name]["parent"]
    return "Body/" + "/".join(reversed(chain))


def limb_kind(name):
    if name == "torso":
        return "torso"
    if name == "head":
        return "head"
    return name.rsplit("_", 1)[0]  # arm_upper, arm_lower, leg_upper, leg_lower


def limb_motion(name, tune):
    """The posing component of a part."""
    kind = limb_kind(name)
    if kind == "head":
        t = tune["head"]
        return {"type": "HeadJoint", "minAngle": t["min"], "maxAngle": t["max"], "flexibility": t["flex"]}
    if kind == "arm_upper":
        t = tune["arm"]
        return {"type": "UpperArmJoint", "minAngle": t["min"], "maxAngle": t["max"], "flexibility": t["flex"]}
    if kind in ("leg_upper", "leg_lower"):
        t = tune["thigh" if kind == "leg_upper" else "shin"]
        return {"type": "ConnectorJoint", "minAngle": t["min"], "maxAngle": t["max"], "angleCorrect": t["bend"],
                "flexibility": t["flex"]}
    # Torso and forearms ride along straight: the hands stay on the rope.
    return {"type": "LinkJoint"}


def rag_doll(rig, name, tune):
    """Collider, rigid body and hinge that wait disabled until the character dies."""
    part = rig["parts"][name]
    centre = sprite_centre(part)
    if name == "head":
        collider = {"type": "CircleCollider2D", "enabled": False, "radius": round(part["size"][0] * 0.34, 3),
                    "offset": centre}
    else:
        w, h = part["size"]
        collider = {"type": "BoxCollider2D", "enabled": False, "size": [w * 0.7, h * 0.8], "offset": centre}
    body = {"type": "Rigidbody2D", "enabled": False, "mass": tune["mass"][limb_kind(name)], "angularDrag": 0.8,
            "drag": 0.1}
    parts = [collider, body]
    if part["parent"]:
        limits = {"head": (-40, 40), "leg_upper": (-60, 110), "leg_lower": (-140, 10), "arm_lower": (-10, 150)}
        hinge = {"type": "HingeJoint2D", "enabled": False, "connectedBody": part_path(rig, part["parent"]),
                 "anchor": [0, 0], "connectedAnchor": part.get("local", part["position"])}
        lower_upper = limits.get(limb_kind(name))
        if lower_upper:
            hinge.update({"useLimits": True, "lowerAngle": lower_upper[0], "upperAngle": lower_upper[1]})
        parts.append(hinge)
    return parts


def tip_marker(rig, name):
    """A point at the far end of a hanging limb, where its chain ends."""
    below = rig["hand_below_elbow"] if name.startswith("arm") else rig["sole_below_knee"]
    return {"name": "tip", "layer": LIMB_LAYER, "position": [0, -below, 0], "components": [{"type": "LinkJoint"}]}


def draw_order(rig, name):
    return 20 + 2 * rig["order"].index(name)


def part_node(role, name, rig, children_of, tune):
    part = rig["parts"][name]
    node = {
        "name": name,
        "layer": LIMB_LAYER,
        "position": part.get("local", part["position"]) + [0],
        "components": [{"type": "SpriteRenderer", "sprite": f"Sprites/Roles/{role}/{name}",
                        "sortingLayerName": "Foreground", "sortingOrder": draw_order(rig, name)},
                       limb_motion(name, tune)] + rag_doll(rig, name, tune),
    }
    if name in POSE:
        node["rotation"] = POSE[name]
    kids = [part_node(role, child, rig, children_of, tune) for child in children_of.get(name, [])]
    if name.endswith("_lower_front") or name.endswith("_lower_back"):
        kids.append(tip_marker(rig, name))
    if name == "torso":
        kids.append(snail_shell(rig))
    if kids:
        node["children"] = kids
    return node


def snail_shell(rig):
    shell = rig["attachments"]["snail_shell"]
    return {"name": "SnailShell", "active": False, "position": shell["position"] + [0], "children": [{
        "name": "Shell",
        "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Effects/snail_shell",
                        "sortingLayerName": "Foreground", "sortingOrder": draw_order(rig, "torso") + 1}],
    }], "components": [{"type": "Animator", "controller": "Anim/SnailShell/Controller"}]}


def chain_paths(rig):
    """The limb chains from their roots: upper limb, lower limb, the tip of the lower limb."""
    chains = {}
    for limb in ("arm", "leg"):
        for side in SIDES:
            upper, lower = f"{limb}_upper_{side}", f"{limb}_lower_{side}"
            chains[f"{limb}_{side}"] = [part_path(rig, upper), part_path(rig, lower), part_path(rig, lower) + "/tip"]
    return chains


def foot_rest(rig, side):
    """Where a hanging leg's sole is, in the Body's frame."""
    hip = rig["joints"][f"hip_{side}"]
    return [hip[0], hip[1] - (hip[1] - rig["joints"][f"knee_{side}"][1]) - rig["sole_below_knee"]]


def sprint_clip(rig, tune):
    """A run cycle: the feet trace strides that the legs' IK follows, the arms swing against them,
    the torso leans and bobs."""
    cycle, stride, steps = tune["cycle"], tune["stride"], 8
    tracks = []

    def track(path, prop, value_at):
        keys = [{"time": round(cycle * k / steps, 4), "value": round(value_at(k / steps), 3)} for k in range(steps + 1)]
        tracks.append({"path": path, "property": prop, "keys": keys})

    def wave(phase, amplitude, offset=0.0):
        return lambda u: offset + amplitude * math.sin(2 * math.pi * (u + phase))

    rel = lambda name: part_path(rig, name)[len("Body/"):]
    reach = 0.2 * stride / 45  # half a stride
    track(rel("torso"), "localRotation", lambda u: tune["lean"] + 3 * math.sin(4 * math.pi * u))
    track(rel("torso"), "localPosition.y", lambda u: 0.04 * abs(math.sin(2 * math.pi * u)))
    for side, phase in (("front", 0.0), ("back", 0.5)):
        rest = foot_rest(rig, side)
        foot = f"SprintRig/Foot_{side}"
        # Forward through the air, back along the ground.
        track(foot, "localPosition.x", lambda u, p=phase, r=rest: r[0] + 0.06 + reach * math.sin(2 * math.pi * (u + p)))
        track(foot, "localPosition.y",
              lambda u, p=phase, r=rest: r[1] + 0.07 + 0.16 * max(0.0, math.cos(2 * math.pi * (u + p))))
        track(rel(f"arm_upper_{side}"), "localRotation", wave(phase + 0.5, stride * 1.1, 10))
        track(rel(f"arm_lower_{side}"), "localRotation", lambda u: 70.0)
    return {"length": cycle, "loop": True, "tracks": tracks}


def sprint_rig(rig):
    """The IK of the sprint: a foot target per leg, active only while sprinting."""
    feet = []
    for side in SIDES:
        leg = lambda part: part_path(rig, f"leg_{part}_{side}")
        feet.append({"name": f"Foot_{side}", "position": foot_rest(rig, side) + [0], "components": [
            {"type": "TwoBoneIK", "upper": leg("upper"), "lower": leg("lower"), "tip": leg("lower") + "/tip",
             "target": f"Body/SprintRig/Foot_{side}"}]})
    return {"name": "SprintRig", "active": False, "children": feet}


def posed_parts(rig, clip):
    """The parts the sprint moves: the clip's, and the legs its IK turns."""
    legs = [part_path(rig, f"leg_{part}_{side}")[len("Body/"):] for part in ("upper", "lower") for side in SIDES]
    return sorted({t["path"] for t in clip["tracks"] if not t["path"].startswith("SprintRig/")} | set(legs))


def rest_pose(rig, rel_path):
    name = rel_path.rsplit("/", 1)[-1]
    part = rig["parts"][name]
    return {"target": "Body/" + rel_path, "position": part.get("local", part["position"]) + [0],
            "eulerAngles": [0, 0, POSE.get(name, 0)]}


def body_children(role, rig, tune, clip):
    children_of = {}
    for name, part in rig["parts"].items():
        if part["parent"]:
            children_of.setdefault(part["parent"], []).append(name)
    # The body point is the hand that grips the rope: above the front shoulder by the arm's reach.
    joints = rig["joints"]
    reach = (joints["shoulder_front"][1] - joints["elbow_front"][1]) + rig["hand_below_elbow"]
    grip = joints["shoulder_front"][1] + reach
    torso = part_node(role, "torso", rig, children_of, tune)
    lines = {"name": "SprintLines", "active": False, "position": [-0.25, 0.15, 0], "components": [
        {"type": "SpriteRenderer", "sprite": "Sprites/Effects/speed_lines", "sortingLayerName": "Foreground",
         "sortingOrder": 18, "color": [1, 1, 1, 0.8]}]}
    body = {"name": "Body", "position": [0, -grip, 0],
            "components": [{"type": "Animator", "controller": f"Anim/Roles/{role}/Controller"},
                           {"type": "GhostTrail", "ghostMaterial": GHOST_TINT[role], "intervalTime": 0.05,
                            "lifeTime": 0.35, "fadeTime": 0.3}],
            "children": [torso, lines, sprint_rig(rig)]}
    chains = [{"name": f"Chain_{key}", "components": [{"type": "JointConnector", "joints": paths}]}
              for key, paths in chain_paths(rig).items()]
    return [{"name": "Grip", "position": [0, 0, 0]}, body] + chains, grip


GHOST_TINT = {"Ranger": [0.55, 0.95, 0.55, 0.55], "Ninja": [0.5, 0.65, 1.0, 0.6], "Pirate": [1.0, 0.55, 0.5, 0.55],
              "Robot": [0.55, 0.95, 1.0, 0.6], "Panda": [1.0, 0.75, 0.4, 0.55], "Princess": [1.0, 0.6, 0.85, 0.55]}


def body_components(rig, clip, prefix=""):
    """The jointed body and its animation, with paths from the template's root (`prefix` for the
    opponents, whose figure sits one level down)."""
    limbs = [part_path(rig, name) for name in rig["parts"]]
    chains = chain_paths(rig)
    at = lambda path: prefix + path
    joint = {"joints": [at(p) for p in limbs],
             "armConnector": [at(f"Chain_arm_{s}") for s in SIDES],
             "legConnector": [at(f"Chain_leg_{s}") for s in SIDES],
             "otherConnector": []}
    assert all(len(c) == 3 for c in chains.values())
    recovery = [rest_pose(rig, rel) for rel in posed_parts(rig, clip)]
    for r in recovery:
        r["target"] = at(r["target"])
    animation = {"ik": at("Body/SprintRig"), "animator": at("Body"), "effect": [at("Body/SprintLines")], "recovery": recovery,
                 "snailShell": at("Body/torso/SnailShell"), "snailShellAnimator": at("Body/torso/SnailShell")}
    return joint, animation


def collider(rig, grip):
    return {"type": "BoxCollider2D", "isTrigger": True, "size": [0.42, rig["height"] - 0.2],
            "offset": [0, -grip + (rig["height"] - 0.2) / 2 - rig["feet_below_pivot"] + 0.1]}


CONTROL_SOUNDS = {"dust": "Other/Dust",
                  "ropeLaunch": ["Sound/rope_launch_0", "Sound/rope_launch_1", "Sound/rope_launch_2"],
                  "fall": "Sound/fall"}


def load_rig(role):
    return json.loads((RES / "Sprites/Roles" / role / "rig.json").read_text())


def role_template(role, rig, clip):
    tune = tuning(role)
    children, grip = body_children(role, rig, tune, clip)
    joint, animation = body_components(rig, clip)
    return {
        "name": role,
        "layer": "Player",
        "tag": "Player",
        "components": [
            {"type": "PlayerPhysx", "headTrans": "Grip", "sprintWaitTime": 0.6, "sprintAngle": 35},
            dict({"type": "PlayerControl"}, **CONTROL_SOUNDS),
            collider(rig, grip),
            dict({"type": "PlayerJoint"}, **joint),
            dict({"type": "PlayerAnimation"}, **animation),
            {"type": "PlayerAfterimage", "afterimage": ["Body"]},
        ],
        "children": children,
    }


def prefixed(node, prefix):
    """The node with every object path in its components' fields ("Body/...") taken from `prefix`."""
    def move(value):
        if isinstance(value, str) and value.startswith("Body/"):
            return prefix + value
        if isinstance(value, list):
            return [move(v) for v in value]
        return value
    out = dict(node)
    if "components" in node:
        out["components"] = [{k: move(v) for k, v in c.items()} for c in node["components"]]
    if "children" in node:
        out["children"] = [prefixed(child, prefix) for child in node["children"]]
    return out


def ai_template(role, rig, clip):
    """An opponent: the same figure under a child "Role" with the opponent's components."""
    tune = tuning(role)
    children, grip = body_children(role, rig, tune, clip)
    children = [prefixed(child, "Role/") for child in children]
    # Opponents show no afterimage: the combo it follows is the player's.
    body = next(child for child in children if child["name"] == "Body")
    body["components"] = [c for c in body["components"] if c["type"] != "GhostTrail"]
    joint, animation = body_components(rig, clip, prefix="Role/")
    return {
        "name": f"{role}AI",
        "children": [{
            "name": "Role",
            "layer": "Player",
            "tag": "Player",
            "components": [
                dict({"type": "AIControl", "rope": "Other/AIRope"}, **CONTROL_SOUNDS),
                {"type": "AIPhysx", "headTrans": "Role/Grip", "sprintWaitTime": 0.6, "sprintAngle": 35},
                collider(rig, grip),
                dict({"type": "AIJoint"}, **joint),
                dict({"type": "AIAnimation"}, **animation),
                {"type": "AIPlayerStateMachine"},
            ],
            "children": children,
        }],
    }


def sprint_controller(role):
    return {"parameters": [{"name": "Sprint", "type": "trigger"}], "defaultState": "Rest",
            "states": [{"name": "Rest"}, {"name": "Sprint", "clip": f"Anim/Roles/{role}/Sprint"}],
            "transitions": [{"from": "AnyState", "to": "Sprint", "trigger": "Sprint", "duration": 0.12}]}


def shell_clip(start, end):
    keys = [{"time": 0, "value": start}, {"time": 0.12, "value": (start + end) / 2 + (0.12 if end > start else 0)},
            {"time": 0.25, "value": end}]
    return {"length": 0.25, "loop": False,
            "tracks": [{"path": "Shell", "property": prop, "keys": keys} for prop in ("localScale.x", "localScale.y")]}


def shell_controller():
    return {"parameters": [{"name": "Show", "type": "trigger"}, {"name": "Hide", "type": "trigger"}],
            "defaultState": "Show",
            "states": [{"name": "Show", "clip": "Anim/SnailShell/Show"}, {"name": "Hide", "clip": "Anim/SnailShell/Hide"}],
            "transitions": [{"from": "AnyState", "to": "Show", "trigger": "Show"},
                            {"from": "AnyState", "to": "Hide", "trigger": "Hide"}]}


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
        rig = load_rig(role)
        clip = sprint_clip(rig, tuning(role))
        write(RES / "Anim/Roles" / role / "Sprint.json", clip)
        write(RES / "Anim/Roles" / role / "Controller.json", sprint_controller(role))
        write(RES / "Role" / f"{role}.json", role_template(role, rig, clip))
        write(RES / "AI" / f"{role}AI.json", ai_template(role, rig, clip))
    write(RES / "Anim/SnailShell/Show.json", shell_clip(0.0, 1.0))
    write(RES / "Anim/SnailShell/Hide.json", shell_clip(1.0, 0.0))
    write(RES / "Anim/SnailShell/Controller.json", shell_controller())
    write(RES / "Other" / "PlayerRope.json", rope_template())


if __name__ == "__main__":
    main()
