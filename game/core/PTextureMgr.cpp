/*
 * Keeps one asset list per atlas path and searches it in order for a sprite name. Awake registers
 * the scene object and Instance later takes the component from it, so Instance gives null until a
 * PTextureMgr has woken.
 */
#include "game/core/PTextureMgr.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/reflect/TypeBuilder.h"

void PTextureMgr::Reflect(engine::TypeBuilder<PTextureMgr>& type) {
    type.Base<engine::Behaviour>();
}

void PTextureMgr::Awake() {
    m_pMainObject = gameObject();
    m_pAtlasDic.clear();
}

PTextureMgr* PTextureMgr::Instance() {
    if (!_Instance && m_pMainObject) _Instance = m_pMainObject->GetComponent<PTextureMgr>();
    return _Instance.get();
}

std::shared_ptr<engine::Sprite> PTextureMgr::LoadAtlasSprite(const std::string& _spriteAtlasPath,
                                                             const std::string& _spriteName) {
    auto cached = m_pAtlasDic.find(_spriteAtlasPath);
    // The list is stored whatever it holds, so a path that yielded no assets is not loaded again
    // until its entry is erased.
    if (cached == m_pAtlasDic.end()) {
        cached = m_pAtlasDic.emplace(_spriteAtlasPath, engine::Resources::LoadAll(_spriteAtlasPath)).first;
    }
    for (const auto& asset : cached->second) {
        if (!asset) continue;
        // Exactly a sprite: an atlas path can also name a prefab or a text, which never match.
        const engine::Asset& candidate = *asset;
        if (typeid(candidate) == typeid(engine::Sprite) && candidate.name() == _spriteName) {
            // The exact type test above is what makes this unchecked cast valid.
            return std::static_pointer_cast<engine::Sprite>(asset);
        }
    }
    engine::Debug::LogWarning(engine::Str("图片名:", _spriteName, ";在图集中找不到"));
    return nullptr;
}

void PTextureMgr::DeleteAtlas(const std::string& _spriteAtlasPath) {
    m_pAtlasDic.erase(_spriteAtlasPath);
}
