#!/usr/bin/env python3
"""Writes the atlas of the rooms built around the mini-games (content/Atlas/RoomGamesAtlas.atlas.json):
the slot-machine parlour, the picture-wheel gallery and the train compartment.

Same palette and helpers as make_atlases.py; run `python3 tools/art/make_room_games.py` from the
repository root after editing, the JSON is what ships. The slot machine and the train are drawn in
pieces (a head, a foot and strips between the reel windows; walls around the window) so the reels
and the landscape can move behind them: the engine has no masks.
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from make_atlases import (CLEAR, O, O3, CORAL, CREAM, CREAM2, GOLD, GREEN, GREY, INK, WHITE, WOOD,  # noqa: E402
                          cap, grad, layer, sprite, write)


def star(x, y, s, color=GOLD[1]):
    """A star glyph filling an s × s box at (x, y)."""
    return [layer([x, y, s, s], CLEAR, "rect", caption=cap("★", color, int(s * 1.15), padding=0))]


def burst(cx, cy, length, width, colour, rays=6):
    """Rays through one centre: capsules turned about their own middle."""
    return [layer([cx - width / 2, cy - length / 2, width, length], colour, "capsule", rotation=r * 180 / rays)
            for r in range(rays)]


def bomb(x, y, s):
    return [layer([x + s * 0.55, y, s * 0.12, s * 0.34], "#8d5c38", "capsule", rotation=30),
            layer([x + s * 0.62, y - s * 0.06, s * 0.2, s * 0.2], "#ffd23a", "circle"),
            layer([x, y + s * 0.2, s * 0.8, s * 0.8], grad("#5a5a66", "#22222a"), "circle", outline=O3),
            layer([x + s * 0.18, y + s * 0.34, s * 0.2, s * 0.14], "#ffffff66", "ellipse")]


def cherry(x, y, s):
    return [layer([x + s * 0.3, y, s * 0.08, s * 0.5], "#4f9f45", "capsule", rotation=-25),
            layer([x + s * 0.55, y, s * 0.08, s * 0.5], "#4f9f45", "capsule", rotation=25),
            layer([x, y + s * 0.42, s * 0.5, s * 0.5], grad("#ff6a5a", "#c9302c"), "circle", outline=O3),
            layer([x + s * 0.46, y + s * 0.42, s * 0.5, s * 0.5], grad("#ff6a5a", "#c9302c"), "circle", outline=O3)]


def coin_icon(x, y, s):
    return [layer([x, y, s, s], grad("#ffe27a", "#dd9a1f"), "circle", outline=O3, caption=cap("1", "#8a5a12", int(s * 0.5)))]


def slot_atlas():
    s = {}
    # The three symbol kinds: One a cherry, Two a bomb, Three a star.
    tile = lambda layers: sprite((90, 90), "roundedRect", grad(WHITE, "#f3e7d3"), 3, "#c9b79c", cornerRadius=14,
                                 layers=layers)
    s["d4_sym_cherry"] = tile(cherry(14, 10, 62))
    s["d4_sym_bomb"] = tile(bomb(12, 8, 68))
    s["d4_sym_star"] = tile(star(10, 8, 70))
    # The machine, 560 px wide: sides of 60, reel windows of 120 × 110 (centres 120, 280, 440) and
    # dividers of 40 between them; the head above and the foot below cover the reels' travel.
    red = grad("#ff8a72", "#c9412f")
    s["d4_machine_head"] = sprite((560, 230), "roundedRect", red, 5, INK, cornerRadius=36, layers=[
        layer([40, 24, 480, 110], grad("#4a2c6e", "#2b1a45"), "roundedRect", cornerRadius=24, outline=O,
              caption=cap("JACKPOT", "#ffe27a", 64)),
        *[layer([48 + i * 52, 150, 26, 26], "#ffe27a" if i % 2 == 0 else "#fff6e6", "circle", outline=O3) for i in range(9)],
        layer([0, 196, 560, 34], grad("#c9412f", "#a8321f"), "rect")])
    s["d4_machine_foot"] = sprite((560, 300), "roundedRect", red, 5, INK, cornerRadius=30, layers=[
        layer([0, 0, 560, 26], grad("#c9412f", "#e0533f"), "rect"),
        # The coin slot with its plate.
        layer([360, 44, 160, 96], "#fff6e6", "roundedRect", cornerRadius=14, outline=O,
              caption=cap("COIN", INK, 26, offset=[0, 28])),
        layer([420, 56, 40, 10], INK, "capsule"),
        # How one tap steps a reel: star, bomb, cherry, star.
        layer([36, 40, 300, 100], "#fff6e6", "roundedRect", cornerRadius=14, outline=O),
        *star(48, 62, 52), *bomb(126, 60, 54), *cherry(204, 62, 52), *star(276, 62, 52),
        layer([100, 84, 26, 12], INK, "triangle", pointing="right"),
        layer([180, 84, 26, 12], INK, "triangle", pointing="right"),
        layer([256, 84, 22, 12], INK, "triangle", pointing="right"),
        # The prize tray.
        layer([130, 170, 300, 100], "#3a2618", "roundedRect", cornerRadius=20, outline=O),
        layer([150, 184, 260, 24], "#ffffff22", "capsule")])
    s["d4_machine_side"] = {"size": [60, 110], "shape": "rect", "fill": red, "outline": {"width": 0},
                            "layers": [layer([0, 0, 5, 110], INK, "rect"), layer([52, 0, 4, 110], INK, "rect")]}
    s["d4_machine_side_r"] = {"size": [60, 110], "shape": "rect", "fill": red, "outline": {"width": 0},
                              "layers": [layer([55, 0, 5, 110], INK, "rect"), layer([4, 0, 4, 110], INK, "rect")]}
    s["d4_machine_divider"] = {"size": [40, 110], "shape": "rect", "fill": red, "outline": {"width": 0},
                               "layers": [layer([6, 0, 4, 110], INK, "rect"), layer([30, 0, 4, 110], INK, "rect")]}
    s["d4_reel_window"] = {"size": [120, 110], "shape": "rect", "fill": grad("#d9cdb8", WHITE), "outline": {"width": 0}}
    s["d4_tray_open"] = sprite((300, 100), "roundedRect", grad("#fff1a8", "#ffd45c"), 4, INK, cornerRadius=20,
                               layers=[layer([20, 14, 260, 20], "#ffffff88", "capsule")])
    # The lever on the machine's right; its ball end rests up and is pulled down by its animator.
    s["d4_lever"] = sprite((70, 220), "rect", CLEAR, 0, INK, layers=[
        layer([26, 40, 18, 170], grad("#d0d6db", "#8d99a4"), "roundedRect", cornerRadius=8, outline=O3),
        layer([5, 0, 60, 60], grad("#ff8a72", "#c9302c"), "circle", outline=O),
        layer([18, 12, 16, 12], "#ffffff88", "ellipse")])
    # The poster that tells the rules.
    s["d4_poster"] = sprite((300, 360), "roundedRect", grad(CREAM, CREAM2), 5, INK, cornerRadius=16,
                            shadow={"offset": [0, 5], "blur": 6}, layers=[
        layer([30, 20, 240, 60], CLEAR, "rect", caption=cap("RULES", CORAL[1], 44)),
        *star(26, 100, 58), *star(92, 100, 58), *star(158, 100, 58),
        layer([222, 118, 26, 22], INK, "triangle", pointing="right"),
        layer([246, 104, 44, 44], grad(*GOLD), "circle", outline=O3),
        layer([256, 112, 14, 14], CLEAR, "circle", outline=O),
        layer([266, 118, 16, 5], INK, "rect"), layer([276, 118, 4, 10], INK, "rect"),
        *coin_icon(40, 212, 60),
        layer([112, 232, 30, 22], INK, "triangle", pointing="right"),
        *bomb(158, 206, 64), *bomb(214, 206, 64),
        layer([40, 290, 220, 40], CLEAR, "rect", caption=cap("NO COINS!", CORAL[1], 34)),
        layer([30, 204, 76, 76], CLEAR, "circle", outline={"width": 7, "color": CORAL[1]}),
        layer([30, 238, 76, 8], CORAL[1], "capsule", rotation=-45)])
    s["d4_stool"] = sprite((150, 170), "rect", CLEAR, 0, INK, layers=[
        layer([20, 50, 14, 120], "#8d5c38", "rect", outline=O3), layer([116, 50, 14, 120], "#8d5c38", "rect", outline=O3),
        layer([0, 20, 150, 40], grad("#e9795f", "#c9553f"), "capsule", outline=O)])
    s["d4_boom"] = {"size": [420, 420], "shape": "rect", "fill": CLEAR, "outline": {"width": 0}, "layers": [
        *burst(210, 210, 400, 60, "#ffd23a", 8),
        layer([90, 90, 240, 240], grad("#fff3a8", "#ff8a3a"), "circle", outline=O),
        layer([130, 130, 160, 160], "#ffffffaa", "circle", caption=cap("BOOM", CORAL[1], 54))]}
    # The side table of the right screen, its drawer shut and pulled out.
    table = lambda drawer: sprite((300, 230), "rect", CLEAR, 0, INK, layers=[
        layer([20, 60, 22, 170], grad(*WOOD), "rect", outline=O3), layer([258, 60, 22, 170], grad(*WOOD), "rect", outline=O3),
        layer([0, 30, 300, 34], grad("#d79a63", "#a86b40"), "roundedRect", cornerRadius=10, outline=O),
        layer([40, 64, 220, 76], "#b07648", "rect", outline=O3)] + drawer)
    s["d4_table"] = table([layer([56, 74, 188, 56], grad("#d79a63", "#b98356"), "roundedRect", cornerRadius=8, outline=O3),
                           layer([132, 94, 36, 14], grad(*GOLD), "capsule", outline=O3)])
    s["d4_drawer_open"] = sprite((260, 90), "rect", CLEAR, 0, INK, layers=[
        layer([20, 0, 220, 40], "#5e3a22", "rect", outline=O3),
        layer([0, 30, 260, 60], grad("#d79a63", "#b98356"), "roundedRect", cornerRadius=8, outline=O3),
        layer([112, 52, 36, 14], grad(*GOLD), "capsule", outline=O3)])
    s["d4_keyhole_door"] = sprite((60, 90), "roundedRect", grad(*GOLD), 4, INK, cornerRadius=12,
                                  layers=[layer([20, 18, 20, 20], INK, "circle"), layer([25, 32, 10, 34], INK, "triangle")])
    return s


def gallery_atlas():
    s = {}
    frame = lambda inner: sprite((160, 160), "roundedRect", grad(*WOOD), 5, INK, cornerRadius=10, layers=[
        layer([14, 14, 132, 132], grad("#bfe6f5", "#eaf7fb"), "rect", outline=O3)] + inner)
    sea = lambda: layer([14, 100, 132, 46], grad("#4f9fd6", "#2f74b5"), "rect")
    s["d5_pic_sun"] = frame([layer([44, 34, 72, 72], grad("#ffe27a", "#f2a12a"), "circle", outline=O3),
                             layer([14, 118, 132, 28], grad(*GREEN), "rect")])
    s["d5_pic_boat"] = frame([sea(), layer([40, 82, 84, 26], grad("#e0533f", "#b33a2a"), "roundedRect", cornerRadius=8,
                                           outline=O3),
                              layer([78, 30, 8, 54], INK, "rect"),
                              layer([86, 34, 40, 46], WHITE, "triangle", pointing="right", outline=O3)])
    s["d5_pic_house"] = frame([layer([14, 118, 132, 28], grad(*GREEN), "rect"),
                               layer([40, 64, 80, 56], grad("#fff1dc", "#ecd3ad"), "rect", outline=O3),
                               layer([32, 28, 96, 40], grad(*CORAL), "triangle", pointing="up", outline=O3),
                               layer([70, 88, 20, 32], "#8d5c38", "rect", outline=O3)])
    s["d5_pic_tree"] = frame([layer([14, 118, 132, 28], grad(*GREEN), "rect"),
                              layer([72, 80, 16, 42], "#8d5c38", "rect", outline=O3),
                              layer([38, 24, 84, 70], grad("#7cc45f", "#3f8a3a"), "ellipse", outline=O3)])
    s["d5_wheel_stand"] = sprite((620, 300), "roundedRect", grad("#6e4126", "#4a2c18"), 5, INK, cornerRadius=40, layers=[
        layer([30, 24, 560, 200], "#00000033", "roundedRect", cornerRadius=30),
        layer([250, 236, 120, 40], grad(*GOLD), "capsule", outline=O3),
        # Drag me: arrows either side of the front picture's stand.
        layer([170, 238, 44, 36], "#fff6e6", "triangle", pointing="left", outline=O3),
        layer([406, 238, 44, 36], "#fff6e6", "triangle", pointing="right", outline=O3)])
    s["d5_open_bt"] = sprite((200, 90), "capsule", grad(*GREEN), 5, INK, shadow={"offset": [0, 5], "blur": 6},
                             caption=cap("OPEN", WHITE, 42, offset=[0, -2]))
    s["d5_curtain"] = sprite((260, 320), "rect", CLEAR, 0, INK, layers=[
        layer([0, 0, 260, 24], grad("#c98a55", "#8d5c38"), "capsule", outline=O3)] +
        [layer([4 + i * 42, 14, 46, 300], grad("#9f6bb5", "#6c4a8a"), "roundedRect", cornerRadius=18, outline=O3)
         for i in range(6)])
    s["d5_curtain_open"] = sprite((260, 320), "rect", CLEAR, 0, INK, layers=[
        layer([0, 0, 260, 24], grad("#c98a55", "#8d5c38"), "capsule", outline=O3),
        layer([0, 14, 50, 300], grad("#9f6bb5", "#6c4a8a"), "roundedRect", cornerRadius=18, outline=O3),
        layer([210, 14, 50, 300], grad("#9f6bb5", "#6c4a8a"), "roundedRect", cornerRadius=18, outline=O3)])
    s["d5_window"] = sprite((240, 300), "roundedRect", grad(*WOOD), 5, INK, cornerRadius=10, layers=[
        layer([18, 18, 204, 246], grad("#9fd8f5", "#e9f6ff"), "rect", outline=O3),
        layer([114, 18, 12, 246], "#c98a55", "rect"), layer([18, 136, 204, 12], "#c98a55", "rect"),
        layer([0, 262, 240, 38], grad("#d79a63", "#a86b40"), "rect", outline=O3)])
    # The glass case: its frame, and the two glass doors that swing open.
    s["d5_case"] = sprite((300, 230), "roundedRect", grad(*WOOD), 5, INK, cornerRadius=14, layers=[
        layer([20, 20, 260, 170], "#4a2c18", "rect", outline=O3),
        layer([20, 150, 260, 12], "#8d5c38", "rect"),
        layer([120, 196, 60, 24], grad(*GOLD), "roundedRect", cornerRadius=6, outline=O3)])
    s["d5_case_glass"] = {"size": [260, 170], "shape": "rect", "fill": "#cfefff88", "outline": O,
                          "layers": [layer([129, 0, 3, 170], INK, "rect"), layer([30, 20, 20, 120], "#ffffff77", "capsule", rotation=20),
                                     layer([160, 20, 20, 120], "#ffffff77", "capsule", rotation=20),
                                     layer([118, 76, 24, 24], grad(*GOLD), "circle", outline=O3)]}
    s["d5_case_doors_open"] = {"size": [300, 170], "shape": "rect", "fill": CLEAR, "outline": {"width": 0},
                               "layers": [layer([0, 0, 36, 170], "#cfefffaa", "rect", outline=O3),
                                          layer([264, 0, 36, 170], "#cfefffaa", "rect", outline=O3)]}
    s["d5_reader"] = sprite((110, 150), "roundedRect", grad("#5f6b76", "#3c454d"), 4, INK, cornerRadius=14, layers=[
        layer([16, 16, 78, 56], grad("#2f3f74", "#1d2a52"), "roundedRect", cornerRadius=8, outline=O3),
        layer([36, 90, 38, 38], "#e0533f", "circle", outline=O3)])
    s["d5_reader_ok"] = sprite((110, 150), "roundedRect", grad("#5f6b76", "#3c454d"), 4, INK, cornerRadius=14, layers=[
        layer([16, 16, 78, 56], grad("#9fdc72", "#4f9f45"), "roundedRect", cornerRadius=8, outline=O3),
        layer([36, 90, 38, 38], "#9fdc72", "circle", outline=O3)])
    s["d5_alarm"] = {"size": [750, 1400], "shape": "rect", "fill": "#e0533f66", "outline": {"width": 0}}
    return s


def train_atlas():
    s = {}
    # The landscape, 800 px wide so two copies tile; props ride on it.
    s["d6_land"] = {"size": [800, 300], "shape": "rect", "fill": grad("#9fd8f5", "#e9f6ff"), "outline": {"width": 0},
                    "layers": [layer([-100, 150, 520, 260], grad("#8ccf6a", "#5ea84c"), "ellipse"),
                               layer([330, 170, 600, 240], grad("#7cc45f", "#4f9f45"), "ellipse"),
                               layer([0, 250, 800, 50], grad("#c9a06a", "#a87f4c"), "rect"),
                               layer([0, 262, 800, 6], "#6f5a44", "rect"),
                               layer([120, 40, 110, 44], "#ffffffdd", "capsule"), layer([520, 70, 140, 50], "#ffffffcc", "capsule")]}
    # The harbour the train pulls in at, seen through the window once the ticket is read.
    s["d6_harbour"] = {"size": [640, 300], "shape": "rect", "fill": grad("#9fd8f5", "#e9f6ff"), "outline": {"width": 0},
                       "layers": [layer([0, 170, 640, 130], grad("#4f9fd6", "#2f74b5"), "rect"),
                                  layer([40, 140, 220, 40], grad("#c9a06a", "#a87f4c"), "rect", outline=O3),
                                  layer([430, 40, 50, 150], WHITE, "rect", outline=O3), layer([430, 80, 50, 24], CORAL[1], "rect"),
                                  layer([430, 130, 50, 24], CORAL[1], "rect"),
                                  layer([424, 14, 62, 30], "#ffe27a", "roundedRect", cornerRadius=6, outline=O3),
                                  layer([280, 200, 110, 34], grad("#e0533f", "#b33a2a"), "roundedRect", cornerRadius=10, outline=O3),
                                  layer([330, 140, 6, 62], INK, "rect"),
                                  layer([336, 144, 44, 50], WHITE, "triangle", pointing="right", outline=O3),
                                  layer([60, 30, 140, 50], "#ffffffdd", "capsule")]}
    s["d6_cow"] = sprite((110, 80), "rect", CLEAR, 0, INK, layers=[
        layer([10, 20, 80, 44], WHITE, "roundedRect", cornerRadius=18, outline=O3),
        layer([30, 28, 22, 16], INK, "ellipse"), layer([82, 10, 28, 30], WHITE, "roundedRect", cornerRadius=10, outline=O3),
        layer([20, 58, 10, 22], INK, "rect"), layer([66, 58, 10, 22], INK, "rect")])
    s["d6_windmill"] = sprite((120, 200), "rect", CLEAR, 0, INK, layers=[
        layer([40, 70, 40, 130], grad("#fff1dc", "#ecd3ad"), "rect", outline=O3),
        *[layer([54, 0, 12, 140], "#8d5c38", "capsule", rotation=r, outline=O3) for r in (0, 90)],
        layer([50, 60, 20, 20], INK, "circle")])
    s["d6_balloon"] = sprite((80, 120), "rect", CLEAR, 0, INK, layers=[
        layer([0, 0, 80, 86], grad(*CORAL), "ellipse", outline=O3), layer([26, 96, 28, 22], "#8d5c38", "rect", outline=O3),
        layer([30, 84, 4, 14], INK, "rect"), layer([46, 84, 4, 14], INK, "rect")])
    s["d6_lighthouse"] = sprite((70, 200), "rect", CLEAR, 0, INK, layers=[
        layer([14, 40, 42, 160], WHITE, "rect", outline=O3), layer([14, 80, 42, 24], CORAL[1], "rect"),
        layer([14, 140, 42, 24], CORAL[1], "rect"), layer([10, 14, 50, 30], "#ffe27a", "roundedRect", cornerRadius=6, outline=O3)])
    # The compartment around the window (drawn over the landscape).
    wall = grad("#e9d8c0", "#d8c0a0")
    s["d6_wall_top"] = {"size": [750, 260], "shape": "rect", "fill": wall, "outline": {"width": 0},
                        "layers": [layer([0, 240, 750, 20], "#8d5c38", "rect")]}
    s["d6_wall_bottom"] = {"size": [750, 820], "shape": "rect", "fill": wall, "outline": {"width": 0},
                           "layers": [layer([0, 0, 750, 24], "#8d5c38", "rect"), layer([0, 560, 750, 260], grad(*GREY), "rect")]}
    s["d6_wall_side"] = {"size": [80, 320], "shape": "rect", "fill": wall, "outline": {"width": 0}}
    s["d6_window_frame"] = {"size": [630, 300], "shape": "roundedRect", "cornerRadius": 30, "fill": CLEAR,
                            "outline": {"width": 14, "color": "#8d99a4"},
                            "layers": [layer([0, 0, 630, 300], CLEAR, "roundedRect", cornerRadius=30, outline=O)]}
    s["d6_seat"] = sprite((420, 300), "rect", CLEAR, 0, INK, layers=[
        layer([20, 0, 380, 190], grad("#3a9c90", "#2a7a70"), "roundedRect", cornerRadius=40, outline=O),
        layer([0, 170, 420, 80], grad("#4fb3a6", "#3a9c90"), "roundedRect", cornerRadius=30, outline=O),
        layer([30, 250, 24, 50], "#5f6b76", "rect", outline=O3), layer([366, 250, 24, 50], "#5f6b76", "rect", outline=O3)])
    s["d6_locker"] = sprite((280, 200), "roundedRect", grad("#aab4bc", "#7d8891"), 5, INK, cornerRadius=14, layers=[
        layer([16, 16, 248, 168], CLEAR, "roundedRect", cornerRadius=10, outline={"width": 3, "color": "#4a545c"}),
        layer([120, 150, 40, 16], INK, "capsule"),
        # A sleeve of the coat sticks out under the door.
        layer([190, 178, 40, 30], grad("#e9a92a", "#c98a1f"), "roundedRect", cornerRadius=8, outline=O3)])
    s["d6_locker_open"] = sprite((280, 200), "roundedRect", "#3c454d", 5, INK, cornerRadius=14, layers=[
        layer([16, 16, 248, 168], "#262c31", "roundedRect", cornerRadius=10),
        layer([-4, 10, 30, 180], grad("#aab4bc", "#7d8891"), "rect", outline=O3)])
    s["d6_door"] = sprite((220, 420), "roundedRect", grad("#aab4bc", "#7d8891"), 5, INK, cornerRadius=16, layers=[
        layer([40, 40, 140, 150], grad("#cfefff", "#9fd8f5"), "roundedRect", cornerRadius=14, outline=O3),
        layer([100, 40, 4, 360], "#4a545c", "rect"),
        layer([20, 360, 180, 40], "#e9a92a", "rect", caption=cap("EXIT", INK, 26))])
    s["d6_door_open"] = sprite((220, 420), "roundedRect", grad("#fff5c8", "#ffd88a"), 5, INK, cornerRadius=16, layers=[
        layer([0, 0, 30, 420], grad("#aab4bc", "#7d8891"), "rect", outline=O3),
        layer([190, 0, 30, 420], grad("#aab4bc", "#7d8891"), "rect", outline=O3),
        layer([60, 300, 100, 60], grad("#8ccf6a", "#5ea84c"), "ellipse")])
    s["d6_reader"] = sprite((90, 130), "roundedRect", grad("#5f6b76", "#3c454d"), 4, INK, cornerRadius=12, layers=[
        layer([14, 14, 62, 44], "#1d2a52", "roundedRect", cornerRadius=6, caption=cap("TICKET", "#9fd8f5", 14)),
        layer([26, 74, 38, 38], "#e0533f", "circle", outline=O3)])
    s["d6_reader_ok"] = sprite((90, 130), "roundedRect", grad("#5f6b76", "#3c454d"), 4, INK, cornerRadius=12, layers=[
        layer([14, 14, 62, 44], grad(*GREEN), "roundedRect", cornerRadius=6, caption=cap("OK", WHITE, 22)),
        layer([26, 74, 38, 38], "#9fdc72", "circle", outline=O3)])
    s["d6_brake"] = sprite((110, 190), "rect", CLEAR, 0, INK, layers=[
        layer([10, 0, 90, 120], "#e9a92a", "roundedRect", cornerRadius=12, outline=O,
              caption=cap("SOS", INK, 26, offset=[0, -24])),
        layer([44, 60, 22, 100], grad("#d0d6db", "#8d99a4"), "rect", outline=O3),
        layer([14, 140, 82, 42], grad(*CORAL), "capsule", outline=O)])
    s["d6_board"] = {"size": [600, 80], "shape": "roundedRect", "cornerRadius": 12, "fill": "#14171b",
                     "outline": {"width": 5, "color": INK}}
    s["d6_board_cap"] = {"size": [50, 80], "shape": "rect", "fill": grad("#aab4bc", "#7d8891"),
                         "outline": O3}
    s["d6_stop"] = {"size": [750, 1400], "shape": "rect", "fill": "#2b1d14aa", "outline": {"width": 0}}
    return s


def main():
    sprites = {}
    sprites.update(slot_atlas())
    sprites.update(gallery_atlas())
    sprites.update(train_atlas())
    write("RoomGamesAtlas", {"pixelsPerUnit": 100, "sprites": sprites})


if __name__ == "__main__":
    main()
