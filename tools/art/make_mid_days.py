#!/usr/bin/env python3
"""Writes the atlas of days 10-12 (content/Atlas/MidDaysAtlas.atlas.json): day 10's study with its
corkboard, torn note and colour keypad, day 11's grocer's back room with the balance and its
weights, and day 12's projection room with the projector, its screen and the brick wall; their
answer pictures; and their result pictures, which go into GOAtlas with the other days'.

Each room has a palette of its own (slate blue, mustard, dusk violet) over the shared ink and wood.
Same helpers as make_atlases.py; run `python3 tools/art/make_mid_days.py` from the repository root
after editing, the JSON is what ships.
"""
import math
import pathlib
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from make_arcade_days import update_go_atlas  # noqa: E402
from make_atlases import CLEAR, O, O3, CORAL, GOLD, GREY, INK, TEAL, WHITE, WOOD, cap, grad, layer, sprite, write  # noqa: E402

SLATE = ("#d5dcef", "#b3bedd")     # day 10's study
MUSTARD = ("#f3e1a6", "#e2c878")   # day 11's back room
DUSK = ("#d9cce6", "#b9a6cf")      # day 12's projection room

# Day 10's keypad: the order on the note is star, triangle, circle; the square is never pressed.
KEYS = {"star": ("#9fdc72", "#4f9f45"), "tri": ("#ff8a72", "#e0533f"),
        "circle": ("#8fc3f0", "#3f7fc4"), "square": ("#ffe27a", "#e9a92a")}


def wall(colours, stripe):
    """A room's back wall, 7.5 × 10 units, with a skirting board at its foot."""
    return {"size": [375, 500], "shape": "rect", "fill": grad(*colours), "outline": {"width": 0}, "pixelsPerUnit": 50,
            "layers": [layer([x, 0, 18, 500], stripe) for x in range(20, 375, 56)] +
                      [layer([0, 470, 375, 30], "#b98356", "rect"), layer([0, 466, 375, 6], "#8d5c38", "rect")]}


def glyph(kind, x, y, s, colour=WHITE):
    """One of the keypad's shapes in an s × s box at (x, y)."""
    if kind == "star":
        return [layer([x, y, s, s], CLEAR, "rect", caption=cap("★", colour, int(s * 1.1), padding=0))]
    if kind == "tri":
        return [layer([x + s * 0.08, y + s * 0.1, s * 0.84, s * 0.78], colour, "triangle", pointing="up", outline=O3)]
    if kind == "circle":
        return [layer([x + s * 0.12, y + s * 0.12, s * 0.76, s * 0.76], colour, "circle", outline=O3)]
    return [layer([x + s * 0.14, y + s * 0.14, s * 0.72, s * 0.72], colour, "rect", outline=O3)]


def key_button(kind):
    return sprite((76, 76), "roundedRect", grad(*KEYS[kind]), 4, INK, cornerRadius=16,
                  shadow={"offset": [0, 4], "blur": 4}, layers=glyph(kind, 14, 12, 48))


def note(halves):
    """The torn note: star, triangle, circle in a row with their order under them, torn between the
    triangle and the circle. `halves` says which halves show: "a" the left (star and triangle),
    "b" the right (circle), "ab" both, taped."""
    w, h = 300, 200
    paper = "#fffaf0"
    tear = 196
    layers = []
    if "a" in halves:
        layers += [layer([8, 10, tear - 8, 180], paper, "rect", outline=O3),
                   layer([tear - 8, 10, 16, 60], paper, "triangle", pointing="right"),
                   layer([tear - 8, 90, 16, 60], paper, "triangle", pointing="right"),
                   *glyph("star", 20, 36, 76, KEYS["star"][1]),
                   layer([20, 120, 76, 56], CLEAR, "rect", caption=cap("1", INK, 46)),
                   *glyph("tri", 106, 36, 76, KEYS["tri"][1]),
                   layer([106, 120, 76, 56], CLEAR, "rect", caption=cap("2", INK, 46))]
    if "b" in halves:
        layers += [layer([tear, 10, w - 8 - tear, 180], paper, "rect", outline=O3),
                   layer([tear - 8, 50, 16, 60], paper, "triangle", pointing="left"),
                   layer([tear - 8, 130, 16, 60], paper, "triangle", pointing="left"),
                   *glyph("circle", 206, 36, 76, KEYS["circle"][1]),
                   layer([206, 120, 76, 56], CLEAR, "rect", caption=cap("3", INK, 46))]
    if halves == "ab":
        # The tape that holds the two halves together.
        layers += [layer([tear - 22, 0, 44, 56], "#fff3a8cc", "rect", rotation=8),
                   layer([tear - 22, 144, 44, 56], "#fff3a8cc", "rect", rotation=-8)]
    return {"size": [w, h], "shape": "rect", "fill": CLEAR, "outline": {"width": 0}, "layers": layers}


