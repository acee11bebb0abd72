#!/usr/bin/env python3
"""Writes the recipe atlases of the game's UI, items and rooms (content/Atlas/*.atlas.json).

The art is drawn by the engine from these recipes at load. Edit the palette or a sprite here and run
`python3 tools/art/make_atlases.py` from the repository root; the JSON files are what ships.
"""
import json
import pathlib
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "localization"))
from make_language_files import TABLE, read_table  # noqa: E402  (the language table's reader)

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content" / "Atlas"

# One warm palette for everything.
INK = "#4a3428"        # outlines and dark captions
CREAM = "#fff6e6"
CREAM2 = "#f6e0bd"
PEACH = ("#ffc27a", "#f28e3f")
CORAL = ("#ff8a72", "#e0533f")
GREEN = ("#9fdc72", "#4f9f45")
TEAL = ("#7fd6c8", "#3a9c90")
GOLD = ("#ffe27a", "#e9a92a")
GREY = ("#d4cdc3", "#a39a8f")
WOOD = ("#c98a55", "#99603a")
WHITE = "#ffffff"
CLEAR = "#00000000"
O = {"width": 4, "color": INK}   # the house outline
O3 = {"width": 3, "color": INK}  # the thinner outline of small parts


def grad(a, b, direction=None):
    f = {"from": a, "to": b}
    if direction:
        f["direction"] = direction
    return f


def cap(text, color=WHITE, size=44, **extra):
    c = {"text": text, "color": color, "size": size}
    c.update(extra)
    return c


def layer(rect, fill, shape="rect", **extra):
    l = {"rect": rect, "shape": shape, "fill": fill}
    l.update(extra)
    return l


def sprite(size, shape="roundedRect", fill=CREAM, outline=4, outline_color=INK, **extra):
    s = {"size": list(size), "shape": shape, "fill": fill}
    s["outline"] = {"width": outline, "color": outline_color}
    s.update(extra)
    return s


def button(size, colours, text, text_size=46, shape="capsule", text_color=WHITE):
    """A raised captioned button: gradient body, a lighter band on top, a soft shadow."""
    w, h = size
    return sprite(size, shape, grad(*colours), 5, INK, shadow={"offset": [0, 5], "blur": 6},
                  layers=[layer([w * 0.12, 9, w * 0.76, h * 0.22], "#ffffff55", "capsule")],
                  caption=cap(text, text_color, text_size, offset=[0, -3]))


def ribbon(size, colours, text, text_size=64):
    w, h = size
    return sprite(size, "roundedRect", grad(*colours), 6, INK, cornerRadius=26,
                  shadow={"offset": [0, 6], "blur": 8},
                  layers=[layer([18, 10, w - 36, h * 0.28], "#ffffff44", "capsule")],
                  caption=cap(text, WHITE, text_size, offset=[0, -2]))


def arrow(size, pointing, colours=PEACH):
    w, h = size
    return sprite(size, "roundedRect", grad(*colours), 5, INK, cornerRadius=24,
                  shadow={"offset": [0, 4], "blur": 6},
                  layers=[layer([w * 0.28, h * 0.26, w * 0.44, h * 0.44], WHITE, "triangle", pointing=pointing,
                                outline=O3)])


def back_button(size, text, colours=TEAL, text_size=40):
    """A captioned way back: a capsule with an arrow pointing left before its caption."""
    w, h = size
    return sprite(size, "capsule", grad(*colours), 5, INK, shadow={"offset": [0, 4], "blur": 6},
                  layers=[layer([w * 0.12, 8, w * 0.76, h * 0.22], "#ffffff55", "capsule"),
                          layer([h * 0.30, h * 0.28, h * 0.38, h * 0.44], WHITE, "triangle", pointing="left",
                                outline=O3)],
                  caption=cap(text, WHITE, text_size, offset=[h * 0.28, -2]))


def cross(size, colours=CORAL):
    w, h = size
    bar = [w * 0.2, h * 0.44, w * 0.6, h * 0.13]
    return sprite(size, "circle", grad(*colours), 5, INK, shadow={"offset": [0, 4], "blur": 6},
                  layers=[layer(bar, WHITE, "capsule", rotation=45), layer(bar, WHITE, "capsule", rotation=-45)])


def localized(base, variants, make):
    return {f"{base}_{suffix}": make(text) for suffix, text in variants.items()}


TEXTS = read_table(TABLE)
SUFFIXES = {"CN": "zh", "CN_HK": "ft", "JP": "jp", "KR": "ko", "EN": "en"}


def from_table(base, key, make):
    """The caption `key` of the language table drawn in all five languages (base_zh ... base_en)."""
    return {f"{base}_{suffix}": make(TEXTS[code][key]) for code, suffix in SUFFIXES.items()}


