// Loading the channel table and applying its entries to linked objects.
#include "game/sdk/ChannelManager.h"

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/sdk/ChannelInfoVoCfgMgr.h"
#include "game/sdk/IChannelLink.h"
#include "game/sdk/OppoDoGetVerifiedInfo.h"
#include "game/sdk/OppoJumpLeisureSubject.h"
#include "game/sdk/RateOpenUrlScript.h"

namespace ZVChannel {

void ChannelInfoVo::Reflect(engine::TypeBuilder<ChannelInfoVo>& type) {
    type.Field("ID", &ChannelInfoVo::ID)
        .Field("Type", &ChannelInfoVo::Type)
        .Field("Info", &ChannelInfoVo::Info)
        .Field("Others", &ChannelInfoVo::Others);
}

// Looks for the .json file before loading it. The table's Init is called either way, with null
// when there is no such file, and text keeps the asset alive during that call.
void ChannelManager::Init(const std::string& channelCfgPath) {
    std::shared_ptr<engine::TextAsset> text;
    std::filesystem::path file;
    if (engine::Resources::FindFile(channelCfgPath, {".json"}, &file))
        text = engine::Resources::LoadText(channelCfgPath);
    ChannelInfoVoCfgMgr::SP().Init(text.get());
}

// Table entries name classes as text, and C++ cannot create a class from its name, so each
// permitted class needs its own line here. The object must not be null; Awake checks that first.
engine::Component* ChannelManager::AttachByName(std::string_view className, engine::GameObject* data) {
    // The classes a channel table may name; anything else attaches nothing.
    if (className == "RateOpenUrlScript") return data->AddComponent<RateOpenUrlScript>();
    if (className == "OppoDoGetVerifiedInfo") return data->AddComponent<OppoDoGetVerifiedInfo>();
    if (className == "OppoJumpLeisureSubject") return data->AddComponent<OppoJumpLeisureSubject>();
    return nullptr;
}

void ChannelManager::Awake(int id, engine::GameObject* data) {
    const ChannelInfoVo* entry = ChannelInfoVoCfgMgr::SP().GetConfig(id);
    if (entry == nullptr || data == nullptr || entry->Info.empty()) return;
    if (entry->Type == 1) {
        std::filesystem::path file;
        std::shared_ptr<engine::Prefab> prefab;
        // A file not found and a failed load both leave prefab null, so the one warning below
        // covers both and the object is kept.
        if (engine::Resources::FindFile(entry->Info, {".prefab.json"}, &file))
            prefab = engine::Resources::LoadPrefab(entry->Info);
        if (!prefab) {
            engine::Debug::LogWarning(engine::Str("channel link ", id, ": no template \"", entry->Info,
                                                  "\"; \"", data->name(), "\" stays"));
            return;
        }
        // An object without a parent is replaced at the top level, through a null parent
        // transform.
        engine::GameObject* made =
            prefab->Instantiate(data->parent() ? data->parent()->transform() : nullptr);
        // Siblings in a canvas are drawn in order, so the new object takes the old one's place: a
        // replacement for the child at index 2 moves to 2 instead of staying last. The index is
        // read while the old object is still among its siblings, hence before Destroy.
        if (made && data->parent()) made->SetSiblingIndex(data->siblingIndex());
        // Gone from the scene at once, freed at the end of the frame.
        engine::Object::Destroy(data);
    } else if (entry->Type == 0) {
        engine::Component* attached = AttachByName(entry->Info, data);
        if (attached == nullptr) {
            engine::Debug::LogWarning(
                engine::Str("channel link ", id, ": no component class \"", entry->Info, "\" to attach"));
            return;
        }
        // Others reaches only components that implement IChannelLink; the rest are attached
        // without configuration, and the entry's Others is ignored.
        if (auto* link = dynamic_cast<IChannelLink*>(attached)) link->ChannelLink(entry->Others);
    }
}

}  // namespace ZVChannel
