#!/usr/bin/env python3
"""Writes the offer popups, the shop, the skin-unlocked panel, the tutorial hints and the weapon-skin
table as templates (content/templates/UI/PopupScreen, UI/ShopScreen with its UI/SkinCard, UI/SkinUnlockedPanel,
UI/TutorialHints, Weapons/SkinController) and places them in content/scenes/UIScene.json, with the
tap-to-play screen's shop and next-skin buttons. It changes only those objects of the scene; run it again after changing a layout here:

    scripts/make_ui_screens.py            # from the repository root

The pictures they show come from scripts/make_ui_pictures.py. Positions are in the interface's
reference pixels (1080 x 1920), from the middle of the screen, y up.
"""
import json
import pathlib

from make_ui_pictures import PLAIN_SKIN, SKINS

ROOT = pathlib.Path(__file__).resolve().parent.parent / "content"
TEMPLATES = ROOT / "templates"
UI_SCENE = ROOT / "scenes" / "UIScene.json"

WHITE = (1, 1, 1, 1)
INK = (0.1, 0.1, 0.14, 1)
CARD = (0.16, 0.2, 0.3, 0.98)
ORANGE = (1, 0.55, 0.1, 1)
GREEN = (0.2, 0.72, 0.3, 1)
GREY = (0.45, 0.47, 0.52, 1)
GOLD = (1, 0.92, 0.3, 1)

# Shop labels of the skins, by their names in the game.
SKIN_LABELS = {"IceBlue": "ICE BLUE", "Dolar": "DOLLAR", "Hellokity": "KITTY", "LittlePony": "PONY",
               "RedFlame": "FLAME", "RedFlame2": "INFERNO", "BlueFlame": "BLUE FLAME", "Ice2": "GLACIER",
               "GreenIce": "GREEN ICE", "PinkIce": "PINK ICE", "BlueLightning": "STORM",
               "RedLightning": "RED STORM", "GreenLightning": "TOXIC STORM"}
# The shop's skin tabs: label and the skin ids they show, four to a carousel page.
SKIN_TABS = [("METALS", [0, 1, 2, 3, 4, 5, 6, 7]), ("ELEMENTS", list(range(11, 22))), ("FUN", [8, 9, 10])]
# The extra-weapon popup's weapons, in the order of the weapon list (the popup's number indexes it).
OFFERED_WEAPONS = ["Pistol", "Uzi", "Shotgun", "Rifle"]


def color(c):
    return {"r": c[0], "g": c[1], "b": c[2], "a": c[3]}


def v2(x, y):
    return {"x": x, "y": y}


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=None, stretch=False):
    fields = {"m_AnchorMin": v2(0, 0) if stretch else v2(*anchor), "m_AnchorMax": v2(1, 1) if stretch else v2(*anchor),
              "m_AnchoredPosition": v2(*pos), "m_SizeDelta": v2(0, 0) if stretch else v2(*size)}
    if pivot:
        fields["m_Pivot"] = v2(*pivot)
    return {"type": "RectTransform", "fields": fields}


def node(id_, name, components, children=None, active=True):
    entry = {"id": id_, "name": name, "layer": "UI", "components": components}
    if not active:
        entry["active"] = False
    if children:
        entry["children"] = children
    return entry


def image(c, raycast=False, sprite=None):
    fields = {"m_Color": color(c), "m_RaycastTarget": raycast}
    if sprite:
        fields["m_Sprite"] = sprite
        fields["m_PreserveAspect"] = True
    return {"type": "Image", "fields": fields}


def label(id_, text, pos, size, font=64, c=WHITE, anchor=(0.5, 0.5)):
    return node(id_, "Label", [rect(pos, size, anchor), {"type": "TextLabel", "fields": {
        "m_Text": text, "m_FontSize": font, "m_Alignment": "Center", "m_Color": color(c), "m_RaycastTarget": False}}])


