#!/usr/bin/env python3
"""Writes the figure templates (content/templates/Figures) and their clips and materials
(content/Programming/Assets/Animation, .../Materials/Figures).

A figure is built from the engine's primitive meshes: a head, a body, arms and legs hung from
pivots at the shoulders and hips, so a clip swings a limb by turning its pivot. Run it again after
changing a proportion or a key; the files it writes are plain content and may be edited by hand,
but the next run overwrites them.

    scripts/make_figures.py            # from the repository root
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent / "content"
TEMPLATES = ROOT / "templates" / "Figures"
CLIPS = ROOT / "Programming" / "Assets" / "Animation"
MATERIALS = ROOT / "Programming" / "Assets" / "Materials" / "Figures"

SPHERE, CAPSULE = "Sphere", "Capsule"
INT, BOOL, TRIGGER = "Int", "Bool", "Trigger"
# The runner's states (Runner.AnimationState) drive the "AnimState" integer.
IDLE, WALKING, RUNNING, DEATH, JUMPING, DANCE = 0, 1, 2, 3, 4, 8


def vec(x, y, z):
    return {"x": x, "y": y, "z": z}


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(data, indent=2) + "\n")


def material(name, r, g, b):
    write(MATERIALS / f"{name}.json", {"type": "Material", "fields": {
        "m_Colors": [{"m_Name": "_BaseColor", "m_Value": {"r": r, "g": g, "b": b, "a": 1}}]}})


def part(id_, mesh, mat, position, scale, children=None):
    entry = {"id": id_, "name": id_[0].upper() + id_[1:], "transform": {"position": vec(*position)}}
    if mesh:
        entry["transform"]["scale"] = vec(*scale)
        entry["components"] = [{"type": "Renderer", "fields": {"m_Mesh": mesh, "m_Materials": [mat]}}]
    if children:
        entry["children"] = children
    return entry


def pivot(name, position, children):
    """An empty object a part hangs from; clips turn it. Named as the clips' paths name it."""
    return {"id": name[0].lower() + name[1:], "name": name, "transform": {"position": vec(*position)},
            "children": children}


# ---------------------------------------------------------------------------------------------
# Clips. Each channel is a list of (time, (x, y, z)), relative to the part's rest pose: positions
# are offsets, rotations Euler degrees turned from rest, scales factors. A limb's pivot turned by a
# negative x swings it forward (the figure faces +z), so one clip serves every human figure.

def track(path, position=None, rotation=None, scale=None):
    def keys(channel):
        return [{"m_Time": t, "m_Value": vec(*v)} for t, v in channel or []]
    return {"m_Path": path, "m_Position": keys(position), "m_Rotation": keys(rotation), "m_Scale": keys(scale)}


def clip(name, length, loop, tracks):
    write(CLIPS / f"{name}.json", {"type": "AnimationClip", "fields": {
        "m_Length": length, "m_Loop": loop, "m_Tracks": tracks}})


def swing(amplitude, length, phase=1):
    """A limb swinging forward and back once per `length` seconds, about x."""
    a = amplitude * phase
    return [(0, (-a, 0, 0)), (length / 2, (a, 0, 0)), (length, (-a, 0, 0))]


