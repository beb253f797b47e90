#!/usr/bin/env python3
"""Draws the interface's pictures and the weapon skins' textures as PNG files under content/sprites:

    sprites/Hand.png                 the tutorial hand, a pointing finger
    sprites/Lock.png, Check.png      a padlock and a tick, for the shop's locked and worn skin cards
    sprites/Dot.png                  a round dot, for the shop carousel's page indicator
    sprites/skins/<Skin>.png         each weapon skin's surface, tiled on a weapon's meshes
    sprites/skins/<Skin>_Card.png    the skin on a pistol's outline, for the shop and the next-skin button
    sprites/weapons/<Weapon>.png     the offered weapons' outlines, for the extra-weapon popup
    sprites/slots/Money.png          the money bonus's slot card: a gold coin marked with a dollar

and writes each skin's material (content/Programming/Assets/Materials/Skins). Everything is drawn
here from shapes and formulas; run it again after changing a colour or a pattern:

    scripts/make_ui_pictures.py            # from the repository root
"""
import json
import math
import pathlib
import struct
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent / "content"
SPRITES = ROOT / "sprites"
SKIN_MATERIALS = ROOT / "Programming" / "Assets" / "Materials" / "Skins"

# The weapon skins by id (the game's WeaponSkin values), each a pattern and its colours.
SKINS = [
    ("IceBlue", "metal", (0.55, 0.8, 1.0), (0.3, 0.55, 0.9)),
    ("Gold", "metal", (1.0, 0.82, 0.25), (0.75, 0.5, 0.1)),
    ("Emerald", "gem", (0.2, 0.85, 0.45), (0.05, 0.45, 0.2)),
    ("Ruby", "gem", (0.95, 0.2, 0.3), (0.5, 0.05, 0.1)),
    ("Default", "metal", (0.6, 0.62, 0.66), (0.35, 0.37, 0.4)),
    ("Purple", "metal", (0.65, 0.4, 0.95), (0.35, 0.15, 0.6)),
    ("Pink", "metal", (1.0, 0.55, 0.8), (0.8, 0.3, 0.55)),
    ("Dolar", "bills", (0.45, 0.75, 0.4), (0.2, 0.45, 0.2)),
    ("Hellokity", "dots", (1.0, 0.85, 0.9), (0.95, 0.3, 0.5)),
    ("LittlePony", "stripes", (0.75, 0.6, 1.0), (0.4, 0.85, 1.0)),
    ("Sponge", "dots", (1.0, 0.9, 0.3), (0.7, 0.55, 0.1)),
    ("RedFlame", "flame", (1.0, 0.85, 0.2), (0.85, 0.1, 0.05)),
    ("RedFlame2", "flame", (1.0, 0.5, 0.1), (0.5, 0.0, 0.05)),
    ("BlueFlame", "flame", (0.6, 0.95, 1.0), (0.1, 0.25, 0.9)),
    ("Ice", "ice", (0.85, 0.97, 1.0), (0.45, 0.75, 0.95)),
    ("Ice2", "ice", (0.7, 0.9, 1.0), (0.25, 0.45, 0.8)),
    ("GreenIce", "ice", (0.8, 1.0, 0.85), (0.3, 0.75, 0.45)),
    ("PinkIce", "ice", (1.0, 0.85, 0.95), (0.85, 0.4, 0.7)),
    ("BlueLightning", "lightning", (0.75, 0.95, 1.0), (0.05, 0.1, 0.35)),
    ("RedLightning", "lightning", (1.0, 0.8, 0.7), (0.3, 0.02, 0.05)),
    ("GreenLightning", "lightning", (0.8, 1.0, 0.6), (0.02, 0.25, 0.08)),
    ("Skull", "skull", (0.92, 0.9, 0.85), (0.12, 0.1, 0.12)),
]
# The skin whose weapons keep their own materials.
PLAIN_SKIN = "Default"


