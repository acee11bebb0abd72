#!/usr/bin/env python3
"""Writes the atlas of the arcade days (content/Atlas/ArcadeAtlas.atlas.json): day 7's arcade
corner with its cabinet and the plane shooter drawn on its screen, and day 8's rooftop garden with
its seedling, the watering robot and the crows.

Same palette and helpers as make_atlases.py; run `python3 tools/art/make_arcade_days.py` from the
repository root after editing, the JSON is what ships. The shooter's screen is one big backdrop
drawn over the room while the game runs; its controls are separate sprites so each can be pressed.
"""
import pathlib
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from make_atlases import (CLEAR, O, O3, CORAL, GOLD, GREEN, GREY, INK, PEACH, TEAL, WHITE, WOOD,  # noqa: E402
                          cap, grad, layer, sprite, write)

NIGHT = ("#2b2550", "#15122b")


def plane(x, y, s):
    """The player's little plane, nose up, filling an s × s box at (x, y)."""
    return [layer([x + s * 0.05, y + s * 0.45, s * 0.9, s * 0.22], grad(*TEAL), "capsule", outline=O3),
            layer([x + s * 0.38, y + s * 0.05, s * 0.24, s * 0.85], grad(WHITE, "#cfe9f5"), "capsule", outline=O3),
            layer([x + s * 0.44, y + s * 0.2, s * 0.12, s * 0.16], "#3a9ad9", "ellipse"),
            layer([x + s * 0.3, y + s * 0.8, s * 0.4, s * 0.12], grad(*TEAL), "capsule", outline=O3)]


def drone(x, y, s):
    """An enemy drone: a round body with a red eye and two rotors."""
    return [layer([x, y + s * 0.08, s * 0.36, s * 0.14], GREY[1], "capsule", outline=O3),
            layer([x + s * 0.64, y + s * 0.08, s * 0.36, s * 0.14], GREY[1], "capsule", outline=O3),
            layer([x + s * 0.15, y + s * 0.22, s * 0.7, s * 0.62], grad("#b48ae0", "#6b3fa8"), "circle", outline=O),
            layer([x + s * 0.36, y + s * 0.42, s * 0.28, s * 0.24], grad(*CORAL), "circle", outline=O3)]


def pad(colours, layers):
    return sprite((150, 150), "circle", grad(*colours), 5, INK, shadow={"offset": [0, 5], "blur": 6}, layers=layers)


