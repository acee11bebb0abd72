// Card: one achievement card of the card table ("Jsons/Card", persisted as "/Card.json"). Keys in
// the JSON are the field names, in this order; only UnLock changes in play.
#pragma once

#include <string>

namespace engine {
template <typename T>
class TypeBuilder;
}

struct Card {
    int ID = 0;
    int Level = 0;  // the day, and so the album page, the card belongs to (1-based)
    std::string Path;
    int Start = 0;  // stars shown on the card
    int BG_Color = 0;
    std::string AtlasPath;
    bool UnLock = false;

    static void Reflect(engine::TypeBuilder<Card>& type);
};