def button(id_, name, text, pos, size, c, font=64, click="clickSound", active=True, extra=None, children=None):
    components = [rect(pos, size), image(c, raycast=True),
                  {"type": "CoreButton", "fields": {"m_Colors": {"m_FadeDuration": 0}, "m_ClickFeedback": click}}]
    kids = [label(id_ + "Text", text, (0, 0), (0, 0), font)] if text else []
    kids[0:0] = children or []
    for kid in kids:
        if kid["id"] == id_ + "Text":
            kid["components"][0] = rect(stretch=True)
    return node(id_, name, components + (extra or []), kids, active)


def sequence(steps, autoplay=False):
    fields = {"m_Feedbacks": steps}
    if autoplay:
        fields["m_AutoPlayOnEnable"] = True
    return {"type": "FeedbackSequence", "fields": fields}


def set_active(target, on):
    return {"type": "SetActiveFeedback", "fields": {"m_Target": target, "m_Mode": "Activate" if on else "Deactivate"}}


def punch(target, amount=0.15, delay=0.0, duration=0.35):
    return {"type": "ScaleFeedback", "fields": {"m_Target": target, "m_Delay": delay, "m_Duration": duration,
                                                "m_Mode": "Punch", "m_Punch": {"x": amount, "y": amount, "z": 0}}}


def scale_to(target, s, duration=0.12):
    return {"type": "ScaleFeedback", "fields": {"m_Target": target, "m_Duration": duration, "m_Mode": "ToScale",
                                                "m_Destination": {"x": s, "y": s, "z": 1}}}


def click_sound():
    return {"id": "clickSound", "name": "Click Sound", "components": [
        {"type": "AudioSource", "fields": {"m_Clip": "Sound_Click", "m_Output": "MasterMixer", "m_Volume": 0.6,
                                           "m_PlayOnAwake": False}},
        sequence([{"type": "SoundFeedback", "fields": {"m_Source": "clickSound"}}])]}


def screen_panel(id_, sorting, children):
    return node(id_, "Panel", [rect(stretch=True), {"type": "Canvas", "fields": {"m_SortingOrder": sorting}},
                               {"type": "CanvasScaler", "fields": {"m_UiScaleMode": "ScaleWithScreenSize",
                                                                   "m_ReferenceResolution": v2(1080, 1920)}},
                               sequence([set_active(id_, False)])], children)


# ---------------------------------------------------------------------------------------------
# Offer popups: a dimmed screen, a card, the keep button at once and "NO THANKS" after a delay.

def popup(id_, script, fields, title, subtitle, body):
    card = f"{id_}Card"
    fields = dict(fields, m_Id=id_, m_BtnNext=f"{id_}No", m_BtnKeep=f"{id_}Keep", m_ShowFeedback=id_,
                  m_HideFeedback=card)
    children = [node(card, "Card", [rect((0, 60), (940, 1240)), image(CARD, raycast=True),
                                    sequence([set_active(id_, False)])], [
        label(f"{id_}Title", title, (0, 520), (900, 130), 88, GOLD),
        label(f"{id_}Subtitle", subtitle, (0, 420), (900, 80), 44),
        *body,
        button(f"{id_}Keep", "KeepButton", "GET IT  (WATCH AD)", (0, -360), (760, 180), GREEN, 60),
        button(f"{id_}No", "NoThanksButton", "NO THANKS", (0, -540), (480, 110), GREY, 48, active=False),
    ])]
    return node(id_, id_[0].upper() + id_[1:], [rect(stretch=True), {"type": script, "fields": fields},
                                                sequence([punch(card, 0.12)])], children, active=False)


