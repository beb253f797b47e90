#!/usr/bin/env python3
"""Writes the slot machine's templates (content/templates/Slots): the reel card, the slot gate
and the machine with its spin button, its four gate arrangements and the jackpot lamps.

A level places `Slots/SlotMachine` and fills the three reels by overriding `m_UsedDatas` of the
gates `g0`, `g1` and `g2` (left to right). The files are plain content; the next run of this
script overwrites them.

    scripts/make_slot_machine.py            # from the repository root
"""
import json
import pathlib

TEMPLATES = pathlib.Path(__file__).resolve().parent.parent / "content" / "templates" / "Slots"

BOX, SPHERE, CYLINDER = "Box", "Sphere", "Cylinder"
WORLD_SPACE = "WorldSpace"
CELL = 100            # canvas units of one card
CANVAS_SCALE = 0.014  # world units per canvas unit: a card is 1.4 units square
RUNNER_LAYERS = ["Player"]
GATE_WIDTH = 1.75     # centre to centre of the three gates; the colliders meet


def vec(x, y, z):
    return {"x": x, "y": y, "z": z}


def color(r, g, b, a=1.0):
    return {"r": r, "g": g, "b": b, "a": a}


def write(name, data):
    TEMPLATES.mkdir(parents=True, exist_ok=True)
    (TEMPLATES / f"{name}.json").write_text(json.dumps(data, indent=2) + "\n")


def box(id_, material, position, scale):
    return {"id": id_, "name": id_[0].upper() + id_[1:],
            "transform": {"position": vec(*position), "scale": vec(*scale)},
            "components": [{"type": "Renderer", "fields": {"m_Mesh": BOX, "m_Materials": [material]}}]}


def fill_rect():
    return {"type": "RectTransform", "fields": {"m_AnchorMin": {"x": 0, "y": 0}, "m_AnchorMax": {"x": 1, "y": 1},
                                                 "m_SizeDelta": {"x": 0, "y": 0}}}


def label_rect(top, bottom):
    return {"type": "RectTransform", "fields": {"m_AnchorMin": {"x": 0, "y": bottom}, "m_AnchorMax": {"x": 1, "y": top},
                                                 "m_SizeDelta": {"x": 0, "y": 0}}}


def card():
    return {
        "id": "card", "name": "SlotCard",
        "components": [
            {"type": "RectTransform", "fields": {"m_SizeDelta": {"x": CELL, "y": CELL}}},
            {"type": "SlotItem_UI", "fields": {"m_PositiveColor": color(0.05, 0.6, 0.1),
                                               "m_NegativeColor": color(0.85, 0.1, 0.1),
                                               "m_EqualColor": color(0.4, 0.4, 0.45),
                                               "m_Icon": "icon", "m_TitleText": "title", "m_ValueText": "value"}},
        ],
        # The card's children are its face: the reel shows a face only while it passes the window.
        "children": [{
            "id": "face", "name": "Face", "components": [fill_rect()],
            "children": [
                {"id": "icon", "name": "Icon",
                 "components": [{"type": "RectTransform", "fields": {
                     "m_AnchorMin": {"x": 0.03, "y": 0.03}, "m_AnchorMax": {"x": 0.97, "y": 0.97},
                     "m_SizeDelta": {"x": 0, "y": 0}}},
                     {"type": "Image", "fields": {"m_Color": color(0.98, 0.96, 0.88)}}]},
                {"id": "title", "name": "Title",
                 "components": [label_rect(1.0, 0.62),
                                {"type": "TextLabel", "fields": {"m_Text": "Damage", "m_FontSize": 17, "m_Alignment": "Center",
                                                                 "m_Color": color(0.15, 0.15, 0.2)}}]},
                {"id": "value", "name": "Value",
                 "components": [label_rect(0.66, 0.08),
                                {"type": "TextLabel", "fields": {"m_Text": "+1", "m_FontSize": 40, "m_Alignment": "Center"}}]},
            ],
        }],
    }


