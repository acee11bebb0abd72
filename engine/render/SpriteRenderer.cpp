// Sprite geometry in the world, material ownership, and registration for scene files.
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/EnabledSet.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

// Places a sprite's corners in the world and measures the box around them, and tracks whether the
// material is this renderer's own clone. bounds() works from worldCorners(), so both follow the
// transform, pivot and flips alike. Copying and set_material() clear the ownership flag, and the
// next instanceMaterial() call then clones whatever is assigned. Enabling adds the renderer to the
// current EnabledSet and disabling removes it.
SpriteRenderer::SpriteRenderer(const SpriteRenderer& other)
    : Behaviour(other),
      sprite_(other.sprite_),
      color_(other.color_),
      flipX_(other.flipX_),
      flipY_(other.flipY_),
      sortingOrder_(other.sortingOrder_),
      sortingLayer_(other.sortingLayer_),
      material_(other.material_),
      ownsMaterial_(false) {}

// Handing back the pointer that instanceMaterial() returned also clears the flag, so the next
// instanceMaterial() clones it again.
void SpriteRenderer::set_material(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    ownsMaterial_ = false;
}

const std::shared_ptr<Material>& SpriteRenderer::instanceMaterial() {
    if (!ownsMaterial_) {
        material_ = material_ ? material_->Clone() : std::make_shared<Material>();
        ownsMaterial_ = true;
    }
    return material_;
}

std::array<Vec3, 4> SpriteRenderer::worldCorners() const {
    const Affine toWorld = transform() ? transform()->localToWorld() : Affine{};
    if (!sprite_) {
        const Vec3 origin = toWorld.Point({0, 0, 0});
        return {origin, origin, origin, origin};
    }
    // Local corners around the pivot, which sits at the object's origin; flipping mirrors about it.
    const Vec2 size = sprite_->boundsSize();
    // The pivot is a fraction of the size: pivot (0.5, 0) on a 2 x 4 sprite gives left -1, right
    // 1, bottom 0, top 4.
    const Vec2 pivot = sprite_->pivot();
    float left = -pivot.x * size.x, right = (1 - pivot.x) * size.x;
    float bottom = -pivot.y * size.y, top = (1 - pivot.y) * size.y;
    // The edges are negated but not swapped, so left may exceed right: -1 and 3 become 1 and -3.
    // That keeps each corner tied to its texture corner.
    if (flipX_) {
        left = -left;
        right = -right;
    }
    if (flipY_) {
        bottom = -bottom;
        top = -top;
    }
    return {toWorld.Point({left, bottom, 0}), toWorld.Point({right, bottom, 0}),
            toWorld.Point({right, top, 0}), toWorld.Point({left, top, 0})};
}

Rect SpriteRenderer::bounds() const {
    const std::array<Vec3, 4> corners = worldCorners();
    // Starting from a real corner, not zero, keeps the world origin out of the box. All four
    // corners count because rotation can make any of them the extreme; without a sprite the box
    // has zero size.
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec3& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// Material is read through material(), so reading the property never makes a clone.
void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& t) {
    t.Base<Behaviour>()
        .Property("sprite", &SpriteRenderer::sprite, &SpriteRenderer::set_sprite)
        .Property("color", &SpriteRenderer::color, &SpriteRenderer::set_color)
        .Property("flipX", &SpriteRenderer::flipX, &SpriteRenderer::set_flipX)
        .Property("flipY", &SpriteRenderer::flipY, &SpriteRenderer::set_flipY)
        .Property("sortingOrder", &SpriteRenderer::sortingOrder, &SpriteRenderer::set_sortingOrder)
        .Property("sortingLayer", &SpriteRenderer::sortingLayer, &SpriteRenderer::set_sortingLayer)
        .Property("material", &SpriteRenderer::material, &SpriteRenderer::set_material);
}

void SpriteRenderer::OnEnable() {
    EnabledSet<SpriteRenderer>::Current().Add(this);
}
void SpriteRenderer::OnDisable() {
    EnabledSet<SpriteRenderer>::Current().Remove(this);
}

void RegisterRenderTypes() {
    TypeRegistry::Register<SpriteRenderer>("SpriteRenderer");
}

}  // namespace engine