def popup_screen():
    weapon_models = [node(f"model{w}", w, [rect((0, 140), (700, 350)), image(WHITE, sprite=f"sprites/weapons/{w}")],
                          active=False) for w in OFFERED_WEAPONS]
    weapon = popup("weaponPopup", "ExtraWeaponPopupScript", {
        "m_WeaponDatas": [f"WeaponData_{w}" for w in OFFERED_WEAPONS],
        "m_WeaponRendererList": [f"model{w}" for w in OFFERED_WEAPONS],
        "m_WeaponLevel": "weaponLevelValue"}, "EXTRA WEAPON", "start the level with one more gun", [
        *weapon_models,
        label("weaponLevelCaption", "LEVEL", (-80, -110), (300, 90), 56),
        label("weaponLevelValue", "1", (110, -110), (200, 90), 72, GOLD)])
    level = popup("levelPopup", "LevelPopupScript", {"m_LevelText": "levelPopupValue"},
                  "WATER JET", "free upgrades for your water jet", [
        label("levelPopupValue", "+2", (0, 150), (700, 300), 240, GOLD),
        label("levelPopupCaption", "LEVELS", (0, -60), (700, 100), 72)])
    return node("popupManager", "PopupManager", [
        {"type": "PopupManager", "fields": {"m_ShowFeedback": "popupManager", "m_HideFeedback": "popupPanel",
                                            "m_PopupList": ["weaponPopup", "levelPopup"]}},
        sequence([set_active("popupPanel", True)])], [
        screen_panel("popupPanel", 30, [node("popupDim", "Dim", [rect(stretch=True), image((0, 0, 0, 0.7), True)]),
                                        weapon, level]),
        click_sound()])


# ---------------------------------------------------------------------------------------------
# The skin-unlocked panel at a bonus level's end: the skin reached beside the next one, with the
# damage of each; the keep button at once (for an ad) and "NO THANKS" after its delay.

def skin_unlocked_panel():
    card = "skinUnlockedCard"
    previews = [node(f"skinUnlockedPreview{i}", "Preview", [rect((x, 190), (380, 190)),
                                                             image(WHITE, sprite="sprites/skins/Gold_Card")])
                for i, x in enumerate((-230, 230))]
    texts = {"m_CurrentDamageText": "skinUnlockedDamageNow", "m_NextDamageText": "skinUnlockedDamageNext",
             "m_CurrentDamageText2": "skinUnlockedLineNow", "m_NextDamageText2": "skinUnlockedLineNext"}
    fields = dict(texts, m_BtnKeep="skinUnlockedKeep", m_BtnNext="skinUnlockedNo",
                  m_Previews=[p["id"] for p in previews], m_ShowFeedback="skinUnlocked")
    return node("skinUnlocked", "SkinUnlockedPanel", [
        rect(stretch=True), {"type": "SkinUnlockedPanelScript", "fields": fields},
        # A closed panel waits at zero size; each opening grows it back.
        sequence([scale_to("skinUnlocked", 1.0, 0.25), punch(card, 0.12, 0.25)], autoplay=True)], [
        node("skinUnlockedDim", "Dim", [rect(stretch=True), image((0, 0, 0, 0.7), True)]),
        node(card, "Card", [rect((0, 60), (940, 1240)), image(CARD, raycast=True)], [
            label("skinUnlockedTitle", "NEW SKIN!", (0, 520), (900, 130), 96, GOLD),
            label("skinUnlockedSubtitle", "your chest holds the next weapon skin", (0, 420), (900, 80), 44),
            *previews,
            label("skinUnlockedArrow", ">", (0, 190), (120, 160), 120, GOLD),
            label("skinUnlockedCaptionNow", "DAMAGE", (-230, 40), (380, 70), 44),
            label("skinUnlockedCaptionNext", "DAMAGE", (230, 40), (380, 70), 44),
            label("skinUnlockedDamageNow", "1", (-230, -50), (380, 110), 96),
            label("skinUnlockedDamageNext", "4", (230, -50), (380, 110), 96, GOLD),
            label("skinUnlockedLineNow", "1", (-150, -180), (160, 80), 56),
            label("skinUnlockedLineArrow", ">>", (0, -180), (120, 80), 56),
            label("skinUnlockedLineNext", "4", (150, -180), (160, 80), 56, GOLD),
            button("skinUnlockedKeep", "KeepButton", "GET IT  (WATCH AD)", (0, -360), (760, 180), GREEN, 60),
            button("skinUnlockedNo", "NoThanksButton", "NO THANKS", (0, -540), (480, 110), GREY, 48, active=False),
        ]),
        click_sound()], active=False)


