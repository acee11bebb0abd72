#!/usr/bin/env python3
"""Writes the atlas of the campaign's last rooms (content/Atlas/LateDaysAtlas.atlas.json): day 13's
kitchen with its stove and recipe, day 14's clock tower in the rain and day 15's night platform with
its vending machine and the sleeping guard; their answer pictures, and the result pictures, which
go into GOAtlas in place (the result screen reads that atlas).

Same palette and helpers as make_atlases.py; each room has colours of its own (mint tiles and copper,
slate and brass, navy and neon). Run `python3 tools/art/make_late_days.py` from the repository root
after editing, the JSON is what ships. Clues are pictures and digits only, so no room needs a
picture per language.
"""
import pathlib
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from make_atlases import (CLEAR, O, O3, CORAL, CREAM, CREAM2, GREEN, INK, WHITE, WOOD,  # noqa: E402
                          cap, grad, layer, sprite, write)
from make_arcade_days import update_go_atlas  # noqa: E402

RED = "#e0533f"

# Day 13, the kitchen.
MINT = ("#dff4ea", "#b9e2d0")
COPPER = ("#f0a56a", "#b8622f")
# Day 14, the clock tower.
SLATE = ("#9fb0c8", "#70819c")
BRASS = ("#ffe08a", "#c98f2a")
# Day 15, the night platform.
NAVY = ("#2e3f6e", "#1b2546")
NEON = "#7ff0e0"


def blank(w, h, layers):
    return sprite((w, h), "rect", CLEAR, 0, INK, layers=layers)


# Pictograms the rooms, their clues and the answer pictures share.
def mushroom(x, y, s):
    return [layer([x + s * 0.34, y + s * 0.45, s * 0.32, s * 0.5], grad("#fff6e6", "#e8d6b8"), "roundedRect",
                  cornerRadius=s * 0.1, outline=O3),
            layer([x, y, s, s * 0.6], grad("#e9795f", "#b8452f"), "ellipse", outline=O3),
            layer([x + s * 0.2, y + s * 0.14, s * 0.16, s * 0.14], WHITE, "circle"),
            layer([x + s * 0.56, y + s * 0.1, s * 0.2, s * 0.18], WHITE, "circle"),
            layer([x + s * 0.42, y + s * 0.32, s * 0.12, s * 0.1], WHITE, "circle")]


def bottle(x, y, s):
    return [layer([x + s * 0.38, y, s * 0.24, s * 0.16], "#3a7fc4", "roundedRect", cornerRadius=4, outline=O3),
            layer([x + s * 0.22, y + s * 0.14, s * 0.56, s * 0.84], grad("#cfefff", "#7fc4ec"), "roundedRect",
                  cornerRadius=s * 0.16, outline=O3),
            layer([x + s * 0.22, y + s * 0.5, s * 0.56, s * 0.22], "#3a7fc4", "rect"),
            layer([x + s * 0.3, y + s * 0.22, s * 0.1, s * 0.24], "#ffffffaa", "capsule")]


def flame(x, y, s, colour=("#ffe27a", "#f2692a")):
    return [layer([x, y, s * 0.7, s], grad(*colour), "triangle", pointing="up", outline=O3),
            layer([x + s * 0.17, y + s * 0.4, s * 0.36, s * 0.58], "#fff3a8", "triangle", pointing="up")]


def gear(x, y, s, body=("#c7d0d8", "#8d99a4")):
    return ([layer([x + s * 0.4, y, s * 0.2, s], "#9aa6b0", "roundedRect", cornerRadius=3, rotation=r, outline=O3)
             for r in (0, 45, 90, 135)] +
            [layer([x + s * 0.16, y + s * 0.16, s * 0.68, s * 0.68], grad(*body), "circle", outline=O3),
             layer([x + s * 0.38, y + s * 0.38, s * 0.24, s * 0.24], "#fff6e6", "circle", outline=O3)])


def bowl(x, y, s, water=False):
    parts = [layer([x, y + s * 0.2, s, s * 0.6], grad("#ffffff", "#d8e6f0"), "ellipse", outline=O3),
             layer([x, y, s, s * 0.5], "#ffffff", "ellipse", outline=O3),
             layer([x + s * 0.08, y + s * 0.06, s * 0.84, s * 0.36], "#c9dbe8", "ellipse"),
             layer([x, y + s * 0.26, s, s * 0.08], "#4f9fd6", "rect")]
    if water:
        parts.append(layer([x + s * 0.1, y + s * 0.08, s * 0.8, s * 0.3], grad("#8fd0f5", "#3a8fd0"), "ellipse"))
    return parts


def umbrella(x, y, s):
    return [layer([x + s * 0.47, y + s * 0.3, s * 0.08, s * 0.56], "#5f4a3a", "rect"),
            layer([x + s * 0.3, y + s * 0.74, s * 0.26, s * 0.24], CLEAR, "circle",
                  outline={"width": max(3, s * 0.07), "color": "#5f4a3a"}),
            layer([x + s * 0.3, y + s * 0.72, s * 0.2, s * 0.14], "#fff6e6", "rect"),
            layer([x, y, s, s * 0.5], grad("#6a7fd8", "#3b4fa8"), "triangle", pointing="up", outline=O3),
            layer([x + s * 0.46, y - s * 0.06, s * 0.08, s * 0.1], INK, "rect")]


