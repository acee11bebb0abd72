// Card: one achievement card of the card table ("Jsons/Card", persisted as "/Card.json"). Keys in
// the JSON are the field names, in this order; only UnLock changes in play. The table is ordered by
// Level: the album has as many pages as the last card's day.
#pragma once

#include <string>

namespace engine {
template <typename T>
class TypeBuilder;
}

struct Card {
    int ID = 0;
    int Level = 0;     // the day, and so the album page, the card belongs to (1-based)
    std::string Path;  // the picture's name in the atlas "Atlas/" + AtlasPath
    int Start = 0;     // stars shown on the card
    int BG_Color = 0;  // the background: the sprite named by this number in "Atlas/AchieveAtlas"
    std::string AtlasPath;
    bool UnLock = false;

    // The key of the card's name in the language table: "card_name_" + ID.
    std::string NameKey() const { return "card_name_" + std::to_string(ID); }
    // "ID: 1, Level: 1, Path: ...,Start: 1,BG_Color: 1,AtlasPath: ...,UnLock:False", for messages.
    std::string ToString() const;

    static void Reflect(engine::TypeBuilder<Card>& type);
};
