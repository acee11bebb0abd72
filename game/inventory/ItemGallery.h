// ItemGallery: the menu's screen of the items, one row each in a LoopList: the picture and what
// the item is, in the player's language, for every item the player has ever picked up; the rest
// show a locked picture and "not found yet". Which items were met lives in the preference
// "_MetItems" (item names joined by ","), written when the inventory first takes each item, so it
// outlasts the day and the run. The texts are the language table's: "item_" + the item's name,
// "gallery_locked", "gallery_title".
#pragma once

#include <memory>
#include <string>

#include "engine/core/Core.h"

namespace engine {
class AudioClip;
class Text;
template <typename T>
class TypeBuilder;
}  // namespace engine

class LoopList;

class ItemGallery : public engine::Behaviour {
public:
    static constexpr const char* kMetKey = "_MetItems";
    static constexpr const char* kLockedSprite = "Atlas/CoreAtlas#gallery_locked";

    engine::Ref<LoopList> List;
    engine::Ref<engine::Text> Title_Text;
    engine::Ref<engine::Text> Count_Text;
    std::shared_ptr<engine::AudioClip> ButtonClip;  // played as the gallery opens and closes

    // The inventory's report of an item it took; the first one of a name is kept.
    static void NoteMet(const std::string& itemName);
    static bool IsMet(const std::string& itemName);

    void Open();
    void Close();
    void Refresh();

    static void Reflect(engine::TypeBuilder<ItemGallery>& type);

protected:
    void OnEnable() override { Refresh(); }
};