def write_png(path, width, height, pixel):
    """pixel(x, y) gives (r, g, b, a) in 0..1, y growing downwards."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(max(0, min(255, int(round(c * 255)))) for c in pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9))
                     + chunk(b"IEND", b""))


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def hash01(x, y):
    n = math.sin(x * 12.9898 + y * 78.233) * 43758.5453
    return n - math.floor(n)


def value_noise(u, v):
    x0, y0 = math.floor(u), math.floor(v)
    fx, fy = u - x0, v - y0
    sx, sy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
    a, b = hash01(x0, y0), hash01(x0 + 1, y0)
    c, d = hash01(x0, y0 + 1), hash01(x0 + 1, y0 + 1)
    return a + (b - a) * sx + (c - a) * sy + (a - b - c + d) * sx * sy


def skin_color(pattern, light, dark, u, v):
    """The skin's colour at (u, v) in 0..1, tiling."""
    if pattern == "metal":
        band = 0.5 + 0.5 * math.sin((u + v * 0.3) * math.tau * 2)
        return mix(dark, light, 0.35 + 0.65 * band)
    if pattern == "gem":
        cell = (abs(((u * 4) % 1) - 0.5) + abs(((v * 4) % 1) - 0.5))
        return mix(dark, light, 1.0 - cell * 1.4)
    if pattern == "bills":
        edge = min((u * 2) % 1, (v * 4) % 1)
        return mix(dark, light, 1.0 if edge > 0.08 else 0.0) if ((u * 2) % 1) < 0.9 else dark
    if pattern == "dots":
        du, dv = ((u * 4) % 1) - 0.5, ((v * 4) % 1) - 0.5
        return dark if du * du + dv * dv < 0.07 else light
    if pattern == "stripes":
        return light if ((u + v) * 4) % 1 < 0.5 else dark
    if pattern == "flame":
        n = value_noise(u * 6, v * 3 + 0.5 * math.sin(u * math.tau))
        heat = (1.0 - v) * 0.7 + n * 0.6
        return mix(dark, light, heat)
    if pattern == "ice":
        n = value_noise(u * 5, v * 5) * 0.6 + value_noise(u * 11, v * 11) * 0.4
        crack = abs(math.sin((u * 3 + v * 2 + n) * math.tau)) < 0.08
        return mix(dark, light, n + (0.4 if crack else 0.0))
    if pattern == "lightning":
        bolt = abs(((u * 3 + 0.35 * math.sin(v * math.tau * 3)) % 1) - 0.5)
        return mix(dark, light, 1.0 - bolt * 6)
    if pattern == "skull":
        du, dv = ((u * 2) % 1) - 0.5, ((v * 2) % 1) - 0.45
        head = du * du + dv * dv * 1.2 < 0.09
        eye = (abs(du) - 0.12) ** 2 + (dv + 0.02) ** 2 < 0.006
        jaw = abs(du) < 0.12 and 0.12 < dv < 0.26
        return light if (head and not eye) or jaw else dark
    raise ValueError(pattern)


# A pistol's outline in a 2 x 1 box (x right, y down, 0..1 of the height).
def in_pistol(x, y):
    barrel = 0.12 < x < 1.9 and 0.18 < y < 0.45
    grip = 0.2 < x < 0.62 and 0.4 < y < 0.95 and (x - 0.2) > (y - 0.4) * 0.35
    guard = 0.6 < x < 0.9 and 0.42 < y < 0.62 and not (0.66 < x < 0.84 and 0.45 < y < 0.58)
    sight = 1.7 < x < 1.8 and 0.12 < y < 0.2
    return barrel or grip or guard or sight


# The other weapons' outlines, in the same box.
def in_rifle(x, y):
    return (0.0 < x < 2.0 and 0.35 < y < 0.5) or (0.0 < x < 0.45 and 0.35 < y < 0.7) or \
        (0.9 < x < 1.1 and 0.45 < y < 0.85) or (1.0 < x < 1.5 and 0.26 < y < 0.36)


