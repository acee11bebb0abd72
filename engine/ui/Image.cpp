// Image meshes and native size.
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/Core.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Draws a sprite as a single quad and can resize the rectangle to fit it. Size, texture and mesh
// all read activeSprite(), so an override replaces the sprite in all three together. Preserving
// the aspect shrinks only the quad, while the rectangle keeps its size.
void Image::SetNativeSize() {
    const auto& shown = activeSprite();
    RectTransform* rect = rectTransform();
    if (!shown || !rect) return;
    // Native size ignores the anchors' stretch: the rectangle becomes exactly the sprite's pixels.
    rect->set_anchorMax(rect->anchorMin());
    // With the anchors together, sizeDelta is the whole size. Had they still spanned an 800 wide
    // parent, a 64 pixel sprite would come out 864 wide.
    rect->set_sizeDelta(shown->pixelSize());
    SetVerticesDirty();
}

std::shared_ptr<const Bitmap> Image::mainTexture() const {
    const auto& shown = activeSprite();
    return shown ? shown->texture() : nullptr;
}

void Image::OnPopulateMesh(VertexHelper& vertices) {
    RectTransform* rect = rectTransform();
    if (!rect) return;
    Rect r = rect->rect();
    const auto& shown = activeSprite();
    Vec4 uv = shown ? shown->outerUV() : Vec4{0, 0, 1, 1};
    // A sprite with a zero side has no aspect to divide by, so it is stretched over the rectangle
    // instead.
    if (shown && preserveAspect && shown->pixelSize().x > 0 && shown->pixelSize().y > 0) {
        // Fit the sprite's aspect inside the rectangle, centred on the pivot's share of the slack.
        Vec2 size = shown->pixelSize();
        float spriteAspect = size.x / size.y, rectAspect = r.width / std::max(r.height, 1e-6f);
        Vec2 pivot = rect->pivot();
        // The sprite is relatively wider, so the width stays and the height shrinks. A 200x100
        // sprite in a 100x100 rectangle gets height 50, and pivot 0.5 raises the bottom edge by
        // 25.
        if (spriteAspect > rectAspect) {
            float height = r.width / spriteAspect;
            r.y += (r.height - height) * pivot.y;
            r.height = height;
        } else {
            float width = r.height * spriteAspect;
            // Pivot 0 keeps the quad at the left edge, and pivot 1 pushes it to the right.
            r.x += (r.width - width) * pivot.x;
            r.width = width;
        }
    }
    UIVertex corners[4] = {{{r.x, r.y, 0}, color, {uv.x, uv.y}},
                           {{r.x, r.yMax(), 0}, color, {uv.x, uv.w}},
                           {{r.xMax(), r.yMax(), 0}, color, {uv.z, uv.w}},
                           {{r.xMax(), r.y, 0}, color, {uv.z, uv.y}}};
    vertices.AddQuad(corners);
}

void Image::Reflect(TypeBuilder<Image>& t) {
    t.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("preserveAspect", &Image::preserveAspect)
        .Method("SetNativeSize", &Image::SetNativeSize);
}

}  // namespace engine
