// engine::Sprite: a rectangle of a texture with a pivot and a pixels-per-unit scale. Sprites come
// from atlases ("sprite:Atlas/ItemAtlas#key"); several sprites share one texture. World objects draw
// them at size / pixelsPerUnit world units; UI images draw them stretched over their rectangle and
// take their pixel size as "native size". A drawn sprite is drawn the first time its texture is
// asked for, and drawn again after it has been off the screen long enough to give its pixels up
// (see RecipePage); its geometry, in its page's coordinates, is known all along.
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Bitmap.h"
#include "engine/core/Math.h"

namespace engine {

class RecipePage;

class Sprite : public Asset {
public:
    // `rect` is in texture pixels with the origin at the texture's top-left; `pivot` is normalised
    // (0,0 = bottom-left of the sprite, 1,1 = top-right).
    Sprite(std::shared_ptr<const Bitmap> texture, Rect rect, Vec2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = 100);
    // The sprite in `slot` of a page of drawn sprites, at `rect` of it.
    Sprite(std::shared_ptr<RecipePage> page, int slot, Rect rect, Vec2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = 100);

    // Draws the sprite first when it holds no pixels now. A drawn sprite's texture holds its own
    // pixels, placed on its page (see Bitmap::PlaceIn); asking for it counts as showing it.
    std::shared_ptr<const Bitmap> texture() const;
    // Those of `sprites` that hold no pixels now, drawn side by side on the shared workers, each
    // as texture() would draw it (a frame that shows many new sprites: the home screen at start,
    // a day's first frame).
    static void DrawTogether(const std::vector<const Sprite*>& sprites);
    Rect rect() const { return rect_; }
    Vec2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    Vec2 pixelSize() const { return {rect_.width, rect_.height}; }
    // Size in world units.
    Vec2 boundsSize() const { return Vec2{rect_.width, rect_.height} / pixelsPerUnit_; }
    // Texture coordinates of the sprite's corners, normalised, v measured from the texture's bottom:
    // {left, bottom, right, top}.
    Vec4 outerUV() const;

private:
    std::shared_ptr<const Bitmap> texture_;
    std::shared_ptr<RecipePage> page_;  // null for a sprite cut from a loaded image
    int slot_ = -1;
    int textureWidth_ = 0, textureHeight_ = 0;
    Rect rect_;
    Vec2 pivot_;
    float pixelsPerUnit_;
};

}  // namespace engine
