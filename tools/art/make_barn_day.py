#!/usr/bin/env python3
"""Writes the atlas of day 9 (content/Atlas/BarnAtlas.atlas.json): a barn in a hailstorm, where a
worried hen sits on her nest box, her chick is stuck outside the twine-tied window, and the yard
the chick is led through while hail, leaves and twigs come down.

Same palette and helpers as make_atlases.py; run `python3 tools/art/make_barn_day.py` from the
repository root after editing, the JSON is what ships. The yard is one big backdrop drawn over the
room while the storm game runs; the chick, its drag arrows and each kind of obstacle are sprites of
their own so the game can move them. The result pictures go into GOAtlas with the other days'.
"""
import pathlib
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from make_arcade_days import update_go_atlas  # noqa: E402
from make_atlases import (CLEAR, O, O3, CORAL, CREAM, GOLD, GREEN, GREY, INK, PEACH, WHITE, WOOD,  # noqa: E402
                          cap, grad, layer, sprite, write)

STORM = ("#5d6b85", "#8d9bb3")
SUNNY = ("#8fcff0", "#dff2fb")
PLANK = ("#c9674d", "#a34a36")
TWINE = "#e6cf8f"
HAY = ("#f4d774", "#d9a93a")


def chick(x, y, s, worried=False):
    """The chick: a round yellow body in an s × s box at (x, y), one wing up, looking left."""
    parts = [layer([x + s * 0.08, y + s * 0.18, s * 0.84, s * 0.78], grad("#fff09a", "#f5c431"), "circle", outline=O3),
             layer([x + s * 0.62, y + s * 0.5, s * 0.3, s * 0.22], "#f5c431", "ellipse", outline=O3, rotation=-25),
             layer([x + s * 0.3, y + s * 0.38, s * 0.13, s * 0.13], INK, "circle"),
             layer([x + s * 0.33, y + s * 0.4, s * 0.05, s * 0.05], WHITE, "circle"),
             layer([x + s * 0.0, y + s * 0.5, s * 0.22, s * 0.16], GOLD[1], "triangle", pointing="left", outline=O3),
             layer([x + s * 0.38, y + s * 0.02, s * 0.1, s * 0.22], "#f5c431", "capsule", rotation=-20),
             layer([x + s * 0.48, y + s * 0.04, s * 0.1, s * 0.2], "#f5c431", "capsule", rotation=20),
             layer([x + s * 0.32, y + s * 0.9, s * 0.1, s * 0.1], GOLD[1], "rect"),
             layer([x + s * 0.58, y + s * 0.9, s * 0.1, s * 0.1], GOLD[1], "rect")]
    if worried:
        parts.append(layer([x + s * 0.74, y + s * 0.12, s * 0.14, s * 0.22], "#9fd8f5", "ellipse", outline=O3))
    return parts


def hen(x, y, s, standing=False):
    """The hen, facing right: a cream body, a red comb and wattle, an orange beak."""
    body = [layer([x + s * 0.08, y + s * 0.34, s * 0.74, s * 0.5], grad(WHITE, "#eadfcf"), "ellipse", outline=O),
            layer([x + s * 0.0, y + s * 0.3, s * 0.24, s * 0.3], grad(WHITE, "#eadfcf"), "ellipse", outline=O3,
                  rotation=-30),
            layer([x + s * 0.55, y + s * 0.12, s * 0.34, s * 0.36], grad(WHITE, "#eadfcf"), "circle", outline=O),
            layer([x + s * 0.62, y + s * 0.02, s * 0.1, s * 0.14], CORAL[1], "circle", outline=O3),
            layer([x + s * 0.7, y + s * 0.0, s * 0.1, s * 0.14], CORAL[1], "circle", outline=O3),
            layer([x + s * 0.86, y + s * 0.24, s * 0.14, s * 0.1], PEACH[1], "triangle", pointing="right", outline=O3),
            layer([x + s * 0.8, y + s * 0.34, s * 0.08, s * 0.12], CORAL[1], "ellipse"),
            layer([x + s * 0.72, y + s * 0.2, s * 0.08, s * 0.08], INK, "circle"),
            layer([x + s * 0.26, y + s * 0.48, s * 0.36, s * 0.22], "#eadfcf", "ellipse", outline=O3, rotation=10)]
    if standing:
        body += [layer([x + s * 0.34, y + s * 0.82, s * 0.05, s * 0.16], PEACH[1], "rect"),
                 layer([x + s * 0.52, y + s * 0.82, s * 0.05, s * 0.16], PEACH[1], "rect")]
    return body


