// Sprite geometry.
#include "engine/assets/Sprite.h"

namespace engine {

Sprite::Sprite(std::shared_ptr<const Bitmap> texture, Rect rect, Vec2 pivot, float pixelsPerUnit)
    : texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100) {}

Vec4 Sprite::outerUV() const {
    if (!texture_ || texture_->width() == 0 || texture_->height() == 0) return {0, 0, 0, 0};
    float w = static_cast<float>(texture_->width()), h = static_cast<float>(texture_->height());
    return {rect_.x / w, 1.0f - (rect_.y + rect_.height) / h, (rect_.x + rect_.width) / w,
            1.0f - rect_.y / h};
}

}  // namespace engine