def place_skin_unlocked_panel(objects):
    """Beside the level-end panel (not inside it: that panel closes as this one opens), which names it."""
    def walk(entries):
        for entry in entries:
            kids = entry.get("children", [])
            if any(k.get("id") == "levelEnd" for k in kids):
                kids[:] = [k for k in kids if k.get("id") != "skinUnlocked"]
                at = next(i for i, k in enumerate(kids) if k.get("id") == "levelEnd")
                kids[at]["overrides"] = [{"type": "SkinPanelController", "fields": {"m_SkinUnlockedPanel": "skinUnlocked"}}]
                kids.insert(at + 1, {"template": "UI/SkinUnlockedPanel", "id": "skinUnlocked"})
                return True
            if walk(kids):
                return True
        return False
    assert walk(objects), "the level-end panel is not in the interface scene"


# ---------------------------------------------------------------------------------------------
# The shop: group buttons, tab buttons under them, and carousels of skin cards.

# Coins that buy the skins off the remote skin list; the list's skins come with its unlocks.
SKIN_PRICES = {7: 1000, 8: 1500, 9: 2000, 10: 2500, 12: 3000, 15: 3500, 16: 4000, 17: 4500, 18: 5000, 19: 6000,
               20: 7000, 21: 8000}
BLUE = (0.25, 0.45, 0.85, 1)


def band(id_, text, c):
    """The strip along a card's foot that says what a click does."""
    return node(id_, "Band", [rect((0, -150), (420, 64)), image(c)], [label(id_ + "Text", text, (0, 0), (410, 64), 40)])


def skin_card():
    """One skin card with its locked, owned and worn looks; each placed card names its skin and price."""
    frame = [node(f"frame{i}", "Frame", [rect(p, s), image(GOLD)]) for i, (p, s) in
             enumerate((((0, 185), (460, 10)), ((0, -185), (460, 10)), ((-225, 0), (10, 380)), ((225, 0), (10, 380))))]
    locked = node("locked", "Locked", [rect(stretch=True)], [
        node("veil", "Veil", [rect((0, 60), (420, 210)), image((0.05, 0.06, 0.1, 0.6))]),
        node("lock", "Lock", [rect((0, 60), (120, 120)), image(WHITE, sprite="sprites/Lock")]),
        node("price", "Band", [rect((0, -150), (420, 64)), image((0.1, 0.12, 0.18, 1))],
             [label("lockText", "LOCKED", (0, 0), (410, 64), 42)])])
    owned = node("owned", "Owned", [rect(stretch=True)], [band("select", "SELECT", BLUE)])
    worn = node("worn", "Worn", [rect(stretch=True)], [
        *frame, band("selected", "SELECTED", GREEN),
        node("check", "Check", [rect((190, 150), (80, 80)), image(WHITE, sprite="sprites/Check")])])
    card = {"type": "ShopSkinCard", "fields": {
        "m_Button": "card", "m_LockedLook": "locked", "m_OwnedLook": "owned", "m_WornLook": "worn",
        "m_LockText": "lockText"}}
    return node("card", "SkinCard", [rect((0, 0), (460, 380)), image((0.24, 0.29, 0.42, 1), raycast=True),
                                     {"type": "CoreButton", "fields": {"m_Colors": {"m_FadeDuration": 0}}}, card], [
        node("icon", "Icon", [rect((0, 60), (400, 200)), image(WHITE, sprite=f"sprites/skins/{PLAIN_SKIN}_Card")]),
        label("name", "SKIN", (0, -78), (440, 64), 44),
        locked, owned, worn])


def place_skin_card(id_, skin, pos):
    """A UI/SkinCard showing one skin; its clicks sound through the shop's click sound."""
    name = SKINS[skin][0]
    return {"template": "UI/SkinCard", "id": id_, "overrides": [
        {"type": "RectTransform", "fields": {"m_AnchoredPosition": v2(*pos)}},
        {"type": "CoreButton", "fields": {"m_ClickFeedback": "clickSound"}},
        {"type": "ShopSkinCard", "fields": {"m_Skin": name, "m_Price": SKIN_PRICES.get(skin, 0)}},
        {"object": "icon", "type": "Image", "fields": {"m_Sprite": f"sprites/skins/{name}_Card"}},
        {"object": "name", "type": "TextLabel", "fields": {"m_Text": SKIN_LABELS.get(name, name.upper())}}]}


