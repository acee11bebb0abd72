#!/usr/bin/env python3
"""Writes content/Scenes/ArtPreview.prefab.json: every screen of the game laid out with the atlas
sprites, one page at a time. Each page's "Next" button hides it and shows the following one, which
is how tests/fixtures/playthroughs/art-preview.json screenshots them all.
"""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import make_atlases as art  # noqa: E402

SCENE = pathlib.Path(__file__).resolve().parents[2] / "content" / "Scenes" / "ArtPreview.prefab.json"
ATLASES = {"MainAtlas": art.main_atlas(), "ItemAtlas": art.item_atlas(), "RoomAtlas": art.room_atlas()}
INK = "#4a3428"


def find(name):
    for atlas, data in ATLASES.items():
        if name in data["sprites"]:
            return atlas, data["sprites"][name]
    raise KeyError(name)


def image(name, sprite, pos, anchor=(0.5, 0.5), size=None, children=(), color=None, pivot=None):
    atlas, data = find(sprite)
    w, h = data["size"]
    ppu = data.get("pixelsPerUnit", 100)
    scale = 100 / ppu
    rect = {"anchorMin": list(anchor), "anchorMax": list(anchor), "anchoredPosition": list(pos),
            "sizeDelta": list(size) if size else [w * scale, h * scale]}
    if pivot:
        rect["pivot"] = list(pivot)
    comp = {"type": "Image", "sprite": f"sprite:Atlas/{atlas}#{sprite}", "raycastTarget": False}
    if color:
        comp["color"] = color
    node = {"name": name, "rect": rect, "components": [comp]}
    if children:
        node["children"] = list(children)
    return node


def text(name, value, pos, size=(400, 80), font=44, color=INK, anchor=(0.5, 0.5)):
    return {"name": name, "rect": {"anchorMin": list(anchor), "anchorMax": list(anchor),
                                   "anchoredPosition": list(pos), "sizeDelta": list(size)},
            "components": [{"type": "Text", "text": value, "fontSize": font, "alignment": "MiddleCenter",
                            "color": color, "raycastTarget": False}]}


def stretch(name, sprite):
    atlas, _ = find(sprite)
    return {"name": name, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "components": [{"type": "Image", "sprite": f"sprite:Atlas/{atlas}#{sprite}", "raycastTarget": False}]}


def world(name, sprite, pos, order=1):
    atlas, _ = find(sprite)
    return {"name": name, "transform": {"position": [pos[0], pos[1], 0]},
            "components": [{"type": "SpriteRenderer", "sprite": f"sprite:Atlas/{atlas}#{sprite}",
                            "sortingOrder": order}]}


PAGES = []


def page(name, ui, room=None):
    PAGES.append((name, ui, room))


def room_base(wall, x=0):
    return [world("Wall", wall, (x, 1.6), 0), world("Floor", "room_floor", (x, -4.7), 0)]


def level_hud(day_text, with_arrows=False, items=()):
    hud = [image("Top", "top_bar", (0, -62), anchor=(0.5, 1)),
           image("Day", "top_day_plate", (0, -62), anchor=(0.5, 1), children=[text("Text", day_text, (0, 0), (260, 80), 42)]),
           image("Hint", "top_hint_bt", (-70, -62), anchor=(1, 1)),
           image("Menu", "zjm_menu_bt", (70, -62), anchor=(0, 1)),
           image("Tab", "inv_tab", (0, 190), anchor=(0.5, 0)),
           image("Banner", "ad_banner_frame", (0, 62), anchor=(0.5, 0))]
    if with_arrows:
        hud += [image("Left", "top_arrow_l", (56, 0), anchor=(0, 0.5)),
                image("Right", "top_arrow_r", (-56, 0), anchor=(1, 0.5))]
    for i in range(5):
        item = items[i] if i < len(items) else None
        kids = [image("Icon", item, (0, 0))] if item else []
        hud.append(image(f"Slot{i}", "inv_slot_on" if i == 0 and item else "inv_slot", (-260 + i * 130, 190),
                         anchor=(0.5, 0), children=kids))
    return hud


# Home, menu, level select.
page("Home", [stretch("Bg", "zjm_bg"),
              image("Logo", "zjm_bt_zh", (0, 300)),
              text("Sub", "LATCHKEY · 密室钥匙", (0, 130), (600, 60), 36),
              image("Start", "zjm_start_zh1", (0, -180)),
              image("StartEn", "zjm_start_en1", (0, -340)),
              image("Menu", "zjm_menu_bt", (-80, -80), anchor=(1, 1)),
              image("Banner", "ad_banner_frame", (0, 62), anchor=(0.5, 0))])
