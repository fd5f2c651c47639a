#!/usr/bin/env python3
"""Writes the templates of the achievement and daily mission windows under resources/UI/.

The achievement icons (resources/UI/Achievement/Icons/<Name>.json, one for every icon the
achievement catalogue names), the achievement cards (one per kind of reward), the icons' fill
material, and the two windows (resources/UI/Windows/AchievementUI.json, EverydayMissionUI.json).
Units are those of the 1920 x 1080 reference canvas. Run it again after changing a layout here or
the catalogue's icons; the output is committed.
"""
import json
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parents[2]
RES = ROOT / "resources"
CATALOGUE = RES / "Config" / "AchievementConfig.json"
CARDS = "UI/Achievement"
FILL_MATERIAL = CARDS + "/Materials/IconFill"

BROWN = "#3B2A1A"
LABEL_BROWN = "#7A5A3A"
WHITE = "#FFFFFF"
GOLD = "#FFC83D"
CLEAR = "#FFFFFF00"

# An icon is this many canvas units square before the card scales it (AchievementItemUI's
# SetIconSize: 40 on coin and diamond cards, 65 on role and rope cards).
ICON_UNITS = 4
# The icons' ink spans this share of their height either side of the middle: the fill runs over it.
ICON_RANGE = 0.9
# The faded picture under the fill.
ICON_FADED = "#4D4D4D"
GLOW_GROWTH = 1.2  # ach_glow is 240 to the icons' 200

CARD_SIZE = (420, 660)
# Where the icon's card places it from: the icon sits above this point (see SetIconSize).
ICON_ANCHOR_Y = 60

# The day's chests: reward type (1 coins, 2 diamonds), amount.
CHESTS = [(1, 100), (1, 200), (2, 20)]
MISSION_SLOTS = 6
# The mission pictures by MissionType: Login, Distance, DistanceTotal, PlayNumber, PlayTime, SpecialThing.
MISSION_ICONS = ["mission_login", "mission_distance", "mission_distance_total", "mission_play_number",
                 "mission_play_time", "icon_pepper"]

DOUBLE_SWITCH_LABEL = "看视频奖励翻倍"


def sprite(name):
    return "Sprites/UI/" + name


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch(left=0, bottom=0, right=0, top=0):
    """Fills the parent, inset by the margins (negative ones reach past its edges)."""
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
            "anchoredPosition": [(left - right) / 2, (bottom - top) / 2], "sizeDelta": [-(left + right), -(bottom + top)]}


def image(name=None, sliced=False, color=None, raycast=False, material=None, kind="Image"):
    out = {"type": kind}
    if name:
        out["sprite"] = sprite(name)
    if sliced:
        out["imageType"] = "Sliced"
    if color:
        out["color"] = color
    if material:
        out["material"] = material
    out["raycastTarget"] = raycast
    return out


def text(value, size, color=BROWN, align="MiddleCenter", wrap=False, localized=True, outline=0, shadow=False):
    out = {"type": "LocalizationText" if localized else "Text", "text": value, "fontSize": size, "bold": True,
           "wrap": wrap, "alignment": align, "color": color, "raycastTarget": False}
    if outline:
        out.update({"outline": True, "outlineColor": BROWN, "outlineWidth": outline})
    if shadow:
        out.update({"shadow": True, "shadowColor": BROWN + "80", "shadowOffset": [0, -4]})
    return out


def title(value, size=56):
    return text(value, size, WHITE, outline=6, shadow=True)


def node(name, *components, children=(), active=True):
    out = {"name": name}
    if not active:
        out["active"] = False
    out["components"] = list(components)
    if children:
        out["children"] = list(children)
    return out


def button_component():
    return {"type": "Button", "transition": "Scale", "pressedScale": 0.92}


def round_button(name, placement, glyph):
    """The plain round button with a glyph at 76 % of its face, 6 px above the middle."""
    w, h = placement["sizeDelta"]
    return node(name, placement, image("button_round", raycast=True), button_component(), children=[
        node("Icon", rect((0, 6 * h / 148), (w * 0.76, w * 0.76)), image(glyph))])


def slider(name, placement, fill, max_value=1, whole=False, children=()):
    component = {"type": "Slider", "interactable": False, "transition": "None", "fillRect": fill,
                 "minValue": 0, "maxValue": max_value, "wholeNumbers": whole, "value": 0}
    return node(name, placement, component, children=[
        node("Frame", stretch(), image("progress_frame", sliced=True)),
        node("Fill", stretch(), image("progress_fill_green", sliced=True)),
        *children])


