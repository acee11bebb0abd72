// engine::Image: a graphic that shows a sprite stretched over its rectangle (or a plain colour
// without one). overrideSprite, when set, is shown instead (a button's sprite swap uses it).
// SetNativeSize makes the rectangle the sprite's pixel size.
#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<Sprite> overrideSprite;
    bool preserveAspect = false;

    // The sprite that is drawn.
    const std::shared_ptr<Sprite>& activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
    void SetNativeSize();
    std::shared_ptr<const Bitmap> mainTexture() const override;
    std::shared_ptr<const Sprite> mainSprite() const override { return activeSprite(); }
    const void* meshSource() const override { return activeSprite().get(); }

    static void Reflect(TypeBuilder<Image>& type);

protected:
    void OnPopulateMesh(VertexHelper& vertices) override;
};

}  // namespace engine