def human_clips():
    up = 0.0
    clip("Figure_Idle", 2.0, True, [
        track("Hips", position=[(0, (0, up, 0)), (1.0, (0, up - 0.03, 0)), (2.0, (0, up, 0))]),
        track("Hips/Torso", scale=[(0, (1, 1, 1)), (1.0, (1.04, 0.98, 1.04)), (2.0, (1, 1, 1))]),
        track("Hips/ArmL", rotation=[(0, (0, 0, -6)), (1.0, (0, 0, -10)), (2.0, (0, 0, -6))]),
        track("Hips/ArmR", rotation=[(0, (0, 0, 6)), (1.0, (0, 0, 10)), (2.0, (0, 0, 6))]),
        track("Hips/Head", rotation=[(0, (0, -8, 0)), (1.0, (4, 8, 0)), (2.0, (0, -8, 0))]),
    ])
    step = 0.6
    clip("Figure_Run", step, True, [
        track("Hips", position=[(0, (0, up, 0)), (step / 4, (0, up + 0.08, 0)), (step / 2, (0, up, 0)),
                                (3 * step / 4, (0, up + 0.08, 0)), (step, (0, up, 0))],
              rotation=[(0, (12, 0, 0))]),
        track("Hips/LegL", rotation=swing(45, step)),
        track("Hips/LegR", rotation=swing(45, step, -1)),
        track("Hips/ArmL", rotation=swing(40, step, -1)),
        track("Hips/ArmR", rotation=swing(40, step)),
        track("Hips/Head", rotation=[(0, (-10, 0, 0))]),
    ])
    step = 1.0
    clip("Figure_Walk", step, True, [
        track("Hips", position=[(0, (0, up, 0)), (step / 4, (0, up + 0.03, 0)), (step / 2, (0, up, 0)),
                                (3 * step / 4, (0, up + 0.03, 0)), (step, (0, up, 0))]),
        track("Hips/LegL", rotation=swing(22, step)),
        track("Hips/LegR", rotation=swing(22, step, -1)),
        track("Hips/ArmL", rotation=swing(18, step, -1)),
        track("Hips/ArmR", rotation=swing(18, step)),
    ])
    clip("Figure_Scream", 1.4, False, [
        track("Hips", rotation=[(0, (0, 0, 0)), (0.25, (-14, 0, 0)), (1.1, (-14, 0, 0)), (1.4, (0, 0, 0))]),
        track("Hips/Head", rotation=[(0, (0, 0, 0)), (0.25, (-28, 0, 0)), (0.6, (-22, 0, 0)), (0.9, (-28, 0, 0)),
                                     (1.4, (0, 0, 0))],
              scale=[(0, (1, 1, 1)), (0.25, (1.15, 1.2, 1.15)), (1.1, (1.15, 1.2, 1.15)), (1.4, (1, 1, 1))]),
        track("Hips/ArmL", rotation=[(0, (0, 0, 0)), (0.25, (0, 0, -145)), (0.6, (0, 0, -125)), (0.9, (0, 0, -145)),
                                     (1.4, (0, 0, 0))]),
        track("Hips/ArmR", rotation=[(0, (0, 0, 0)), (0.25, (0, 0, 145)), (0.6, (0, 0, 125)), (0.9, (0, 0, 145)),
                                     (1.4, (0, 0, 0))]),
    ])
    clip("Figure_Hit", 0.45, False, [
        track("Hips", rotation=[(0, (0, 0, 0)), (0.08, (-22, 0, 0)), (0.45, (0, 0, 0))]),
        track("Hips/Torso", scale=[(0, (1, 1, 1)), (0.08, (1.12, 0.88, 1.12)), (0.45, (1, 1, 1))]),
        track("Hips/Head", rotation=[(0, (0, 0, 0)), (0.1, (-30, 0, 0)), (0.45, (0, 0, 0))]),
        track("Hips/ArmL", rotation=[(0, (0, 0, 0)), (0.1, (-30, 0, -40)), (0.45, (0, 0, 0))]),
        track("Hips/ArmR", rotation=[(0, (0, 0, 0)), (0.1, (-30, 0, 40)), (0.45, (0, 0, 0))]),
    ])
    # Falls on its back: the hips turn a quarter back and drop to lying height.
    clip("Figure_Death", 1.0, False, [
        track("Hips", position=[(0, (0, up, 0)), (0.3, (0, up + 0.1, 0)), (0.8, (0, -0.73, -0.3))],
              rotation=[(0, (0, 0, 0)), (0.3, (-15, 0, 0)), (0.8, (-90, 0, 0))]),
        track("Hips/ArmL", rotation=[(0, (0, 0, 0)), (0.8, (0, 0, -80))]),
        track("Hips/ArmR", rotation=[(0, (0, 0, 0)), (0.8, (0, 0, 80))]),
        track("Hips/LegL", rotation=[(0, (0, 0, 0)), (0.8, (-10, 0, -12))]),
        track("Hips/LegR", rotation=[(0, (0, 0, 0)), (0.8, (-25, 0, 12))]),
        track("Hips/Head", rotation=[(0, (0, 0, 0)), (0.8, (20, 30, 0))]),
    ])
    beat = 0.8
    clip("Figure_Dance", beat, True, [
        track("Hips", position=[(0, (0, up, 0)), (beat / 4, (0, up - 0.1, 0)), (beat / 2, (0, up, 0)),
                                (3 * beat / 4, (0, up - 0.1, 0)), (beat, (0, up, 0))],
              rotation=[(0, (0, -15, -8)), (beat / 2, (0, 15, 8)), (beat, (0, -15, -8))]),
        track("Hips/ArmL", rotation=[(0, (0, 0, -165)), (beat / 2, (0, 0, -120)), (beat, (0, 0, -165))]),
        track("Hips/ArmR", rotation=[(0, (0, 0, 120)), (beat / 2, (0, 0, 165)), (beat, (0, 0, 120))]),
        track("Hips/LegL", rotation=[(0, (-25, 0, 0)), (beat / 2, (0, 0, 0)), (beat, (-25, 0, 0))]),
        track("Hips/LegR", rotation=[(0, (0, 0, 0)), (beat / 2, (-25, 0, 0)), (beat, (0, 0, 0))]),
        track("Hips/Head", rotation=[(0, (0, 0, 12)), (beat / 2, (0, 0, -12)), (beat, (0, 0, 12))]),
    ])