def can(x, y, s, kind):
    """A drink can: "cola" red with a white wave, "power" yellow with a lightning bolt."""
    body = grad("#ff6a5a", "#b8302a") if kind == "cola" else grad("#fff07a", "#e9b12a")
    parts = [layer([x + s * 0.18, y, s * 0.64, s], body, "roundedRect", cornerRadius=s * 0.12, outline=O3),
             layer([x + s * 0.22, y + s * 0.04, s * 0.56, s * 0.1], "#d8dde2", "roundedRect", cornerRadius=4),
             layer([x + s * 0.26, y + s * 0.2, s * 0.1, s * 0.6], "#ffffff66", "capsule")]
    if kind == "cola":
        parts.append(layer([x + s * 0.2, y + s * 0.46, s * 0.6, s * 0.14], WHITE, "capsule", rotation=-12))
    else:
        parts += bolt(x + s * 0.3, y + s * 0.2, s * 0.4, s * 0.6)
    return parts


def bolt(x, y, w, h, colour="#3a3a8a"):
    """A lightning bolt in a w × h box: a zigzag of three strokes."""
    t = max(4, w * 0.26)
    return [layer([x + w * 0.5 - t / 2, y - h * 0.02, t, h * 0.56], colour, "capsule", rotation=30),
            layer([x + w * 0.2, y + h * 0.5 - t / 2, w * 0.6, t], colour, "capsule"),
            layer([x + w * 0.5 - t / 2, y + h * 0.46, t, h * 0.56], colour, "capsule", rotation=30)]


def pot_icon(x, y, w):
    """A little copper pot, the recipe's "into the pot"."""
    return [layer([x + w * 0.08, y + w * 0.12, w * 0.84, w * 0.52], grad(*COPPER), "roundedRect", cornerRadius=w * 0.16,
                  outline=O3),
            layer([x, y + w * 0.2, w * 0.14, w * 0.12], grad(*COPPER), "capsule", outline=O3),
            layer([x + w * 0.86, y + w * 0.2, w * 0.14, w * 0.12], grad(*COPPER), "capsule", outline=O3),
            layer([x + w * 0.06, y + w * 0.04, w * 0.88, w * 0.18], "#7a3f1f", "ellipse", outline=O3)]


def ring(x, y, r):
    return layer([x - r, y - r, 2 * r, 2 * r], CLEAR, "circle", outline={"width": 7, "color": RED})


def arrow(x, y, w, h, pointing="right"):
    bar = ([x, y + h * 0.35, w * 0.6, h * 0.3] if pointing in ("right", "left") else [x + w * 0.35, y, w * 0.3, h * 0.6])
    head = {"right": [x + w * 0.55, y, w * 0.45, h], "left": [x, y, w * 0.45, h],
            "down": [x, y + h * 0.55, w, h * 0.45], "up": [x, y, w, h * 0.45]}[pointing]
    if pointing == "left":
        bar = [x + w * 0.4, y + h * 0.35, w * 0.6, h * 0.3]
    if pointing == "up":
        bar = [x + w * 0.35, y + h * 0.4, w * 0.3, h * 0.6]
    return [layer(bar, RED, "rect"), layer(head, RED, "triangle", pointing=pointing)]


def wall(colours, lines, line_colour, band):
    """A room's back wall (7.5 × 10 units at 50 px a unit) of tiles or bricks and a skirting band."""
    return {"size": [375, 500], "shape": "rect", "fill": grad(*colours), "outline": {"width": 0},
            "pixelsPerUnit": 50, "layers": [layer(r, line_colour) for r in lines] +
            [layer([0, 470, 375, 30], band, "rect"), layer([0, 466, 375, 6], INK, "rect")]}


def floor(colours, lines, line_colour):
    return {"size": [375, 270], "shape": "rect", "fill": grad(*colours), "outline": {"width": 0},
            "pixelsPerUnit": 50, "layers": [layer(r, line_colour) for r in lines]}