def study_atlas():
    s = {}
    s["d10_wall"] = wall(SLATE, "#ffffff2a")
    s["d10_cork"] = sprite((340, 260), "roundedRect", grad("#d9a46a", "#b97f48"), 5, INK, cornerRadius=12, layers=[
        layer([14, 14, 312, 232], grad("#e8b983", "#cf955c"), "rect", outline=O3),
        *[layer([30 + (i * 131) % 280, 26 + (i * 89) % 200, 6, 6], "#9a6a3a", "circle") for i in range(18)],
        layer([20, 20, 16, 16], "#e0533f", "circle", outline=O3), layer([300, 22, 16, 16], "#3f7fc4", "circle", outline=O3)])
    s["d10_note_a"] = note("a")
    s["d10_note_b"] = note("b")
    s["d10_note"] = note("ab")
    desk = lambda drawer: sprite((360, 220), "rect", CLEAR, 0, INK, layers=[
        layer([20, 60, 24, 160], grad(*WOOD), "rect", outline=O3), layer([316, 60, 24, 160], grad(*WOOD), "rect", outline=O3),
        layer([0, 28, 360, 36], grad("#8d6b9a", "#5f4a6e"), "roundedRect", cornerRadius=10, outline=O),
        layer([44, 64, 272, 78], "#6e5580", "rect", outline=O3)] + drawer)
    s["d10_desk"] = desk([layer([70, 74, 220, 58], grad("#9d7bab", "#7a5f8a"), "roundedRect", cornerRadius=8, outline=O3),
                          layer([162, 94, 36, 14], grad(*GOLD), "capsule", outline=O3)])
    s["d10_drawer_open"] = sprite((280, 100), "rect", CLEAR, 0, INK, layers=[
        layer([20, 0, 240, 44], "#3c2e48", "rect", outline=O3),
        layer([0, 36, 280, 60], grad("#9d7bab", "#7a5f8a"), "roundedRect", cornerRadius=8, outline=O3),
        layer([122, 58, 36, 14], grad(*GOLD), "capsule", outline=O3)])
    lamp = lambda glow: sprite((160, 220), "rect", CLEAR, 0, INK, layers=(
        ([layer([0, 0, 160, 160], "#fff1a866", "circle")] if glow else []) + [
            layer([30, 200, 100, 20], grad(*GREY), "capsule", outline=O3),
            layer([74, 80, 12, 124], "#5f6b76", "rect", outline=O3),
            layer([28, 30, 104, 64], grad("#fff3a8", "#ffd45c") if glow else grad(*TEAL), "triangle", pointing="up",
                  outline=O)]))
    s["d10_lamp"] = lamp(False)
    s["d10_lamp_on"] = lamp(True)
    s["d10_bin"] = sprite((140, 160), "rect", CLEAR, 0, INK, layers=[
        layer([34, 4, 44, 40], "#fffaf0", "circle", outline=O3), layer([70, 10, 36, 32], "#f3ecd8", "circle", outline=O3),
        layer([10, 30, 120, 130], grad("#7d8891", "#4a545c"), "roundedRect", cornerRadius=12, outline=O),
        *[layer([30 + i * 28, 44, 8, 104], "#ffffff33", "capsule") for i in range(4)]])
    # The keypad by the door: three lamps that light one per right key; the keys are separate.
    s["d10_keypad"] = sprite((190, 270), "roundedRect", grad("#5f6b76", "#3c454d"), 5, INK, cornerRadius=20, layers=[
        layer([20, 18, 150, 46], "#1d2a52", "roundedRect", cornerRadius=10, outline=O3)])
    s["d10_led_off"] = sprite((34, 34), "circle", "#3a4250", 3, INK)
    s["d10_led_on"] = sprite((34, 34), "circle", grad("#d8ff9a", "#6fcf3f"), 3, INK)
    for kind in KEYS:
        s[f"d10_key_{kind}"] = key_button(kind)
    return s