def blob_clips():
    clip("Blob_Idle", 1.6, True, [
        track("Body", scale=[(0, (1, 1, 1)), (0.8, (1.08, 0.9, 1.08)), (1.6, (1, 1, 1))],
              position=[(0, (0, 0.0, 0)), (0.8, (0, -0.05, 0)), (1.6, (0, 0.0, 0))]),
    ])
    hop = 0.5
    clip("Blob_Walk", hop, True, [
        track("Body", position=[(0, (0, -0.05, 0)), (hop / 2, (0, 0.4, 0)), (hop, (0, -0.05, 0))],
              scale=[(0, (1.15, 0.85, 1.15)), (hop / 2, (0.9, 1.15, 0.9)), (hop, (1.15, 0.85, 1.15))]),
    ])
    clip("Blob_Scream", 1.0, False, [
        track("Body", scale=[(0, (1, 1, 1)), (0.2, (0.85, 1.45, 0.85)), (0.5, (0.95, 1.3, 0.95)),
                             (0.7, (0.85, 1.45, 0.85)), (1.0, (1, 1, 1))],
              rotation=[(0, (0, 0, 0)), (0.3, (0, 0, 10)), (0.6, (0, 0, -10)), (1.0, (0, 0, 0))]),
    ])
    clip("Blob_Hit", 0.35, False, [
        track("Body", scale=[(0, (1, 1, 1)), (0.07, (1.35, 0.65, 1.35)), (0.35, (1, 1, 1))],
              position=[(0, (0, 0.0, 0)), (0.07, (0, -0.17, -0.15)), (0.35, (0, 0.0, 0))]),
    ])
    clip("Blob_Death", 0.6, False, [
        track("Body", scale=[(0, (1, 1, 1)), (0.15, (0.8, 1.3, 0.8)), (0.6, (1.6, 0.08, 1.6))],
              position=[(0, (0, 0.0, 0)), (0.15, (0, 0.2, 0)), (0.6, (0, -0.46, 0))]),
    ])
    clip("Blob_Dance", 0.8, True, [
        track("Body", rotation=[(0, (0, 0, 0)), (0.4, (0, 180, 0)), (0.8, (0, 360, 0))],
              position=[(0, (0, 0.0, 0)), (0.2, (0, 0.35, 0)), (0.4, (0, 0.0, 0)), (0.6, (0, 0.35, 0)),
                        (0.8, (0, 0.0, 0))]),
    ])


def rules(prefix, states):
    """Triggers first (a death wins over a hit set in the same frame), then the states."""
    def rule(parameter, type_, value, name, final=False):
        return {"m_Parameter": parameter, "m_Type": type_, "m_Value": value, "m_Clip": f"{prefix}_{name}",
                "m_Final": final}
    return ([rule("Death", TRIGGER, 0, "Death", True), rule("Hit", TRIGGER, 0, "Hit"),
             rule("Scream", TRIGGER, 0, "Scream"), rule("AnimState", INT, DEATH, "Death", True)] +
            [rule("AnimState", INT, value, name) for value, name in states])


PARAMETERS = [{"m_Name": "AnimState", "m_Type": INT}, {"m_Name": "Scream", "m_Type": TRIGGER},
              {"m_Name": "Hit", "m_Type": TRIGGER}, {"m_Name": "Death", "m_Type": TRIGGER}]