def double_switch(placement, label_width):
    """The double switch: a check box, the video sign and what it does, all one button."""
    w, h = placement["sizeDelta"]
    left = -w / 2
    return node("DoubleSwitch", placement, image(color=CLEAR, raycast=True), button_component(), children=[
        node("CheckOff", rect((left + 48, 0), (88, 88)), image("check_off")),
        node("CheckOn", rect((left + 48, 0), (88, 88)), image("check_on")),
        node("Video", rect((left + 148, 0), (88, 88)), image("icon_video")),
        node("Label", rect((left + 204 + label_width / 2, 0), (label_width, h - 16)),
             text(DOUBLE_SWITCH_LABEL, 36, align="MiddleLeft")),
    ])


# Achievement icons -------------------------------------------------------------------------------

def snake(name):
    return re.sub(r"(?<!^)(?=[A-Z])", "_", name).lower()


def icon_template(name):
    art = "ach_" + snake(name)
    grow = ICON_UNITS * (GLOW_GROWTH - 1) / 2
    return node(name, rect((0, 0), (ICON_UNITS, ICON_UNITS)),
                {"type": "AchievementDisplay", "range": ICON_RANGE, "full": "Full", "notFull": "NotFull",
                 "effect": "NotFull/Effect"},
                children=[
                    node("NotFull", stretch(), children=[
                        node("Faded", stretch(), image(art, color=ICON_FADED)),
                        node("Effect", stretch(), image(art, material=FILL_MATERIAL)),
                    ]),
                    node("Full", stretch(), active=False, children=[
                        node("Glow", stretch(-grow, -grow, -grow, -grow), image("ach_glow")),
                        node("Picture", stretch(), image(art)),
                    ]),
                ])


def icon_names():
    catalogue = json.loads(CATALOGUE.read_text(encoding="utf-8"))
    prefix = CARDS + "/Icons/"
    names = set()
    for entry in catalogue["achievements"]:
        path = entry["icon"]
        if not path.startswith(prefix):
            raise SystemExit(f"achievement {entry['id']}: icon {path} is not under {prefix}")
        names.add(path[len(prefix):])
    return sorted(names)


# Achievement cards -------------------------------------------------------------------------------

# Per card: the icon's height above ICON_ANCHOR_Y (as SetIconSize puts it) and its size decide
# where the words go below it.
CARD_KINDS = {
    "CoinCard": {"reward": "icon_coin", "describe_y": 60, "reward_y": -50},
    "DiamondCard": {"reward": "icon_diamond", "describe_y": 60, "reward_y": -50},
    "RoleCard": {"reward": None, "describe_y": -45, "reward_y": -140},
    "RopeCard": {"reward": None, "describe_y": -45, "reward_y": -140},
}


def card_template(name, kind):
    w, h = CARD_SIZE
    picture_size = 64 if kind["reward"] else 84
    reward_picture = image(kind["reward"]) if kind["reward"] else image()
    fields = {"type": "AchievementItemUI", "reawrdText": "Reward/Text", "describeText": "Describe",
              "receiveButton": "ReceiveButton", "receiveButtonText": "ReceiveButton/Label",
              "alreadyReceive": sprite("button_grey"), "progress": "Progress", "progressText": "Progress/Text",
              "progressSlider": "Progress", "background": "IconPlace", "glow": "Glow"}
    if not kind["reward"]:
        fields["rewardImage"] = "Reward/Picture"
    return node(name, rect((0, 0), (w, h)), fields, children=[
        node("Glow", stretch(-22, -22, -22, -22), image("card_glow", sliced=True), active=False),
        node("Face", stretch(), image("card_achievement", sliced=True, raycast=True)),
        node("IconPlace", rect((0, ICON_ANCHOR_Y), (0, 0))),
        node("Describe", rect((0, kind["describe_y"]), (w - 40, 96)), text("", 32, wrap=True, localized=False)),
        node("Reward", rect((0, kind["reward_y"]), (w - 40, 92)), children=[
            node("Picture", rect((-(w - 40) / 2 + 8 + picture_size / 2, 0), (picture_size, picture_size)),
                 {**reward_picture, "preserveAspect": True}),
            # A role's or rope's name may take two lines.
            node("Text", rect((picture_size / 2 + 8, 0), (w - 40 - picture_size - 32, 92)),
                 text("", 32, GOLD, align="MiddleLeft", wrap=True, localized=False, outline=5)),
        ]),
        slider("Progress", rect((0, -245), (w - 80, 52)), "Progress/Fill", children=[
            node("Text", stretch(), text("0 / 0", 30, WHITE, localized=False, outline=6))]),
        node("ReceiveButton", rect((0, -250), (280, 124)), image("button_green", sliced=True, raycast=True),
             button_component(), active=False, children=[
                 node("Label", rect((0, 9), (248, 96)), text("领取", 42, WHITE, outline=6))]),
    ])


# The achievement window --------------------------------------------------------------------------