def scale_state(tilt):
    """The balance at a tilt of -1 (the sack's side down), 0 (level) or 1 (the weights' side down).
    The sack with its 5 sits on the left pan; the weights on the right pan are objects of their own."""
    w, h = 460, 330
    cx, top = w / 2, 70
    dy = 26 * tilt
    angle = math.degrees(math.atan2(2 * dy, 300))
    lx, ly = cx - 150, top + 40 - dy
    rx, ry = cx + 150, top + 40 + dy

    def pan(x, y):
        return [layer([x - 2, top - dy * (1 if x < cx else -1), 4, y - top + dy * (1 if x < cx else -1)], INK, "rect"),
                layer([x - 70, y, 140, 26], grad("#e9c46a", "#c9982f"), "ellipse", outline=O3)]

    return {"size": [w, h], "shape": "rect", "fill": CLEAR, "outline": {"width": 0}, "layers": [
        layer([cx - 80, h - 40, 160, 36], grad(*WOOD), "roundedRect", cornerRadius=10, outline=O),
        layer([cx - 10, top, 20, h - top - 36], grad("#e9c46a", "#c9982f"), "rect", outline=O3),
        *pan(lx, ly), *pan(rx, ry),
        layer([cx - 160, top - 8, 320, 16], grad("#e9c46a", "#c9982f"), "capsule", rotation=angle, outline=O3),
        layer([cx - 16, top - 16, 32, 32], grad(*GOLD), "circle", outline=O3),
        # The pointer over the pivot: upright when the sides weigh the same.
        layer([cx - 5, top - 62, 10, 50], CORAL[1], "capsule", rotation=angle, outline={"width": 2, "color": INK}),
        # The sack on the left pan.
        layer([lx - 54, ly - 92, 108, 96], grad("#d8b98a", "#b38e5c"), "roundedRect", cornerRadius=30, outline=O,
              caption=cap("5", INK, 54, offset=[0, 8])),
        layer([lx - 26, ly - 104, 52, 22], "#b38e5c", "capsule", outline=O3)]}