def in_shotgun(x, y):
    return (0.3 < x < 2.0 and 0.3 < y < 0.42) or (0.3 < x < 1.7 and 0.44 < y < 0.54) or \
        (0.0 < x < 0.5 and 0.3 < y < 0.75 and y - 0.3 < (0.5 - x) * 1.2)


def in_uzi(x, y):
    return (0.3 < x < 1.6 and 0.25 < y < 0.5) or (0.7 < x < 0.95 and 0.45 < y < 1.0) or \
        (1.6 < x < 1.9 and 0.32 < y < 0.42) or (0.0 < x < 0.32 and 0.3 < y < 0.38)


WEAPONS = {"Pistol": in_pistol, "Rifle": in_rifle, "Shotgun": in_shotgun, "Uzi": in_uzi}


def outline_picture(path, inside, fill, width=256, height=128):
    """A shape with a dark rim, filled by fill(u, v); see-through outside."""
    rim = 3

    def covered(x, y):
        return inside(x * 2.0 / width, y / height)

    def pixel(x, y):
        if covered(x, y):
            near_edge = not all(covered(x + dx, y + dy) for dx, dy in ((rim, 0), (-rim, 0), (0, rim), (0, -rim)))
            if near_edge:
                return (0.08, 0.08, 0.1, 1)
            return (*fill(x / width, y / height), 1)
        return (0, 0, 0, 0)

    write_png(path, width, height, pixel)


def hand(path, size=160):
    """A white hand with a dark rim, its index finger pointing up."""

    def inside(x, y):
        u, v = x / size, y / size
        palm = (u - 0.52) ** 2 / 0.07 + (v - 0.68) ** 2 / 0.05 < 1
        finger = 0.4 < u < 0.56 and 0.08 < v < 0.7 or (u - 0.48) ** 2 + (v - 0.08) ** 2 < 0.0064
        thumb = (u - 0.27) ** 2 / 0.012 + (v - 0.62) ** 2 / 0.006 < 1
        knuckles = 0.56 < u < 0.78 and 0.42 < v < 0.62
        return palm or finger or thumb or knuckles

    def pixel(x, y):
        if inside(x, y):
            rim = not all(inside(x + dx, y + dy) for dx, dy in ((4, 0), (-4, 0), (0, 4), (0, -4)))
            return (0.1, 0.1, 0.12, 1) if rim else (1, 0.93, 0.85, 1)
        return (0, 0, 0, 0)

    write_png(path, size, size, pixel)


def money_card(path, size=128):
    """A gold coin with a dark rim and a dollar sign: an S of two half rings and a bar through it."""

    def in_dollar(u, v):
        bar = abs(u) < 0.035 and abs(v) < 0.5
        ring = lambda cv: 0.11 < math.hypot(u, v - cv) < 0.2
        # Each half ring opens on one side: the top one on the right below its centre, the
        # bottom one on the left above its centre.
        upper = ring(-0.17) and not (u > 0.0 and -0.17 < v < -0.05) and not (u > 0.05 and -0.17 < v < 0.03)
        lower = ring(0.17) and not (u < 0.0 and 0.05 < v < 0.17) and not (u < -0.05 and -0.03 < v < 0.17)
        return bar or upper or lower

    def pixel(x, y):
        u, v = (x + 0.5) / size - 0.5, (y + 0.5) / size - 0.5
        r = math.hypot(u, v)
        if r > 0.48:
            return (0, 0, 0, 0)
        if r > 0.44:
            return (0.45, 0.28, 0.05, 1)
        if in_dollar(u * 1.2, v * 1.2):
            return (0.55, 0.35, 0.05, 1)
        shine = 0.5 + 0.5 * math.cos((u + v) * 6.0)
        return (*mix((0.95, 0.7, 0.15), (1.0, 0.9, 0.45), shine), 1)

    write_png(path, size, size, pixel)