def kitchen():
    s = {}
    tiles = [[x, 0, 3, 470] for x in range(0, 375, 47)] + [[0, y, 375, 3] for y in range(0, 470, 47)]
    s["d13_wall"] = wall(MINT, tiles, "#ffffffaa", "#6fae96")
    s["d13_floor"] = floor(("#f3e3c8", "#dcc29a"),
                           [[x, y, 47, 47] for y in range(0, 270, 47) for x in range((y // 47) % 2 * 47, 375, 94)],
                           "#c9ab82")
    # The fridge, shut (its own picture) and open (drawn over it by the furniture command).
    body = grad("#f4f8fb", "#c9d6e0")
    s["d13_fridge"] = sprite((190, 400), "roundedRect", body, 5, INK, cornerRadius=22, layers=[
        layer([0, 130, 190, 6], INK, "rect"),
        layer([150, 40, 16, 70], grad(*COPPER), "capsule", outline=O3),
        layer([150, 170, 16, 110], grad(*COPPER), "capsule", outline=O3),
        layer([30, 190, 70, 70], "#ffe27a", "circle", outline=O3),
        *[layer([61, 200, 8, 50], "#3a7fc4", "capsule", rotation=r) for r in (0, 60, 120)]])
    s["d13_fridge_open"] = sprite((190, 400), "roundedRect", grad("#eaf6ff", "#bcd9ec"), 5, INK, cornerRadius=22,
                                  layers=[layer([14, 14, 162, 372], "#dff0fb", "roundedRect", cornerRadius=12),
                                          layer([14, 120, 162, 8], "#9fb3c0", "rect"),
                                          layer([14, 250, 162, 8], "#9fb3c0", "rect"),
                                          layer([24, 40, 40, 70], grad("#fff6e6", "#f0d8a8"), "roundedRect",
                                                cornerRadius=8, outline=O3),
                                          layer([110, 286, 50, 80], grad(*GREEN), "roundedRect", cornerRadius=10,
                                                outline=O3),
                                          layer([-10, 0, 26, 400], body, "rect", outline=O3)])
    # The wall cupboard over the stove.
    s["d13_cupboard"] = sprite((260, 170), "roundedRect", grad(*WOOD), 5, INK, cornerRadius=12, layers=[
        layer([14, 14, 112, 142], CLEAR, "roundedRect", cornerRadius=8, outline={"width": 3, "color": "#6e4126"}),
        layer([134, 14, 112, 142], CLEAR, "roundedRect", cornerRadius=8, outline={"width": 3, "color": "#6e4126"}),
        layer([106, 70, 14, 30], grad(*COPPER), "capsule", outline=O3),
        layer([140, 70, 14, 30], grad(*COPPER), "capsule", outline=O3)])
    s["d13_cupboard_open"] = sprite((260, 170), "roundedRect", "#5e3a22", 5, INK, cornerRadius=12, layers=[
        layer([14, 14, 232, 142], "#3c2616", "roundedRect", cornerRadius=8),
        layer([14, 100, 232, 8], "#8d5c38", "rect"),
        layer([20, 50, 40, 50], grad("#fff6e6", "#e8d6b8"), "roundedRect", cornerRadius=6, outline=O3),
        layer([-14, 0, 28, 170], grad(*WOOD), "rect", outline=O3),
        layer([246, 0, 28, 170], grad(*WOOD), "rect", outline=O3)])
    # The recipe pinned by the door: a steaming bowl, then 1 water, 2 the mushroom, 3 two flames
    # (the third one crossed out).
    rows = []
    for i, y in enumerate((92, 162, 232)):
        rows.append(layer([16, y, 44, 44], grad(*COPPER), "circle", outline=O3, caption=cap(str(i + 1), WHITE, 28)))
    s["d13_recipe"] = sprite((260, 300), "roundedRect", grad(CREAM, CREAM2), 5, INK, cornerRadius=10,
                             shadow={"offset": [0, 4], "blur": 5}, layers=[
        layer([116, -6, 28, 28], grad(*CORAL), "circle", outline=O3),
        *bowl(90, 30, 80), layer([104, 18, 10, 22], "#9fb3c0aa", "capsule"), layer([130, 12, 10, 26], "#9fb3c0aa", "capsule"),
        layer([16, 82, 228, 3], "#d9a978", "rect"),
        *rows,
        *bottle(76, 88, 56), *arrow(140, 100, 40, 30), *pot_icon(188, 96, 60),
        *mushroom(74, 160, 56), *arrow(140, 170, 40, 30), *pot_icon(188, 166, 60),
        *flame(76, 226, 50), *flame(122, 226, 50),
        *flame(176, 226, 50, ("#d4cdc3", "#a39a8f")),
        layer([168, 246, 56, 8], RED, "capsule", rotation=-45), layer([168, 246, 56, 8], RED, "capsule", rotation=45)])
    # The stove with its knob, the flames it shows (one, two or three) and the pot's states.
    s["d13_stove"] = sprite((300, 230), "roundedRect", grad("#5f6b76", "#3c454d"), 5, INK, cornerRadius=16, layers=[
        layer([0, 0, 300, 40], grad("#aab4bc", "#7d8891"), "roundedRect", cornerRadius=12, outline=O3),
        layer([60, 12, 180, 16], "#262c31", "capsule"),
        layer([30, 70, 240, 140], "#262c31", "roundedRect", cornerRadius=12, outline=O3),
        layer([44, 84, 212, 10], "#ffffff22", "capsule"),
        # the heat marks round the knob: 1, 2 and 3 flames
        layer([56, 96, 34, 30], CLEAR, "rect", caption=cap("1", "#ffe27a", 24)),
        layer([133, 78, 34, 30], CLEAR, "rect", caption=cap("2", "#ffe27a", 24)),
        layer([210, 96, 34, 30], CLEAR, "rect", caption=cap("3", "#ff8a72", 24)),
        layer([130, 194, 40, 16], "#ffffff33", "capsule")])
    s["d13_knob"] = blank(110, 110, [layer([5, 5, 100, 100], grad("#e8edf1", "#9aa6b0"), "circle", outline=O),
                                     layer([48, 8, 14, 48], RED, "capsule", outline=O3),
                                     layer([40, 40, 30, 30], "#ffffff88", "circle")])
    for n in (1, 2, 3):
        xs = {1: [100], 2: [66, 134], 3: [40, 100, 160]}[n]
        s[f"d13_flames{n}"] = blank(240, 70, [p for x in xs for p in flame(x, 4, 62)])
    pot_back = [layer([10, 20, 220, 140], grad(*COPPER), "roundedRect", cornerRadius=40, outline=O),
                layer([-6, 50, 30, 20], grad(*COPPER), "capsule", outline=O3),
                layer([216, 50, 30, 20], grad(*COPPER), "capsule", outline=O3),
                layer([0, 6, 240, 40], "#7a3f1f", "ellipse", outline=O)]

    def pot(inside):
        return blank(240, 170, pot_back + inside + [layer([30, 80, 160, 12], "#ffffff44", "capsule")])
    water = [layer([14, 12, 212, 28], grad("#8fd0f5", "#3a8fd0"), "ellipse")]
    s["d13_pot"] = pot([])
    s["d13_pot_water"] = pot(water)
    s["d13_pot_mushroom"] = pot(water + [*mushroom(84, -14, 60)])
    s["d13_pot_soup"] = pot([layer([14, 12, 212, 28], grad("#f0c27a", "#c98a3f"), "ellipse"),
                             *mushroom(50, 4, 34), *mushroom(140, 6, 30),
                             layer([96, 14, 30, 12], "#9fdc72", "ellipse")])
    s["d13_pot_burnt"] = pot([layer([14, 12, 212, 28], "#2b2320", "ellipse"),
                              layer([70, 14, 40, 14], "#000000", "ellipse"), layer([130, 16, 30, 10], "#000000", "ellipse")])
    s["d13_steam"] = blank(240, 160, [layer([40 + i * 60, 20 + (i % 2) * 30, 34, 110], "#ffffffaa", "capsule",
                                            rotation=(i - 1) * 12) for i in range(3)])
    s["d13_smoke"] = blank(420, 420, [layer([60 + (i * 97) % 260, 30 + (i * 61) % 240, 140, 140],
                                            "#3c3a3acc" if i % 2 else "#5f5a58cc", "circle") for i in range(8)] +
                           [layer([110, 300, 200, 80], CLEAR, "rect", caption=cap("✖", RED, 70))])
    # The order lamp over the door: red while the door is shut, green once the soup is done.
    lamp = lambda c: blank(120, 70, [layer([10, 40, 100, 24], grad(*COPPER), "roundedRect", cornerRadius=8, outline=O3),
                                     layer([30, 4, 60, 50], grad(*c), "ellipse", outline=O3),
                                     layer([42, 12, 18, 12], "#ffffffaa", "ellipse")])
    s["d13_lamp_red"] = lamp(("#ff8a72", "#c9302c"))
    s["d13_lamp_green"] = lamp(("#c8f5a0", "#4f9f45"))
    # The pan rail above the fridge, only for looks (it clangs when tapped).
    s["d13_pans"] = blank(220, 150, [layer([0, 0, 220, 12], grad(*COPPER), "capsule", outline=O3),
                                     layer([30, 6, 6, 40], INK, "rect"), layer([110, 6, 6, 30], INK, "rect"),
                                     layer([180, 6, 6, 46], INK, "rect"),
                                     layer([6, 44, 56, 56], grad(*COPPER), "circle", outline=O3),
                                     layer([26, 92, 14, 50], "#6e4126", "capsule", outline=O3),
                                     layer([90, 34, 46, 80], grad("#d0d6db", "#8d99a4"), "ellipse", outline=O3),
                                     layer([154, 50, 56, 56], grad(*COPPER), "circle", outline=O3)])
    return s


def clock_tower():
    s = {}
    bricks = ([[0, y, 375, 3] for y in range(0, 470, 40)] +
              [[x + (y // 40) % 2 * 40, y, 3, 40] for y in range(0, 470, 40) for x in range(0, 375, 80)])
    s["d14_wall"] = wall(SLATE, bricks, "#5d6c86", "#4a566e")
    s["d14_floor"] = floor(("#7a5a44", "#5a4030"), [[0, y, 375, 3] for y in (50, 110, 170, 230)], "#3a2a20")
    # The clock face: numbers at the hours, the minute hand fixed up at twelve; the hour hand turns
    # on its own (its sprite's middle is the clock's middle).
    face = [layer([10, 10, 300, 300], grad("#5a4a3a", "#3a2c22"), "circle", outline=O),
            layer([28, 28, 264, 264], grad(CREAM, CREAM2), "circle", outline=O3)]
    import math
    for h in range(1, 13):
        a = math.radians(h * 30)
        cx, cy = 160 + 104 * math.sin(a), 160 - 104 * math.cos(a)
        face.append(layer([cx - 22, cy - 18, 44, 36], CLEAR, "rect",
                          caption=cap(str(h), RED if h == 3 else INK, 30, padding=0)))
    face += [layer([153, 70, 14, 96], "#3a3a4a", "capsule"), layer([146, 146, 28, 28], grad(*BRASS), "circle", outline=O3)]
    s["d14_clock"] = blank(320, 320, face)
    s["d14_hour_hand"] = blank(320, 320, [layer([150, 96, 20, 70], grad("#3a3a4a", "#1d1d2a"), "triangle",
                                                pointing="up"),
                                          layer([152, 130, 16, 40], "#1d1d2a", "rect")])
    # The crank that sets the hour, right of the face.
    s["d14_crank"] = sprite((130, 130), "circle", grad(*BRASS), 5, INK, shadow={"offset": [0, 4], "blur": 5}, layers=[
        layer([36, 30, 60, 70], WHITE, "triangle", pointing="right", outline=O3),
        layer([90, 50, 24, 30], WHITE, "rect", outline=O3)])
    s["d14_rod"] = blank(40, 240, [layer([10, 0, 20, 240], grad(*BRASS), "rect", outline=O3)])
    # The clockwork cabinet under the clock: its window shows the works and the empty peg of the
    # missing gear (dashed ring); its drawer below holds the bowl.
    def works(fixed, wet):
        parts = [layer([0, 30, 360, 230], grad("#8d5c38", "#5e3a22"), "roundedRect", cornerRadius=16, outline=O),
                 layer([-10, 10, 380, 36], grad("#a86b40", "#7a4a2a"), "roundedRect", cornerRadius=10, outline=O),
                 layer([24, 60, 312, 140], "#2a1d14", "roundedRect", cornerRadius=10, outline=O3),
                 *gear(40, 80, 90, BRASS), *gear(120, 110, 70, BRASS),
                 layer([250, 90, 12, 80], "#c98f2a", "rect")]
        if fixed:
            parts += gear(200, 84, 96, BRASS)
        else:
            parts += [layer([210 + 38 * math.cos(math.radians(a)), 122 + 38 * math.sin(math.radians(a)), 14, 14],
                            "#ffe08a", "circle") for a in range(0, 360, 30)]
            parts.append(layer([240, 122, 16, 16], "#c98f2a", "circle", outline=O3))
        if wet:
            parts += [layer([60, 46, 300, 14], "#3a8fd0aa", "capsule"),
                      layer([290, 56, 14, 120], "#3a8fd088", "capsule"), layer([150, 60, 12, 60], "#3a8fd088", "capsule")]
        parts += [layer([20, 212, 320, 40], "#4a2c18", "roundedRect", cornerRadius=8, outline=O3),
                  layer([160, 222, 40, 18], grad(*BRASS), "capsule", outline=O3)]
        return blank(360, 270, parts)
    s["d14_works_wet"] = works(False, True)
    s["d14_works_dry"] = works(False, False)
    s["d14_works_fixed"] = works(True, False)
    s["d14_drawer_open"] = blank(340, 90, [layer([20, 0, 300, 40], "#2a1d14", "rect", outline=O3),
                                           layer([0, 30, 340, 60], grad("#a86b40", "#7a4a2a"), "roundedRect",
                                                 cornerRadius=8, outline=O3),
                                           layer([150, 50, 40, 18], grad(*BRASS), "capsule", outline=O3)])
    # The roof's crack, the drops that fall from it and their splash on the cabinet.
    s["d14_crack"] = blank(140, 60, [layer([0, 0, 140, 20], "#3a4458", "rect"),
                                     layer([50, 10, 40, 40], "#1d2330", "triangle", pointing="down"),
                                     layer([64, 40, 12, 18], "#8fd0f5", "ellipse")])
    s["d14_drop"] = blank(40, 60, [layer([8, 0, 24, 24], "#8fd0f5", "triangle", pointing="up"),
                                   layer([8, 16, 24, 34], grad("#bfe6ff", "#3a8fd0"), "circle", outline=O3)])
    s["d14_splash"] = blank(140, 60, [layer([10, 30, 120, 26], "#8fd0f5aa", "ellipse", outline=O3),
                                      layer([30, 0, 10, 26], "#8fd0f5", "capsule", rotation=-30),
                                      layer([100, 0, 10, 26], "#8fd0f5", "capsule", rotation=30),
                                      layer([66, 0, 10, 22], "#8fd0f5", "capsule")])
    s["d14_spark"] = blank(160, 160, [layer([70, 0, 20, 160], "#ffe27a", "capsule", rotation=r) for r in (0, 60, 120)] +
                           [layer([50, 50, 60, 60], "#fff6b0", "circle", outline=O3)])
    s["d14_bowl"] = blank(150, 130, bowl(5, 10, 140, water=True))
    # The shelf high over the door where the gear lies, out of reach.
    s["d14_shelf"] = sprite((260, 40), "roundedRect", grad("#a86b40", "#7a4a2a"), 4, INK, cornerRadius=8, layers=[
        layer([30, 28, 16, 12], "#4a2c18", "rect"), layer([214, 28, 16, 12], "#4a2c18", "rect")])
    s["d14_gear_high"] = blank(90, 90, gear(0, 0, 90))
    # The umbrella stand by the door, with and without its umbrella.
    stand = [layer([10, 120, 100, 140], grad("#4f6a8a", "#2f4460"), "roundedRect", cornerRadius=14, outline=O),
             layer([4, 112, 112, 22], grad("#6a86a8", "#4f6a8a"), "capsule", outline=O3)]
    s["d14_stand"] = blank(120, 270, [layer([50, 0, 40, 40], CLEAR, "circle", outline={"width": 9, "color": "#5f4a3a"}),
                                      layer([46, 20, 12, 130], "#5f4a3a", "rect"),
                                      layer([30, 60, 44, 90], grad("#6a7fd8", "#3b4fa8"), "roundedRect", cornerRadius=16,
                                            outline=O3)] + stand)
    s["d14_stand_empty"] = blank(120, 270, stand)
    # The plaque on the door: the clock at three, then the door open.
    dial = [layer([16, 16, 110, 110], grad(CREAM, CREAM2), "circle", outline=O),
            layer([66, 28, 10, 46], INK, "capsule"), layer([66, 64, 44, 10], RED, "capsule"),
            layer([62, 62, 18, 18], grad(*BRASS), "circle", outline=O3)]
    s["d14_plaque"] = sprite((220, 140), "roundedRect", grad(*BRASS), 5, INK, cornerRadius=14, layers=dial + [
        *arrow(128, 52, 36, 36),
        layer([166, 16, 44, 108], grad("#fff5c8", "#ffd88a"), "rect", outline=O3),
        layer([166, 16, 14, 108], grad("#b5744a", "#83502f"), "rect", outline=O3)])
    return s


def platform():
    s = {}
    tiles = [[x, 0, 3, 470] for x in range(0, 375, 62)] + [[0, y, 375, 3] for y in range(0, 470, 31)]
    s["d15_wall"] = wall(("#3a5a8a", "#24385e"), tiles + [[0, 280, 375, 26]], "#ffffff1a", "#1b2546")
    s["d15_floor"] = floor(("#6a6f7a", "#4a4f5a"), [[0, 0, 375, 14], [0, 90, 375, 3], [0, 180, 375, 3]], "#e9c42a")
    # The vending machine: cola behind A, the lightning drink behind B; its coin slot, display and
    # tray. The display and the tray change by objects of their own.
    glass = [layer([20, 40, 200, 400], "#1b2546", "roundedRect", cornerRadius=10, outline=O3)]
    shelf = []
    for row, (kind, letter, y) in enumerate((("cola", "A", 70), ("power", "B", 220))):
        shelf += [p for i in range(3) for p in can(30 + i * 62, y, 80, kind)]
        shelf += [layer([24, y + 92, 192, 8], "#9aa6b0", "rect"),
                  layer([100, y + 102, 40, 34], "#fff6e6", "roundedRect", cornerRadius=6, outline=O3,
                        caption=cap(letter, INK, 26))]
    s["d15_vending"] = sprite((320, 540), "roundedRect", grad("#ff7a6a", "#c9402f"), 5, INK, cornerRadius=22,
                              layers=glass + shelf + [
        layer([20, 450, 200, 70], "#14171b", "roundedRect", cornerRadius=10, outline=O3),
        layer([236, 40, 70, 400], grad("#e9edf1", "#aab4bc"), "roundedRect", cornerRadius=10, outline=O3),
        layer([246, 56, 50, 40], "#1d2a52", "roundedRect", cornerRadius=6, outline=O3),
        layer([246, 120, 50, 70], "#3c454d", "roundedRect", cornerRadius=8, outline=O3),
        layer([264, 130, 14, 50], "#14171b", "capsule")])
    s["d15_display_on"] = sprite((50, 40), "roundedRect", "#1d2a52", 3, INK, cornerRadius=6,
                                 caption=cap("1", "#7ff0a0", 28))
    bt = lambda letter, c: sprite((60, 60), "circle", grad(*c), 4, INK, shadow={"offset": [0, 3], "blur": 4},
                                  caption=cap(letter, INK, 30))
    s["d15_bt_a"] = bt("A", ("#ffe0d8", "#ff8a72"))
    s["d15_bt_b"] = bt("B", ("#fff6b0", "#ffd23a"))
    s["d15_can_cola"] = blank(90, 90, can(5, 5, 80, "cola"))
    s["d15_can_power"] = blank(90, 90, can(5, 5, 80, "power"))
    # The guard's booth: a window with the guard asleep (and awake), the barrier arm to the train.
    booth = [layer([0, 40, 330, 520], grad("#d4dde6", "#9fb0c0"), "roundedRect", cornerRadius=18, outline=O),
             layer([-10, 10, 350, 50], grad("#5f6b76", "#3c454d"), "roundedRect", cornerRadius=12, outline=O),
             layer([30, 90, 270, 200], "#24385e", "roundedRect", cornerRadius=12, outline=O3),
             layer([20, 290, 290, 30], grad(*WOOD), "rect", outline=O3)]

    def guard(awake):
        head = [layer([115, 150, 100, 90], "#ffd8b8", "ellipse", outline=O3),
                layer([105, 124, 120, 44], grad("#3b4fa8", "#24307a"), "roundedRect", cornerRadius=14, outline=O3),
                layer([100, 160, 130, 14], "#24307a", "capsule"),
                layer([80, 230, 170, 70], grad("#3b4fa8", "#24307a"), "roundedRect", cornerRadius=24, outline=O3)]
        if awake:
            head += [layer([138, 184, 16, 16], INK, "circle"), layer([176, 184, 16, 16], INK, "circle"),
                     layer([150, 212, 30, 12], RED, "capsule")]
        else:
            head += [layer([134, 190, 24, 6], INK, "capsule"), layer([172, 190, 24, 6], INK, "capsule"),
                     layer([156, 212, 16, 16], "#a0524a", "circle")]
        return head
    s["d15_booth"] = blank(330, 560, booth + guard(False) + [
        layer([230, 100, 60, 50], CLEAR, "rect", caption=cap("z Z", "#bfe6ff", 34))])
    s["d15_booth_awake"] = blank(330, 560, booth + guard(True))
    # What the sleeping guard dreams of: the lightning drink.
    s["d15_dream"] = blank(230, 200, [layer([60, 0, 170, 150], WHITE, "ellipse", outline=O),
                                      layer([30, 150, 34, 30], WHITE, "circle", outline=O3),
                                      layer([6, 182, 20, 18], WHITE, "circle", outline=O3),
                                      *can(95, 20, 100, "power")])
    s["d15_barrier"] = blank(300, 200, [layer([0, 60, 60, 140], grad("#e9edf1", "#aab4bc"), "roundedRect",
                                              cornerRadius=10, outline=O),
                                        layer([40, 70, 260, 30], "#ffffff", "capsule", outline=O3),
                                        *[layer([80 + i * 60, 70, 30, 30], RED, "rect") for i in range(4)],
                                        layer([16, 90, 28, 28], RED, "circle", outline=O3)])
    s["d15_barrier_up"] = blank(300, 200, [layer([0, 60, 60, 140], grad("#e9edf1", "#aab4bc"), "roundedRect",
                                                 cornerRadius=10, outline=O),
                                           layer([16, -40, 30, 140], "#ffffff", "capsule", outline=O3),
                                           layer([16, 90, 28, 28], "#9fdc72", "circle", outline=O3)])
    # The bench, the dark under it, and the flashlight's light that shows what lies there.
    s["d15_bench"] = blank(300, 170, [layer([0, 40, 300, 36], grad(*WOOD), "roundedRect", cornerRadius=10, outline=O),
                                      layer([0, 0, 300, 30], grad(*WOOD), "roundedRect", cornerRadius=10, outline=O3),
                                      layer([24, 76, 20, 94], "#5f6b76", "rect", outline=O3),
                                      layer([256, 76, 20, 94], "#5f6b76", "rect", outline=O3)])
    s["d15_dark"] = {"size": [260, 110], "shape": "roundedRect", "cornerRadius": 30, "fill": "#0a0d18f0",
                     "outline": {"width": 0},
                     "layers": [layer([90, 40, 20, 12], "#ffffff22", "ellipse"), layer([150, 50, 16, 10], "#ffffff18", "ellipse")]}
    s["d15_light"] = {"size": [260, 110], "shape": "roundedRect", "cornerRadius": 30, "fill": "#fff3a855",
                      "outline": {"width": 0}}
    s["d15_sparkle"] = blank(60, 60, [layer([26, 0, 8, 60], "#fff6b0", "capsule"), layer([0, 26, 60, 8], "#fff6b0", "capsule"),
                                      layer([20, 20, 20, 20], "#ffffffcc", "circle")])
    # The station clock: a minute to midnight, the last train's time.
    s["d15_clock"] = sprite((230, 90), "roundedRect", "#14171b", 5, INK, cornerRadius=14,
                            caption=cap("23:59", "#ff8a72", 52))
    s["d15_bin"] = blank(110, 150, [layer([10, 30, 90, 120], grad("#7d8891", "#4a545c"), "roundedRect", cornerRadius=12,
                                          outline=O3),
                                    layer([0, 20, 110, 20], grad("#9aa6b0", "#5f6b76"), "capsule", outline=O3),
                                    *can(30, -30, 56, "power")])
    return s


def answers():
    s = {}
    frame = lambda inner, bg: sprite((520, 400), "roundedRect", grad(*bg), 6, INK, cornerRadius=24, layers=inner)
    # Day 13: the fridge's mushroom and the cupboard's bottle go into the pot, water first.
    s["d13_answer_1"] = frame([layer([40, 60, 120, 260], grad("#f4f8fb", "#c9d6e0"), "roundedRect", cornerRadius=16, outline=O),
                               *mushroom(64, 150, 70),
                               layer([330, 40, 150, 100], grad(*WOOD), "roundedRect", cornerRadius=10, outline=O),
                               *bottle(370, 50, 70),
                               layer([200, 240, 160, 110], grad(*COPPER), "roundedRect", cornerRadius=30, outline=O),
                               layer([210, 250, 140, 24], "#3a8fd0", "ellipse"),
                               layer([176, 140, 48, 48], RED, "circle", outline=O3, caption=cap("2", WHITE, 30)),
                               layer([420, 160, 48, 48], RED, "circle", outline=O3, caption=cap("1", WHITE, 30)),
                               *arrow(160, 200, 50, 40), *arrow(360, 200, 50, 40, "down")], MINT)
    # Day 13: two turns of the knob, two flames, never three.
    s["d13_answer_2"] = frame([layer([150, 60, 220, 220], grad("#e8edf1", "#9aa6b0"), "circle", outline=O),
                               layer([246, 70, 28, 100], RED, "capsule", outline=O3),
                               *flame(110, 300, 70), *flame(190, 300, 70),
                               *flame(310, 300, 70, ("#d4cdc3", "#a39a8f")),
                               layer([300, 320, 90, 12], RED, "capsule", rotation=-45),
                               layer([300, 320, 90, 12], RED, "capsule", rotation=45),
                               layer([40, 40, 100, 60], CLEAR, "rect", caption=cap("×2", RED, 50))], MINT)
    # Day 14: the bowl under the drip, the umbrella's handle hooks the gear down, the gear in the works.
    s["d14_answer_1"] = frame([layer([60, 220, 240, 150], grad("#8d5c38", "#5e3a22"), "roundedRect", cornerRadius=14,
                                     outline=O),
                               *bowl(200, 170, 90, water=True),
                               layer([236, 40, 16, 100], "#8fd0f5", "capsule"),
                               layer([340, 40, 150, 20], grad("#a86b40", "#7a4a2a"), "rect", outline=O3),
                               *gear(390, -20, 70), *umbrella(360, 110, 110),
                               *arrow(380, 80, 40, 40, "up"), ring(245, 205, 70)], SLATE)
    # Day 14: with the gear in, the crank turns the hour hand to three: the door opens.
    s["d14_answer_2"] = frame([layer([40, 60, 280, 280], grad(CREAM, CREAM2), "circle", outline=O),
                               layer([172, 80, 16, 120], INK, "capsule"), layer([172, 192, 110, 16], RED, "capsule"),
                               layer([164, 184, 32, 32], grad(*BRASS), "circle", outline=O3),
                               layer([270, 176, 44, 48], CLEAR, "rect", caption=cap("3", RED, 40)),
                               *arrow(340, 180, 60, 50),
                               layer([420, 90, 80, 220], grad("#fff5c8", "#ffd88a"), "rect", outline=O),
                               layer([420, 90, 24, 220], grad("#b5744a", "#83502f"), "rect", outline=O3)], SLATE)
    # Day 15: the flashlight under the bench shows the coin; the coin into the machine, then B.
    s["d15_answer_1"] = frame([layer([30, 250, 220, 40], grad(*WOOD), "roundedRect", cornerRadius=10, outline=O),
                               layer([40, 290, 200, 80], "#fff3a855", "roundedRect", cornerRadius=20),
                               layer([110, 300, 60, 60], grad("#ffe27a", "#dd9a1f"), "circle", outline=O3),
                               layer([280, 30, 200, 340], grad("#ff7a6a", "#c9402f"), "roundedRect", cornerRadius=18,
                                     outline=O),
                               *can(300, 80, 70, "cola"), *can(300, 200, 70, "power"),
                               layer([410, 100, 50, 50], "#ffe0d8", "circle", outline=O3, caption=cap("A", INK, 26)),
                               layer([410, 210, 50, 50], "#ffd23a", "circle", outline=O3, caption=cap("B", INK, 26)),
                               ring(435, 235, 50), *arrow(190, 170, 80, 50)], NAVY)
    # Day 15: the lightning drink wakes the guard, who lifts the barrier to the last train.
    s["d15_answer_2"] = frame([*can(50, 130, 120, "power"), *arrow(170, 170, 70, 50),
                               layer([260, 80, 150, 140], "#ffd8b8", "ellipse", outline=O),
                               layer([296, 130, 20, 20], INK, "circle"), layer([350, 130, 20, 20], INK, "circle"),
                               layer([250, 60, 170, 50], grad("#3b4fa8", "#24307a"), "roundedRect", cornerRadius=14, outline=O3),
                               layer([250, 300, 240, 30], "#ffffff", "capsule", outline=O3),
                               layer([250, 240, 30, 130], "#ffffff", "capsule", outline=O3, rotation=-60)], NAVY)
    return s


def late_day_items():
    """The items of days 13-15 that the other rooms have no picture for; make_atlases.py puts them
    into ItemAtlas (a slot draws an item by its Name there)."""
    return {"mushroom": blank(90, 90, mushroom(8, 10, 74)),
            "bottle": blank(90, 90, bottle(6, 4, 80)),
            "bowl": blank(90, 90, bowl(6, 18, 78)),
            "umbrella": blank(90, 90, umbrella(8, 10, 74)),
            "cola": blank(90, 90, can(5, 5, 80, "cola")),
            "power_drink": blank(90, 90, can(5, 5, 80, "power"))}


def result_pictures():
    s = {}
    s["day13_win"] = sprite((520, 400), "roundedRect", grad(*MINT), 6, INK, cornerRadius=24, layers=[
        layer([120, 170, 280, 170], grad(*COPPER), "roundedRect", cornerRadius=50, outline=O),
        layer([130, 180, 260, 40], grad("#f0c27a", "#c98a3f"), "ellipse", outline=O3),
        *mushroom(170, 150, 60), *mushroom(290, 156, 50),
        *[layer([170 + i * 70, 40 + (i % 2) * 20, 30, 100], "#ffffffcc", "capsule", rotation=(i - 1) * 12) for i in range(3)],
        layer([40, 64, 110, 28], grad(*COPPER), "roundedRect", cornerRadius=8, outline=O3),
        layer([60, 24, 70, 56], grad("#c8f5a0", "#4f9f45"), "ellipse", outline=O3),
        layer([72, 32, 22, 14], "#ffffffaa", "ellipse")])
    s["day13_lose"] = sprite((520, 400), "roundedRect", grad("#5f5a58", "#3c3a3a"), 6, INK, cornerRadius=24, layers=[
        layer([120, 190, 280, 150], grad(*COPPER), "roundedRect", cornerRadius=50, outline=O),
        layer([130, 200, 260, 40], "#2b2320", "ellipse", outline=O3),
        *[layer([150 + (i % 3) * 70 - i * 6, 150 - i * 22, 70 + i * 8, 60 + i * 6], "#3c3838cc", "ellipse") for i in range(6)],
        *flame(150, 300, 70), *flame(225, 300, 70), *flame(300, 300, 70)])
    s["day14_win"] = sprite((520, 400), "roundedRect", grad(*SLATE), 6, INK, cornerRadius=24, layers=[
        layer([120, 50, 280, 280], grad(CREAM, CREAM2), "circle", outline=O),
        layer([252, 70, 16, 120], INK, "capsule"), layer([252, 182, 100, 16], RED, "capsule"),
        layer([244, 174, 32, 32], grad(*BRASS), "circle", outline=O3),
        layer([40, 40, 70, 90], grad(*BRASS), "triangle", pointing="up", outline=O3),
        layer([410, 40, 70, 90], grad(*BRASS), "triangle", pointing="up", outline=O3),
        layer([150, 340, 220, 40], CLEAR, "rect", caption=cap("3:00", INK, 40))])
    s["day15_win"] = sprite((520, 400), "roundedRect", grad(*NAVY), 6, INK, cornerRadius=24, layers=[
        layer([100, 60, 320, 280], grad("#e9edf1", "#aab4bc"), "roundedRect", cornerRadius=50, outline=O),
        layer([130, 90, 260, 90], "#24385e", "roundedRect", cornerRadius=16, outline=O3),
        layer([100, 200, 320, 20], NEON, "rect"),
        layer([210, 230, 100, 110], grad("#fff5c8", "#ffd88a"), "rect", outline=O3),
        layer([30, 30, 90, 50], "#14171b", "roundedRect", cornerRadius=10, caption=cap("0:00", "#7ff0a0", 28))])
    s["day15_lose"] = sprite((520, 400), "roundedRect", grad("#24385e", "#14171b"), 6, INK, cornerRadius=24, layers=[
        layer([140, 120, 240, 200], "#ffd8b8", "ellipse", outline=O),
        layer([180, 200, 50, 10], INK, "capsule"), layer([290, 200, 50, 10], INK, "capsule"),
        layer([120, 70, 280, 90], grad("#3b4fa8", "#24307a"), "roundedRect", cornerRadius=20, outline=O3),
        layer([380, 60, 120, 70], CLEAR, "rect", caption=cap("z Z Z", "#bfe6ff", 40)),
        *can(40, 240, 110, "cola")])
    return s


def main():
    sprites = {}
    for part in (kitchen(), clock_tower(), platform(), answers()):
        sprites.update(part)
    write("LateDaysAtlas", {"pixelsPerUnit": 100, "sprites": sprites})
    update_go_atlas(result_pictures())


if __name__ == "__main__":
    main()