def achievement_window():
    cards = {f"{kind[:-4].lower()}CardTemplate": f"{CARDS}/{kind}" for kind in CARD_KINDS}
    panel = "Background/Panel/"
    fields = {"type": "AchievementUI", "background": "Background", "closeButton": panel + "CloseButton",
              "doubleButton": panel + "DoubleSwitch", "leftButton": panel + "LeftButton",
              "rightButton": panel + "RightButton", "scrollRect": panel + "Strip",
              "selected": panel + "DoubleSwitch/CheckOn", "noSelected": panel + "DoubleSwitch/CheckOff",
              **cards, "speed": 225, "scrollDis": 0.1, "scrollSpeed": 0.5}
    strip = node("Strip", stretch(160, 136, 160, 100), image(color=WHITE, raycast=True),
                 {"type": "Mask", "showMaskGraphic": False},
                 {"type": "ScrollRect", "content": panel + "Strip/Content", "horizontal": True, "vertical": False,
                  "movementType": "Elastic", "inertia": True},
                 children=[node("Content", rect((0, 0), (0, 0), (0, 0), (0, 1), (0, 0.5)),
                                {"type": "HorizontalLayoutGroup", "spacing": 24, "padding": [16, 16, 0, 0],
                                 "childAlignment": "MiddleLeft"},
                                {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize"})])
    return node("AchievementUI", {"type": "Canvas", "referenceResolution": [1920, 1080]},
                {"type": "UIMatchElement", "matchItems": [[1.3333334, 0.5]]}, fields, children=[
                    node("Shade", stretch(), image("dimmer", raycast=True)),
                    # Anchored, pivoted and sized by the window as it swings in.
                    node("Background", rect((0, 0), (1920, 1080), (1, 0), (1, 0), (1, 0)), children=[
                        node("Panel", stretch(80, 36, 80, 110), image("panel", sliced=True, raycast=True), children=[
                            node("Ribbon", rect((0, -4), (680, 132), (0.5, 1)), image("ribbon", sliced=True),
                                 children=[node("Title", rect((0, 11), (552, 90)), title("成就"))]),
                            round_button("CloseButton", rect((-56, -56), (112, 115), (1, 1)), "icon_close"),
                            round_button("LeftButton", rect((84, 0), (120, 123), (0, 0.5)), "icon_arrow_left"),
                            round_button("RightButton", rect((-84, 0), (120, 123), (1, 0.5)), "icon_arrow_right"),
                            strip,
                            double_switch(rect((0, 68), (680, 100), (0.5, 0)), 440),
                        ]),
                    ]),
                ])


# The daily mission window ------------------------------------------------------------------------

PANEL_SIZE = (1640, 920)
CHEST_BAR = {"y": 262, "width": 1100, "bar_y": -46, "chest_y": 30, "chest": 120, "amount_y": -92}
ROW = {"size": (780, 136), "columns": (-405, 405), "rows": (70, -70, -210)}


def chest(k, reward_type, amount):
    bar = CHEST_BAR
    x = -bar["width"] / 2 + bar["width"] * (k + 1) / len(CHESTS)
    path = f"Panel/ChestBar/Chest{k}/"
    currency = "icon_coin" if reward_type == 1 else "icon_diamond"
    fields = {"type": "ProgressRewardItem", "rewardImage": path + "Picture", "openSprite": sprite("icon_chest_open"),
              "iconImage": path + "Amount/Icon", "amountText": path + "Amount/Text", "outline": path + "Glow",
              "rewardType": reward_type, "rewardAmount": amount, "index": k, "rewardButton": path + "Picture"}
    size = bar["chest"]
    # Round the picture and the amount under the bar.
    top, bottom = bar["chest_y"] + size / 2, bar["amount_y"] - 22
    centre_y = -(top + bottom) / 2  # the children's places from the bar's middle
    return node(f"Chest{k}", rect((x, (top + bottom) / 2), (size + 80, top - bottom)), fields, children=[
        node("Glow", rect((0, centre_y + bar["chest_y"]), (size * 1.3, size * 1.3)), image("chest_glow"), active=False),
        node("Picture", rect((0, centre_y + bar["chest_y"]), (size, size)), image("icon_chest_closed", raycast=True),
             button_component()),
        node("Amount", rect((0, centre_y + bar["amount_y"]), (size + 80, 44)), children=[
            node("Icon", rect((-48, 0), (44, 44)), image(currency)),
            node("Text", rect((28, 0), (104, 44)), text(str(amount), 32, WHITE, "MiddleLeft", localized=False, outline=5)),
        ]),
    ])


def chest_bar():
    bar = CHEST_BAR
    markers = []
    for k in range(len(CHESTS)):
        x = -bar["width"] / 2 + bar["width"] * (k + 1) / len(CHESTS)
        markers.append(node(f"Marker{k}", rect((x, bar["bar_y"]), (64, 64)), image("chest_marker_off"), children=[
            node("On", stretch(), image("chest_marker_on"), active=False)]))
    fields = {"type": "ProgressReward", "progressRewardItems": [f"Panel/ChestBar/Chest{k}" for k in range(len(CHESTS))],
              "circles": [f"Panel/ChestBar/Marker{k}/On" for k in range(len(CHESTS))],
              "progressSlider": "Panel/ChestBar/Bar"}
    return node("ChestBar", rect((0, bar["y"]), (bar["width"] + 200, 240)), fields, children=[
        slider("Bar", rect((0, bar["bar_y"]), (bar["width"], 44)), "Panel/ChestBar/Bar/Fill", MISSION_SLOTS, True),
        *markers,
        *[chest(k, *reward) for k, reward in enumerate(CHESTS)],
    ])


def mission_row(slot):
    w, h = ROW["size"]
    column, line = slot % 2, slot // 2
    path = f"Panel/Rows/Row{slot}/"
    fields = {"type": "EverydayMissionItemUI", "index": slot, "missionInfoText": path + "Text",
              "iconImage": path + "Icon", "amountText": path + "Amount/Text", "receiveButton": path + "Button",
              "receiveButtonText": path + "Button/Label", "receive": sprite("button_green"),
              "alreadyReceive": sprite("button_grey"), "uncompleted": sprite("button_grey"),
              "typeIcons": [sprite(name) for name in MISSION_ICONS], "rewardIcon": path + "Amount/Icon",
              "coinIcon": sprite("icon_coin"), "diamondIcon": sprite("icon_diamond")}
    left = -w / 2
    return node(f"Row{slot}", rect((ROW["columns"][column], ROW["rows"][line]), (w, h)), fields,
                image("mission_row", sliced=True), children=[
                    node("Icon", rect((left + 74, 0), (100, 100)), image("mission_login")),
                    node("Text", rect((left + 140 + 205, 22), (410, 80)),
                         text("", 30, align="MiddleLeft", wrap=True, localized=False)),
                    node("Amount", rect((left + 140 + 100, -38), (200, 48)), children=[
                        node("Icon", rect((-78, 0), (44, 44)), image("icon_coin")),
                        node("Text", rect((22, 0), (144, 48)), text("0", 32, GOLD, "MiddleLeft", localized=False, outline=5)),
                    ]),
                    node("Button", rect((w / 2 - 118, 0), (200, 120)), image("button_grey", sliced=True, raycast=True),
                         button_component(), children=[
                             node("Label", rect((0, 9), (184, 90)), text("未完成", 34, WHITE, outline=5))]),
                ])


def mission_window():
    fields = {"type": "EverydayMissionUI", "progress": "Panel/ChestBar",
              "missionItems": [f"Panel/Rows/Row{slot}" for slot in range(MISSION_SLOTS)],
              "doubleButton": "Panel/DoubleSwitch", "selected": "Panel/DoubleSwitch/CheckOn",
              "noSelected": "Panel/DoubleSwitch/CheckOff", "okButton": "Panel/OkButton"}
    return node("EverydayMissionUI", {"type": "Canvas", "referenceResolution": [1920, 1080]}, fields, children=[
        node("Shade", stretch(), image("dimmer", raycast=True)),
        node("Panel", rect((0, -30), PANEL_SIZE), image("panel", sliced=True, raycast=True), children=[
            node("Ribbon", rect((0, -4), (720, 132), (0.5, 1)), image("ribbon", sliced=True),
                 children=[node("Title", rect((0, 11), (592, 90)), title("每日任务"))]),
            chest_bar(),
            node("Rows", stretch(), children=[mission_row(slot) for slot in range(MISSION_SLOTS)]),
            double_switch(rect((-360, -370), (680, 100)), 440),
            node("OkButton", rect((420, -370), (340, 128)), image("button_green", sliced=True, raycast=True),
                 button_component(), children=[
                     node("Label", rect((0, 9), (300, 96)), text("确定", 44, WHITE, outline=6))]),
        ]),
    ])


def write(path, value):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(value, indent=1) + "\n", encoding="utf-8")


def main():
    for name in icon_names():
        write(RES / CARDS / "Icons" / f"{name}.json", icon_template(name))
    for name, kind in CARD_KINDS.items():
        write(RES / CARDS / f"{name}.json", card_template(name, kind))
    write(RES / f"{FILL_MATERIAL}.json", {"shader": "UI/Fill", "floats": {"_Range": -1}})
    write(RES / "UI" / "Windows" / "AchievementUI.json", achievement_window())
    write(RES / "UI" / "Windows" / "EverydayMissionUI.json", mission_window())


if __name__ == "__main__":
    main()
