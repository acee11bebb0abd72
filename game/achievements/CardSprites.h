// CardSprites: where a card's two pictures come from, for the album's slots and the result
// screen's new-card pop-up alike: the picture is the sprite Path of the atlas "Atlas/" + AtlasPath,
// the background the sprite named by BG_Color (in decimal) of "Atlas/AchieveAtlas". A missing
// atlas or sprite is logged by the loader and gives null, which leaves the image blank.
#pragma once

#include <memory>

namespace engine {
class Sprite;
}

struct Card;

namespace CardSprites {

std::shared_ptr<engine::Sprite> Picture(const Card& card);
std::shared_ptr<engine::Sprite> Background(const Card& card);

}  // namespace CardSprites