def main_atlas():
    s = {}
    # Home screen.
    s["zjm_bg"] = {"size": [375, 667], "shape": "rect", "fill": grad("#ffe3b8", "#f7a46b"),
                   "outline": {"width": 0}, "pixelsPerUnit": 50,
                   "layers": [layer([-60, 380, 300, 300], "#ffffff22", "circle"),
                              layer([220, 60, 220, 220], "#ffffff2a", "circle"),
                              layer([40, 120, 60, 60], "#ffffff30", "circle"),
                              layer([0, 560, 375, 107], grad("#e98a55", "#d8703f"), "rect")]}
    titles = {"zh": "密室钥匙", "ft": "密室鑰匙", "jp": "ラッチキー", "ko": "래치키", "en": "LATCHKEY"}
    for suffix, text in titles.items():
        s[f"zjm_bt_{suffix}"] = sprite((620, 240), "roundedRect", grad(CREAM, CREAM2), 6, INK, cornerRadius=48,
                                       shadow={"offset": [0, 8], "blur": 10},
                                       layers=[layer([40, 176, 540, 20], "#f2b36a", "capsule"),
                                               layer([262, 22, 96, 40], grad(*GOLD), "capsule",
                                                     outline=O3)],
                                       caption=cap(text, INK, 104 if suffix != "en" else 96, offset=[0, 6]))
    s["zjm_start_zh1"] = button((380, 130), GREEN, "开始游戏", 54)
    s["zjm_start_en1"] = button((380, 130), GREEN, "START", 58)
    s["vk7_fm_an1_cn"] = button((380, 130), ("#b6ec8c", "#62b556"), "开始游戏", 54)
    s["vk7_fm_an2_cn"] = button((380, 130), ("#7fbf58", "#3d8236"), "开始游戏", 54)
    s["vk7_fm_an1_en"] = button((380, 130), ("#b6ec8c", "#62b556"), "START", 58)
    bar = lambda y: layer([30, y, 52, 10], WHITE, "capsule")
    s["zjm_menu_bt"] = sprite((112, 112), "circle", grad(*PEACH), 5, INK, shadow={"offset": [0, 4], "blur": 6},
                              layers=[bar(34), bar(50), bar(66)])
    # A dimming layer behind pop-ups (stretch it over the screen).
    s["ui_shade"] = {"size": [16, 16], "shape": "rect", "fill": "#2b1d14a0", "outline": {"width": 0}}
    # Menu panel.
    s["cd_panel"] = sprite((600, 740), "roundedRect", grad(CREAM, CREAM2), 6, INK, cornerRadius=40,
                           shadow={"offset": [0, 8], "blur": 12})
    s.update(from_table("cd_title", "art_cd_title", lambda t: ribbon((360, 100), PEACH, t, 56)))
    s["cd_slider_track"] = sprite((420, 32), "capsule", "#e3c9a3", 3, INK)
    s["cd_slider_fill"] = sprite((420, 32), "capsule", grad(*PEACH), 3, INK)
    s["cd_slider_handle"] = sprite((68, 68), "circle", grad(WHITE, "#f1dfc4"), 4, INK,
                                   shadow={"offset": [0, 3], "blur": 4},
                                   layers=[layer([24, 24, 16, 16], "#f28e3f", "circle")])
    s["cd_volume_icon"] = sprite((84, 84), "circle", grad(*TEAL), 4, INK,
                                 layers=[layer([18, 32, 16, 20], WHITE, "rect"),
                                         layer([22, 22, 26, 40], WHITE, "triangle", pointing="left"),
                                         layer([52, 30, 8, 24], WHITE, "capsule"),
                                         layer([62, 24, 7, 36], WHITE, "capsule")])
    s["close_bt"] = cross((88, 88))
    # Leaves the day being played for the home screen.
    s.update(localized("cd_home", {"zh": "回到主页", "ft": "回到主頁", "jp": "ホームへ", "ko": "홈으로", "en": "HOME"},
                       lambda t: button((320, 96), TEAL, t, 44)))
    # Top bar.
    s["top_bar"] = {"size": [750, 124], "shape": "rect", "fill": grad("#ffd9a3", "#f6b476"),
                    "outline": {"width": 0},
                    "layers": [layer([0, 116, 750, 8], "#c57a45", "rect")]}
    s["top_arrow_l"] = arrow((96, 124), "left")
    s["top_arrow_r"] = arrow((96, 124), "right")
    s["top_hint_bt"] = sprite((108, 108), "circle", grad(*GOLD), 5, INK, shadow={"offset": [0, 4], "blur": 6},
                              caption=cap("?", INK, 68, offset=[0, -2]))
    tick = lambda r: layer([46, 10, 8, 14], INK, "capsule", rotation=r)
    s["top_clock"] = sprite((100, 100), "circle", grad(WHITE, "#f3e3ca"), 6, INK,
                            layers=[layer([46, 10, 8, 80], "#00000000", rotation=r) for r in ()] +
                            [tick(0), layer([46, 76, 8, 14], INK, "capsule"), layer([10, 46, 14, 8], INK, "capsule"),
                             layer([76, 46, 14, 8], INK, "capsule"), layer([44, 44, 12, 12], CORAL[1], "circle")])
    s["top_clock_hand"] = {"size": [12, 44], "shape": "capsule", "fill": CORAL[1], "outline": {"width": 0},
                           "pivot": [0.5, 0.14]}
    s["top_day_plate"] = sprite((280, 84), "capsule", CREAM, 4, INK)
    # Inventory tab and slots.
    s["inv_tab"] = {"size": [750, 150], "shape": "rect", "fill": grad("#a8714a", "#84522f"),
                    "outline": {"width": 0}, "layers": [layer([0, 0, 750, 8], "#5e3a22", "rect")]}
    s["inv_slot"] = sprite((116, 116), "roundedRect", grad("#fff1dc", "#ecd3ad"), 4, INK, cornerRadius=22)
    s["inv_slot_on"] = sprite((116, 116), "roundedRect", grad("#fff6b0", "#f5cf5c"), 5, "#c0392b", cornerRadius=22)
    # Ad frame.
    s["ad_banner_frame"] = sprite((730, 116), "roundedRect", "#4a342818", 3, "#4a342866", cornerRadius=14,
                                  caption=cap("AD", "#4a342888", 36))
    s["ad_rect_frame"] = sprite((600, 500), "roundedRect", "#4a342818", 3, "#4a342866", cornerRadius=20,
                                caption=cap("AD", "#4a342888", 60))
    # Tutorial.
    s["xszd_card"] = sprite((640, 780), "roundedRect", grad(CREAM, CREAM2), 6, INK, cornerRadius=44,
                            shadow={"offset": [0, 8], "blur": 12})
    s["xszd_hand"] = sprite((120, 150), "roundedRect", "#00000000", 0, INK, cornerRadius=0,
                            layers=[layer([40, 6, 30, 86], "#ffe1c4", "capsule", outline=O),
                                    layer([24, 64, 76, 74], "#ffe1c4", "roundedRect", cornerRadius=26,
                                          outline=O),
                                    layer([6, 70, 26, 56], "#ffe1c4", "capsule", rotation=-30,
                                          outline=O),
                                    layer([44, 66, 22, 20], "#ffe1c4", "rect"),
                                    layer([70, 70, 4, 26], "#4a342866", "capsule"),
                                    layer([86, 74, 4, 24], "#4a342866", "capsule")])
    s["xszd_ring"] = {"size": [130, 130], "shape": "circle", "fill": "#ffffff00",
                      "outline": {"width": 8, "color": "#f28e3f"}}
    s.update(from_table("xszd_yxsm", "art_xszd_yxsm", lambda t: ribbon((440, 100), PEACH, t, 56)))
    s.update(localized("xszd_close", {"zh": "知道了", "en": "GOT IT"}, lambda t: button((300, 110), GREEN, t, 50)))
    lines = {"xszd_drag": ("按住物品拖到要用的地方", "Drag an item to where it is used"),
             "xszd_yxts": ("卡住了？点右上角的提示", "Stuck? Tap the hint button"),
             "xszd_xygcj": ("点左右箭头切换场景", "Arrows switch between screens")}
    for base, (zh, en) in lines.items():
        for suffix, text in (("zh", zh), ("en", en)):
            s[f"{base}_{suffix}"] = sprite((540, 76), "capsule", "#ffffffcc", 3, "#e0b27e",
                                           caption=cap(text, INK, 34, padding=18))
    # The tips' plate without words: the words are scene texts from the language table.
    s["xszd_line"] = sprite((540, 76), "capsule", "#ffffffcc", 3, "#e0b27e")
    # Item pop-up.
    s["daojiu_panel"] = sprite((520, 480), "roundedRect", grad(CREAM, CREAM2), 6, INK, cornerRadius=40,
                               shadow={"offset": [0, 8], "blur": 12},
                               layers=[layer([160, 130, 200, 200], "#ffe9b0", "circle")])
    s.update(localized("daojiu_ltems", {"zh": "获得道具", "en": "NEW ITEM"}, lambda t: ribbon((360, 96), TEAL, t, 52)))
    s.update(localized("daojiu_ok1", {"zh": "好的", "en": "OK"}, lambda t: button((240, 100), GREEN, t, 48)))
    # Level select.
    s.update(from_table("gk_title", "art_gk_title", lambda t: ribbon((460, 110), PEACH, t, 58)))
    s["gk_day_card"] = sprite((200, 230), "roundedRect", grad("#ffd08a", "#f59b4c"), 5, INK, cornerRadius=34,
                              shadow={"offset": [0, 6], "blur": 8},
                              layers=[layer([22, 20, 156, 120], "#fff6e6", "roundedRect", cornerRadius=24,
                                            outline={"width": 3, "color": "#e08a45"}),
                                      layer([30, 160, 140, 40], "#ffffff55", "capsule")])
    s["gk_day_card_locked"] = sprite((200, 230), "roundedRect", grad(*GREY), 5, "#6f665d", cornerRadius=34,
                                     shadow={"offset": [0, 6], "blur": 8},
                                     layers=[layer([22, 20, 156, 120], "#ebe6df", "roundedRect", cornerRadius=24,
                                                   outline={"width": 3, "color": "#9a9086"}),
                                             layer([30, 160, 140, 40], "#ffffff44", "capsule")])
    s["gk_badge"] = sprite((150, 54), "capsule", grad(*GOLD), 3, INK)
    s["gk_lock"] = sprite((78, 92), "roundedRect", "#00000000", 0, INK,
                          layers=[layer([17, 4, 44, 56], "#00000000", "capsule", outline={"width": 9, "color": "#6f665d"}),
                                  layer([4, 38, 70, 52], grad("#ffd45c", "#d49a22"), "roundedRect", cornerRadius=12,
                                        outline=O),
                                  layer([32, 52, 14, 14], INK, "circle"), layer([36, 60, 6, 18], INK, "capsule")])
    check = [layer([18, 46, 30, 13], WHITE, "capsule", rotation=45), layer([32, 38, 46, 13], WHITE, "capsule", rotation=-50)]
    s["gk_pass"] = sprite((92, 92), "circle", grad(*GREEN), 5, INK, shadow={"offset": [0, 3], "blur": 4}, layers=check)
    s["gk_dot_on"] = sprite((26, 26), "circle", "#f28e3f", 3, INK)
    s["gk_dot_off"] = sprite((26, 26), "circle", "#f3dcc0", 3, "#b48a64")
    s.update(localized("gk_back", {"zh": "主页", "ft": "主頁", "jp": "ホーム", "ko": "홈", "en": "HOME"},
                       lambda t: back_button((240, 100), t)))
    s["gk_page_l"] = arrow((92, 116), "left", TEAL)
    s["gk_page_r"] = arrow((92, 116), "right", TEAL)
    card = lambda x, r, c: layer([x, 26, 46, 62], c, "roundedRect", cornerRadius=8, rotation=r,
                                 outline=O3)
    s["gk_album_bt"] = sprite((124, 124), "roundedRect", grad(*TEAL), 5, INK, cornerRadius=30,
                              shadow={"offset": [0, 4], "blur": 6},
                              layers=[card(26, -14, "#fff6e6"), card(52, 12, "#ffe27a"),
                                      layer([66, 48, 18, 18], CORAL[1], "circle")])
    # Result screen.
    s["js_frame"] = sprite((640, 840), "roundedRect", grad(CREAM, CREAM2), 6, INK, cornerRadius=48,
                           shadow={"offset": [0, 10], "blur": 14},
                           layers=[layer([70, 170, 500, 400], "#f3d6ad", "roundedRect", cornerRadius=30,
                                         outline={"width": 3, "color": "#d9a978"})])
    s.update(localized("yxcg_clear", {"zh": "成功逃脱！", "en": "CLEAR!"}, lambda t: ribbon((500, 140), GREEN, t, 72)))
    s.update(localized("yxsb_gameover", {"zh": "逃脱失败", "en": "GAME OVER"}, lambda t: ribbon((500, 140), CORAL, t, 68)))
    s.update(localized("yxcg_next", {"zh": "下一关", "en": "NEXT"}, lambda t: button((300, 116), GREEN, t, 50)))
    s.update(from_table("js_replay", "art_js_replay", lambda t: button((250, 106), PEACH, t, 46)))
    s.update(from_table("js_home", "art_js_home", lambda t: button((250, 106), TEAL, t, 46)))
    # Hint mall.
    s["tsjm_frame"] = sprite((640, 940), "roundedRect", grad(CREAM, CREAM2), 6, INK, cornerRadius=48,
                             shadow={"offset": [0, 10], "blur": 14},
                             layers=[layer([24, 24, 592, 892], "#00000000", "roundedRect", cornerRadius=36,
                                           outline={"width": 3, "color": "#e0b27e"})])
    s.update(localized("tsjm_bt", {"zh": "提示", "jp": "ヒント", "en": "HINTS"},
                       lambda t: ribbon((360, 100), GOLD, t, 60)))
    caption_only = lambda size, text, ts, colour=WHITE: sprite(size, "rect", "#00000000", 0, INK,
                                                              caption=cap(text, colour, ts))
    s.update(localized("tsjm_hdts", {"zh": "看视频得提示", "jp": "動画でヒント", "en": "GET A HINT"},
                       lambda t: caption_only((300, 80), t, 44)))
    s.update(localized("tsjm_hdda", {"zh": "看视频得答案", "jp": "動画で答え", "en": "GET THE ANSWER"},
                       lambda t: caption_only((300, 80), t, 42)))
    s.update(localized("tsjm_ckwzda", {"zh": "查看完整答案", "jp": "答えを全部見る", "en": "SEE THE ANSWER"},
                       lambda t: caption_only((340, 80), t, 42)))
    s.update(localized("tsjm_xts", {"zh": "小提示", "jp": "ヒント", "en": "TIP"},
                       lambda t: sprite((150, 60), "capsule", grad(*CORAL), 4, INK, caption=cap(t, WHITE, 34))))
    s["tsjm_btn"] = sprite((420, 112), "capsule", grad(*GREEN), 5, INK, shadow={"offset": [0, 5], "blur": 6},
                           layers=[layer([50, 9, 320, 24], "#ffffff55", "capsule")])
    s["tsjm_video"] = sprite((64, 52), "roundedRect", "#ffffff", 4, INK, cornerRadius=12,
                             layers=[layer([22, 12, 24, 28], CORAL[1], "triangle", pointing="right")])
    s["tsjm_note"] = sprite((560, 300), "roundedRect", "#fffaf0", 4, "#e0b27e", cornerRadius=24,
                            layers=[layer([24, 24, 512, 252], "#00000000", "roundedRect", cornerRadius=16,
                                          outline={"width": 2, "color": "#f1dcc0"})])
    s["tsjm_more"] = sprite((560, 130), "roundedRect", "#f3d6ad", 3, "#d9a978", cornerRadius=26)
    icons = [(TEAL, "circle"), (CORAL, "triangle"), (GOLD, "roundedRect"), (GREEN, "capsule")]
    for i, (colours, shape) in enumerate(icons, start=1):
        s[f"tsjm_game{i}"] = sprite((100, 100), "roundedRect", grad(*colours), 4, INK, cornerRadius=26,
                                    shadow={"offset": [0, 3], "blur": 4},
                                    layers=[layer([28, 28, 44, 44], WHITE, shape, outline=O3)])
    s["tsjm_page_blank"] = sprite((540, 420), "roundedRect", "#f3d6ad", 4, INK, cornerRadius=18)
    return {"pixelsPerUnit": 100, "sprites": s}


