// engine::SpriteRenderer: draws a sprite in the world at its object's transform, tinted by
// `color`, mirrored by flipX / flipY about the sprite's pivot. Renderers sort world sprites by
// sorting layer, then sorting order, then z. The sprite and material are shared assets: the
// material named in a scene file belongs to the resource cache, so a renderer that changes
// keywords or colour does it on instanceMaterial(), its own copy, and every other user of the
// shared material keeps its look.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/assets/Material.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

template <typename T>
class TypeBuilder;

class SpriteRenderer : public Behaviour {
public:
    SpriteRenderer() = default;
    // A copy (Instantiate) shares the original's sprite and material but never its own material
    // copy's ownership: changing keywords on the copy clones again.
    SpriteRenderer(const SpriteRenderer& other);

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void set_sprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void set_color(Color color) { color_ = color; }
    bool flipX() const { return flipX_; }
    void set_flipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void set_flipY(bool flip) { flipY_ = flip; }
    int sortingOrder() const { return sortingOrder_; }
    void set_sortingOrder(int order) { sortingOrder_ = order; }
    int sortingLayer() const { return sortingLayer_; }
    void set_sortingLayer(int layer) { sortingLayer_ = layer; }

    // The material as assigned, possibly shared; null draws with the renderer's default material.
    const std::shared_ptr<Material>& material() const { return material_; }
    void set_material(std::shared_ptr<Material> material);
    // This renderer's own material, cloned from the assigned one (or a fresh default one) on
    // first use and assigned in its place; safe to change.
    const std::shared_ptr<Material>& instanceMaterial();

    // Where the sprite's corners land in the world, in the order bottom-left, bottom-right,
    // top-right, top-left of the sprite's picture (after flipping, so texture corners map to
    // these). All four at the object's position when there is no sprite.
    std::array<Vec3, 4> worldCorners() const;
    // The world-space box around the drawn sprite (x, y of its lowest corner, width, height).
    Rect bounds() const;

    std::string TypeName() const override { return "SpriteRenderer"; }
    static void Reflect(TypeBuilder<SpriteRenderer>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Sprite> sprite_;
    Color color_{1, 1, 1, 1};
    bool flipX_ = false;
    bool flipY_ = false;
    int sortingOrder_ = 0;
    int sortingLayer_ = 0;
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;  // material_ is this renderer's own copy
};

// Registers the render module's component types; called by RegisterEngineTypes.
void RegisterRenderTypes();

}  // namespace engine
