// PTextureMgr: a cache of the sprites of atlases, by atlas path, for code that picks sprites by
// name from tables (card pictures, hint pictures). It lives on an object of the main scene; the
// first lookup of a path loads every asset there and keeps the list until DeleteAtlas.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"

namespace engine {
class Asset;
class Sprite;
template <typename T>
class TypeBuilder;
}  // namespace engine

class PTextureMgr : public engine::Behaviour {
public:
    static PTextureMgr* Instance();

    // The sprite named `_spriteName` among the assets at `_spriteAtlasPath`, or null after the
    // warning "图片名:" + name + ";在图集中找不到". A name missing from a cached path is answered from
    // the cache, without loading the path again.
    std::shared_ptr<engine::Sprite> LoadAtlasSprite(const std::string& _spriteAtlasPath,
                                                    const std::string& _spriteName);
    void DeleteAtlas(const std::string& _spriteAtlasPath);

    size_t cachedPathCount() const { return m_pAtlasDic.size(); }

    static void Reflect(engine::TypeBuilder<PTextureMgr>& type);

protected:
    void Awake() override;

private:
    inline static engine::Ref<engine::GameObject> m_pMainObject;
    inline static engine::Ref<PTextureMgr> _Instance;
    std::map<std::string, std::vector<std::shared_ptr<engine::Asset>>, std::less<>> m_pAtlasDic;
};