def arcade_atlas():
    s = {}
    # The cabinet of the room: dark screen until a token goes in.
    def cabinet(screen):
        return sprite((300, 520), "rect", CLEAR, 0, INK, layers=[
            layer([0, 0, 300, 520], grad("#4a6fd1", "#2c438f"), "roundedRect", cornerRadius=26, outline=O),
            layer([22, 18, 256, 70], grad(*GOLD), "roundedRect", cornerRadius=16, outline=O3,
                  caption=cap("SKY  ACE", INK, 40)),
            layer([30, 104, 240, 200], NIGHT[1], "roundedRect", cornerRadius=14, outline=O)] + screen + [
            layer([0, 318, 300, 80], grad("#3553a8", "#22346e"), "rect", outline=O3),
            layer([54, 336, 18, 44], "#333333", "capsule"), layer([44, 326, 38, 30], grad(*CORAL), "circle", outline=O3),
            layer([180, 340, 36, 36], grad(*CORAL), "circle", outline=O3),
            layer([230, 340, 36, 36], grad(*GOLD), "circle", outline=O3),
            # The token slot.
            layer([110, 420, 80, 70], "#1b2444", "roundedRect", cornerRadius=10, outline=O3),
            layer([142, 432, 16, 46], GOLD[0], "capsule")])
    stars = [layer([60 + (i * 53) % 200, 124 + (i * 37) % 160, 6, 6], "#ffffffaa", "circle") for i in range(9)]
    s["d7_cabinet"] = cabinet(stars + [layer([40, 176, 220, 50], CLEAR, "rect", caption=cap("INSERT TOKEN", "#ffe27a", 26))])
    s["d7_cabinet_on"] = cabinet(stars + plane(120, 226, 60) + drone(80, 130, 44) + drone(176, 150, 44))
    s["d7_crate"] = sprite((220, 170), "roundedRect", grad(*WOOD), 5, INK, cornerRadius=10, layers=[
        layer([0, 0, 220, 44], grad("#d79a63", "#b07648"), "roundedRect", cornerRadius=10, outline=O3),
        layer([16, 60, 188, 12], "#8a5530", "rect"), layer([16, 110, 188, 12], "#8a5530", "rect")])
    s["d7_crate_open"] = sprite((220, 170), "roundedRect", grad(*WOOD), 5, INK, cornerRadius=10, layers=[
        layer([10, 0, 200, 40], "#5e3a22", "rect", outline=O3),
        layer([16, 60, 188, 12], "#8a5530", "rect"), layer([16, 110, 188, 12], "#8a5530", "rect")])
    # The shooter's screen over the room while it runs, and its pieces.
    s["d7_screen"] = sprite((750, 1120), "roundedRect", grad(*NIGHT), 8, INK, cornerRadius=30, layers=[
        *[layer([40 + (i * i * 131 + i * 53) % 670, 40 + (i * 419 + i * i * 17) % 1000, 6 + (i % 3) * 3,
                 6 + (i % 3) * 3], "#ffffff88", "circle") for i in range(24)],
        layer([0, 900, 750, 4], "#ffffff33", "rect")])
    s["d7_plane"] = sprite((90, 90), "rect", CLEAR, 0, INK, layers=plane(0, 0, 90))
    s["d7_drone"] = sprite((90, 90), "rect", CLEAR, 0, INK, layers=drone(0, 0, 90))
    s["d7_shot"] = sprite((14, 34), "capsule", "#fff3a8", 2, INK)
    s["d7_bomb"] = sprite((30, 40), "ellipse", grad("#5a5a66", "#22222a"), 3, INK,
                          layers=[layer([10, 2, 10, 10], "#ffd23a", "circle")])
    s["d7_hit"] = sprite((80, 80), "circle", grad("#fff3a8", "#ff8a3a"), 3, INK, caption=cap("!", CORAL[1], 40))
    s["d7_boom"] = sprite((160, 160), "circle", grad("#fff3a8", "#ff6a3a"), 5, INK, caption=cap("BOOM", CORAL[1], 36))
    s["d7_bt_left"] = pad(PEACH, [layer([40, 45, 60, 60], INK, "triangle", pointing="left")])
    s["d7_bt_right"] = pad(PEACH, [layer([50, 45, 60, 60], INK, "triangle", pointing="right")])
    s["d7_bt_fire"] = pad(GOLD, [layer([66, 30, 18, 60], "#fff3a8", "capsule", outline=O3),
                                 layer([66, 100, 18, 18], "#fff3a8", "circle", outline=O3)])
    s["d7_bt_bomb"] = pad(CORAL, [layer([40, 40, 70, 70], grad("#5a5a66", "#22222a"), "circle", outline=O3),
                                  layer([68, 26, 16, 20], "#ffd23a", "circle")])
    frame = lambda inner: sprite((520, 400), "roundedRect", grad("#fff6e6", "#f6e0bd"), 6, INK, cornerRadius=24,
                                 layers=inner)
    # Day 8: the rooftop garden.
    def pot(plant):
        return sprite((200, 260), "rect", CLEAR, 0, INK, layers=plant + [
            layer([30, 160, 140, 100], grad("#e0805a", "#b0553a"), "roundedRect", cornerRadius=14, outline=O),
            layer([20, 150, 160, 28], grad("#f09a72", "#c9603f"), "capsule", outline=O3)])
    stem = [layer([94, 60, 12, 100], grad(*GREEN), "capsule", outline=O3),
            layer([46, 80, 56, 30], grad(*GREEN), "ellipse", outline=O3, rotation=-20),
            layer([98, 70, 56, 30], grad(*GREEN), "ellipse", outline=O3, rotation=20)]
    s["d8_pot"] = pot([])
    s["d8_pot_seedling"] = pot(stem)
    s["d8_pot_flower"] = pot(stem + [*[layer([62 + dx, 14 + dy, 44, 44], grad("#ff9ec4", "#e0537f"), "circle", outline=O3)
                                       for dx, dy in ((-26, 0), (26, 0), (0, -24), (0, 24))],
                                     layer([78, 30, 44, 44], grad(*GOLD), "circle", outline=O3)])
    s["d8_crow"] = sprite((110, 90), "rect", CLEAR, 0, INK, layers=[
        layer([0, 20, 50, 26], "#3b3650", "ellipse", outline=O3, rotation=25),
        layer([60, 20, 50, 26], "#3b3650", "ellipse", outline=O3, rotation=-25),
        layer([25, 22, 60, 60], grad("#5a5470", "#2e2a3d"), "circle", outline=O),
        layer([44, 66, 22, 22], grad(*GOLD), "triangle", pointing="down", outline=O3),
        layer([38, 38, 12, 12], WHITE, "circle"), layer([60, 38, 12, 12], WHITE, "circle")])
    s["d8_puff"] = sprite((120, 120), "circle", "#ffffffcc", 3, INK, caption=cap("POP", "#5a5470", 30))
    s["d8_toolbox"] = sprite((240, 150), "roundedRect", grad(*CORAL), 5, INK, cornerRadius=14, layers=[
        layer([80, -4, 80, 30], CLEAR, "roundedRect", cornerRadius=12, outline={"width": 8, "color": INK}),
        layer([0, 40, 240, 16], "#c9412f", "rect"), layer([104, 48, 32, 24], grad(*GOLD), "roundedRect", cornerRadius=6, outline=O3)])
    s["d8_toolbox_open"] = sprite((240, 150), "roundedRect", grad(*CORAL), 5, INK, cornerRadius=14, layers=[
        layer([14, 10, 212, 40], "#5e2a1e", "rect", outline=O3)])
    s["d8_robot"] = sprite((180, 240), "rect", CLEAR, 0, INK, layers=[
        layer([30, 0, 120, 100], grad("#d4e3ec", "#9fb3c0"), "roundedRect", cornerRadius=24, outline=O),
        layer([52, 30, 26, 26], "#1d2a52", "circle"), layer([102, 30, 26, 26], "#1d2a52", "circle"),
        layer([20, 110, 140, 110], grad("#d4e3ec", "#9fb3c0"), "roundedRect", cornerRadius=20, outline=O),
        layer([60, 140, 60, 40], "#1d2a52", "roundedRect", cornerRadius=8, caption=cap("+ −", "#9fd8f5", 20)),
        layer([150, 140, 30, 80], grad(*TEAL), "capsule", outline=O3, rotation=-30),
        layer([40, 220, 30, 20], INK, "rect"), layer([110, 220, 30, 20], INK, "rect")])
    s["d8_robot_on"] = sprite((180, 240), "rect", CLEAR, 0, INK, layers=[
        layer([30, 0, 120, 100], grad("#d4e3ec", "#9fb3c0"), "roundedRect", cornerRadius=24, outline=O),
        layer([52, 30, 26, 26], "#9fdc72", "circle"), layer([102, 30, 26, 26], "#9fdc72", "circle"),
        layer([20, 110, 140, 110], grad("#d4e3ec", "#9fb3c0"), "roundedRect", cornerRadius=20, outline=O),
        layer([60, 140, 60, 40], "#1d2a52", "roundedRect", cornerRadius=8, caption=cap("ON", "#9fdc72", 22)),
        layer([150, 140, 30, 80], grad(*TEAL), "capsule", outline=O3, rotation=-30),
        layer([40, 220, 30, 20], INK, "rect"), layer([110, 220, 30, 20], INK, "rect")])
    s["d8_sky"] = {"size": [750, 520], "shape": "rect", "fill": grad("#8fcff0", "#dff2fb"), "outline": {"width": 0}}
    s["d8_parapet"] = sprite((750, 60), "rect", grad("#c8b8a6", "#a8927c"), 4, INK)
    s["d8_answer_1"] = frame([layer([60, 120, 150, 100], grad(*CORAL), "roundedRect", cornerRadius=12, outline=O),
                              layer([300, 70, 120, 160], grad("#d4e3ec", "#9fb3c0"), "roundedRect", cornerRadius=18, outline=O),
                              layer([220, 150, 90, 14], INK, "capsule", rotation=-20),
                              layer([100, 260, 320, 100], CLEAR, "rect", caption=cap("TAP", CORAL[1], 44))])
    s["d8_answer_2"] = frame([layer([20, 20, 480, 360], grad("#8fcff0", "#dff2fb"), "roundedRect", cornerRadius=18),
                              *[layer([100 + 120 * i, 60 + 40 * (i % 2), 80, 66], grad("#5a5470", "#2e2a3d"), "circle", outline=O3)
                                for i in range(3)],
                              layer([200, 240, 120, 120], grad("#e0805a", "#b0553a"), "roundedRect", cornerRadius=14, outline=O),
                              layer([240, 170, 40, 80], grad(*GREEN), "capsule", outline=O3)])
    # The answer pictures of the hint mall.
    s["d7_answer_1"] = frame([layer([60, 60, 170, 290], grad("#4a6fd1", "#2c438f"), "roundedRect", cornerRadius=16, outline=O),
                              layer([300, 230, 160, 120], grad(*WOOD), "roundedRect", cornerRadius=10, outline=O),
                              layer([350, 150, 60, 60], grad("#ffe27a", "#dd9a1f"), "circle", outline=O3),
                              layer([250, 120, 90, 14], INK, "capsule", rotation=-30),
                              layer([120, 270, 50, 50], CLEAR, "circle", outline={"width": 8, "color": CORAL[1]})])
    s["d7_answer_2"] = frame([layer([20, 20, 480, 360], grad(*NIGHT), "roundedRect", cornerRadius=18),
                              *drone(210, 50, 100), *plane(215, 260, 90),
                              layer([252, 170, 16, 70], "#ffd23a", "capsule"),
                              layer([400, 290, 80, 80], grad(*CORAL), "circle", outline={"width": 8, "color": GOLD[0]})])
    return s