def set_atlas():
    """The settings atlas: the "see hints" button of the menu and the result screen."""
    s = {}
    s.update(localized("shezi_ckts", {"zh": "查看提示", "jp": "ヒントを見る", "en": "SEE HINTS"},
                       lambda t: button((250, 64), GOLD, t, 34, text_color=INK)))
    return {"pixelsPerUnit": 100, "sprites": s}


def achieve_atlas():
    """The album's title in each language, and the card frames, cover and page (make_card_atlases.py)."""
    from make_card_atlases import card_shared_sprites
    s = {}
    s.update(localized("cj_biaoti", {"zh": "成就", "ft": "成就", "jp": "アルバム", "ko": "앨범", "en": "ALBUM"},
                       lambda t: ribbon((360, 100), TEAL, t, 58)))
    s.update(card_shared_sprites())
    return {"pixelsPerUnit": 100, "sprites": s}


def hint_atlas():
    """The answer pictures: each day's room in miniature with the solution marked, step by step."""
    RED = "#e0533f"

    def room(wall, extra):
        return ([layer([0, 0, 540, 300], grad(*wall), "rect"), layer([0, 300, 540, 120], grad(*WOOD), "rect"),
                 layer([0, 296, 540, 6], "#8d5c38", "rect")] + extra)

    def ring(x, y, r):
        return layer([x - r, y - r, 2 * r, 2 * r], "#00000000", "circle", outline={"width": 7, "color": RED})

    def badge(x, y, n):
        return layer([x - 22, y - 22, 44, 44], RED, "circle", outline={"width": 3, "color": WHITE},
                     caption=cap(str(n), WHITE, 28))

    def arrow_to(x0, y0, x1, y1):
        import math
        length = math.hypot(x1 - x0, y1 - y0)
        angle = math.degrees(math.atan2(y1 - y0, x1 - x0))
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        return [layer([cx - length / 2, cy - 5, length, 10], RED, "capsule", rotation=angle),
                layer([x1 - 18, y1 - 18, 36, 36], RED, "circle")]

    def pic(layers):
        return {"size": [540, 420], "shape": "roundedRect", "cornerRadius": 18, "fill": "#f3d6ad",
                "outline": O, "layers": layers}

    o = O3
    lamp = [layer([70, 200, 10, 90], "#8d5c38", "rect"), layer([40, 150, 70, 56], grad("#fff3a8", "#ffd45c"),
                                                                   "roundedRect", cornerRadius=14, outline=o),
            layer([30, 120, 90, 90], "#fff1a833", "circle")]
    painting = [layer([120, 50, 120, 90], grad(*WOOD), "roundedRect", cornerRadius=6, outline=o),
                layer([132, 62, 96, 66], grad("#aee3f5", "#e8f6fa"), "rect")]
    door = [layer([370, 90, 120, 210], grad("#b5744a", "#83502f"), "roundedRect", cornerRadius=10, outline=o),
            layer([466, 190, 16, 16], grad(*GOLD), "circle", outline=o)]
    socket = [layer([250, 200, 36, 36], "#fffaf0", "roundedRect", cornerRadius=6, outline=o)]
    key = [layer([150, 150, 28, 28], "#00000000", "circle", outline={"width": 7, "color": "#e2a52c"}),
           layer([176, 160, 34, 8], "#e2a52c", "rect")]
    s = {}
    s["d1_answer_1"] = pic(room(("#fbe3c4", "#f0c99b"), lamp + painting + door + socket + [
        ring(75, 178, 52), badge(30, 110, 1), ring(180, 95, 68), badge(250, 40, 2)]))
    s["d1_answer_2"] = pic(room(("#fbe3c4", "#f0c99b"), lamp + [
        layer([122, 130, 116, 60], "#3a2618", "rect", outline=o)] + key + door + socket +
        [ring(178, 162, 44), badge(125, 120, 3)] + arrow_to(215, 170, 440, 200) + [ring(430, 195, 60),
                                                                                badge(490, 120, 4)]))
    fuse = [layer([60, 80, 150, 190], "#262c31", "roundedRect", cornerRadius=10, outline=o),
            layer([85, 130, 40, 70], grad(*GREEN), "roundedRect", cornerRadius=8, outline=o),
            layer([145, 130, 40, 70], grad(*CORAL), "roundedRect", cornerRadius=8, outline=o)]
    exit_door = [layer([330, 100, 130, 200], grad("#6f7f8c", "#4c5964"), "roundedRect", cornerRadius=8, outline=o),
                 layer([380, 60, 30, 30], "#e0533f", "circle", outline=o)]
    note = [layer([230, 50, 80, 80], grad("#fff6a8", "#f3e06a"), "rect", outline=o),
            layer([250, 72, 40, 36], grad(*GREEN), "circle", outline=o)]
    s["d2_answer_1"] = pic(room(("#dfe8c8", "#bccf9e"), note + exit_door + [ring(270, 90, 60), badge(320, 36, 1)]))
    s["d2_answer_2"] = pic(room(("#dfe8c8", "#bccf9e"), fuse + exit_door + [
        ring(105, 165, 48), badge(50, 110, 2)] + arrow_to(140, 200, 330, 220) + [ring(395, 200, 78),
                                                                             badge(470, 110, 3)]))
    # Day 3: the crate's screwdriver opens the vent (the note); the clock set to five opens its door
    # (the key); the key opens the chest (a coin); both coins go in the door's slot.
    crate = [layer([60, 220, 150, 120], grad("#e2b27a", "#b98356"), "roundedRect", cornerRadius=8, outline=o),
             layer([50, 205, 170, 24], grad("#d79a63", "#a86b40"), "roundedRect", cornerRadius=6, outline=o)]
    vent = [layer([330, 50, 150, 100], grad("#d0d6db", "#9aa6b0"), "roundedRect", cornerRadius=8, outline=o)] + [
        layer([350, y, 110, 8], "#5f6b76", "capsule") for y in (70, 90, 110, 130)]
    driver = [layer([120, 150, 60, 12], "#b8c0c8", "rect", rotation=-35, outline=o),
              layer([90, 165, 40, 18], grad(*CORAL), "capsule", rotation=-35, outline=o)]
    s["d3_answer_1"] = pic(room(("#f8d3cc", "#e9aea4"), crate + vent + driver + [
        ring(135, 275, 80), badge(40, 200, 1)] + arrow_to(180, 150, 330, 110) + [ring(405, 100, 80), badge(500, 40, 2)]))
    import math
    hand = lambda cx, cy, length, hour, width, colour: layer(
        [cx + math.sin(math.radians(30 * hour)) * length / 2 - width / 2,
         cy - math.cos(math.radians(30 * hour)) * length / 2 - length / 2, width, length], colour, "roundedRect",
        cornerRadius=3, rotation=30 * hour)
    clock = [layer([220, 160, 110, 140], grad("#b5744a", "#83502f"), "roundedRect", cornerRadius=10, outline=o),
             layer([195, 20, 160, 160], grad("#fffdf6", "#e6dfcf"), "circle", outline={"width": 6, "color": "#5e3b25"}),
             hand(275, 100, 56, 0, 6, INK), hand(275, 100, 40, 5, 8, RED),
             layer([245, 195, 60, 80], grad("#d79a63", "#a86b40"), "roundedRect", cornerRadius=6, outline=o)]
    s["d3_answer_2"] = pic(room(("#f8d3cc", "#e9aea4"), clock + [
        ring(275, 100, 92), badge(140, 50, 3),
        layer([390, 30, 80, 60], "#00000000", "rect", caption=cap("×5", RED, 40)),
        ring(275, 235, 56), badge(380, 250, 4)]))
    coin = lambda x, y: layer([x - 20, y - 20, 40, 40], grad("#ffe27a", "#dd9a1f"), "circle", outline=o)
    chest = [layer([40, 230, 170, 110], grad("#c98a55", "#8d5c38"), "roundedRect", cornerRadius=12, outline=o),
             layer([108, 260, 34, 30], grad(*GOLD), "roundedRect", cornerRadius=6, outline=o)]
    door3 = [layer([330, 90, 130, 210], grad("#b5744a", "#83502f"), "roundedRect", cornerRadius=10, outline=o),
             layer([372, 140, 46, 80], grad("#d0d6db", "#9aa6b0"), "roundedRect", cornerRadius=8, outline=o),
             layer([384, 150, 22, 8], INK, "capsule")]
    s["d3_answer_3"] = pic(room(("#f8d3cc", "#e9aea4"), chest + door3 + [coin(125, 200), ring(125, 275, 70), badge(40, 190, 5),
                                                                 coin(230, 370), coin(280, 370)] +
                                arrow_to(250, 350, 380, 200) + [ring(395, 180, 56), badge(480, 110, 6)]))
    # Days 4-6: the slot machine, the picture wheel, the train.
    star = lambda x, y: layer([x - 22, y - 22, 44, 44], "#00000000", "rect", caption=cap("★", "#e9a92a", 44, padding=0))
    machine = [layer([150, 60, 240, 300], grad("#ff8a72", "#c9412f"), "roundedRect", cornerRadius=24, outline=o),
               layer([170, 150, 200, 60], "#fff6e6", "rect", outline=o),
               layer([230, 150, 6, 60], INK, "rect"), layer([300, 150, 6, 60], INK, "rect"),
               layer([200, 280, 140, 50], "#3a2618", "roundedRect", cornerRadius=10, outline=o)]
    s["d4_answer_1"] = pic(room(("#fbe3c4", "#f0c99b"), machine + [star(200, 180), star(268, 180), star(336, 180),
                                                                   badge(200, 120, 2), badge(268, 120, 1),
                                                                   badge(336, 120, 0)]))
    door4 = [layer([380, 90, 120, 210], grad("#b5744a", "#83502f"), "roundedRect", cornerRadius=10, outline=o)]
    key4 = [layer([240, 292, 28, 28], "#00000000", "circle", outline={"width": 7, "color": "#e2a52c"}),
            layer([266, 302, 34, 8], "#e2a52c", "rect")]
    s["d4_answer_2"] = pic(room(("#fbe3c4", "#f0c99b"), machine + key4 + door4 + [ring(268, 305, 40), badge(205, 250, 1)] +
                                arrow_to(300, 300, 470, 200) + [ring(480, 195, 40), badge(500, 120, 2)]))
    frame = lambda x, y, w, inner: [layer([x - w / 2, y - w / 2, w, w], grad(*WOOD), "roundedRect", cornerRadius=6, outline=o),
                                   layer([x - w / 2 + 8, y - w / 2 + 8, w - 16, w - 16], grad("#bfe6f5", "#eaf7fb"), "rect")] + inner
    boat = lambda x, y: [layer([x - 30, y + 6, 60, 18], "#e0533f", "roundedRect", cornerRadius=6, outline=o),
                         layer([x - 2, y - 30, 4, 36], INK, "rect"), layer([x + 2, y - 28, 24, 28], WHITE, "triangle",
                                                                           pointing="right", outline=o)]
    curtain = [layer([40, 150, 30, 170], "#9f6bb5", "roundedRect", cornerRadius=12, outline=o),
               layer([150, 150, 30, 170], "#9f6bb5", "roundedRect", cornerRadius=12, outline=o),
               layer([70, 160, 80, 150], grad("#9fd8f5", "#e9f6ff"), "rect", outline=o)]
    s["d5_answer_1"] = pic(room(("#dfe8c8", "#bccf9e"), curtain + frame(110, 270, 60, boat(110, 272)) + frame(
        330, 110, 120, boat(330, 112)) + [ring(110, 270, 44), badge(50, 130, 1)] + arrow_to(250, 110, 200, 110) +
        [ring(330, 110, 76), badge(420, 40, 2)]))
    case = [layer([230, 300, 160, 90], grad(*WOOD), "roundedRect", cornerRadius=8, outline=o),
            layer([290, 320, 40, 50], grad("#7fd6c8", "#3a9c90"), "roundedRect", cornerRadius=6, outline=o)]
    bt = [layer([260, 200, 100, 40], grad(*GREEN), "capsule", outline=o, caption=cap("OPEN", WHITE, 22))]
    reader = [layer([420, 170, 50, 70], "#3c454d", "roundedRect", cornerRadius=8, outline=o)]
    s["d5_answer_2"] = pic(room(("#dfe8c8", "#bccf9e"), bt + case + reader + [ring(310, 220, 60), badge(220, 180, 1),
                                                                               ring(310, 345, 40), badge(240, 350, 2)] +
                                arrow_to(340, 340, 445, 210) + [ring(445, 205, 44), badge(500, 140, 3)]))
    window = [layer([40, 30, 460, 150], grad("#9fd8f5", "#e9f6ff"), "roundedRect", cornerRadius=20, outline=o)]
    locker = [layer([40, 200, 150, 90], grad("#aab4bc", "#7d8891"), "roundedRect", cornerRadius=10, outline=o),
              layer([90, 225, 50, 50], grad("#ffc27a", "#e9a92a"), "roundedRect", cornerRadius=8, outline=o)]
    seat = [layer([40, 320, 220, 70], grad("#4fb3a6", "#3a9c90"), "roundedRect", cornerRadius=20, outline=o)]
    brake = [layer([230, 200, 40, 70], "#e9a92a", "roundedRect", cornerRadius=6, outline=o)]
    s["d6_answer_1"] = pic(room(("#e9d8c0", "#d8c0a0"), window + locker + seat + brake + [
        ring(115, 250, 50), badge(60, 200, 1)] + arrow_to(140, 270, 180, 350) + [ring(170, 355, 44), badge(250, 350, 2),
                                                                              layer([205, 190, 90, 90], "#00000000", "circle",
                                                                                    outline={"width": 8, "color": RED}),
                                                                              layer([205, 230, 90, 8], RED, "capsule",
                                                                                    rotation=-45)]))
    ticket = [layer([140, 340, 60, 30], grad("#9fd8f5", "#6aa8d8"), "roundedRect", cornerRadius=6, outline=o)]
    door6 = [layer([390, 190, 110, 200], grad("#aab4bc", "#7d8891"), "roundedRect", cornerRadius=10, outline=o)]
    reader6 = [layer([320, 230, 40, 60], "#3c454d", "roundedRect", cornerRadius=6, outline=o)]
    s["d6_answer_2"] = pic(room(("#e9d8c0", "#d8c0a0"), window + seat + ticket + reader6 + door6 + [
        ring(170, 355, 40), badge(110, 300, 3)] + arrow_to(200, 350, 340, 262) + [ring(340, 260, 40), badge(330, 190, 4),
                                                                               ring(445, 290, 80), badge(500, 200, 5)]))
    return {"pixelsPerUnit": 100, "sprites": s}