def grocer_atlas():
    s = {}
    s["d11_wall"] = wall(MUSTARD, "#ffffff30")
    for name, tilt in (("left", -1), ("level", 0), ("right", 1)):
        s[f"d11_scale_{name}"] = scale_state(tilt)
    counter = lambda drawer: sprite((440, 160), "rect", CLEAR, 0, INK, layers=[
        layer([0, 0, 440, 34], grad("#a86b40", "#7c4a2b"), "roundedRect", cornerRadius=10, outline=O),
        layer([16, 34, 408, 126], grad(*WOOD), "rect", outline=O)] + drawer)
    s["d11_counter"] = counter([layer([130, 56, 180, 64], grad("#d79a63", "#b98356"), "roundedRect", cornerRadius=8,
                                      outline=O3),
                                layer([202, 80, 36, 14], grad(*GOLD), "capsule", outline=O3)])
    s["d11_drawer_open"] = sprite((220, 96), "rect", CLEAR, 0, INK, layers=[
        layer([16, 0, 188, 40], "#4a2c18", "rect", outline=O3),
        layer([0, 32, 220, 62], grad("#d79a63", "#b98356"), "roundedRect", cornerRadius=8, outline=O3),
        layer([92, 56, 36, 14], grad(*GOLD), "capsule", outline=O3)])
    # The wall hatch: its plate shows a level balance, which is what opens it.
    gold = grad(*GOLD)
    level_icon = [layer([96, 70, 8, 80], INK, "rect"), layer([66, 146, 68, 12], INK, "capsule"),
                  layer([36, 66, 128, 10], gold, "capsule", outline=O3),
                  layer([88, 52, 24, 22], gold, "triangle", pointing="up", outline=O3),
                  layer([43, 74, 3, 40], INK, "rect"), layer([154, 74, 3, 40], INK, "rect"),
                  layer([22, 106, 46, 18], gold, "ellipse", outline=O3), layer([132, 106, 46, 18], gold, "ellipse", outline=O3)]
    s["d11_hatch"] = sprite((200, 200), "roundedRect", grad("#9aa6b0", "#6f7a84"), 5, INK, cornerRadius=18, layers=[
        layer([16, 16, 168, 168], CLEAR, "roundedRect", cornerRadius=12, outline={"width": 3, "color": "#4a545c"}),
        layer([30, 40, 140, 140], "#fff6e6", "roundedRect", cornerRadius=10, outline=O3)] +
        [dict(l, rect=[l["rect"][0], l["rect"][1] - 10, l["rect"][2], l["rect"][3]]) for l in level_icon])
    s["d11_hatch_open"] = sprite((200, 200), "roundedRect", "#3c454d", 5, INK, cornerRadius=18, layers=[
        layer([16, 16, 168, 168], "#262c31", "roundedRect", cornerRadius=12),
        layer([-6, 10, 34, 180], grad("#9aa6b0", "#6f7a84"), "rect", outline=O3)])
    s["d11_shelf"] = sprite((300, 40), "roundedRect", grad("#a86b40", "#7c4a2b"), 4, INK, cornerRadius=8)
    jar = lambda rotation: sprite((130, 150), "rect", CLEAR, 0, INK, layers=[
        layer([20, 30, 90, 110], "#cfefffaa", "roundedRect", cornerRadius=24, rotation=rotation, outline=O),
        layer([28, 14, 74, 26], grad(*CORAL), "roundedRect", cornerRadius=8, rotation=rotation, outline=O3),
        *[layer([40 + (i % 3) * 18, 84 - (i // 3) * 18, 16, 16], WHITE, "roundedRect", cornerRadius=3, rotation=rotation,
                outline={"width": 2, "color": "#c9b79c"}) for i in range(5)]])
    s["d11_jar"] = jar(0)
    s["d11_jar_tipped"] = jar(-70)
    s["d11_spill"] = {"size": [200, 60], "shape": "ellipse", "fill": "#fffaf0", "outline": {"width": 3, "color": "#d8cbb5"}}
    return s


def brick(colour=("#d9805a", "#b0553a")):
    return sprite((120, 64), "roundedRect", grad(*colour), 4, INK, cornerRadius=8,
                  layers=[layer([10, 8, 100, 10], "#ffffff33", "capsule")])


def projection_atlas():
    s = {}
    s["d12_wall"] = wall(DUSK, "#ffffff26")
    # The patch of bricks on the left screen: the bricks are objects, the frame holds the mortar.
    s["d12_brick"] = brick()
    s["d12_brick_gap"] = sprite((120, 64), "roundedRect", "#2b1d14", 4, INK, cornerRadius=8)
    s["d12_brick_frame"] = sprite((420, 180), "roundedRect", "#8d99a4", 5, INK, cornerRadius=12)
    s["d12_warning"] = sprite((150, 130), "triangle", grad(*GOLD), 5, INK, pointing="up",
                              caption=cap("!", INK, 70, offset=[0, 14]))
    s["d12_rubble"] = sprite((440, 200), "rect", CLEAR, 0, INK, layers=[
        *[layer([20 + (i * 97) % 380, 60 + (i * 37) % 120, 70, 40], grad("#d9805a", "#b0553a"), "roundedRect",
                cornerRadius=8, rotation=(i * 47) % 90 - 45, outline=O3) for i in range(9)],
        layer([0, 150, 440, 50], "#a39a8f88", "ellipse")])
    bag = lambda open_: sprite((200, 170), "rect", CLEAR, 0, INK, layers=[
        layer([50, 0, 100, 50], CLEAR, "capsule", outline={"width": 10, "color": "#5e3a22"}),
        layer([10, 40, 180, 126], grad("#3a9c90", "#2a7a70"), "roundedRect", cornerRadius=24, outline=O),
        (layer([24, 40, 152, 40], "#1d4a44", "roundedRect", cornerRadius=12, outline=O3) if open_ else
         layer([10, 40, 180, 56], grad("#4fb3a6", "#3a9c90"), "roundedRect", cornerRadius=20, outline=O)),
        layer([88, 84, 24, 20], grad(*GOLD), "roundedRect", cornerRadius=4, outline=O3),
        layer([60, 108, 80, 48], "#1d4a44", "roundedRect", cornerRadius=10, outline=O3),
        layer([82, 112, 36, 36], grad("#cfefff", "#6aa8d8"), "circle", outline=O3),
        layer([66, 102, 22, 10], "#1d4a44", "rect", outline=O3)])
    s["d12_bag"] = bag(False)
    s["d12_bag_open"] = bag(True)
    s["d12_rug"] = sprite((360, 110), "ellipse", grad("#e0805a", "#b0553a"), 5, INK, layers=[
        layer([30, 20, 300, 70], CLEAR, "ellipse", outline={"width": 4, "color": "#ffe27a"})])
    s["d12_rug_folded"] = sprite((360, 110), "rect", CLEAR, 0, INK, layers=[
        layer([0, 0, 360, 110], "#00000022", "ellipse"),
        layer([200, 0, 160, 110], grad("#e0805a", "#b0553a"), "ellipse", outline=O),
        layer([160, 10, 110, 90], grad("#c9664a", "#9a4430"), "ellipse", outline=O)])
    s["d12_stool"] = sprite((170, 150), "rect", CLEAR, 0, INK, layers=[
        layer([24, 30, 14, 120], "#5e3a22", "rect", outline=O3), layer([132, 30, 14, 120], "#5e3a22", "rect", outline=O3),
        layer([0, 10, 170, 34], grad("#9d7bab", "#7a5f8a"), "capsule", outline=O)])
    # The screen on the right wall, and what the projector throws on it.
    s["d12_screen"] = sprite((440, 340), "rect", CLEAR, 0, INK, layers=[
        layer([0, 0, 440, 26], grad("#5f6b76", "#3c454d"), "capsule", outline=O3),
        layer([20, 20, 400, 300], grad(WHITE, "#eef0f4"), "rect", outline=O3),
        layer([200, 316, 40, 20], "#5f6b76", "capsule", outline=O3)])
    s["d12_blur"] = {"size": [360, 260], "shape": "ellipse", "fill": "#fff6b099", "outline": {"width": 0},
                     "layers": [layer([60, 50, 240, 160], "#ffe27a88", "ellipse"), layer([120, 90, 120, 80], "#ffffffaa", "ellipse")]}
    # The slide's picture: the brick patch with the loose brick crossed (top row, right), and the
    # warning sign beside it as on the wall.
    mortar = [layer([20, 60, 250, 112], "#8d99a4", "roundedRect", cornerRadius=10, outline=O3)]
    bricks = [layer([30 + c * 80, 70 + r * 50, 70, 42], grad("#d9805a", "#b0553a"), "roundedRect", cornerRadius=6, outline=O3)
              for r in range(2) for c in range(3)]
    mark = [layer([180, 58, 110, 66], CLEAR, "ellipse", outline={"width": 8, "color": "#e0533f"}),
            layer([200, 86, 70, 10], "#e0533f", "capsule", rotation=35), layer([200, 86, 70, 10], "#e0533f", "capsule", rotation=-35)]
    s["d12_map"] = {"size": [360, 260], "shape": "roundedRect", "cornerRadius": 20, "fill": "#fff6b0cc",
                    "outline": {"width": 0},
                    "layers": mortar + bricks + mark + [
                        layer([288, 80, 60, 54], grad(*GOLD), "triangle", pointing="up", outline=O3,
                              caption=cap("!", INK, 30, offset=[0, 6]))]}
    s["d12_projector"] = sprite((260, 190), "rect", CLEAR, 0, INK, layers=[
        layer([20, 40, 200, 110], grad("#5f6b76", "#3c454d"), "roundedRect", cornerRadius=20, outline=O),
        layer([20, 0, 60, 60], grad("#aab4bc", "#7d8891"), "circle", outline=O3),
        layer([76, 10, 50, 50], grad("#aab4bc", "#7d8891"), "circle", outline=O3),
        layer([36, 16, 28, 28], "#3c454d", "circle"), layer([89, 23, 24, 24], "#3c454d", "circle"),
        # The lens mount on top, looking up at the screen, empty until the lens is fitted; the
        # slide gate in the front.
        layer([160, 20, 50, 44], "#262c31", "roundedRect", cornerRadius=8, outline=O3),
        layer([70, 92, 100, 36], "#262c31", "roundedRect", cornerRadius=6, outline=O3),
        layer([40, 150, 20, 40], "#3c454d", "rect", outline=O3), layer([180, 150, 20, 40], "#3c454d", "rect", outline=O3)])
    s["d12_projector_lens"] = sprite((70, 70), "circle", grad("#cfefff", "#6aa8d8"), 5, INK,
                                     layers=[layer([16, 14, 20, 16], "#ffffffcc", "ellipse")])
    s["d12_projector_slide"] = sprite((80, 50), "rect", grad("#fff6b0", "#ffd45c"), 3, INK)
    s["d12_beam"] = {"size": [300, 420], "shape": "triangle", "pointing": "down", "fill": "#fff6b055", "outline": {"width": 0}}
    s["d12_table"] = sprite((320, 150), "rect", CLEAR, 0, INK, layers=[
        layer([30, 30, 20, 120], "#5e3a22", "rect", outline=O3), layer([270, 30, 20, 120], "#5e3a22", "rect", outline=O3),
        layer([0, 0, 320, 36], grad("#9d7bab", "#7a5f8a"), "roundedRect", cornerRadius=10, outline=O)])
    return s


def answers():
    """The answer pictures: each room in miniature, the steps numbered."""
    RED = "#e0533f"

    def pic(wall_colours, extra):
        return {"size": [540, 420], "shape": "roundedRect", "cornerRadius": 18, "fill": "#f3d6ad",
                "outline": O,
                "layers": [layer([0, 0, 540, 300], grad(*wall_colours), "rect"), layer([0, 300, 540, 120], grad(*WOOD), "rect"),
                           layer([0, 296, 540, 6], "#8d5c38", "rect")] + extra}

    def ring(x, y, r):
        return layer([x - r, y - r, 2 * r, 2 * r], CLEAR, "circle", outline={"width": 7, "color": RED})

    def badge(x, y, n):
        return layer([x - 22, y - 22, 44, 44], RED, "circle", outline={"width": 3, "color": WHITE}, caption=cap(str(n), WHITE, 28))

    def arrow(x0, y0, x1, y1):
        length = math.hypot(x1 - x0, y1 - y0)
        angle = math.degrees(math.atan2(y1 - y0, x1 - x0))
        return [layer([(x0 + x1) / 2 - length / 2, (y0 + y1) / 2 - 5, length, 10], RED, "capsule", rotation=angle),
                layer([x1 - 16, y1 - 16, 32, 32], RED, "circle")]

    s = {}
    cork = [layer([40, 30, 220, 150], grad("#e8b983", "#cf955c"), "roundedRect", cornerRadius=8, outline=O3)]
    desk = [layer([30, 270, 230, 30], grad("#8d6b9a", "#5f4a6e"), "roundedRect", cornerRadius=6, outline=O3),
            layer([80, 300, 130, 40], grad("#9d7bab", "#7a5f8a"), "rect", outline=O3)]
    bin_ = [layer([300, 320, 60, 70], grad("#7d8891", "#4a545c"), "roundedRect", cornerRadius=8, outline=O3)]
    pad = [layer([360, 90, 90, 130], grad("#5f6b76", "#3c454d"), "roundedRect", cornerRadius=10, outline=O3)]
    s["d10_answer_1"] = pic(SLATE, cork + desk + bin_ + pad + [
        ring(330, 350, 46), badge(380, 300, 1), ring(145, 320, 46), badge(200, 340, 2), *arrow(300, 300, 160, 130),
        *arrow(150, 300, 150, 190), badge(60, 60, 3)])
    s["d10_answer_2"] = pic(SLATE, cork + pad + [
        layer([60, 50, 180, 110], "#fffaf0", "rect", outline=O3),
        *glyph("star", 70, 70, 50, KEYS["star"][1]), *glyph("tri", 125, 70, 50, KEYS["tri"][1]),
        *glyph("circle", 180, 70, 50, KEYS["circle"][1]),
        *glyph("star", 366, 120, 36, KEYS["star"][1]), *glyph("tri", 408, 120, 36, KEYS["tri"][1]),
        *glyph("circle", 366, 166, 36, KEYS["circle"][1]), *glyph("square", 408, 166, 36, KEYS["square"][1]),
        badge(360, 100, 1), badge(460, 110, 2), badge(350, 200, 3)])
    scale = [layer([120, 180, 200, 10], "#c9982f", "capsule", outline=O3), layer([214, 180, 12, 110], "#c9982f", "rect"),
             layer([100, 160, 70, 30], "#d8b98a", "roundedRect", cornerRadius=10, outline=O3, caption=cap("5", INK, 24)),
             layer([270, 190, 70, 14], "#e9c46a", "ellipse", outline=O3)]
    weight = lambda x, y, n: layer([x, y, 50, 46], grad("#aab4bc", "#6f7a84"), "roundedRect", cornerRadius=8, outline=O3,
                                   caption=cap(str(n), WHITE, 24))
    s["d11_answer_1"] = pic(MUSTARD, scale + [
        layer([150, 300, 150, 70], grad(*WOOD), "rect", outline=O3), weight(200, 320, 2), ring(225, 343, 40), badge(280, 330, 1),
        layer([430, 40, 70, 90], "#cfefffaa", "roundedRect", cornerRadius=16, outline=O3), weight(440, 140, 3),
        ring(465, 110, 60), badge(410, 60, 2)])
    s["d11_answer_2"] = pic(MUSTARD, scale + [
        weight(272, 142, 2), weight(296, 142, 3), badge(300, 110, 3),
        weight(420, 340, 4), layer([410, 330, 70, 66], CLEAR, "circle", outline={"width": 6, "color": RED}),
        layer([410, 360, 70, 8], RED, "capsule", rotation=-45),
        layer([60, 30, 80, 70], "#262c31", "roundedRect", cornerRadius=10, outline=O3),
        layer([72, 52, 24, 24], CLEAR, "circle", outline={"width": 6, "color": "#e2a52c"}),
        layer([94, 60, 34, 8], "#e2a52c", "rect"), badge(160, 60, 4)])
    bricks = [layer([60 + c * 50, 150 + r * 32, 44, 26], grad("#d9805a", "#b0553a"), "roundedRect", cornerRadius=4, outline=O3)
              for r in range(2) for c in range(3)]
    s["d12_answer_1"] = pic(DUSK, [
        layer([40, 300, 160, 40], grad("#e0805a", "#b0553a"), "ellipse", outline=O3), badge(120, 380, 1),
        layer([260, 230, 90, 70], grad("#3a9c90", "#2a7a70"), "roundedRect", cornerRadius=14, outline=O3), badge(305, 210, 2),
        layer([400, 40, 120, 90], WHITE, "rect", outline=O3),
        layer([410, 230, 100, 60], grad("#5f6b76", "#3c454d"), "roundedRect", cornerRadius=10, outline=O3),
        *arrow(330, 250, 420, 250), badge(470, 200, 3), badge(470, 310, 4)])
    s["d12_answer_2"] = pic(DUSK, bricks + [
        layer([50, 140, 170, 80], CLEAR, "roundedRect", cornerRadius=6, outline=O3), ring(182, 163, 32), badge(230, 130, 1),
        layer([330, 60, 170, 120], "#fff6b0", "roundedRect", cornerRadius=10, outline=O3),
        layer([460, 70, 30, 24], CLEAR, "ellipse", outline={"width": 5, "color": RED}),
        layer([380, 200, 120, 100], grad("#b5744a", "#83502f"), "roundedRect", cornerRadius=8, outline=O3), badge(440, 330, 2)])
    return s


def placed(recipe, x, y, k=1.0):
    """The layers of another recipe drawn at (x, y), k times its size."""
    out = []
    for l in recipe["layers"]:
        r = l["rect"]
        m = dict(l, rect=[x + r[0] * k, y + r[1] * k, r[2] * k, r[3] * k])
        if "caption" in l:
            m["caption"] = dict(l["caption"], size=max(1, int(l["caption"]["size"] * k)))
        out.append(m)
    return out


def result_pictures():
    s = {}
    s["day10_win"] = sprite((520, 400), "roundedRect", grad(*SLATE), 6, INK, cornerRadius=24, layers=[
        *placed(note("ab"), 110, 30),
        *[layer([135 + i * 100, 248, 50, 50], grad("#d8ff9a", "#6fcf3f"), "circle", outline=O) for i in range(3)]])
    s["day11_win"] = sprite((520, 400), "roundedRect", grad(*MUSTARD), 6, INK, cornerRadius=24, layers=[
        *placed(scale_state(0), 50, 40),
        layer([350, 130, 50, 46], grad("#aab4bc", "#6f7a84"), "roundedRect", cornerRadius=8, outline=O3, caption=cap("2", WHITE, 24)),
        layer([400, 130, 50, 46], grad("#aab4bc", "#6f7a84"), "roundedRect", cornerRadius=8, outline=O3, caption=cap("3", WHITE, 24))])
    s["day12_win"] = sprite((520, 400), "roundedRect", grad("#3b2f55", "#241c36"), 6, INK, cornerRadius=24, layers=[
        layer([120, 40, 280, 200], "#fff6b0", "roundedRect", cornerRadius=16, outline=O3),
        *[layer([150 + c * 80, 80 + r * 60, 70, 40], grad("#d9805a", "#b0553a"), "roundedRect", cornerRadius=6, outline=O3)
          for r in range(2) for c in range(3) if (r, c) != (0, 2)],
        layer([310, 80, 70, 40], "#2b1d14", "roundedRect", cornerRadius=6, outline=O3),
        layer([180, 260, 160, 110], "#fff6b055", "triangle", pointing="up"),
        layer([200, 300, 120, 80], grad("#5f6b76", "#3c454d"), "roundedRect", cornerRadius=14, outline=O)])
    s["day12_lose"] = sprite((520, 400), "roundedRect", grad("#5f6b76", "#8d99a4"), 6, INK, cornerRadius=24, layers=[
        *placed(projection_atlas()["d12_rubble"], 40, 150),
        layer([160, 40, 200, 120], "#a39a8f88", "ellipse")])
    return s


def main():
    sprites = {}
    sprites.update(study_atlas())
    sprites.update(grocer_atlas())
    sprites.update(projection_atlas())
    sprites.update(answers())
    write("MidDaysAtlas", {"pixelsPerUnit": 100, "sprites": sprites})
    update_go_atlas(result_pictures())


if __name__ == "__main__":
    main()
