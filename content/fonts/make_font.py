#!/usr/bin/python3
"""Cuts the game's font from Noto Sans CJK SC Bold and gives it TrueType outlines.

The engine draws text from distance fields, which it makes from quadratic outlines, so the
subset's cubic (CFF) outlines are turned into quadratic ones. Needs python3-fonttools.
Run from this folder:  /usr/bin/python3 make_font.py
"""
from fontTools import subset
from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont, newTable

SOURCE = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"
SOURCE_FACE = 2  # Noto Sans CJK SC Bold
OUTPUT = "NotoSansSC-Bold-Subset.ttf"
UNICODES = "U+0020-007E,U+00A0-00FF,U+2010-2027,U+2030-203A,U+20AC,U+2122,U+2190-2193,U+2715,U+3000-3002,U+FF01,U+FF1F"
# The Chinese the game shows (level texts), and a few words of the same kind.
TEXT = "关卡等级金币升级奖励免费获得解锁"


def cut():
    options = subset.Options()
    options.font_number = SOURCE_FACE
    options.hinting = False
    options.layout_features = ["kern"]
    font = subset.load_font(SOURCE, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=subset.parse_unicodes(UNICODES), text=TEXT)
    subsetter.subset(font)
    return font


def to_truetype(font):
    order = font.getGlyphOrder()
    glyphs = font.getGlyphSet()
    glyf = newTable("glyf")
    glyf.glyphOrder = order
    glyf.glyphs = {}
    for name in order:
        pen = TTGlyphPen(None)
        glyphs[name].draw(Cu2QuPen(pen, 1.0, reverse_direction=True))
        glyf[name] = pen.glyph()
    font["glyf"] = glyf
    font["loca"] = newTable("loca")
    del font["CFF "]
    if "VORG" in font:
        del font["VORG"]
    font["head"].glyphDataFormat = 0
    maxp = font["maxp"]
    maxp.tableVersion = 0x00010000
    for field in ("maxZones", "maxTwilightPoints", "maxStorage", "maxFunctionDefs", "maxInstructionDefs",
                  "maxStackElements", "maxSizeOfInstructions", "maxComponentElements"):
        setattr(maxp, field, 0)
    maxp.maxZones = 1
    font["post"].formatType = 3.0
    font.sfntVersion = "\x00\x01\x00\x00"
    font.recalcBBoxes = True


if __name__ == "__main__":
    font = cut()
    to_truetype(font)
    font.save(OUTPUT)