def item_atlas():
    o = O
    s = {}
    s["key"] = sprite((90, 90), "rect", "#00000000", 0, INK, layers=[
        layer([6, 24, 40, 40], "#00000000", "circle", outline={"width": 11, "color": "#e2a52c"}),
        layer([42, 38, 42, 12], "#e2a52c", "rect"),
        layer([64, 48, 8, 14], "#e2a52c", "rect"), layer([76, 48, 8, 18], "#e2a52c", "rect"),
        layer([9, 27, 34, 34], "#00000000", "circle", outline={"width": 3, "color": "#ffe27a"})])
    # Along the diagonal from the lower left (handle) to the upper right (tip).
    s["screwdriver"] = sprite((90, 90), "rect", "#00000000", 0, INK, layers=[
        layer([36, 36, 50, 10], "#b8c0c8", "rect", rotation=-45, outline=O3),
        layer([72, 10, 12, 6], "#6f7a84", "rect", rotation=-45),
        layer([2, 50, 50, 22], grad(*CORAL), "capsule", rotation=-45, outline=o),
        layer([10, 58, 30, 5], "#ffffff66", "capsule", rotation=-45)])
    s["battery"] = sprite((90, 90), "rect", "#00000000", 0, INK, layers=[
        layer([16, 20, 56, 60], grad(*GREEN), "roundedRect", cornerRadius=10, outline=o),
        layer([34, 10, 20, 12], "#c8c8c8", "roundedRect", cornerRadius=3, outline=O3),
        layer([16, 20, 56, 20], "#4a3428", "rect", caption=cap("+", WHITE, 22)),
        layer([20, 44, 48, 32], "#00000000", "rect", caption=cap("1.5V", WHITE, 20))])
    s["coin"] = sprite((90, 90), "circle", grad("#ffe27a", "#dd9a1f"), 5, INK,
                       layers=[layer([17, 17, 56, 56], "#00000000", "circle", outline={"width": 3, "color": "#b97f17"})],
                       caption=cap("1", "#8a5a12", 40))
    # Day 3's note from behind the vent: the wall clock drawn at five o'clock, its little door below.
    s["note"] = sprite((90, 90), "rect", "#00000000", 0, INK, layers=[
        layer([12, 4, 66, 82], "#fffaf0", "rect", rotation=-4, outline=o),
        layer([22, 10, 46, 46], "#ffffff", "circle", outline={"width": 4, "color": "#5e3b25"}),
        layer([43, 16, 4, 19], INK, "roundedRect", cornerRadius=2),
        layer([47, 32, 5, 17], CORAL[1], "roundedRect", cornerRadius=2, rotation=-30),
        layer([40, 28, 10, 10], CORAL[1], "circle"),
        layer([33, 60, 24, 20], grad(*WOOD), "roundedRect", cornerRadius=3, outline=O3),
        layer([50, 68, 5, 5], grad(*GOLD), "circle")])
    teeth = [layer([38, 4, 14, 82], "#9aa6b0", "roundedRect", cornerRadius=3, rotation=r, outline=o)
             for r in (0, 45, 90, 135)]
    s["gear"] = sprite((90, 90), "rect", "#00000000", 0, INK, layers=teeth + [
        layer([16, 16, 58, 58], grad("#c7d0d8", "#8d99a4"), "circle", outline=o),
        layer([34, 34, 22, 22], "#fff6e6", "circle", outline=O3)])
    s["flashlight"] = sprite((90, 90), "rect", "#00000000", 0, INK, layers=[
        layer([10, 34, 50, 24], grad(*TEAL), "roundedRect", cornerRadius=6, outline=o),
        layer([56, 26, 26, 40], "#d8dde2", "roundedRect", cornerRadius=6, outline=o),
        layer([60, 32, 16, 28], "#fff3a0", "roundedRect", cornerRadius=4),
        layer([24, 40, 14, 10], "#f28e3f", "capsule")])
    s["fuse"] = sprite((90, 90), "rect", "#00000000", 0, INK, layers=[
        layer([20, 30, 50, 30], "#e8f4ff99", "capsule", outline=o),
        layer([8, 32, 16, 26], "#c8c8c8", "roundedRect", cornerRadius=4, outline=O3),
        layer([66, 32, 16, 26], "#c8c8c8", "roundedRect", cornerRadius=4, outline=O3),
        layer([24, 43, 42, 4], "#e0533f", "rect")])
    # Day 1's notebook: a lamp drawn on its cover, then an arrow to a framed picture.
    s["notebook"] = sprite((90, 90), "rect", "#00000000", 0, INK, layers=[
        layer([14, 8, 64, 76], grad("#9db4d8", "#6c7fc4"), "roundedRect", cornerRadius=6, outline=o),
        *[layer([10, y, 12, 6], "#d0d6db", "capsule", outline={"width": 2, "color": INK}) for y in (18, 34, 50, 66)],
        layer([26, 16, 46, 60], "#fffaf0", "rect", outline={"width": 2, "color": INK}),
        layer([31, 24, 14, 12], "#ffd45c", "roundedRect", cornerRadius=3, outline={"width": 2, "color": INK}),
        layer([37, 36, 3, 12], INK, "rect"),
        layer([46, 36, 10, 6], INK, "triangle", pointing="right"),
        layer([56, 28, 14, 14], "#b37748", "rect", outline={"width": 2, "color": INK}),
        layer([31, 56, 36, 3], "#9db4d8", "rect"), layer([31, 64, 28, 3], "#9db4d8", "rect")])
    # The rooms around the mini-games: a photo of a boat, a tablet, a coat, an e-ticket.
    s["photo"] = sprite((90, 90), "rect", "#00000000", 0, INK, layers=[
        layer([8, 10, 74, 70], "#fffaf0", "rect", rotation=5, outline=o),
        layer([16, 18, 58, 44], grad("#bfe6f5", "#eaf7fb"), "rect", rotation=5),
        layer([16, 46, 58, 16], "#2f74b5", "rect", rotation=5),
        layer([28, 38, 34, 12], "#e0533f", "roundedRect", cornerRadius=4, rotation=5),
        layer([44, 18, 4, 22], INK, "rect", rotation=5),
        layer([48, 20, 16, 18], WHITE, "triangle", pointing="right", rotation=5)])
    s["tablet"] = sprite((90, 90), "rect", "#00000000", 0, INK, layers=[
        layer([14, 8, 62, 76], grad("#5f6b76", "#3c454d"), "roundedRect", cornerRadius=10, outline=o),
        layer([20, 14, 50, 56], grad("#7fd6c8", "#3a9c90"), "roundedRect", cornerRadius=4),
        layer([40, 74, 10, 6], "#d0d6db", "capsule")])
    s["coat"] = sprite((90, 90), "rect", "#00000000", 0, INK, layers=[
        layer([4, 20, 22, 56], grad("#e9a92a", "#c98a1f"), "roundedRect", cornerRadius=8, rotation=12, outline=o),
        layer([64, 20, 22, 56], grad("#e9a92a", "#c98a1f"), "roundedRect", cornerRadius=8, rotation=-12, outline=o),
        layer([18, 10, 54, 76], grad("#ffc27a", "#e9a92a"), "roundedRect", cornerRadius=12, outline=o),
        layer([38, 10, 14, 30], "#fff6e6", "triangle", pointing="down"),
        layer([46, 52, 22, 18], "#c98a1f", "rect", outline=O3),
        layer([52, 44, 12, 12], "#9fd8f5", "rect", outline={"width": 2, "color": INK})])
    s["ticket"] = sprite((90, 90), "rect", "#00000000", 0, INK, layers=[
        layer([8, 24, 74, 44], grad("#9fd8f5", "#6aa8d8"), "roundedRect", cornerRadius=8, rotation=-8, outline=o),
        layer([14, 32, 22, 22], "#ffffff", "rect", rotation=-8, outline={"width": 2, "color": INK}),
        layer([42, 34, 32, 6], INK, "rect", rotation=-8), layer([42, 46, 24, 6], INK, "rect", rotation=-8)])
    # The barn's tools: garden scissors (blades up and to the right) and a claw hammer.
    s["scissors"] = sprite((90, 90), "rect", "#00000000", 0, INK, layers=[
        layer([34, 30, 56, 10], "#c7d0d8", "capsule", rotation=-60, outline=O3),
        layer([34, 30, 56, 10], "#b8c0c8", "capsule", rotation=-25, outline=O3),
        layer([8, 52, 28, 28], "#00000000", "circle", outline={"width": 8, "color": CORAL[1]}),
        layer([34, 62, 26, 26], "#00000000", "circle", outline={"width": 8, "color": CORAL[1]}),
        layer([40, 46, 8, 8], INK, "circle")])
    s["hammer"] = sprite((90, 90), "rect", "#00000000", 0, INK, layers=[
        layer([14, 40, 64, 14], grad(*WOOD), "capsule", rotation=-45, outline=o),
        layer([46, 8, 40, 26], grad("#c7d0d8", "#8d99a4"), "roundedRect", cornerRadius=5, rotation=-45, outline=o),
        layer([40, 34, 16, 10], "#8d99a4", "capsule", rotation=45, outline=O3)])
    # Days 10-12: the two halves of the torn note, the grocer's weights, the projector's lens and slide.
    s["note_half_a"] = sprite((90, 90), "rect", "#00000000", 0, INK, layers=[
        layer([8, 14, 56, 64], "#fffaf0", "rect", outline=o), layer([62, 14, 10, 64], "#fffaf0", "triangle", pointing="right"),
        layer([12, 30, 26, 26], "#00000000", "rect", caption=cap("★", "#4f9f45", 28, padding=0)),
        layer([38, 32, 22, 22], "#e0533f", "triangle", pointing="up", outline={"width": 2, "color": INK})])
    s["note_half_b"] = sprite((90, 90), "rect", "#00000000", 0, INK, layers=[
        layer([26, 14, 10, 64], "#fffaf0", "triangle", pointing="left"), layer([34, 14, 48, 64], "#fffaf0", "rect", outline=o),
        layer([46, 32, 24, 24], "#3f7fc4", "circle", outline={"width": 2, "color": INK})])
    for n in (2, 3, 4):
        w = 44 + n * 6
        s[f"weight_{n}"] = sprite((90, 90), "rect", "#00000000", 0, INK, layers=[
            layer([45 - 10, 78 - w - 14, 20, 16], "#00000000", "capsule", outline={"width": 5, "color": "#5f6b76"}),
            layer([45 - w / 2, 78 - w, w, w], grad("#aab4bc", "#6f7a84"), "roundedRect", cornerRadius=10, outline=o,
                  caption=cap(str(n), WHITE, 20 + n * 4))])
    s["lens"] = sprite((90, 90), "rect", "#00000000", 0, INK, layers=[
        layer([16, 16, 58, 58], grad("#5f6b76", "#3c454d"), "circle", outline=o),
        layer([26, 26, 38, 38], grad("#cfefff", "#6aa8d8"), "circle", outline=O3),
        layer([32, 32, 14, 10], "#ffffffcc", "ellipse")])
    s["slide"] = sprite((90, 90), "rect", "#00000000", 0, INK, layers=[
        layer([12, 14, 66, 62], grad("#fff6e6", "#f3e1c4"), "roundedRect", cornerRadius=6, outline=o),
        layer([24, 26, 42, 38], "#fff6b0", "rect", outline={"width": 2, "color": INK}),
        *[layer([27 + c * 13, 31 + r * 14, 11, 10], "#d9805a", "rect") for r in range(2) for c in range(3)],
        layer([52, 28, 14, 14], "#00000000", "circle", outline={"width": 3, "color": "#e0533f"})])
    # The last days' items are drawn with their rooms' pictograms.
    from make_late_days import late_day_items
    s.update(late_day_items())
    return {"pixelsPerUnit": 100, "sprites": s}


