#!/usr/bin/env python3
"""The achievement card art: what every card shares and the card pictures of the days.

card_shared_sprites() goes into AchieveAtlas (written by make_atlases.py with the album's title):
the three background frames named by the card table's BG_Color ("1" bronze, "2" silver, "3" gold;
drawn over the picture, so their middle is clear), the locked cover, the empty slot, the star, the
album page and the pop-up ribbon. This script writes CardAtlas1: the card pictures (their names are
texts of the language table, "card_name_" + ID). Run
`python3 tools/art/make_card_atlases.py` from the repository root; the JSON files are what ships.
"""
from make_atlases import O, O3, CREAM, CREAM2, CORAL, GOLD, GREEN, INK, PEACH, WHITE, WOOD, cap, grad, layer, ribbon, \
    sprite, write

CARD = (196, 270)  # one album slot; the new-card pop-up stretches the same art


def frame(colours, gem):
    """A card border with a clear middle and a gem at the top, drawn over the card picture."""
    w, h = CARD
    return {"size": [w, h], "shape": "roundedRect", "cornerRadius": 22, "fill": "#00000000",
            "outline": {"width": 12, "color": colours[1]},
            "layers": [layer([3, 3, w - 6, h - 6], "#00000000", "roundedRect", cornerRadius=20,
                             outline={"width": 4, "color": colours[0]}),
                       layer([0, 0, w, h], "#00000000", "roundedRect", cornerRadius=22, outline=O),
                       layer([w / 2 - 17, -2, 34, 34], grad(*gem), "circle", outline=O),
                       layer([w / 2 - 8, 5, 10, 10], "#ffffffaa", "circle")]}


def star(size=44, colours=GOLD):
    s = size
    return {"size": [s, s], "shape": "rect", "fill": "#00000000", "outline": {"width": 0},
            "layers": [layer([2, 0, s - 4, s * 0.78], grad(*colours), "triangle", pointing="up",
                             outline=O3),
                       layer([2, s * 0.24, s - 4, s * 0.76], grad(*colours), "triangle", pointing="down",
                             outline=O3),
                       layer([s * 0.3, s * 0.3, s * 0.4, s * 0.4], colours[0], "circle")]}


def picture(sky, scene):
    """A card picture: the scene, a little lower than the middle, over a floor; the name is a text."""
    w, h = CARD
    return {"size": [w, h], "shape": "roundedRect", "cornerRadius": 22, "fill": grad(*sky),
            "outline": {"width": 0},
            "layers": [layer([0, h - 64, w, 64], "#ffffff30", "rect")] +
                      [dict(l, rect=[l["rect"][0], l["rect"][1] + 36, l["rect"][2], l["rect"][3]]) for l in scene]}


def card_shared_sprites():
    s = {}
    s["1"] = frame(("#f2c08a", "#b9763f"), ("#ffb08a", "#d0603a"))
    s["2"] = frame(("#eef2f6", "#9aa6b0"), ("#bfe6ff", "#4f8fc4"))
    s["3"] = frame(("#fff0a0", "#e1a623"), ("#ffe27a", "#d98a1f"))
    w, h = CARD
    s["card_locked"] = sprite(CARD, "roundedRect", grad("#8a7f96", "#5d536b"), 4, INK, cornerRadius=22, layers=[
        layer([18, 18, w - 36, h - 36], "#00000000", "roundedRect", cornerRadius=16,
              outline={"width": 3, "color": "#ffffff44"}),
        layer([w / 2 - 44, h / 2 - 66, 88, 88], "#ffffff22", "circle"),
        layer([w / 2 - 44, h / 2 - 66, 88, 88], "#00000000", "circle", caption=cap("?", "#f3e6cf", 72))])
    s["card_star"] = star()
    s["album_page"] = sprite((650, 760), "roundedRect", grad(CREAM, CREAM2), 6, INK, cornerRadius=40,
                             shadow={"offset": [0, 8], "blur": 12},
                             layers=[layer([40, 130, 570, 400], "#f3d6ad", "roundedRect", cornerRadius=30,
                                           outline={"width": 3, "color": "#d9a978"}),
                                     layer([250, 24, 150, 84], grad(*PEACH), "capsule", outline=O)])
    # A slot without a card on its page: a faint outline only.
    s["card_empty"] = {"size": list(CARD), "shape": "roundedRect", "cornerRadius": 22, "fill": "#ffffff33",
                       "outline": {"width": 4, "color": "#d9a97888"}}
    # The new-card pop-up's ribbon; its words are a text over it.
    s["album_ribbon"] = ribbon((380, 96), CORAL, "", 50)
    return s