def result_pictures():
    """Day 7's result pictures; they live in GOAtlas with the other days' (the result screen reads
    that atlas), so main() writes them into it in place."""
    s = {}
    s["day7_win"] = sprite((520, 400), "roundedRect", grad(*NIGHT), 6, INK, cornerRadius=24, layers=[
        *[layer([30 + (i * 283) % 460, 30 + (i * 419) % 340, 8, 8], "#ffffff88", "circle") for i in range(14)],
        *plane(200, 170, 120),
        layer([330, 60, 120, 120], grad("#fff3a8", "#ff8a3a"), "circle", outline=O),
        layer([60, 80, 100, 100], grad("#fff3a8", "#ff8a3a"), "circle", outline=O),
        layer([190, 24, 140, 60], grad(*GOLD), "roundedRect", cornerRadius=14, outline=O3, caption=cap("3 / 3", INK, 34))])
    s["day7_lose"] = sprite((520, 400), "roundedRect", grad("#2b2f36", "#41474f"), 6, INK, cornerRadius=24, layers=[
        *drone(90, 60, 110), *drone(320, 80, 100),
        layer([170, 150, 180, 180], grad("#fff3a8", "#ff6a3a"), "circle", outline=O, caption=cap("BOOM", CORAL[1], 40))])
    s["day8_win"] = sprite((520, 400), "roundedRect", grad("#8fcff0", "#dff2fb"), 6, INK, cornerRadius=24, layers=[
        layer([0, 300, 520, 100], grad("#d79a63", "#b07648"), "rect"),
        layer([190, 200, 140, 120], grad("#e0805a", "#b0553a"), "roundedRect", cornerRadius=14, outline=O),
        layer([254, 110, 12, 100], grad(*GREEN), "capsule", outline=O3),
        *[layer([238 + dx, 64 + dy, 44, 44], grad("#ff9ec4", "#e0537f"), "circle", outline=O3)
          for dx, dy in ((-26, 0), (26, 0), (0, -24), (0, 24))],
        layer([238, 64, 44, 44], grad(*GOLD), "circle", outline=O3)])
    s["day8_lose"] = sprite((520, 400), "roundedRect", grad("#5f6b76", "#8d99a4"), 6, INK, cornerRadius=24, layers=[
        layer([0, 300, 520, 100], grad("#a8927c", "#7d6a58"), "rect"),
        layer([190, 220, 140, 100], grad("#e0805a", "#b0553a"), "roundedRect", cornerRadius=14, outline=O),
        layer([180, 100, 160, 130], grad("#5a5470", "#2e2a3d"), "circle", outline=O),
        layer([220, 140, 24, 24], WHITE, "circle"), layer([276, 140, 24, 24], WHITE, "circle"),
        layer([244, 190, 32, 30], grad(*GOLD), "triangle", pointing="down", outline=O3)])
    return s


def update_go_atlas(pictures):
    """Puts `pictures` into GOAtlas, one line each after its other sprites, which stay as they are
    (that file is edited by hand)."""
    import json
    path = pathlib.Path(__file__).resolve().parents[2] / "content" / "Atlas" / "GOAtlas.atlas.json"
    lines = [line for line in path.read_text(encoding="utf-8").split("\n")
             if not any(line.lstrip().startswith(json.dumps(key) + ":") for key in pictures)]
    end = max(i for i, line in enumerate(lines) if line.startswith("    \""))
    lines[end] = lines[end].rstrip(",") + ","
    new = [f"    {json.dumps(k)}: {json.dumps(v, ensure_ascii=False)}," for k, v in pictures.items()]
    new[-1] = new[-1].rstrip(",")
    lines[end + 1:end + 1] = new
    path.write_text("\n".join(lines), encoding="utf-8")
    print(f"content/Atlas/GOAtlas.atlas.json: {', '.join(pictures)}")


def main():
    write("ArcadeAtlas", {"pixelsPerUnit": 100, "sprites": arcade_atlas()})
    update_go_atlas(result_pictures())


if __name__ == "__main__":
    main()