def carousel(id_, skins):
    pages = [skins[i:i + 4] for i in range(0, len(skins), 4)]
    spots = [(-245, 210), (245, 210), (-245, -210), (245, -210)]
    page_nodes = [node(f"{id_}Page{p}", "Page", [rect(), {"type": "ShopCarouselPage"}],
                       [place_skin_card(f"{id_}Page{p}Card{i}", skin, spots[i]) for i, skin in enumerate(page)])
                  for p, page in enumerate(pages)]
    arrows = [button(f"{id_}Prev", "PagePrev", "<", (-400, -560), (160, 140), ORANGE, 90),
              button(f"{id_}Next", "PageNext", ">", (400, -560), (160, 140), ORANGE, 90)] if len(pages) > 1 else []
    dots = [node(f"{id_}Dot{p}", "PageDot", [rect((60 * (p - (len(pages) - 1) / 2), -560), (36, 36)),
                                             image(WHITE, sprite="sprites/Dot")]) for p in range(len(pages))]
    return node(id_, "Carousel", [rect(stretch=True, pivot=(0, 0.5)), {"type": "ShopCarousel", "fields": {
        "m_PageContainer": f"{id_}Pages", "m_PageGrid": f"{id_}Pages",
        "m_Pages": [p["id"] for p in page_nodes], "m_NextButton": f"{id_}Next" if arrows else None,
        "m_PrevButton": f"{id_}Prev" if arrows else None, "m_PageDots": [d["id"] for d in dots]}}], [
        node(f"{id_}Pages", "Pages", [rect((0, -60), (1080 * len(pages), 900), anchor=(0, 0.5), pivot=(0, 0.5)),
                                      {"type": "GridLayout", "fields": {"m_CellSize": v2(1080, 900),
                                                                        "m_Constraint": "FixedRowCount",
                                                                        "m_ConstraintCount": 1}}], page_nodes),
        *arrows, *dots])


def tab_button(id_, name, text, pos, size, container, c, extra_fields=None, component="ShopTab"):
    fields = {"m_Container": container, "m_Button": id_, "m_BtnShowFeedback": id_, "m_BtnHideFeedback": id_ + "Text"}
    fields.update(extra_fields or {})
    entry = button(id_, name, text, pos, size, c, 56, extra=[{"type": component, "fields": fields},
                                                              sequence([scale_to(id_, 1.12)])])
    entry["children"][-1]["components"].append(sequence([scale_to(id_, 1.0)]))
    return entry


def shop_coins():
    """The banked coins at the top left, so a price can be compared with them."""
    return node("shopCoins", "Coins", [rect((-330, 830), (300, 100)), {"type": "CurrencyBar", "fields": {
        "m_CurrencyText": "shopCoinsText", "m_DataType": "PersistentData", "m_IncreaseSpeed": 0.3}}], [
        node("shopCoinIcon", "CoinIcon", [rect((-110, 0), (64, 64)), image(GOLD)]),
        node("shopCoinsText", "Amount", [rect((40, 0), (220, 100)), {"type": "TextLabel", "fields": {
            "m_Text": "0", "m_FontSize": 64, "m_Alignment": "Left", "m_Color": color(GOLD), "m_RaycastTarget": False}}])])


