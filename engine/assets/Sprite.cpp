// Sprite geometry.
#include "engine/assets/Sprite.h"

#include "engine/assets/RecipePage.h"

namespace engine {

// Holds a sprite's geometry and finds its pixels in one of two places: a bitmap shared with other
// sprites, or a slot of a RecipePage that draws on demand. The texture size is copied at
// construction, so outerUV works without having anything drawn.
Sprite::Sprite(std::shared_ptr<const Bitmap> texture, Rect rect, Vec2 pivot, float pixelsPerUnit)
    : texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100) {
    if (texture_) {
        textureWidth_ = texture_->width();
        textureHeight_ = texture_->height();
    }
}

Sprite::Sprite(std::shared_ptr<RecipePage> page, int slot, Rect rect, Vec2 pivot, float pixelsPerUnit)
    : page_(std::move(page)),
      slot_(slot),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100) {
    if (page_) {
        textureWidth_ = page_->width();
        textureHeight_ = page_->height();
    }
}

std::shared_ptr<const Bitmap> Sprite::texture() const {
    return page_ ? page_->Pixels(slot_) : texture_;
}

void Sprite::DrawTogether(const std::vector<const Sprite*>& sprites) {
    std::vector<RecipePage::SlotRef> slots;
    for (const Sprite* sprite : sprites) {
        if (sprite && sprite->page_ && !sprite->page_->IsDrawn(sprite->slot_))
            slots.push_back({sprite->page_.get(), sprite->slot_});
    }
    if (!slots.empty()) RecipePage::DrawTogether(slots);
}

Vec4 Sprite::outerUV() const {
    if (textureWidth_ == 0 || textureHeight_ == 0) return {0, 0, 0, 0};
    float w = static_cast<float>(textureWidth_), h = static_cast<float>(textureHeight_);
    // Rect y runs down from the top while v runs up from the bottom, hence the flips. On a 100x200
    // texture, the rect (10, 20, 30, 40) gives left 0.1, bottom 1 - 60/200 = 0.7, right 0.4 and
    // top 0.9.
    return {rect_.x / w, 1.0f - (rect_.y + rect_.height) / h, (rect_.x + rect_.width) / w,
            1.0f - rect_.y / h};
}

}  // namespace engine
