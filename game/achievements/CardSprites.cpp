/*
 * Joins an atlas path and a sprite name with "#" into one resource key, such as
 * "Atlas/AchieveAtlas#3" for a BG_Color of 3, and casts what is loaded, so a resource of another
 * type comes back as null too.
 */
#include "game/achievements/CardSprites.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "game/achievements/Card.h"
#include "game/core/TagTool.h"

namespace {
std::shared_ptr<engine::Sprite> AtlasSprite(std::string_view atlasPath, const std::string& name) {
    return std::dynamic_pointer_cast<engine::Sprite>(
        engine::Resources::Load("sprite", std::string(atlasPath) + "#" + name));
}
}  // namespace

namespace CardSprites {

std::shared_ptr<engine::Sprite> Picture(const Card& card) {
    return AtlasSprite(std::string(TagTool::Res_Atlas) + card.AtlasPath, card.Path);
}

std::shared_ptr<engine::Sprite> Background(const Card& card) {
    return AtlasSprite(TagTool::Res_Atlas_AchieveAtlas, std::to_string(card.BG_Color));
}

}  // namespace CardSprites