def shop_screen():
    skin_tabs, skin_panels = [], []
    for i, (text, skins) in enumerate(SKIN_TABS):
        tab = f"skinTab{i}"
        skin_tabs.append(tab_button(tab, text.title() + "Tab", text, (-340 + 340 * i, 500), (320, 110), f"{tab}Panel",
                                    (0.3, 0.38, 0.6, 1)))
        skin_panels.append(node(f"{tab}Panel", text.title(), [rect(stretch=True)], [carousel(f"{tab}Carousel", skins)],
                                active=False))
    arsenal = node("weaponTab0Panel", "Arsenal", [rect(stretch=True)], [
        node(f"arsenal{w}", w, [rect((0, 300 - 260 * i), (600, 240)), image(WHITE, sprite=f"sprites/weapons/{w}")])
        for i, w in enumerate(OFFERED_WEAPONS)], active=False)
    weapon_tabs = [tab_button("weaponTab0", "ArsenalTab", "ARSENAL", (0, 500), (320, 110), "weaponTab0Panel",
                              (0.3, 0.38, 0.6, 1))]
    groups = [
        tab_button("skinsGroup", "SkinsGroupButton", "SKINS", (-240, 660), (440, 130), "skinsGroupPanel", ORANGE,
                   {"m_Tabs": [t["id"] for t in skin_tabs]}, "ShopGroup"),
        tab_button("weaponsGroup", "WeaponsGroupButton", "WEAPONS", (240, 660), (440, 130), "weaponsGroupPanel", ORANGE,
                   {"m_Tabs": [t["id"] for t in weapon_tabs]}, "ShopGroup"),
    ]
    panel = screen_panel("shopPanel", 15, [
        node("shopBackground", "Background", [rect(stretch=True), image((0.08, 0.1, 0.17, 1), True)]),
        label("shopTitle", "SHOP", (0, 820), (600, 140), 110, GOLD),
        shop_coins(),
        *groups,
        node("skinsGroupPanel", "Skins", [rect(stretch=True)], [*skin_tabs, *skin_panels], active=False),
        node("weaponsGroupPanel", "Weapons", [rect(stretch=True)], [*weapon_tabs, arsenal], active=False),
        button("shopClose", "CloseButton", "X", (430, 830), (140, 140), (0.8, 0.2, 0.2, 1), 80),
    ])
    return node("shopScreen", "ShopScreen", [
        {"type": "ShopScreen", "fields": {"m_ShowFeedback": "shopScreen", "m_HideFeedback": "shopPanel",
                                          "m_Groups": ["skinsGroup", "weaponsGroup"], "m_CloseButton": "shopClose"}},
        sequence([set_active("shopPanel", True), punch("shopTitle", 0.2)])], [panel, click_sound()])


# ---------------------------------------------------------------------------------------------
# Tutorial hints: a hand that swipes across the road, and one that points at TAP TO PLAY.

def hand_moves(target, offsets, step):
    """A hand gliding through `offsets` (x, y), `step` seconds each, from where it rests."""
    moves, here = [], (0, 0)
    for i, there in enumerate(offsets):
        moves.append({"type": "PositionFeedback", "fields": {
            "m_Target": target, "m_Delay": i * step, "m_Duration": step * 0.9, "m_Relative": True,
            "m_From": {"x": here[0], "y": here[1], "z": 0}, "m_To": {"x": there[0], "y": there[1], "z": 0}}})
        here = there
    return sequence(moves, autoplay=True)


def hint(id_, tutorial_id, pos, moves, step, text=None):
    hand = f"{id_}Hand"
    kids = [node(hand, "Hand", [rect(pos, (200, 200)), image(WHITE, sprite="sprites/Hand"),
                                hand_moves(hand, moves, step)])]
    if text:
        kids.append(label(f"{id_}Text", text, (0, pos[1] - 170), (900, 90), 56))
    return node(id_, "Tutorial", [rect(stretch=True), {"type": "TutorialObject", "fields": {
        "m_Id": tutorial_id, "m_TutorialObject": f"{id_}Shown"}}], [
        node(f"{id_}Shown", "Shown", [rect(stretch=True)], kids)])


def cue(id_, tutorial_id, show_on, hide_on, last_level, after_camera=False):
    fields = {"m_Id": tutorial_id, "m_ShowOn": show_on, "m_HideOn": hide_on, "m_LastLevel": last_level}
    if after_camera:
        fields["m_AfterCamera"] = True
    return {"id": id_, "name": "Cue " + tutorial_id, "components": [{"type": "TutorialCue", "fields": fields}]}