def hail(x, y, s):
    return [layer([x, y, s, s], grad(WHITE, "#bfe3f7"), "circle", outline=O3),
            layer([x + s * 0.22, y + s * 0.2, s * 0.28, s * 0.22], "#ffffffcc", "ellipse")]


def leaf(x, y, w, h):
    return [layer([x, y, w, h], grad("#ffb347", "#e0662f"), "ellipse", outline=O3, rotation=-12),
            layer([x + w * 0.1, y + h * 0.46, w * 0.8, 3], "#a8461e", "rect", rotation=-12),
            layer([x + w * 0.86, y + h * 0.4, w * 0.16, 4], "#7a4a2a", "rect", rotation=-12)]


def twig(x, y, s):
    """A broken twig along the rising diagonal, the way a slanting gust carries it to the lower left."""
    return [layer([x + s * 0.02, y + s * 0.42, s * 0.96, s * 0.16], grad("#9b6a43", "#6f4a2e"), "capsule",
                  outline=O3, rotation=-45),
            layer([x + s * 0.42, y + s * 0.2, s * 0.34, s * 0.1], "#6f4a2e", "capsule", outline=O3, rotation=-100),
            layer([x + s * 0.56, y + s * 0.1, s * 0.26, s * 0.18], grad(*GREEN), "ellipse", outline=O3, rotation=-30)]


def cloud(x, y, w, h, colours=("#6e7890", "#4b546a"), bolt=False):
    parts = [layer([x + w * 0.1, y + h * 0.35, w * 0.8, h * 0.6], grad(*colours), "capsule", outline=O3),
             layer([x + w * 0.22, y + h * 0.08, w * 0.4, h * 0.6], grad(*colours), "circle", outline=O3),
             layer([x + w * 0.48, y + h * 0.2, w * 0.32, h * 0.5], grad(*colours), "circle", outline=O3),
             layer([x + w * 0.14, y + h * 0.42, w * 0.72, h * 0.44], colours[1], "capsule")]
    if bolt:
        parts += [layer([x + w * 0.42, y + h * 0.7, w * 0.18, h * 0.4], GOLD[0], "triangle", pointing="down",
                        outline=O3)]
    return parts