def card_atlas():
    w, h = CARD
    s = {}
    night = ("#2f3f74", "#6a5a9c")
    warm = ("#ffe3b8", "#f7a46b")
    mint = ("#dff4e4", "#9fd4b0")
    # Day 1, "Clean escape": the door opened at the first try, with the key in it.
    door = [layer([48, 34, 100, 150], grad("#b5744a", "#83502f"), "roundedRect", cornerRadius=10, outline=O),
            layer([60, 48, 76, 54], "#00000000", "roundedRect", cornerRadius=6, outline={"width": 3, "color": "#6e4126"}),
            layer([60, 112, 76, 54], "#00000000", "roundedRect", cornerRadius=6, outline={"width": 3, "color": "#6e4126"}),
            layer([124, 104, 18, 18], grad(*GOLD), "circle", outline=O3),
            layer([138, 96, 34, 10], "#e2a52c", "capsule", rotation=-20, outline={"width": 2, "color": INK}),
            layer([20, 22, 30, 30], "#fff6b0", "circle"), layer([150, 30, 20, 20], "#fff6b088", "circle")]
    scenes = {}
    scenes["card_1_1"] = (warm, door)
    # Day 1, "Under the rug": something glints under the lifted rug.
    scenes["card_1_2"] = (warm, [
        layer([18, 130, 160, 50], grad("#e9795f", "#c9553f"), "ellipse", outline=O),
        layer([40, 100, 120, 60], grad("#f08f70", "#d9654b"), "ellipse", rotation=-18, outline=O),
        layer([84, 60, 34, 34], "#fff6b0", "circle"), layer([96, 38, 10, 78], "#fff6b0", "capsule"),
        layer([62, 72, 78, 10], "#fff6b0", "capsule"), layer([92, 68, 18, 18], WHITE, "circle")])
    # Day 2, "Live wire": the green switch up and the lamp lit, at the first try.
    scenes["card_2_1"] = (night, [
        layer([46, 40, 104, 140], grad("#d0d6db", "#9aa6b0"), "roundedRect", cornerRadius=12, outline=O),
        layer([70, 62, 56, 96], "#5f6b76", "roundedRect", cornerRadius=8),
        layer([80, 70, 36, 44], grad(*GREEN), "roundedRect", cornerRadius=6, outline=O3),
        layer([150, 30, 30, 30], "#9fdc72", "circle", outline=O3),
        layer([142, 22, 46, 46], "#9fdc7244", "circle"),
        layer([24, 150, 30, 8], "#fff3c4", "capsule", rotation=-40), layer([22, 128, 24, 6], "#fff3c4", "capsule")])
    # Day 3, "Steady hands": every item went where it belongs, no wrong drop.
    scenes["card_3_1"] = (mint, [
        layer([36, 58, 124, 110], "#ffe1c4", "roundedRect", cornerRadius=40, outline=O),
        layer([30, 36, 34, 70], "#ffe1c4", "capsule", rotation=-20, outline=O),
        layer([70, 52, 52, 52], grad("#ffe27a", "#dd9a1f"), "circle", outline=O,
              caption=cap("1", "#8a5a12", 26)),
        layer([112, 26, 20, 40], "#3a9c90", "capsule", rotation=30),
        layer([136, 40, 44, 12], GREEN[1], "capsule", rotation=-50, outline={"width": 2, "color": INK}),
        layer([120, 56, 24, 12], GREEN[1], "capsule", rotation=40, outline={"width": 2, "color": INK})])
    # Day 3, "Reader": the note from the chest, read.
    scenes["card_3_2"] = (warm, [
        layer([40, 30, 116, 140], "#fffaf0", "rect", rotation=-6, outline=O),
        layer([56, 56, 84, 6], "#9db4d8", "rect", rotation=-6), layer([56, 78, 84, 6], "#9db4d8", "rect", rotation=-6),
        layer([56, 100, 60, 6], "#9db4d8", "rect", rotation=-6),
        layer([86, 116, 60, 40], "#00000000", "rect", caption=cap("3 7", CORAL[1], 28)),
        layer([118, 120, 54, 54], "#00000000", "circle", outline={"width": 7, "color": "#6f4a2e"}),
        layer([160, 164, 14, 34], "#6f4a2e", "capsule", rotation=-45)])
    # Day 3, "Locksmith": the chest open, its padlock off.
    scenes["card_3_3"] = (night, [
        layer([26, 96, 144, 84], grad("#c98a55", "#8d5c38"), "roundedRect", cornerRadius=14, outline=O),
        layer([26, 50, 144, 44], grad("#a86b40", "#d79a63"), "roundedRect", cornerRadius=14, rotation=-12, outline=O),
        layer([40, 104, 116, 26], "#4a2c18", "roundedRect", cornerRadius=6),
        layer([70, 100, 56, 22], "#fff1a8aa", "ellipse"),
        layer([128, 128, 40, 44], grad(*GOLD), "roundedRect", cornerRadius=8, rotation=18, outline=O),
        layer([134, 104, 24, 34], "#00000000", "capsule", rotation=40, outline={"width": 6, "color": "#8d99a4"})])
    # Day 4, "Jackpot": three stars in the slot machine's window.
    scenes["card_4_1"] = (night, [
        layer([24, 40, 148, 120], grad("#ff8a72", "#c9412f"), "roundedRect", cornerRadius=16, outline=O),
        layer([36, 72, 124, 56], "#fff6e6", "rect", outline=O3),
        *[layer([40 + i * 40, 72, 40, 56], "#00000000", "rect", caption=cap("★", "#e9a92a", 38, padding=0))
          for i in range(3)],
        layer([76, 136, 44, 16], "#ffe27a", "capsule", outline={"width": 2, "color": INK})])
    # Day 5, "Sharp eye": the boat picture in front of the wheel.
    scenes["card_5_1"] = (mint, [
        layer([20, 70, 60, 60], grad("#c98a55", "#99603a"), "roundedRect", cornerRadius=6, outline=O),
        layer([116, 70, 60, 60], grad("#c98a55", "#99603a"), "roundedRect", cornerRadius=6, outline=O),
        layer([52, 40, 92, 110], grad("#c98a55", "#99603a"), "roundedRect", cornerRadius=8, outline=O),
        layer([62, 50, 72, 90], grad("#bfe6f5", "#eaf7fb"), "rect"),
        layer([62, 108, 72, 32], "#2f74b5", "rect"),
        layer([74, 96, 48, 16], "#e0533f", "roundedRect", cornerRadius=5, outline={"width": 2, "color": INK}),
        layer([96, 62, 4, 36], INK, "rect"), layer([100, 64, 20, 28], WHITE, "triangle", pointing="right")])
    # Day 6, "Right on time": the train at the harbour, its door open.
    scenes["card_6_1"] = (warm, [
        layer([0, 140, 196, 40], "#2f74b5", "rect"),
        layer([20, 70, 120, 76], grad("#aab4bc", "#7d8891"), "roundedRect", cornerRadius=16, outline=O),
        layer([32, 84, 30, 26], "#cfefff", "roundedRect", cornerRadius=4, outline={"width": 2, "color": INK}),
        layer([98, 84, 30, 56], "#fff5c8", "rect", outline={"width": 2, "color": INK}),
        layer([150, 40, 24, 100], WHITE, "rect", outline=O3),
        layer([150, 70, 24, 14], CORAL[1], "rect"), layer([146, 26, 32, 18], "#ffe27a", "roundedRect", cornerRadius=4,
                                                          outline=O3)])
    # Day 7, "Ace pilot": the little plane among the bursts of three drones it brought down.
    scenes["card_7_1"] = (night, [
        layer([30, 28, 46, 46], grad("#fff3a8", "#ff8a3a"), "circle", outline=O),
        layer([120, 20, 50, 50], grad("#fff3a8", "#ff8a3a"), "circle", outline=O),
        layer([74, 4, 40, 40], grad("#fff3a8", "#ff8a3a"), "circle", outline=O),
        layer([44, 110, 108, 26], grad("#7fd6c8", "#3a9c90"), "capsule", outline=O),
        layer([84, 64, 28, 104], grad(WHITE, "#cfe9f5"), "capsule", outline=O),
        layer([90, 82, 16, 20], "#3a9ad9", "ellipse"),
        layer([70, 156, 56, 16], grad("#7fd6c8", "#3a9c90"), "capsule", outline=O3)])
    # Day 8, "Green thumb": the seedling kept from the crows, in flower.
    scenes["card_8_1"] = (mint, [
        layer([92, 60, 12, 86], grad(*GREEN), "capsule", outline=O3),
        layer([50, 84, 48, 24], grad(*GREEN), "ellipse", rotation=-20, outline=O3),
        layer([98, 76, 48, 24], grad(*GREEN), "ellipse", rotation=20, outline=O3),
        *[layer([76 + dx, 26 + dy, 36, 36], grad("#ff9ec4", "#e0537f"), "circle", outline=O3)
          for dx, dy in ((-22, 0), (22, 0), (0, -20), (0, 20))],
        layer([80, 30, 36, 36], grad(*GOLD), "circle", outline=O3),
        layer([50, 136, 96, 44], grad("#e0805a", "#b0553a"), "roundedRect", cornerRadius=10, outline=O),
        layer([42, 130, 112, 18], grad("#f09a72", "#c9603f"), "capsule", outline=O3)])
    # Day 9, "Safe and sound": the chick home under the hen's wing after the storm.
    scenes["card_9_1"] = (("#8fcff0", "#dff2fb"), [
        layer([130, 0, 50, 50], "#ffd75e", "circle"),
        layer([40, 70, 130, 84], grad(WHITE, "#eadfcf"), "ellipse", outline=O),
        layer([118, 40, 56, 56], grad(WHITE, "#eadfcf"), "circle", outline=O),
        layer([130, 26, 18, 22], CORAL[1], "circle", outline=O3),
        layer([168, 62, 22, 16], PEACH[1], "triangle", pointing="right", outline=O3),
        layer([148, 56, 10, 10], INK, "circle"),
        layer([22, 118, 60, 56], grad("#fff09a", "#f5c431"), "circle", outline=O),
        layer([30, 136, 9, 9], INK, "circle"),
        layer([8, 142, 18, 12], GOLD[1], "triangle", pointing="left", outline={"width": 2, "color": INK})])
    # Day 10, "Mended note": the torn note taped together on the corkboard.
    scenes["card_10_1"] = (("#dfe6f5", "#9fb0d8"), [
        layer([24, 40, 148, 110], grad("#e8b983", "#cf955c"), "roundedRect", cornerRadius=8, outline=O),
        layer([40, 56, 58, 78], "#fffaf0", "rect", rotation=-4, outline=O3),
        layer([98, 56, 58, 78], "#fffaf0", "rect", rotation=4, outline=O3),
        layer([48, 70, 40, 40], "#00000000", "rect", caption=cap("★", "#4f9f45", 40, padding=0)),
        layer([110, 74, 34, 34], "#3f7fc4", "circle", outline=O3),
        layer([84, 50, 28, 90], "#fff3a8cc", "rect")])
    # Day 11, "Fair weight": the balance level at the first try, the 2 and the 3 against the sack.
    scenes["card_11_1"] = ((("#fbeec4", "#e9cd7a")), [
        layer([30, 70, 136, 12], "#c9982f", "capsule", outline=O3),
        layer([92, 76, 12, 90], "#c9982f", "rect", outline=O3),
        layer([64, 160, 68, 16], grad(*WOOD), "capsule", outline=O3),
        layer([22, 30, 50, 44], "#d8b98a", "roundedRect", cornerRadius=14, outline=O3,
              caption=cap("5", INK, 24)),
        layer([120, 40, 26, 30], "#9aa6b0", "roundedRect", cornerRadius=6, outline=O3,
              caption=cap("2", WHITE, 16)),
        layer([148, 36, 30, 34], "#9aa6b0", "roundedRect", cornerRadius=6, outline=O3,
              caption=cap("3", WHITE, 18)),
        layer([94, 30, 8, 40], CORAL[1], "capsule")])
    # Day 12, "Projectionist": the projector's beam on the screen, the loose brick crossed.
    scenes["card_12_1"] = (("#3b2f55", "#6a5a9c"), [
        layer([30, 16, 136, 90], "#fff6b0", "roundedRect", cornerRadius=8, outline=O),
        *[layer([40 + c * 42, 30 + r * 32, 36, 24], "#d9805a", "roundedRect", cornerRadius=4,
                outline={"width": 2, "color": INK}) for r in range(2) for c in range(3)],
        layer([118, 24, 44, 36], "#00000000", "ellipse", outline={"width": 5, "color": CORAL[1]}),
        layer([60, 106, 76, 60], "#fff6b055", "triangle", pointing="down"),
        layer([56, 150, 84, 40], grad("#5f6b76", "#3c454d"), "roundedRect", cornerRadius=10, outline=O),
        layer([126, 158, 24, 24], "#9fd8f5", "circle", outline=O3)])
    # Day 13, "Chef's Special": the soup done on two flames.
    import make_late_days as late
    scenes["card_13_1"] = (mint, [
        *[layer([52 + i * 34, 20 + (i % 2) * 10, 16, 50], "#ffffffcc", "capsule", rotation=(i - 1) * 12) for i in range(3)],
        layer([28, 70, 140, 84], grad(*late.COPPER), "roundedRect", cornerRadius=26, outline=O),
        layer([34, 74, 128, 22], grad("#f0c27a", "#c98a3f"), "ellipse", outline=O3),
        *late.mushroom(56, 62, 30), *late.mushroom(104, 64, 26),
        *late.flame(60, 156, 34), *late.flame(104, 156, 34)])
    # Day 14, "On the Hour": the clock set to three.
    scenes["card_14_1"] = (("#c9d6e6", "#8d9fbc"), [
        layer([28, 24, 140, 140], grad(CREAM, CREAM2), "circle", outline=O),
        layer([92, 40, 12, 64], INK, "capsule"), layer([94, 90, 56, 12], late.RED, "capsule"),
        layer([86, 84, 24, 24], grad(*late.BRASS), "circle", outline=O3),
        *late.gear(120, 130, 56, late.BRASS)])
    # Day 15, "Last Train": the lightning drink that woke the guard.
    scenes["card_15_1"] = (late.NAVY, [
        layer([130, 10, 44, 44], "#fff6b0", "circle"), layer([146, 4, 40, 40], late.NAVY[0], "circle"),
        *late.can(40, 40, 120, "power"),
        layer([20, 160, 156, 16], WHITE, "capsule", outline=O3)])
    for key, (sky, scene) in scenes.items():
        s[key] = picture(sky, scene)
    return {"pixelsPerUnit": 100, "sprites": s}


if __name__ == "__main__":
    import make_atlases
    write("AchieveAtlas", make_atlases.achieve_atlas())
    write("CardAtlas1", card_atlas())