def tutorial_hints():
    swipe = [(260, 0), (-260, 0)] * 6
    tap = [(0, 60), (0, 0)] * 10
    return node("tutorialHints", "TutorialHints", [rect(stretch=True), {"type": "Canvas", "fields": {"m_SortingOrder": 12}},
                                                   {"type": "CanvasScaler", "fields": {
                                                       "m_UiScaleMode": "ScaleWithScreenSize",
                                                       "m_ReferenceResolution": v2(1080, 1920)}},
                                                   {"type": "TutorialManager"}], [
        hint("swipeHint", "swipe", (0, -740), swipe, 0.6, "drag to steer"),
        hint("playHint", "play", (150, -700), tap, 0.35),
        cue("playCue", "play", "WaitTapToPlayStart", "WaitTapToPlayEnd", 1),
        # The steering hint waits, like the wait-for-player screen, for the camera to reach the runner.
        cue("swipeCue", "swipe", "WaitPlayerActStart", "WaitPlayerActEnd", 2, after_camera=True),
    ])


# ---------------------------------------------------------------------------------------------

def skin_controller():
    skins = [{"m_Skin": name, "m_Mat": None if name == PLAIN_SKIN else f"Skin_{name}",
              "m_Icon": f"sprites/skins/{name}_Card"} for name, *_ in SKINS]
    return {"id": "skinController", "name": "SkinController",
            "components": [{"type": "SkinController", "fields": {"m_Skins": skins}}]}


def tap_to_play_buttons():
    shop = button("TapToPlayScreen_shopButton", "ShopButton", "SHOP", (-330, -700), (320, 170), ORANGE, 72,
                  click="uiClickSound")
    return [shop]


def next_skin_preview(skin_button):
    """The tap-to-play screen's next-skin button shows the coming skin's picture."""
    script = {"type": "SkinButtonScript", "fields": {"m_Preview": "TapToPlayScreen_skinPreview"}}
    skin_button["components"] = [c for c in skin_button["components"] if c["type"] != "SkinButtonScript"] + [script]
    preview = node("TapToPlayScreen_skinPreview", "Preview", [rect((0, -95), (260, 130)),
                                                             image(WHITE, sprite="sprites/skins/Gold_Card")])
    skin_button["children"] = [c for c in skin_button.get("children", []) if c.get("id") != preview["id"]] + [preview]


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(data, indent=2, ensure_ascii=False) + "\n")


def place_in_ui_scene():
    scene = json.loads(UI_SCENE.read_text())
    objects = scene["objects"]
    placed = {"PopupManager": "UI/PopupScreen", "ShopScreen": "UI/ShopScreen", "TutorialHints": "UI/TutorialHints",
              "SkinController": "Weapons/SkinController"}
    # The empty shop placeholder under the shared canvas gives way to the shop screen.
    for entry in objects:
        if entry.get("id") == "canvas":
            entry["children"] = [c for c in entry.get("children", []) if c.get("name") != "ShopScreen"]
    objects[:] = [o for o in objects if o.get("id") not in placed]
    objects.extend({"template": template, "id": id_} for id_, template in placed.items())

    tap = next(o for o in objects if o.get("id") == "TapToPlayScreen")
    tap["components"][0]["fields"]["m_ShopButton"] = "TapToPlayScreen_shopButton"
    panel = tap["children"][0]
    ours = {b["id"] for b in tap_to_play_buttons()}
    panel["children"] = [c for c in panel["children"] if c.get("id") not in ours] + tap_to_play_buttons()
    next_skin_preview(next(c for c in panel["children"] if c.get("id") == tap["components"][0]["fields"]["m_SkinButton"]))
    place_skin_unlocked_panel(objects)
    UI_SCENE.write_text(json.dumps(scene, indent=2, ensure_ascii=False) + "\n")


def main():
    write(TEMPLATES / "UI" / "PopupScreen.json", popup_screen())
    write(TEMPLATES / "UI" / "SkinCard.json", skin_card())
    write(TEMPLATES / "UI" / "ShopScreen.json", shop_screen())
    write(TEMPLATES / "UI" / "SkinUnlockedPanel.json", skin_unlocked_panel())
    write(TEMPLATES / "UI" / "TutorialHints.json", tutorial_hints())
    write(TEMPLATES / "Weapons" / "SkinController.json", skin_controller())
    place_in_ui_scene()


if __name__ == "__main__":
    main()
