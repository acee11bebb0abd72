// The level-script commands that replace a picture:
//   Change2DSprite  a world sprite renderer's sprite, with its object's position, angles and scale
//                   (NewPos (0, 0, 0) and LocalScale (1, 1, 1) keep those; the angles are always
//                   written, so a sprite swap alone also resets them to the values given)
//   ChangeSprite    a UI image's sprite (set in the scene, or loaded from SpritePath), at its
//                   native pixel size
// A command without its renderer or image, or ChangeSprite without any sprite, logs where it is
// and holds its block there: the level was authored without what it needs.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/flow/Command.h"

namespace engine {
class Image;
class Sprite;
class SpriteRenderer;
}  // namespace engine

class Change2DSprite : public engine::Command {
public:
    engine::Ref<engine::SpriteRenderer> SpriteRenderer;
    std::shared_ptr<engine::Sprite> Sprite;
    engine::Vec3 NewPos;
    engine::Vec3 EulerAngles;
    engine::Vec3 LocalScale{1, 1, 1};
    bool IsLocal = true;

    void OnEnter() override;
    std::string GetSummary() const override;
    engine::Color GetButtonColor() const override;
    static void Reflect(engine::TypeBuilder<Change2DSprite>& type);
};

class ChangeSprite : public engine::Command {
public:
    engine::Ref<engine::Image> Img;
    std::string SpritePath;  // a sprite resource, "Atlas/ItemAtlas#key"
    std::shared_ptr<engine::Sprite> sprite;

    void OnEnter() override;
    std::string GetSummary() const override;
    engine::Color GetButtonColor() const override;
    static void Reflect(engine::TypeBuilder<ChangeSprite>& type);
};
