/*
 * Keeps the names of the items met in one preference string and fills the gallery's rows from it.
 * NoteMet and IsMet read the string afresh on each call, so there is no cached copy to keep in
 * step. Open only activates the object: enabling it runs Refresh, which takes the models from
 * LoopList, rewrites each as met or locked, and hands them to the list.
 */
#include "game/inventory/ItemGallery.h"

#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/AudioClip.h"
#include "engine/platform/Prefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/GameFacade.h"
#include "game/levels/LoopList.h"
#include "game/presentation/LTLocalization.h"

namespace {

std::vector<std::string> MetNames() {
    std::vector<std::string> names;
    const std::string joined = engine::Prefs::GetString(ItemGallery::kMetKey);
    size_t start = 0;
    while (start < joined.size()) {
        size_t comma = joined.find(',', start);
        if (comma == std::string::npos) comma = joined.size();
        // Empty pieces are skipped, so "a,,b" gives a and b. The last name has no comma after it,
        // and the end of the string stands in for one.
        if (comma > start) names.push_back(joined.substr(start, comma - start));
        start = comma + 1;
    }
    return names;
}

}  // namespace

void ItemGallery::Reflect(engine::TypeBuilder<ItemGallery>& type) {
    type.Base<engine::Behaviour>()
        .Field("List", &ItemGallery::List)
        .Field("Title_Text", &ItemGallery::Title_Text)
        .Field("Count_Text", &ItemGallery::Count_Text)
        .Field("ButtonClip", &ItemGallery::ButtonClip)
        .Method("Open", &ItemGallery::Open)
        .Method("Close", &ItemGallery::Close);
}

void ItemGallery::NoteMet(const std::string& itemName) {
    // A name with a comma would be read back as two names, so it is refused, as are empty names
    // and ones already kept. Noting c when "a,b" is stored gives "a,b,c".
    if (itemName.empty() || itemName.find(',') != std::string::npos || IsMet(itemName)) return;
    std::string joined = engine::Prefs::GetString(kMetKey);
    if (!joined.empty()) joined += ',';
    engine::Prefs::SetString(kMetKey, joined + itemName);
}

bool ItemGallery::IsMet(const std::string& itemName) {
    for (const std::string& name : MetNames()) {
        if (name == itemName) return true;
    }
    return false;
}

void ItemGallery::Open() {
    if (GameFacade* facade = GameFacade::Instance()) facade->PlaySoundEffect(ButtonClip);
    gameObject()->SetActive(true);
}

void ItemGallery::Close() {
    if (GameFacade* facade = GameFacade::Instance()) facade->PlaySoundEffect(ButtonClip);
    gameObject()->SetActive(false);
}

void ItemGallery::Refresh() {
    if (!List) return;
    auto locked = std::dynamic_pointer_cast<engine::Sprite>(engine::Resources::Load("sprite", kLockedSprite));
    std::vector<LoopListItemModel> models = LoopList::GetModel();
    int met = 0;
    for (LoopListItemModel& model : models) {
        // Describe arrives holding the item's name and leaves holding the text to show, so the
        // name is copied before it is overwritten.
        const std::string name = model.Describe;
        if (IsMet(name)) {
            ++met;
            model.Describe = LTLocalization::GetText("item_" + name);
        } else {
            // Only a locked row has its picture replaced; a met one keeps the icon its model came
            // with.
            model.Icon = locked;
            model.Describe = LTLocalization::GetText("gallery_locked");
        }
    }
    // Counted before the models are moved into the list, since the vector can't be relied on for
    // its size afterwards.
    const size_t total = models.size();
    List->SetModels(std::move(models));
    // Each visit starts at the top.
    if (auto* scroll = List->GetComponent<engine::ScrollRect>()) scroll->StopMovement();
    if (auto* content = dynamic_cast<engine::RectTransform*>(List->transform()->Find("Viewport/Content"))) {
        content->set_anchoredPosition({0, 0});
        // The content was moved by code rather than by a scroll, so the list is told of the change
        // directly.
        List->ValueChange({});
    }
    if (Title_Text) Title_Text->text = LTLocalization::GetText("gallery_title");
    if (Count_Text) Count_Text->text = engine::Str(met, " / ", total);
}