def room_atlas():
    o = O
    s = {}

    def wall(colours, stripe):
        return {"size": [375, 500], "shape": "rect", "fill": grad(*colours), "outline": {"width": 0},
                "pixelsPerUnit": 50,
                "layers": [layer([x, 0, 18, 500], stripe) for x in range(20, 375, 56)] +
                          [layer([0, 470, 375, 30], "#b98356", "rect"), layer([0, 466, 375, 6], "#8d5c38", "rect")]}

    s["room_wall"] = wall(("#fbe3c4", "#f0c99b"), "#ffffff26")
    s["room_wall_sage"] = wall(("#dfe8c8", "#bccf9e"), "#ffffff2a")
    s["room_wall_rose"] = wall(("#f8d3cc", "#e9aea4"), "#ffffff26")
    s["room_floor"] = {"size": [375, 270], "shape": "rect", "fill": grad(*WOOD), "outline": {"width": 0},
                       "pixelsPerUnit": 50,
                       "layers": [layer([0, y, 375, 3], "#7c4a2b66") for y in (40, 90, 145, 200, 250)] +
                                 [layer([x, y0, 3, 48], "#7c4a2b55") for x, y0 in ((80, 0), (230, 43), (150, 93),
                                                                                 (300, 148), (40, 148))]}
    # Day 1: one screen with a lamp, a side table with a drawer, a note and a door.
    door_panels = [layer([36, 40, 158, 140], "#00000000", "roundedRect", cornerRadius=10,
                         outline={"width": 4, "color": "#6e4126"}),
                   layer([36, 210, 158, 170], "#00000000", "roundedRect", cornerRadius=10,
                         outline={"width": 4, "color": "#6e4126"}),
                   layer([176, 210, 32, 32], grad(*GOLD), "circle", outline=o)]
    s["room_door"] = sprite((230, 430), "roundedRect", grad("#b5744a", "#83502f"), 5, INK, cornerRadius=16,
                            layers=door_panels)
    s["room_door_open"] = sprite((230, 430), "roundedRect", grad("#fff5c8", "#ffd88a"), 5, INK, cornerRadius=16,
                                 layers=[layer([0, 0, 40, 430], grad("#b5744a", "#83502f"), "rect",
                                               outline=O),
                                         layer([60, 360, 140, 50], "#ffffff66", "ellipse")])
    lamp = lambda shade, glow: sprite((200, 330), "rect", "#00000000", 0, INK, layers=(
        ([layer([0, 0, 200, 200], glow, "circle")] if glow else []) + [
            layer([94, 120, 12, 170], "#8d5c38", "rect", outline=O3),
            layer([50, 286, 100, 34], grad(*WOOD), "capsule", outline=o),
            layer([38, 40, 124, 94], shade, "roundedRect", cornerRadius=22, outline=o),
            layer([50, 52, 100, 18], "#ffffff44", "capsule"),
            layer([140, 130, 6, 50], "#4a3428", "capsule")]))
    s["d1_lamp_off"] = lamp(grad("#f3d9b0", "#d9b888"), None)
    s["d1_lamp_on"] = lamp(grad("#fff3a8", "#ffd45c"), "#fff1a855")
    table = lambda drawer: sprite((320, 230), "rect", "#00000000", 0, INK, layers=[
        layer([20, 60, 22, 170], grad(*WOOD), "rect", outline=O3),
        layer([278, 60, 22, 170], grad(*WOOD), "rect", outline=O3),
        layer([0, 30, 320, 34], grad("#d79a63", "#a86b40"), "roundedRect", cornerRadius=10, outline=o),
        layer([40, 64, 240, 76], "#b07648", "rect", outline=O3)] + drawer)
    s["d1_table"] = table([layer([56, 74, 208, 56], grad("#d79a63", "#b98356"), "roundedRect", cornerRadius=8,
                                 outline=O3),
                           layer([142, 94, 36, 14], grad(*GOLD), "capsule", outline=O3)])
    s["d1_table_open"] = table([layer([46, 70, 228, 40], "#5e3a22", "rect", outline=O3),
                                layer([36, 104, 248, 60], grad("#d79a63", "#b98356"), "roundedRect",
                                      cornerRadius=8, outline=O3),
                                layer([142, 126, 36, 14], grad(*GOLD), "capsule",
                                      outline=O3)])
    s["d1_picture"] = sprite((230, 180), "roundedRect", grad(*WOOD), 5, INK, cornerRadius=8, layers=[
        layer([18, 18, 194, 144], grad("#aee3f5", "#e8f6fa"), "rect", outline=O3),
        layer([-10, 100, 170, 120], "#8ccf6a", "ellipse"), layer([90, 110, 160, 100], "#6fb454", "ellipse"),
        layer([150, 34, 40, 40], "#ffd45c", "circle"),
        # The frame goes on last, over the hills that reach past the glass.
        layer([0, 0, 230, 180], "#00000000", "roundedRect", cornerRadius=8,
              outline={"width": 18, "color": "#b37748"}),
        layer([0, 0, 230, 180], "#00000000", "roundedRect", cornerRadius=8, outline={"width": 5, "color": INK}),
        layer([18, 18, 194, 144], "#00000000", "rect", outline=O)])
    s["room_rug"] = sprite((460, 110), "ellipse", grad("#e9795f", "#c9553f"), 4, INK, layers=[
        layer([30, 14, 400, 82], "#00000000", "ellipse", outline={"width": 4, "color": "#ffd08a"})])
    # Day 2: two screens; a bookshelf and a wall clock on one, a window and a safe on the other.
    books = []
    colours = ["#e0533f", "#3a9c90", "#e9a92a", "#6c7fc4", "#9f6bb5", "#4f9f45"]
    for row, y in enumerate((36, 164, 292)):
        x = 30
        for i in range(6):
            w = 22 + (i * 7 + row * 5) % 14
            h = 84 - (i * 11 + row * 3) % 26
            books.append(layer([x, y + 96 - h, w, h], colours[(i + row) % 6], "roundedRect", cornerRadius=3,
                               outline=O3))
            x += w + 4
    s["d2_bookshelf"] = sprite((290, 430), "roundedRect", grad(*WOOD), 5, INK, cornerRadius=10, layers=[
        layer([20, 20, 250, 390], "#6e4126", "rect")] + books + [
        layer([14, y, 262, 14], "#c98a55", "rect", outline=O3) for y in (132, 260, 388)])
    s["d2_window"] = sprite((280, 300), "roundedRect", grad(*WOOD), 5, INK, cornerRadius=12, layers=[
        layer([20, 20, 240, 260], grad("#2f3f74", "#6a5a9c"), "rect", outline=O3),
        layer([170, 50, 50, 50], "#fff3c4", "circle"), layer([186, 44, 46, 46], "#3a4780", "circle"),
        layer([60, 80, 8, 8], "#fff3c4", "circle"), layer([110, 150, 6, 6], "#fff3c4", "circle"),
        layer([200, 200, 6, 6], "#fff3c4", "circle"),
        layer([134, 20, 12, 260], "#c98a55", "rect"), layer([20, 144, 240, 12], "#c98a55", "rect"),
        layer([0, 280, 280, 20], grad("#d79a63", "#a86b40"), "rect", outline=O3)])
    s["d2_safe"] = sprite((250, 250), "roundedRect", grad("#8d99a4", "#5f6b76"), 6, INK, cornerRadius=18, layers=[
        layer([22, 22, 206, 206], "#00000000", "roundedRect", cornerRadius=12, outline={"width": 4, "color": "#3c454d"}),
        layer([85, 85, 80, 80], grad("#e8edf1", "#aab4bc"), "circle", outline=o),
        layer([119, 92, 12, 30], INK, "capsule"), layer([186, 104, 22, 42], grad(*GOLD), "capsule", outline=o)])
    s["d2_safe_open"] = sprite((250, 250), "roundedRect", "#3c454d", 6, INK, cornerRadius=18, layers=[
        layer([22, 22, 206, 206], "#262c31", "roundedRect", cornerRadius=12),
        layer([22, 150, 206, 10], "#5f6b76", "rect")])
    s["d2_plant"] = sprite((170, 260), "rect", "#00000000", 0, INK, layers=[
        layer([75, 20, 40, 130], "#5fae4f", "ellipse", rotation=20, outline=O3),
        layer([40, 40, 40, 120], "#7cc45f", "ellipse", rotation=-25, outline=O3),
        layer([64, 10, 40, 140], "#4f9f45", "ellipse", outline=O3),
        layer([38, 150, 94, 100], grad("#e9795f", "#c9553f"), "roundedRect", cornerRadius=14, outline=o),
        layer([30, 146, 110, 24], "#f08f70", "roundedRect", cornerRadius=8, outline=o)])
    # Day 3: things to pick up and a chest with a padlock.
    s["d3_chest"] = sprite((320, 240), "roundedRect", grad("#c98a55", "#8d5c38"), 5, INK, cornerRadius=20, layers=[
        layer([0, 0, 320, 96], grad("#d79a63", "#a86b40"), "roundedRect", cornerRadius=20, outline=o),
        layer([30, 0, 22, 240], "#e9a92a", "rect", outline=O3),
        layer([268, 0, 22, 240], "#e9a92a", "rect", outline=O3),
        layer([130, 76, 60, 48], grad(*GOLD), "roundedRect", cornerRadius=8, outline=o)])
    s["d3_chest_open"] = sprite((320, 300), "rect", "#00000000", 0, INK, layers=[
        layer([0, 0, 320, 100], grad("#a86b40", "#d79a63"), "roundedRect", cornerRadius=20, outline=o),
        layer([0, 110, 320, 190], grad("#c98a55", "#8d5c38"), "roundedRect", cornerRadius=20, outline=o),
        layer([20, 120, 280, 60], "#4a2c18", "roundedRect", cornerRadius=10),
        layer([120, 124, 80, 40], "#fff1a866", "ellipse"),
        layer([30, 110, 22, 190], "#e9a92a", "rect", outline=O3),
        layer([268, 110, 22, 190], "#e9a92a", "rect", outline=O3)])
    s["d3_padlock"] = sprite((90, 110), "rect", "#00000000", 0, INK, layers=[
        layer([20, 4, 50, 64], "#00000000", "capsule", outline={"width": 10, "color": "#8d99a4"}),
        layer([6, 44, 78, 62], grad(*GOLD), "roundedRect", cornerRadius=14, outline=o),
        layer([37, 60, 16, 16], INK, "circle"), layer([41, 68, 8, 22], INK, "capsule")])
    s["d3_vent"] = sprite((200, 140), "roundedRect", grad("#d0d6db", "#9aa6b0"), 5, INK, cornerRadius=10, layers=[
        layer([24, y, 152, 10], "#5f6b76", "capsule") for y in (32, 56, 80, 104)] + [
        layer([x, y, 14, 14], "#e8edf1", "circle", outline=O3)
        for x, y in ((8, 8), (178, 8), (8, 118), (178, 118))])
    s["d3_vent_open"] = sprite((200, 140), "roundedRect", "#2a2f34", 5, INK, cornerRadius=10, layers=[
        layer([14, 14, 172, 112], "#1d2125", "roundedRect", cornerRadius=6)])
    s["d3_shelf"] = sprite((300, 40), "roundedRect", grad("#d79a63", "#a86b40"), 4, INK, cornerRadius=8, layers=[
        layer([30, 28, 16, 12], "#6e4126", "rect"), layer([254, 28, 16, 12], "#6e4126", "rect")])
    s["d3_crate"] = sprite((200, 180), "roundedRect", grad("#e2b27a", "#b98356"), 5, INK, cornerRadius=8, layers=[
        layer([14, 14, 172, 152], "#00000000", "rect", outline={"width": 4, "color": "#8d5c38"}),
        layer([-10, 82, 220, 16], "#8d5c38", "rect", rotation=40)])
    # Day 3's wall clock: the hour hand is its own sprite (it turns about the face's centre, which is
    # 0.65 above the sprite's centre) and the little door covers the compartment in the case.
    ticks = [layer([106, 16, 8, 18], "#5e3b25", "rect"), layer([106, 166, 8, 18], "#5e3b25", "rect"),
             layer([26, 96, 18, 8], "#5e3b25", "rect"), layer([176, 96, 18, 8], "#5e3b25", "rect")]
    s["d3_wallclock"] = sprite((220, 330), "rect", "#00000000", 0, INK, layers=[
        layer([40, 150, 140, 172], grad("#b5744a", "#83502f"), "roundedRect", cornerRadius=14, outline=o),
        layer([66, 206, 88, 98], "#2a1a0f", "roundedRect", cornerRadius=8),
        layer([14, 4, 192, 192], grad("#fffdf6", "#e6dfcf"), "circle", outline={"width": 9, "color": "#5e3b25"})]
        + ticks + [layer([106, 40, 8, 62], "#2a1a0f", "roundedRect", cornerRadius=3)])
    s["d3_clock_hand"] = sprite((24, 150), "rect", "#00000000", 0, INK, layers=[
        layer([8, 30, 8, 48], CORAL[1], "roundedRect", cornerRadius=3, outline={"width": 2, "color": INK}),
        layer([2, 65, 20, 20], CORAL[1], "circle", outline=O3)])
    s["d3_clock_door"] = sprite((92, 102), "roundedRect", grad("#d79a63", "#a86b40"), 4, INK, cornerRadius=8, layers=[
        layer([12, 12, 68, 78], "#00000000", "roundedRect", cornerRadius=6, outline={"width": 3, "color": "#6e4126"}),
        layer([66, 44, 14, 14], grad(*GOLD), "circle", outline=O3)])
    # Day 3's coin slot on the door leaf: a lamp lights for each coin dropped in.
    s["d3_coinslot"] = sprite((96, 170), "roundedRect", grad("#d0d6db", "#9aa6b0"), 5, INK, cornerRadius=14, layers=[
        layer([22, 16, 52, 16], INK, "capsule"),
        layer([28, 52, 40, 40], "#5f6b76", "circle", outline=O),
        layer([28, 108, 40, 40], "#5f6b76", "circle", outline=O)])
    s["d3_coinslot_lamp"] = sprite((40, 40), "circle", grad("#fff3a8", "#ffc21f"), 4, INK,
                                   caption=cap("1", "#8a5a12", 24))
    s["room_sparkle"] = {"size": [60, 60], "shape": "rect", "fill": "#00000000", "outline": {"width": 0},
                         "layers": [layer([26, 0, 8, 60], "#fff6b0", "capsule"), layer([0, 26, 60, 8], "#fff6b0", "capsule"),
                                    layer([20, 20, 20, 20], "#ffffffcc", "circle")]}
    return {"pixelsPerUnit": 100, "sprites": s}


def write(name, atlas):
    path = ROOT / f"{name}.atlas.json"
    lines = ["{", f'  "pixelsPerUnit": {atlas["pixelsPerUnit"]},', '  "sprites": {']
    items = list(atlas["sprites"].items())
    for i, (key, value) in enumerate(items):
        comma = "," if i + 1 < len(items) else ""
        lines.append(f"    {json.dumps(key)}: {json.dumps(value, ensure_ascii=False)}{comma}")
    lines += ["  }", "}", ""]
    path.write_text("\n".join(lines), encoding="utf-8")
    print(f"{path.relative_to(ROOT.parents[1])}: {len(items)} sprites")


if __name__ == "__main__":
    write("MainAtlas", main_atlas())
    write("ItemAtlas", item_atlas())
    write("RoomAtlas", room_atlas())
    write("SetAtlas", set_atlas())
    write("AchieveAtlas", achieve_atlas())
    write("HintAtlas", hint_atlas())
