#!/usr/bin/env python3
"""Writes the templates of the shop under resources/UI/.

The role and rope entries (resources/UI/Shop/ShopRoleItem.json, ShopRopeItem.json) and the two
windows (resources/UI/Windows/ShopUI.json, PurchaseUI.json). Units are those of the 1920 x 1080
reference canvas. The character stands on the left, where the camera zooms; the lists fill the
right. Run it again after changing a layout here; the output is committed.
"""
from make_progression_templates import (CLEAR, GOLD, RES, WHITE, button_component, image, node, rect,
                                        round_button, sprite, stretch, text, title, write)

SHOP = "UI/Shop"
MARGIN = 44  # the safe margin, 4 % of the height

# The lists' panel fills the right half of the screen, a little clear of the middle: the
# character's swing never reaches it (the camera's shop pose stands right of the swing's far end).
MIDDLE_GAP = 24
PANEL_PAD = 24
ROW = {"label": 52, "strip": 420, "gap": 8, "top": 18}
CARD = (240, 396)
CARD_SPACING = 16
# The selection frame reaches this far past the card; the strip leaves room for it.
FRAME_OUTSET = 10
# The bottom slot of a card: the buy button, or what shows instead of it.
SLOT = {"size": (220, 120), "y": 16}
PREVIEW = {"size": (212, 184), "top": 14}
TITLE = {"height": 44, "y": 202}


def across(y, height, top=True, inset=0):
    """Spans the parent's width less inset on each side, at y below its top (or above its bottom)."""
    edge = 1 if top else 0
    return {"type": "RectTransform", "anchorMin": [0, edge], "anchorMax": [1, edge], "pivot": [0.5, edge],
            "anchoredPosition": [0, -y if top else y], "sizeDelta": [-2 * inset, height]}


# Entries --------------------------------------------------------------------------------------

def slot(name, face, children, active=True, pressable=True):
    w, h = SLOT["size"]
    components = [rect((0, SLOT["y"]), (w, h), (0.5, 0), pivot=(0.5, 0))]
    if face:
        components.append(image(face, sliced=True, raycast=pressable))
    if pressable:
        components.append(button_component())
    return node(name, *components, children=children, active=active)


def price_slot():
    w, _ = SLOT["size"]
    return slot("Buy", "button_orange", [
        node("Coin", rect((-w / 2 + 46, 9), (60, 60)), image("icon_coin")),
        # Long enough for "obtained through an achievement" on two lines once the coin is hidden.
        node("Price", rect((0, 9), (w - 20, 96)),
             text("0", 34, WHITE, wrap=True, localized=False, outline=6)),
    ])


def badge_slot(name, badge, label, active=False):
    w, h = SLOT["size"]
    return slot(name, None, [
        node("Badge", rect((-w / 2 + 44, 0), (80, 80)), image(badge)),
        node("Label", rect((44, 0), (w - 92, h)), text(label, 32, align="MiddleLeft")),
    ], active=active, pressable=False)


def tryout_slot():
    w, _ = SLOT["size"]
    return slot("Tryout", "button_purple", [
        node("Video", rect((-w / 2 + 46, 9), (64, 64)), image("icon_video")),
        node("Label", rect((30, 9), (w - 92, 96)), text("试用", 34, WHITE, outline=6)),
    ], active=False)


def entry(name, component, picture):
    """One card of a list; picture is the node shown in the preview area."""
    w, h = CARD
    pw, ph = PREVIEW["size"]
    fields = {"type": component, "prevButton": "Preview", "title": "Title", "noPurchase": "Buy",
              "priceText": "Buy/Price", "buyButton": "Buy", "purchased": "Owned", "canTryout": "Tryout",
              "tryoutButton": "Tryout", "tryouting": "TryingOut", "frame": "Frame", "coinIcon": "Buy/Coin",
              "achievementBadge": "Achievement", "lockedFace": sprite("button_grey"), **picture["field"]}
    o = FRAME_OUTSET
    return node(name, rect((0, 0), (w, h)), fields, children=[
        node("Face", stretch(), image("card_achievement", sliced=True, raycast=True)),
        node("Preview", rect((0, -PREVIEW["top"]), (pw, ph), (0.5, 1), pivot=(0.5, 1)),
             image(color=CLEAR, raycast=True), button_component(), children=[picture["node"]]),
        node("Achievement", rect((-8, -8), (72, 72), (1, 1), pivot=(1, 1)), image("icon_trophy"), active=False),
        node("Title", rect((0, -TITLE["y"]), (w - 16, TITLE["height"]), (0.5, 1), pivot=(0.5, 1)),
             text("", 30, localized=False)),
        price_slot(),
        badge_slot("Owned", "badge_owned", "已拥有"),
        tryout_slot(),
        badge_slot("TryingOut", "badge_tryout", "试用"),
        node("Frame", stretch(-o, -o, -o, -o), image("frame_select", sliced=True), active=False),
    ])