def figure_root(id_, name, prefix, states, scale, children):
    return {
        "id": id_, "name": name,
        "transform": {"scale": vec(scale, scale, scale)},
        "components": [
            {"type": "Animator", "fields": {"m_Parameters": PARAMETERS}},
            {"type": "ClipPlayer", "fields": {"m_Animator": id_, "m_DefaultClip": f"{prefix}_Idle",
                                              "m_Rules": rules(prefix, states), "m_BlendTime": 0.15}},
        ],
        "children": children,
    }


HUMAN_STATES = [(RUNNING, "Run"), (JUMPING, "Run"), (WALKING, "Walk"), (DANCE, "Dance")]


def human(id_, name, scale, shirt, skin, bulk, limb):
    """Stands 2 units tall at scale 1 (hips at 0.95); bulk widens the body, limb thickens the limbs."""
    hips_y = 0.95
    arm_x = 0.26 + 0.12 * bulk

    def limb_part(side, x, y, length, width):
        mesh_id = side[0].lower() + side[1:] + "Mesh"
        return pivot(side, (x, y, 0), [part(mesh_id, CAPSULE, shirt, (0, -length / 2, 0), (width, length / 2, width))])

    eyes = [part("eyeL", SPHERE, "FigureEye", (-0.09, 0.03, 0.19), (0.08, 0.08, 0.05)),
            part("eyeR", SPHERE, "FigureEye", (0.09, 0.03, 0.19), (0.08, 0.08, 0.05))]
    hips = pivot("Hips", (0, hips_y, 0), [
        part("torso", CAPSULE, shirt, (0, 0.35, 0), (0.42 * bulk, 0.34, 0.3 * bulk)),
        part("head", SPHERE, skin, (0, 0.92, 0), (0.42, 0.42, 0.42), eyes),
        limb_part("ArmL", -arm_x, 0.62, 0.62, 0.15 * limb),
        limb_part("ArmR", arm_x, 0.62, 0.62, 0.15 * limb),
        limb_part("LegL", -0.12 * bulk, -0.03, 0.9, 0.19 * limb),
        limb_part("LegR", 0.12 * bulk, -0.03, 0.9, 0.19 * limb),
    ])
    return figure_root(id_, name, "Figure", HUMAN_STATES, scale, [hips])


def carrier_clips():
    """A carrier's poses, each a loop its trigger starts and the next trigger ends."""
    step = 1.1
    walk = [track("Hips/LegL", rotation=swing(14, step)), track("Hips/LegR", rotation=swing(14, step, -1)),
            track("Hips", position=[(0, (0, 0, 0)), (step / 4, (0, 0.03, 0)), (step / 2, (0, 0, 0)),
                                    (3 * step / 4, (0, 0.03, 0)), (step, (0, 0, 0))])]
    clip("Carrier_Carry1", step, True, walk + [
        track("Hips/ArmL", rotation=[(0, (-75, 0, 8))]), track("Hips/ArmR", rotation=[(0, (-75, 0, -8))]),
        track("Hips/Crate", position=[(0, (-0.6, 1.3, 0.25))])])
    clip("Carrier_Carry2", step, True, walk + [
        track("Hips/ArmL", rotation=[(0, (0, 0, -160))]), track("Hips/ArmR", rotation=[(0, (0, 0, 160))]),
        track("Hips/Crate", position=[(0, (-0.6, 2.2, -0.3))])])
    clip("Carrier_Sit", 2.0, True, [
        track("Hips", position=[(0, (0, -0.42, 0))]),
        track("Hips/LegL", rotation=[(0, (-85, 0, 0))]), track("Hips/LegR", rotation=[(0, (-85, 0, 0))]),
        track("Hips/ArmL", rotation=[(0, (-30, 0, -10)), (1.0, (-34, 0, -10)), (2.0, (-30, 0, -10))]),
        track("Hips/ArmR", rotation=[(0, (-30, 0, 10)), (1.0, (-34, 0, 10)), (2.0, (-30, 0, 10))]),
        track("Hips/Crate", position=[(0, (-0.6, 0.52, -0.45))])])
    clip("Carrier_Pointing", 1.2, True, [
        track("Hips/ArmR", rotation=[(0, (-95, 0, 0)), (0.6, (-100, 0, 0)), (1.2, (-95, 0, 0))]),
        track("Hips/Head", rotation=[(0, (0, 0, 0)), (0.6, (-6, 0, 0)), (1.2, (0, 0, 0))])])
    clip("Carrier_Rest", 3.0, True, [
        track("Hips", rotation=[(0, (18, 0, 0)), (1.5, (22, 0, 0)), (3.0, (18, 0, 0))]),
        track("Hips/ArmL", rotation=[(0, (-35, 0, 0))]), track("Hips/ArmR", rotation=[(0, (-35, 0, 0))]),
        track("Hips/Head", rotation=[(0, (-15, 0, 0))])])