def barn_atlas():
    s = {}
    # The barn's plank wall, the size of the rooms' wallpaper so it sits the same way.
    s["d9_wall"] = {"size": [375, 500], "shape": "rect", "fill": grad(*PLANK), "outline": {"width": 0},
                    "pixelsPerUnit": 50,
                    "layers": [layer([x, 0, 3, 500], "#7d3526aa") for x in range(0, 375, 47)] +
                              [layer([x + 20, y, 5, 5], "#5a2a1f", "circle")
                               for x in range(0, 375, 47) for y in (60, 250, 420)] +
                              [layer([0, 34, 375, 22], grad("#8d5c38", "#6e4126"), "rect"),
                               layer([0, 470, 375, 30], "#8d5c38", "rect"), layer([0, 466, 375, 6], "#6e4126", "rect")]}
    s["d9_straw"] = sprite((750, 90), "rect", CLEAR, 0, INK, layers=[
        layer([(i * 97) % 730, 20 + (i * 31) % 60, 40, 6], HAY[1], "capsule", rotation=(i * 37) % 60 - 30)
        for i in range(22)])

    # The window: a stormy view with the chick huddled under a bush, the sashes tied with twine.
    def window(view, tied):
        return sprite((300, 260), "roundedRect", grad(*WOOD), 5, INK, cornerRadius=12, layers=[
            layer([20, 20, 260, 210], grad(*view[0]), "rect", outline=O3)] + view[1] + [
            layer([144, 20, 12, 210], "#c98a55", "rect", outline=O3),
            layer([20, 118, 260, 12], "#c98a55", "rect", outline=O3),
            layer([0, 230, 300, 30], grad("#d79a63", "#a86b40"), "rect", outline=O3)] + (tied and [
                layer([8, 108, 284, 14], TWINE, "rect", outline={"width": 2, "color": INK}),
                layer([8, 126, 284, 6], "#c9b070", "rect"),
                layer([96, 96, 50, 30], TWINE, "ellipse", rotation=-20, outline=O3),
                layer([154, 96, 50, 30], TWINE, "ellipse", rotation=20, outline=O3),
                layer([134, 104, 32, 32], TWINE, "circle", outline=O3),
                layer([126, 132, 12, 44], TWINE, "capsule", rotation=20, outline={"width": 2, "color": INK}),
                layer([162, 132, 12, 44], TWINE, "capsule", rotation=-20, outline={"width": 2, "color": INK})] or []))
    storm_view = (STORM, [layer([20, 170, 260, 60], grad("#6fa85a", "#4f8a45"), "rect"),
                          *cloud(24, 22, 130, 60), *cloud(150, 30, 130, 56),
                          *[layer([40 + (i * 53) % 230, 90 + (i * 29) % 80, 10, 10], WHITE, "circle", outline=O3)
                            for i in range(7)],
                          layer([170, 150, 100, 60], grad("#5fae4f", "#3f7f3a"), "ellipse", outline=O3),
                          *chick(196, 172, 40, worried=True)])
    sunny_view = (SUNNY, [layer([20, 170, 260, 60], grad("#8fd07a", "#5ea84c"), "rect"),
                          layer([210, 36, 50, 50], "#ffd75e", "circle"),
                          layer([170, 150, 100, 60], grad("#7cc45f", "#4f9f45"), "ellipse", outline=O3)])
    s["d9_window"] = window(storm_view, True)
    s["d9_window_open"] = sprite((300, 260), "roundedRect", grad(*WOOD), 5, INK, cornerRadius=12, layers=[
        layer([20, 20, 260, 210], grad(*sunny_view[0]), "rect", outline=O3)] + sunny_view[1] + [
        layer([-6, 14, 60, 220], grad("#d79a63", "#a86b40"), "rect", outline=O3),
        layer([246, 14, 60, 220], grad("#d79a63", "#a86b40"), "rect", outline=O3),
        layer([0, 230, 300, 30], grad("#d79a63", "#a86b40"), "rect", outline=O3),
        layer([60, 222, 50, 10], TWINE, "capsule", rotation=10, outline={"width": 2, "color": INK}),
        layer([200, 222, 50, 10], TWINE, "capsule", rotation=-10, outline={"width": 2, "color": INK})])
    # The hen's nest box on its shelf, the worried hen on it, what she thinks of, and the hen at peace.
    s["d9_nestbox"] = sprite((260, 110), "rect", CLEAR, 0, INK, layers=[
        layer([10, 20, 240, 80], grad(*WOOD), "roundedRect", cornerRadius=10, outline=O),
        *[layer([20 + i * 22, 6 + (i * 13) % 20, 34, 8], HAY[0], "capsule", rotation=(i * 41) % 70 - 35,
                outline={"width": 2, "color": INK}) for i in range(10)],
        layer([0, 96, 260, 14], grad("#8d5c38", "#6e4126"), "rect", outline=O3)])
    s["d9_hen"] = sprite((200, 170), "rect", CLEAR, 0, INK, layers=hen(0, 0, 200))
    s["d9_hen_happy"] = sprite((300, 200), "rect", CLEAR, 0, INK, layers=hen(100, 0, 200, standing=True) +
                               chick(10, 110, 80))
    s["d9_bubble"] = sprite((160, 130), "rect", CLEAR, 0, INK, layers=[
        layer([0, 0, 160, 110], WHITE, "ellipse", outline=O3),
        layer([130, 104, 20, 20], WHITE, "circle", outline=O3),
        layer([148, 120, 10, 10], WHITE, "circle", outline=O3),
        *chick(22, 18, 70, worried=True),
        layer([94, 14, 50, 70], CLEAR, "rect", caption=cap("?", CORAL[1], 60, padding=0))])
    # The workbench with its drawer, shut and pulled out.
    def bench(drawer):
        return sprite((300, 210), "rect", CLEAR, 0, INK, layers=[
            layer([20, 50, 24, 160], grad(*WOOD), "rect", outline=O3),
            layer([256, 50, 24, 160], grad(*WOOD), "rect", outline=O3),
            layer([0, 24, 300, 34], grad("#d79a63", "#a86b40"), "roundedRect", cornerRadius=8, outline=O),
            layer([30, 6, 60, 20], grad(*GREY), "roundedRect", cornerRadius=4, outline=O3),
            layer([40, 58, 220, 80], "#b07648", "rect", outline=O3)] + drawer)
    s["d9_bench"] = bench([layer([54, 68, 192, 58], grad("#d79a63", "#b98356"), "roundedRect", cornerRadius=8,
                                 outline=O3),
                           layer([132, 88, 36, 14], grad(*GOLD), "capsule", outline=O3)])
    s["d9_bench_open"] = bench([layer([46, 64, 208, 40], "#5e3a22", "rect", outline=O3),
                                layer([36, 100, 228, 62], grad("#d79a63", "#b98356"), "roundedRect",
                                      cornerRadius=8, outline=O3),
                                layer([132, 124, 36, 14], grad(*GOLD), "capsule", outline=O3)])
    s["d9_hay"] = sprite((220, 130), "roundedRect", grad(*HAY), 5, INK, cornerRadius=18, layers=[
        *[layer([14 + i * 26, 16 + (i * 17) % 90, 30, 6], "#c7922e", "capsule", rotation=(i * 29) % 50 - 25)
          for i in range(8)],
        layer([60, 0, 14, 130], "#b5744a", "rect", outline=O3), layer([146, 0, 14, 130], "#b5744a", "rect", outline=O3)])
    # The door's bolt, rusted stuck until a hammer knocks it back.
    s["d9_bolt"] = sprite((110, 120), "rect", CLEAR, 0, INK, layers=[
        layer([20, 10, 70, 100], grad("#aab4bc", "#7d8891"), "roundedRect", cornerRadius=10, outline=O),
        layer([-4, 46, 118, 26], grad("#c7d0d8", "#8d99a4"), "capsule", outline=O3),
        layer([44, 30, 22, 26], grad("#c7d0d8", "#8d99a4"), "roundedRect", cornerRadius=6, outline=O3),
        *[layer([x, y, 12, 10], "#b5642f", "ellipse") for x, y in ((28, 20), (70, 84), (84, 52), (10, 54))],
        *[layer([x, y, 8, 8], INK, "circle") for x, y in ((30, 96), (74, 20))]])
    s["d9_spark"] = sprite((120, 120), "circle", "#ffffffcc", 3, INK, caption=cap("BANG", CORAL[1], 26))

    # The yard the storm game is played in: clouds at the top, the fence and the grass below.
    # The visible part runs from about row 30 to row 1000; the inventory covers the rest.
    s["d9_yard"] = sprite((750, 1120), "roundedRect", grad("#4b546a", "#9aa8be"), 8, INK, cornerRadius=30, layers=[
        layer([0, 700, 750, 420], grad("#6fa85a", "#4f8a45"), "rect"),
        *[layer([30 + i * 100, 640, 24, 120], grad(*WOOD), "roundedRect", cornerRadius=6, outline=O3)
          for i in range(8)],
        layer([0, 670, 750, 16], "#b5744a", "rect", outline=O3), layer([0, 720, 750, 16], "#b5744a", "rect", outline=O3),
        *[layer([(i * 137) % 700, 790 + (i * 61) % 200, 30, 10], "#8fd07a", "capsule", rotation=(i * 23) % 40 - 20)
          for i in range(14)],
        layer([440, 900, 220, 60], "#7d8fa8aa", "ellipse"),
        *[layer([(i * 173) % 720, 260 + (i * 97) % 360, 4, 26], "#ffffff33", "capsule", rotation=15) for i in range(18)],
        *cloud(-60, -40, 320, 150), *cloud(200, -60, 360, 160), *cloud(480, -40, 320, 150)])
    s["d9_chick"] = sprite((100, 100), "rect", CLEAR, 0, INK, layers=chick(5, 0, 90))
    s["d9_chick_hurt"] = sprite((100, 100), "rect", CLEAR, 0, INK, layers=chick(5, 0, 90) + [
        layer([50, -6, 40, 40], grad("#fff3a8", "#ff8a3a"), "circle", outline=O3, caption=cap("!", CORAL[1], 30))])
    # Four arrows around the chick say it can be pushed about; they go once it has been.
    s["d9_drag_arrows"] = sprite((220, 220), "rect", CLEAR, 0, INK, layers=[
        layer([70, 70, 80, 80], "#ffffff55", "circle", outline={"width": 3, "color": "#ffffffaa"}),
        layer([88, 0, 44, 40], WHITE, "triangle", pointing="up", outline=O3),
        layer([88, 180, 44, 40], WHITE, "triangle", pointing="down", outline=O3),
        layer([0, 88, 40, 44], WHITE, "triangle", pointing="left", outline=O3),
        layer([180, 88, 40, 44], WHITE, "triangle", pointing="right", outline=O3)])
    s["d9_hail"] = sprite((62, 62), "rect", CLEAR, 0, INK, layers=hail(2, 2, 58))
    s["d9_leaf"] = sprite((104, 70), "rect", CLEAR, 0, INK, layers=leaf(4, 9, 96, 52))
    s["d9_twig"] = sprite((126, 126), "rect", CLEAR, 0, INK, layers=twig(0, 0, 126))
    # The storm meter: one cloud goes every few seconds the chick holds out.
    s["d9_cloud"] = sprite((120, 84), "rect", CLEAR, 0, INK, layers=cloud(0, 0, 120, 70, bolt=True))
    s["d9_meter"] = sprite((480, 110), "capsule", grad(CREAM, "#f6e0bd"), 4, INK, layers=[
        layer([370, 15, 80, 80], "#ffd75e", "circle", outline=O3),
        layer([340, 45, 24, 20], INK, "triangle", pointing="right")])

    # The answer pictures of the hint mall.
    frame = lambda inner: sprite((520, 400), "roundedRect", grad("#fff6e6", "#f6e0bd"), 6, INK, cornerRadius=24,
                                 layers=inner)
    RED = CORAL[1]
    s["d9_answer_1"] = frame([
        layer([40, 40, 200, 170], grad(*STORM), "roundedRect", cornerRadius=12, outline=O),
        layer([134, 40, 12, 170], "#c98a55", "rect", outline=O3),
        layer([40, 116, 200, 14], TWINE, "rect", outline=O3),
        layer([116, 104, 40, 40], TWINE, "circle", outline=O3),
        layer([300, 240, 180, 120], grad(*WOOD), "roundedRect", cornerRadius=10, outline=O),
        layer([340, 270, 100, 40], "#5e3a22", "rect", outline=O3),
        layer([380, 170, 80, 12], "#c7d0d8", "capsule", rotation=-50, outline=O3),
        layer([380, 170, 80, 12], "#b8c0c8", "capsule", rotation=-20, outline=O3),
        layer([350, 210, 36, 36], CLEAR, "circle", outline={"width": 9, "color": CORAL[1]}),
        layer([384, 222, 36, 36], CLEAR, "circle", outline={"width": 9, "color": CORAL[1]}),
        layer([200, 180, 160, 12], RED, "capsule", rotation=-35),
        layer([96, 90, 80, 80], CLEAR, "circle", outline={"width": 8, "color": RED})])
    s["d9_answer_2"] = frame([
        layer([20, 20, 480, 360], grad("#4b546a", "#9aa8be"), "roundedRect", cornerRadius=18),
        layer([20, 280, 480, 100], grad("#6fa85a", "#4f8a45"), "rect"),
        *hail(120, 60, 40), *hail(330, 120, 40), *leaf(380, 200, 90, 50),
        *chick(210, 240, 90),
        layer([140, 280, 60, 14], WHITE, "capsule"), layer([310, 280, 60, 14], WHITE, "capsule"),
        layer([110, 270, 36, 36], WHITE, "triangle", pointing="left"),
        layer([364, 270, 36, 36], WHITE, "triangle", pointing="right")])
    return s