def with_rim(inside, width, rim, fill, rim_color=(0.1, 0.1, 0.12, 1)):
    """pixel(x, y) of a shape filled with `fill` inside a dark rim `rim` pixels wide."""

    def pixel(x, y):
        if not inside(x, y):
            return (0, 0, 0, 0)
        edge = not all(inside(x + dx, y + dy) for dx, dy in ((rim, 0), (-rim, 0), (0, rim), (0, -rim)))
        return rim_color if edge else fill

    return pixel


def lock(path, size=128):
    """A padlock: a round shackle over a square body with a keyhole."""

    def inside(x, y):
        u, v = x / size, y / size
        body = 0.18 < u < 0.82 and 0.45 < v < 0.92
        r = math.hypot(u - 0.5, v - 0.45)
        shackle = v < 0.47 and 0.2 < r < 0.3 or (0.2 < abs(u - 0.5) < 0.3 and 0.4 < v < 0.5)
        keyhole = math.hypot(u - 0.5, v - 0.64) < 0.06 or (abs(u - 0.5) < 0.025 and 0.64 < v < 0.8)
        return (body and not keyhole) or shackle

    write_png(path, size, size, with_rim(inside, size, 4, (1, 0.85, 0.3, 1)))


def check(path, size=96):
    """A tick in a green disc."""

    def pixel(x, y):
        u, v = x / size, y / size
        if math.hypot(u - 0.5, v - 0.5) > 0.48:
            return (0, 0, 0, 0)
        # The tick: two strokes, down to (0.42, 0.7) and up to (0.76, 0.32).
        def near(ax, ay, bx, by):
            t = max(0, min(1, ((u - ax) * (bx - ax) + (v - ay) * (by - ay)) / ((bx - ax) ** 2 + (by - ay) ** 2)))
            return math.hypot(u - (ax + t * (bx - ax)), v - (ay + t * (by - ay))) < 0.07
        if near(0.24, 0.5, 0.42, 0.7) or near(0.42, 0.7, 0.76, 0.32):
            return (1, 1, 1, 1)
        return (0.2, 0.72, 0.3, 1)

    write_png(path, size, size, pixel)


def dot(path, size=48):
    """A white disc; the page indicator tints it."""
    write_png(path, size, size, lambda x, y: (1, 1, 1, 1 if math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2) < size / 2 - 1 else 0))


def skin_material(name):
    data = {"type": "Material", "fields": {
        "m_Shader": "Lit",
        "m_Colors": [{"m_Name": "_BaseColor", "m_Value": {"r": 1, "g": 1, "b": 1, "a": 1}}],
        "m_Textures": [{"m_Name": "_BaseMap", "m_Value": f"sprites/skins/{name}"}]}}
    SKIN_MATERIALS.mkdir(parents=True, exist_ok=True)
    (SKIN_MATERIALS / f"Skin_{name}.json").write_text(json.dumps(data, indent=2) + "\n")


def main():
    hand(SPRITES / "Hand.png")
    lock(SPRITES / "Lock.png")
    check(SPRITES / "Check.png")
    dot(SPRITES / "Dot.png")
    money_card(SPRITES / "slots" / "Money.png")
    for name, pattern, light, dark in SKINS:
        write_png(SPRITES / "skins" / f"{name}.png", 64, 64,
                  lambda x, y, p=pattern, l=light, d=dark: (*skin_color(p, l, d, x / 64, y / 64), 1))
        outline_picture(SPRITES / "skins" / f"{name}_Card.png", in_pistol,
                        lambda u, v, p=pattern, l=light, d=dark: skin_color(p, l, d, u * 2, v))
        if name != PLAIN_SKIN:
            skin_material(name)
    for name, inside in WEAPONS.items():
        outline_picture(SPRITES / "weapons" / f"{name}.png", inside,
                        lambda u, v: mix((0.35, 0.37, 0.42), (0.75, 0.77, 0.8), 0.5 + 0.5 * math.sin(v * 9)))


if __name__ == "__main__":
    main()