CARRIER_TRIGGERS = ["Carry1", "Carry2", "Sit", "Pointing", "Rest", "Idle"]


def carrier(state):
    """A figure beside the track with a crate at its feet and a hat; TransporterStickman fires its
    animator's triggers, one a pose."""
    root = human("carrier", "TransporterStickman", 1.0, "FigureCarrier", "FigureSkin", 1.0, 1.0)
    root["components"][0]["fields"]["m_Parameters"] = [{"m_Name": n, "m_Type": TRIGGER} for n in CARRIER_TRIGGERS]
    root["components"][1]["fields"]["m_Rules"] = [
        {"m_Parameter": n, "m_Type": TRIGGER, "m_Value": 0,
         "m_Clip": "Figure_Idle" if n == "Idle" else f"Carrier_{n}", "m_Final": False} for n in CARRIER_TRIGGERS]
    # Roadside decor that only its renderers show: left unposed while no camera can see it.
    root["components"][1]["fields"]["m_CullingMode"] = "CullUpdateTransforms"
    root["components"].append({"type": "TransporterStickman", "fields": {"m_State": state, "m_Animator": "carrier"}})
    hips = root["children"][0]
    hips["children"].append(part("crate", "Box", "FigureCrate", (0.6, -0.75, 0.3), (0.5, 0.4, 0.5)))
    hips["children"][-1]["name"] = "Crate"
    head = next(c for c in hips["children"] if c["id"] == "head")
    hat = part("hat", "Cylinder", "FigureHat", (0, 0.45, 0), (0.75, 0.12, 0.75),
               [part("hatTop", "Cylinder", "FigureHat", (0, 1.6, 0), (0.7, 2.4, 0.7))])
    hat["components"].append({"type": "IHatObject", "fields": {"m_isActive": True}})
    head.setdefault("children", []).append(hat)
    return root


def blob(id_, name):
    eyes = [part("eyeL", SPHERE, "FigureEye", (-0.17, 0.12, 0.42), (0.16, 0.2, 0.1)),
            part("eyeR", SPHERE, "FigureEye", (0.17, 0.12, 0.42), (0.16, 0.2, 0.1))]
    body = part("body", SPHERE, "FigureBlob", (0, 0.5, 0), (1, 1, 1), eyes)
    return figure_root(id_, name, "Blob", [(RUNNING, "Walk"), (WALKING, "Walk"), (DANCE, "Dance")], 1.0, [body])


def main():
    material("FigureShirt", 0.2, 0.45, 0.95)
    material("FigureSkin", 0.96, 0.78, 0.62)
    material("FigureEye", 0.05, 0.05, 0.08)
    material("FigureBoss", 0.62, 0.12, 0.12)
    material("FigureBossSkin", 0.55, 0.75, 0.35)
    material("FigureStickman", 0.12, 0.12, 0.14)
    material("FigureBlob", 0.55, 0.25, 0.85)
    material("FigureCarrier", 0.95, 0.6, 0.15)
    material("FigureCrate", 0.62, 0.42, 0.22)
    material("FigureHat", 0.85, 0.15, 0.15)
    human_clips()
    blob_clips()
    carrier_clips()
    write(TEMPLATES / "Figure.json", human("figure", "Figure", 1.0, "FigureShirt", "FigureSkin", 1.0, 1.0))
    write(TEMPLATES / "BigFigure.json", human("figure", "BigFigure", 1.0, "FigureBoss", "FigureBossSkin", 1.5, 1.6))
    write(TEMPLATES / "SmallFigure.json",
          human("figure", "SmallFigure", 0.6, "FigureStickman", "FigureStickman", 0.7, 0.6))
    write(TEMPLATES / "Blob.json", blob("figure", "Blob"))
    write(TEMPLATES / "TransporterStickman.json", carrier("Carry2"))


if __name__ == "__main__":
    main()