page("Menu", [stretch("Bg", "zjm_bg"), image("Logo", "zjm_bt_en", (0, 420)),
              image("Panel", "cd_panel", (0, -40), children=[
                  image("Title", "cd_title_zh", (0, 250)),
                  image("Close", "close_bt", (270, 240)),
                  image("Icon", "cd_volume_icon", (-220, 40)),
                  image("Track", "cd_slider_track", (40, 40), size=(380, 32)),
                  image("Fill", "cd_slider_fill", (-55, 40), size=(190, 32)),
                  image("Handle", "cd_slider_handle", (40, 40)),
                  text("Label", "音量 Volume", (0, -60), (400, 60), 38),
                  image("TitleEn", "cd_title_en", (0, -170))])])
days = []
for i in range(6):
    x, y = -230 + (i % 3) * 230, 190 - (i // 3) * 290
    unlocked = i < 4
    kids = [image("Badge", "gk_badge", (0, -70), children=[
        text("Text", f"第 {i + 1} 天" if i % 2 == 0 else f"{i + 1} DAY", (0, 0), (150, 54), 30)])]
    if i < 3:
        kids.append(image("Pass", "gk_pass", (70, 90)))
    if not unlocked:
        kids.append(image("Lock", "gk_lock", (0, 26)))
    else:
        kids.append(text("Num", str(i + 1), (0, 26), (150, 110), 84, "#e07a36"))
    days.append(image(f"Day{i + 1}", "gk_day_card" if unlocked else "gk_day_card_locked", (x, y), children=kids))
page("LevelSelect", [stretch("Bg", "zjm_bg"), image("Title", "gk_title_zh", (0, -150), anchor=(0.5, 1))] + days + [
    image("PrevPage", "gk_page_l", (60, -40), anchor=(0, 0.5)),
    image("NextPage", "gk_page_r", (-60, -40), anchor=(1, 0.5)),
    image("Dot1", "gk_dot_on", (-40, -300), size=(39, 39)), image("Dot2", "gk_dot_off", (0, -300)),
    image("Dot3", "gk_dot_off", (40, -300)),
    image("Album", "gk_album_bt", (-90, 230), anchor=(1, 0)),
    image("TitleEn", "gk_title_en", (-60, 330), anchor=(0.5, 0)),
    image("Banner", "ad_banner_frame", (0, 62), anchor=(0.5, 0))])

# Day 1: one screen.
page("Day1", level_hud("第 1 天"), room_base("room_wall") + [
    world("Picture", "d1_picture", (-1.6, 3.2)), world("Door", "room_door", (1.9, 0.1)),
    world("Rug", "room_rug", (-0.4, -3.6)), world("Table", "d1_table", (-1.5, -1.35)),
    world("Lamp", "d1_lamp_on", (-2.2, 1.0), 2), world("Note", "note", (-0.8, -0.05), 3)])
page("Day1Tutorial", level_hud("1 DAY") + [
    stretch("Shade", "ui_shade"),
    image("Card", "xszd_card", (0, 0), children=[
        image("Title", "xszd_yxsm_zh", (0, 320)),
        image("Drag", "xszd_drag_zh", (0, 170)), image("Hint", "xszd_yxts_zh", (0, 70)),
        image("Move", "xszd_xygcj_en", (0, -30)),
        image("Ring", "xszd_ring", (-60, -120)), image("Hand", "xszd_hand", (-10, -180)),
        image("Close", "xszd_close_zh", (0, -320))])],
     room_base("room_wall") + [world("Door", "room_door_open", (1.9, 0.1)), world("Table", "d1_table_open", (-1.5, -1.35)),
                               world("Lamp", "d1_lamp_off", (-2.2, 1.0), 2)])
# Day 2: two screens of 7.5 units; the preview shows them one after the other.
page("Day2Left", level_hud("第 2 天", True, ["note", "coin"]), room_base("room_wall_sage") + [
    world("Shelf", "d2_bookshelf", (-1.6, 0.4)), world("Clock", "top_clock", (1.4, 3.6)),
    world("ClockHand", "top_clock_hand", (1.4, 3.6), 2), world("Plant", "d2_plant", (1.6, -1.6)),
    world("Coin", "coin", (0.2, -3.4), 3)])
page("Day2Right", level_hud("2 DAY", True, ["coin", "battery", "flashlight"]), room_base("room_wall_sage") + [
    world("Window", "d2_window", (-1.3, 2.6)), world("Safe", "d2_safe", (1.3, -2.0)),
    world("SafeOpen", "d2_safe_open", (-1.4, -2.0)), world("Battery", "battery", (-1.4, -2.1), 2),
    world("Door", "room_door", (2.4, 1.9))])
# Day 3: things to pick up, a vent with screws, a padlocked chest.
page("Day3", level_hud("第 3 天", False, ["screwdriver", "key", "gear", "fuse"]), room_base("room_wall_rose") + [
    world("Shelf", "d3_shelf", (-1.8, 2.6)), world("Screwdriver", "screwdriver", (-2.1, 3.05), 2),
    world("Gear", "gear", (-1.3, 3.05), 2), world("Vent", "d3_vent", (1.9, 3.4)),
    world("Crate", "d3_crate", (2.2, -2.4)), world("Key", "key", (2.0, -0.95), 3),
    world("Sparkle", "room_sparkle", (2.35, -0.8), 4),
    world("Chest", "d3_chest", (-1.2, -2.6)), world("Padlock", "d3_padlock", (-1.2, -2.3), 2),
    world("Fuse", "fuse", (0.6, -4.4), 3), world("Flashlight", "flashlight", (0.9, 0.0), 3)])
page("Day3Open", level_hud("3 DAY", False, ["gear", "fuse"]), room_base("room_wall_rose") + [
    world("VentOpen", "d3_vent_open", (1.9, 3.4)), world("ChestOpen", "d3_chest_open", (-1.2, -2.35)),
    world("Gear", "gear", (-1.2, -1.9), 2), world("Sparkle", "room_sparkle", (-0.9, -1.7), 3),
    world("Door", "room_door_open", (1.9, 0.1))])
page("ItemPopup", level_hud("第 3 天", False, ["gear"]) + [
    image("Panel", "daojiu_panel", (0, 40), children=[
        image("Title", "daojiu_ltems_zh", (0, 220)), image("Icon", "gear", (0, 30), size=(180, 180)),
        image("Ok", "daojiu_ok1_zh", (0, -170))]),
    image("TitleEn", "daojiu_ltems_en", (-150, -520)), image("OkEn", "daojiu_ok1_en", (190, -520))],
     room_base("room_wall_rose"))
for outcome, lang in (("win", "zh"), ("lose", "en")):
    title = ("yxcg_clear_" if outcome == "win" else "yxsb_gameover_") + lang
    ui = [stretch("Bg", "zjm_bg"), image("Frame", "js_frame", (0, 60), children=[
        image("Title", title, (0, 410)),
        image("Picture", "d3_chest_open" if outcome == "win" else "d3_chest", (0, 80)),
        image("Home", f"js_home_{lang}", (-150, -290)), image("Replay", f"js_replay_{lang}", (150, -290))])]
    if outcome == "win":
        ui[1]["children"].append(image("Next", f"yxcg_next_{lang}", (0, -150)))
    ui.append(image("RectAd", "ad_banner_frame", (0, 62), anchor=(0.5, 0)))
    page("Result" + outcome.capitalize(), ui)


def build():
    roots = [{"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, -0.5, -10]},
              "components": [{"type": "Camera", "orthographicSize": 6.67, "backgroundColor": "#3b2a22"}]}]
    for index, (name, ui, room) in enumerate(PAGES):
        nxt = PAGES[index + 1][0] if index + 1 < len(PAGES) else None
        binds = [{"target": f"@{name}_UI", "method": "SetActive", "arg": False}]
        if room:
            binds.append({"target": f"@{name}_Room", "method": "SetActive", "arg": False})
        if nxt:
            binds.append({"target": f"@{nxt}_UI", "method": "SetActive", "arg": True})
            if PAGES[index + 1][2]:
                binds.append({"target": f"@{nxt}_Room", "method": "SetActive", "arg": True})
        button = {"name": "Next", "rect": {"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
                                           "anchoredPosition": [0, 0], "sizeDelta": [60, 60]},
                  "components": [{"type": "Image", "color": "#00000000"}, {"type": "Button", "onClick": binds}]}
        comps = [{"type": "Canvas", "renderMode": "ScreenSpaceCamera", "worldCamera": "@Main Camera:Camera",
                  "planeDistance": 5},
                 {"type": "CanvasScaler", "referenceResolution": [750, 1334], "matchWidthOrHeight": 1}]
        if index == 0:
            comps.append({"type": "ScreenMgr", "mScreenAdaptationEnum": "FixHeight"})
        roots.append({"name": f"{name}_UI", "active": index == 0, "rect": {}, "components": comps,
                      "children": ui + [button]})
        if room:
            roots.append({"name": f"{name}_Room", "active": index == 0, "children": room})
    return roots


if __name__ == "__main__":
    roots = build()
    lines = ["["]
    for i, root in enumerate(roots):
        comma = "," if i + 1 < len(roots) else ""
        lines.append("  " + json.dumps(root, ensure_ascii=False) + comma)
    lines.append("]")
    SCENE.write_text("\n".join(lines) + "\n", encoding="utf-8")
    steps = [{"waitFrames": 2}]
    for name, _, _ in PAGES:
        steps += [{"screenshot": name}, {"tap": f"{name}_UI/Next"}, {"waitFrames": 1}]
    fixture = SCENE.parents[2] / "tests" / "fixtures" / "playthroughs" / "art-preview.json"
    fixture.write_text(json.dumps({"name": "art-preview", "scene": "Scenes/ArtPreview", "steps": steps},
                                  indent=1) + "\n", encoding="utf-8")
    print(f"{len(PAGES)} pages")
