// Replacing pictures from a block.
#include "game/commands/SpriteCommands.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Core.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/commands/MotionCommandTypes.h"

void Change2DSprite::OnEnter() {
    // The member has the same name as the engine's class and hides it inside this class, which is
    // why the type is written with engine:: in front.
    engine::SpriteRenderer* renderer = SpriteRenderer.get();
    if (!renderer) {
        engine::Debug::LogError(Where() + ": no sprite renderer is set; the block waits here");
        // Returning without Continue is what holds the block at this command.
        return;
    }
    engine::Transform* target = renderer->transform();
    // The zero vector means "keep the position", so this command cannot move an object to exactly
    // (0, 0, 0). Any other value is taken relative to the parent when IsLocal is set, otherwise in
    // world space.
    if (NewPos != engine::Vec3{}) {
        if (IsLocal) {
            target->set_localPosition(NewPos);
        } else {
            target->set_position(NewPos);
        }
    }
    if (IsLocal) {
        target->set_localEulerAngles(EulerAngles);
    } else {
        target->set_eulerAngles(EulerAngles);
    }
    // An empty Sprite leaves the picture alone, which lets the command be used only to move, turn
    // or scale the object.
    if (Sprite && Sprite != renderer->sprite()) renderer->set_sprite(Sprite);
    // The scale is local whatever IsLocal says, and (1, 1, 1) means "keep", so an object scaled to
    // 2 cannot be brought back to 1 with this field.
    if (LocalScale != engine::Vec3{1, 1, 1}) target->set_localScale(LocalScale);
    Continue();
}

std::string Change2DSprite::GetSummary() const {
    // The renderer is tested first because its object's name is the start of both summaries below.
    if (!SpriteRenderer) return "Error: No target Img specified";
    const std::string& name = SpriteRenderer->gameObject()->name();
    if (!Sprite) return name;
    return name + "更换图片为： " + Sprite->name();
}

engine::Color Change2DSprite::GetButtonColor() const {
    return game::kCommandColor;
}

void Change2DSprite::Reflect(engine::TypeBuilder<Change2DSprite>& t) {
    t.Base<engine::Command>()
        .Field("SpriteRenderer", &Change2DSprite::SpriteRenderer)
        .Field("Sprite", &Change2DSprite::Sprite)
        .Field("NewPos", &Change2DSprite::NewPos)
        .Field("EulerAngles", &Change2DSprite::EulerAngles)
        .Field("LocalScale", &Change2DSprite::LocalScale)
        .Field("IsLocal", &Change2DSprite::IsLocal);
    engine::CommandInfo(t, "Sprite", "Change2DSprite", "改变目标2D图片的精灵渲染和坐标,角度,大小");
}

void ChangeSprite::OnEnter() {
    if (!Img) {
        engine::Debug::LogError(Where() + ": no image (Img) is set; the block waits here");
        return;
    }
    // A sprite set in the scene wins; SpritePath is read only when there is none, so with both set
    // the path is ignored and nothing is loaded.
    std::shared_ptr<engine::Sprite> shown = sprite;
    if (!shown) {
        if (SpritePath.empty()) {
            engine::Debug::LogError(Where() +
                                    ": neither a sprite nor a SpritePath is set; the block waits here");
            return;
        }
        // A path that names no sprite is logged by the loader; the image keeps its picture.
        shown = std::dynamic_pointer_cast<engine::Sprite>(engine::Resources::Load("sprite", SpritePath));
    }
    // With a path that gave no sprite, this step is skipped and the block goes on; only a missing
    // image or a missing source holds it.
    if (shown) {
        Img->sprite = shown;
        // The size is taken from the image's sprite, so this has to follow the assignment above.
        Img->SetNativeSize();
    }
    Continue();
}

std::string ChangeSprite::GetSummary() const {
    if (!Img) return "Error: No target Img specified";
    // The two errors match the two cases in which OnEnter holds the block. A command that is set
    // up properly has an empty summary.
    if (SpritePath.empty() && !sprite) return "Error: No sprite or SpritePath specified";
    return {};
}

engine::Color ChangeSprite::GetButtonColor() const {
    return game::kCommandColor;
}

void ChangeSprite::Reflect(engine::TypeBuilder<ChangeSprite>& t) {
    t.Base<engine::Command>()
        .Field("Img", &ChangeSprite::Img)
        .Field("SpritePath", &ChangeSprite::SpritePath)
        .Field("sprite", &ChangeSprite::sprite);
    engine::CommandInfo(t, "UI", "ChangeSprite", "改变目标图片的精灵渲染");
}