def result_pictures():
    s = {}
    s["day9_win"] = sprite((520, 400), "roundedRect", grad(*SUNNY), 6, INK, cornerRadius=24, layers=[
        *[layer([50 + i * 22, 110 + i * 22, 380 - i * 44, 380 - i * 44], CLEAR, "circle",
                outline={"width": 14, "color": c}) for i, c in enumerate(("#ff9ec4aa", "#ffe27aaa", "#9fdc72aa"))],
        layer([0, 300, 520, 100], grad("#8fd07a", "#5ea84c"), "rect"),
        layer([380, 40, 90, 90], "#ffd75e", "circle"),
        *hen(220, 160, 200, standing=True), *chick(120, 270, 90)])
    s["day9_lose"] = sprite((520, 400), "roundedRect", grad("#4b546a", "#7d8fa8"), 6, INK, cornerRadius=24, layers=[
        layer([0, 300, 520, 100], grad("#6fa85a", "#4f8a45"), "rect"),
        *cloud(60, 20, 400, 170, bolt=True),
        *hail(120, 210, 40), *hail(380, 230, 36), *hail(300, 180, 30),
        *chick(200, 220, 120, worried=True),
        layer([270, 200, 56, 56], grad("#fff3a8", "#ff8a3a"), "circle", outline=O3, caption=cap("!", CORAL[1], 40))])
    return s


def main():
    write("BarnAtlas", {"pixelsPerUnit": 100, "sprites": barn_atlas()})
    update_go_atlas(result_pictures())


if __name__ == "__main__":
    main()
