// TagTool: the resource paths of the game's sprite atlases and the preference keys, in one place so
// code, scenes and flowcharts agree on them. The preference keys have the form the flowchart
// runtime's save and load commands give a key with an empty save profile ("" + "_" + key), so
// flowcharts reach the same entries as "Volume", "FirstEnterLevel" and "FirstPlayOpeningAni".
#pragma once

#include <string_view>

struct TagTool {
    static constexpr std::string_view Res_UI1 = "Sprites/Main/UI1";
    static constexpr std::string_view Res_UI3 = "Sprites/Main/UI3";
    static constexpr std::string_view Res_Zjm1 = "Sprites/Main/zjm1";
    static constexpr std::string_view Res_JieShuTu = "Sprites/Main/JieShuTu";
    static constexpr std::string_view Res_AchieveSprites1 = "Sprites/Achievement/AchieveSprites01";
    static constexpr std::string_view Res_AchieveAtlas = "Sprites/Achievement/Atlas";

    static constexpr std::string_view Prefs_Volume = "_Volume";  // the menu volume, 0..1
    static constexpr std::string_view Prefs_FirstEnterLevel = "_FirstEnterLevel";
    static constexpr std::string_view FirstPlayOpeningAni = "_FirstPlayOpeningAni";

    // Prefix of the per-card and per-hint atlases ("Atlas/" + a name from a table).
    static constexpr std::string_view Res_Atlas = "Atlas/";
    static constexpr std::string_view Res_Atlas_ItemAtlas = "Atlas/ItemAtlas";
    static constexpr std::string_view Res_Atlas_JieSuTu = "Atlas/GOAtlas";
    static constexpr std::string_view Res_Atlas_AchieveAtlas = "Atlas/AchieveAtlas";
    static constexpr std::string_view Res_Atlas_SetAtlas = "Atlas/SetAtlas";
    static constexpr std::string_view Res_Atlas_MainAtlas = "Atlas/MainAtlas";

    static constexpr std::string_view MoreGame = "moreGame";
    static constexpr std::string_view MoreGame_Zjm_Btn = "moreGame_zjm_Btn";
    static constexpr std::string_view DianZan_Btn = "dianZan_Btn";
    static constexpr std::string_view Ad = "ad";
};