def role_entry():
    return entry("ShopRoleItem", "ShopRoleItem", {
        "field": {"preview": "Preview/Picture"},
        "node": node("Picture", stretch(), {**image(), "preserveAspect": True})})


def rope_entry():
    return entry("ShopRopeItem", "ShopRopeItem", {
        # The icons are square, unlike the tall rope pictures the window's default is for.
        "field": {"icon": "Preview/Icon", "purchasedImageSize": [280, 280]},
        "node": node("Icon", stretch(16, 0, 16, 0), {**image(), "preserveAspect": True})})


# The shop window ------------------------------------------------------------------------------

def strip(name, top):
    """A row's heading and its strip of cards, scrolled sideways and clipped to the strip."""
    label, height = ROW["label"], ROW["strip"]
    pad = FRAME_OUTSET + 4
    path = f"Lists/{name}/Strip"
    return node(name, across(top, label + height, inset=PANEL_PAD), children=[
        node("Heading", across(0, label, inset=8), text("角色" if name == "Roles" else "绳索", 40, align="MiddleLeft")),
        node("Strip", across(0, height, top=False), image(color=WHITE, raycast=True),
             {"type": "Mask", "showMaskGraphic": False},
             {"type": "ScrollRect", "content": path + "/Content", "horizontal": True, "vertical": False,
              "movementType": "Elastic", "inertia": True},
             children=[node("Content", rect((0, 0), (0, 0), (0, 0), (0, 1), (0, 0.5)),
                            {"type": "HorizontalLayoutGroup", "spacing": CARD_SPACING,
                             "padding": [pad, pad, 0, 0], "childAlignment": "MiddleLeft"},
                            {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize"})]),
    ])


def lists_panel():
    second = ROW["top"] + ROW["label"] + ROW["strip"] + ROW["gap"]
    height = 2 * ROW["top"] + 2 * (ROW["label"] + ROW["strip"]) + ROW["gap"]
    placement = {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [1, 0.5], "pivot": [1, 0.5],
                 "anchoredPosition": [-MARGIN, 0], "sizeDelta": [-MARGIN - MIDDLE_GAP, height]}
    return node("Lists", placement, image("panel", sliced=True, raycast=True),
                children=[strip("Roles", ROW["top"]), strip("Ropes", second)])


def counter(name, icon):
    """The menu's counter: the icon on the end of a dark bar with the figure on it."""
    return [
        node(f"{name}Bar", rect((40, 0), (290, 64), (0, 0.5), pivot=(0, 0.5)),
             image("progress_frame", sliced=True, color="#FFFFFFD0")),
        node(f"{name}Icon", rect((0, 0), (96, 96), (0, 0.5), pivot=(0, 0.5)), image(icon)),
        node(f"{name}Text", rect((108, 2), (210, 80), (0, 0.5), pivot=(0, 0.5)),
             text("0", 52, GOLD if name == "Coin" else "#4FD1E8", "MiddleLeft", localized=False, outline=6,
                  shadow=True)),
    ]


def counters():
    """Coins, and diamonds once there are some, centred under the character; the window lifts them
    on the notched screen (ShopUI::kNotchedCounterPosition), clear of its home bar."""
    left_half = {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                 "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}
    return node("LeftHalf", left_half, children=[
        node("Counters", rect((0, MARGIN), (700, 96), (0.5, 0), pivot=(0.5, 0)), children=[
            *counter("Coin", "icon_coin"),
            node("Diamonds", rect((360, 0), (340, 96), (0, 0.5), pivot=(0, 0.5)), active=False,
                 children=counter("Diamond", "icon_diamond")),
        ])])


def name_field():
    """The player's name as the ranking shows it, with the random-name button beside it."""
    return node("Name", rect((MARGIN + 140, -MARGIN - 10), (560, 104), (0, 1), pivot=(0, 1)), children=[
        node("Field", rect((0, 0), (440, 104), (0, 0.5), pivot=(0, 0.5)),
             image("panel_inset", sliced=True, raycast=True),
             {"type": "InputField", "textComponent": "Name/Field/Text", "placeholder": "Name/Field/Placeholder"},
             children=[
                 node("Placeholder", stretch(28, 8, 28, 8), text("玩家", 40, "#7A5A3A80", "MiddleLeft")),
                 node("Text", stretch(28, 8, 28, 8), text("", 40, align="MiddleLeft", localized=False)),
             ]),
        round_button("Random", rect((456, 0), (104, 107), (0, 0.5), pivot=(0, 0.5)), "icon_dice"),
    ])


def shop_window():
    roles, ropes = "Lists/Roles/Strip/Content", "Lists/Ropes/Strip/Content"
    fields = {"type": "ShopUI", "backgroundButton": "Back", "shopRoleConfig": "Config/ShopRoleConfig",
              "shopRopeConfig": "Config/ShopRopeConfig", "coinText": "LeftHalf/Counters/CoinText",
              "diamondText": "LeftHalf/Counters/Diamonds/DiamondText", "diamondCounter": "LeftHalf/Counters/Diamonds",
              "roleItemContainer": roles, "ropeItemContainer": ropes, "shopRoleItem": f"{SHOP}/ShopRoleItem",
              "shopRopeItem": f"{SHOP}/ShopRopeItem", "playerNameInput": "Name/Field",
              "randomNameButton": "Name/Random"}
    return node("ShopUI", {"type": "Canvas", "referenceResolution": [1920, 1080]}, fields, children=[
        round_button("Back", rect((MARGIN, -MARGIN), (120, 123), (0, 1), pivot=(0, 1)), "icon_back"),
        name_field(),
        counters(),
        lists_panel(),
    ])


# The purchase window --------------------------------------------------------------------------

def purchase_window():
    w, h = 760, 760
    fields = {"type": "PurchaseUI", "title": "Panel/Ribbon/Title", "displayImage": "Panel/Picture",
              "okButton": "Panel/OkButton", "buttonText": "Panel/OkButton/Label", "closeButton": "Panel/CloseButton",
              "invalid": sprite("button_grey"), "purchased": sprite("button_orange"),
              "unpurchased": sprite("button_green"), "priceText": "Panel/Price/Text"}
    return node("PurchaseUI", {"type": "Canvas", "referenceResolution": [1920, 1080]}, fields, children=[
        node("Shade", stretch(), image("dimmer", raycast=True)),
        node("Panel", rect((0, -20), (w, h)), image("panel", sliced=True, raycast=True), children=[
            node("Ribbon", rect((0, -4), (520, 132), (0.5, 1)), image("ribbon", sliced=True),
                 children=[node("Title", rect((0, 11), (392, 90)), title("是否购买？"))]),
            round_button("CloseButton", rect((-56, -56), (112, 115), (1, 1)), "icon_close"),
            node("Plate", rect((0, 80), (420, 340)), image("panel_inset", sliced=True)),
            node("Picture", rect((0, 80), (250, 250)), {**image(), "preserveAspect": True}),
            node("Price", rect((0, -140), (360, 80)), children=[
                node("Icon", rect((-110, 0), (72, 72)), image("icon_coin")),
                node("Text", rect((40, 0), (220, 80)),
                     text("0", 52, GOLD, "MiddleLeft", localized=False, outline=6, shadow=True)),
            ]),
            node("OkButton", rect((0, 48), (440, 128), (0.5, 0), pivot=(0.5, 0)),
                 image("button_green", sliced=True, raycast=True), button_component(),
                 children=[node("Label", rect((0, 9), (400, 96)), text("购买", 44, WHITE, outline=6))]),
        ]),
    ])


def main():
    write(RES / SHOP / "ShopRoleItem.json", role_entry())
    write(RES / SHOP / "ShopRopeItem.json", rope_entry())
    write(RES / "UI" / "Windows" / "ShopUI.json", shop_window())
    write(RES / "UI" / "Windows" / "PurchaseUI.json", purchase_window())


if __name__ == "__main__":
    main()