def canvas(id_, active, children):
    entry = {"id": id_, "name": id_[0].upper() + id_[1:],
             "transform": {"position": vec(0, 2.0, -0.12), "scale": vec(CANVAS_SCALE, CANVAS_SCALE, CANVAS_SCALE)},
             "components": [{"type": "RectTransform", "fields": {"m_SizeDelta": {"x": CELL, "y": CELL}}},
                            {"type": "Canvas", "fields": {"m_RenderMode": WORLD_SPACE}}],
             "children": children}
    if not active:
        entry["active"] = False
    return entry


def slot_gate():
    half = GATE_WIDTH / 2 - 0.05
    return {
        "id": "gate", "name": "Slot Gate", "tag": "Untagged", "layer": "Default",
        "components": [
            {"type": "BoxCollider", "fields": {"m_IsTrigger": True, "m_Size": vec(GATE_WIDTH, 4.0, 0.5)}},
            {"type": "SlotGate", "fields": {
                "m_Colliders": ["gate"], "m_Container": "container",
                "m_InteractionLayers": RUNNER_LAYERS, "m_InteractionTags": ["Player"],
                "m_SpinSpeed": 0.5,
                # y = curve(p) x p x travel: starts fast, lands softly on the selected card at p = 1.
                "m_SpinCurve": {"m_Keys": [{"m_Time": 0, "m_Value": 2, "m_InTangent": -1, "m_OutTangent": -1},
                                           {"m_Time": 1, "m_Value": 1, "m_InTangent": -1, "m_OutTangent": -1}]},
                "m_RepeatUIItem": 10, "m_TurnCount": 4,
                "m_SpinContainer": "reel", "m_SpinSlotItemsPlaceholder": "strip",
                "m_GateContainer": "faceCanvas", "m_GateSlotItem": "faceCard",
                "m_RefSlotItemUI": "Slots/SlotCard"}},
        ],
        "children": [
            {"id": "container", "name": "Container", "children": [
                box("postL", "SlotFrame", (-half, 1.6, 0), (0.14, 3.2, 0.14)),
                box("postR", "SlotFrame", (half, 1.6, 0), (0.14, 3.2, 0.14)),
                box("top", "SlotFrame", (0, 3.2, 0), (2 * half + 0.14, 0.22, 0.22)),
                box("board", "SlotBoard", (0, 2.0, 0), (1.56, 1.56, 0.08)),
            ]},
            canvas("reel", True, [{"id": "strip", "name": "Strip", "components": [
                fill_rect(),
                # Cards stack upward from the window: card k shows when the strip stands k cells down.
                {"type": "GridLayout", "fields": {"m_CellSize": {"x": CELL, "y": CELL}, "m_StartCorner": "LowerLeft",
                                                  "m_StartAxis": "Horizontal", "m_ChildAlignment": "LowerLeft", "m_Constraint": "FixedColumnCount",
                                                  "m_ConstraintCount": 1}}]}]),
            canvas("faceCanvas", False, [{"template": "Slots/SlotCard", "id": "faceCard"}]),
        ],
    }


def gate_instance(id_, x, index, related, speed=None, width=None, scale=1.0):
    fields = {"m_GateIndex": index, "m_RelatedGates": related}
    if speed:
        fields["m_SpinSpeed"] = speed
    overrides = [{"type": "SlotGate", "fields": fields}]
    if width:
        overrides.append({"type": "BoxCollider", "fields": {"m_Size": vec(width / scale, 4.0, 0.5)}})
    entry = {"template": "Slots/SlotGate", "id": id_, "name": f"Slot Gate {id_}",
             "transform": {"position": vec(x, 0, 0)}, "overrides": overrides}
    if scale != 1.0:
        entry["transform"]["scale"] = vec(scale, scale, scale)
    return entry


def arrangement(id_, gates, extra=None):
    return {"id": id_, "name": id_[0].upper() + id_[1:],
            "components": [{"type": "SlotGatesTemplate", "fields": {"m_SlotGates": [g["id"] for g in gates]}}],
            "children": gates + (extra or [])}


def lamp(i, x):
    return {"id": f"lamp{i}", "name": f"Lamp {i}", "transform": {"position": vec(x, 5.3, -0.1),
                                                                  "scale": vec(0.45, 0.45, 0.45)},
            "components": [{"type": "Renderer", "fields": {"m_Mesh": SPHERE, "m_Materials": ["SlotLamp"]}},
                           {"type": "JackpotLight", "fields": {"m_AnimSpeed": 5 + i, "m_Gradient": {"m_ColorKeys": [
                               {"m_Color": color(1, 0.85, 0.1), "m_Time": 0},
                               {"m_Color": color(1, 0.2, 0.6), "m_Time": 0.5},
                               {"m_Color": color(0.2, 0.9, 1), "m_Time": 1}]}}}]}


def slot_machine():
    two = 2 * GATE_WIDTH * 0.75
    three = [gate_instance("g0", -GATE_WIDTH, 0, ["g1", "g2"], 1.0),
             gate_instance("g1", 0, 1, ["g0", "g2"], 0.85),
             gate_instance("g2", GATE_WIDTH, 2, ["g0", "g1"], 0.72)]
    left = [gate_instance("l0", -two / 2, 0, ["l1"], width=two), gate_instance("l1", two / 2, 1, ["l0"], width=two)]
    right = [gate_instance("r0", -two / 2, 0, ["r1"], width=two), gate_instance("r1", two / 2, 1, ["r0"], width=two)]
    jackpot = [gate_instance("j0", 0, 0, [], width=3 * GATE_WIDTH, scale=1.5)]
    shine = [lamp(i, x) for i, x in enumerate((-2.0, -1.0, 0.0, 1.0, 2.0))] + [
        {"id": "jackpotLabel", "name": "JackpotLabel", "transform": {"position": vec(0, 6.2, -0.2)},
         "components": [{"type": "TextLabel", "fields": {"m_Text": "JACKPOT!", "m_FontSize": 16, "m_Alignment": "Center",
                                                         "m_Color": color(1, 0.85, 0.1)}}]}]
    button = {
        "id": "spinButton", "name": "Spin Button", "tag": "SpinButton", "layer": "Default",
        "transform": {"position": vec(0, 0, -28)},
        "components": [{"type": "BoxCollider", "fields": {"m_IsTrigger": True, "m_Size": vec(6, 2, 1)}},
                       {"type": "SpinButton", "fields": {"m_PressFeedbacks": "pressFeedback"}}],
        "children": [
            # Pressed, the pad sinks into the road and lights up, with a click.
            {"id": "padPress", "name": "PadPress", "children": [
                box("pad", "SlotButton", (0, 0.04, 0), (5.0, 0.08, 1.6)),
                dict(box("padLit", "SlotButtonLit", (0, 0.045, 0), (4.6, 0.08, 1.3)), active=False)]},
            {"id": "pressFeedback", "name": "Press Feedback",
             "components": [
                 {"type": "AudioSource", "fields": {"m_Clip": "Sound_Click", "m_Output": "MasterMixer", "m_Volume": 0.8,
                                                    "m_PlayOnAwake": False}},
                 {"type": "FeedbackSequence", "fields": {"m_Feedbacks": [
                     {"type": "SoundFeedback", "fields": {"m_Source": "pressFeedback"}},
                     {"type": "PositionFeedback", "fields": {"m_Target": "padPress", "m_Duration": 0.12,
                                                             "m_To": vec(0, -0.06, 0)}},
                     {"type": "SetActiveFeedback", "fields": {"m_Target": "padLit", "m_Mode": "Activate"}}]}}]},
            {"id": "spinLabel", "name": "SpinLabel", "transform": {"position": vec(0, 0.9, 0)},
             "components": [{"type": "TextLabel", "fields": {"m_Text": "SPIN", "m_FontSize": 12, "m_Alignment": "Center",
                                                             "m_Color": color(1, 0.85, 0.1)}}]},
        ],
    }
    return {
        "id": "machine", "name": "Slot Machine",
        "components": [{"type": "SlotGateController", "fields": {
            "m_Effectors": "effectors", "m_GateTemplates": ["jackpot", "leftMerged", "rightMerged", "three"]}}],
        "children": [
            {"id": "effectors", "name": "Effectors"},
            button,
            arrangement("jackpot", jackpot, shine),
            arrangement("leftMerged", left),
            arrangement("rightMerged", right),
            arrangement("three", three),
        ],
    }


def main():
    write("SlotCard", card())
    write("SlotGate", slot_gate())
    write("SlotMachine", slot_machine())


if __name__ == "__main__":
    main()
