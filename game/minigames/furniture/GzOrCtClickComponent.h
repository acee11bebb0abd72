// GzOrCtClickComponent: the flowchart command that opens or closes one piece of furniture each
// time its block runs (usually the block of a tap on the furniture). Opening shows the open
// pictures, turns on the colliders of the items inside so they can be picked, gives the tap area
// the open shape and plays the furniture's sound; closing does the reverse. The block goes on at
// once.
//
// Target's first child is the open tap shape, its second the closed one; each carries the
// colliders of its shape (keep those children inactive so they never take taps themselves).
// Pictures: a curtain's first renderer is the drawn curtain, shown while closed, and the rest show
// while open; every other kind shows all its renderers while open and none while closed.
//
// A command without a Target, or one that swaps the tap area (needArea) on a Target without its
// two shape children or its own box collider, logs what is missing when enabled and then leaves
// its block without toggling anything.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/flow/Command.h"
#include "game/minigames/furniture/JiaJuType.h"

namespace engine {
class AudioClip;
class BoxCollider2D;
class Clickable2D;
class Collider2D;
class PolygonCollider2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

class GzOrCtClickComponent : public engine::Command {
public:
    engine::Ref<engine::Clickable2D> Target;
    bool isopen = false;
    bool needArea = true;
    JiaJuType jiaJuType = JiaJuType::Gz;
    MenBoxCountType boxCountType = MenBoxCountType::ShuangKai;
    std::shared_ptr<engine::AudioClip> soundClip;
    std::vector<engine::Ref<engine::Collider2D>> ItemArrys;
    engine::Ref<engine::BoxCollider2D> mBoxCollider2D;
    engine::Ref<engine::PolygonCollider2D> mPolygonCollider2D;
    std::vector<engine::Ref<engine::SpriteRenderer>> childSprites;
    engine::Ref<engine::Transform> open;
    engine::Ref<engine::Transform> close;

    // The default sound of a kind: "Audios/chouti", "Audios/chuanglian", "Audios/delete", or
    // "Audios/KaiGuiZi" for cabinets and fridges.
    static const char* DefaultSoundPath(JiaJuType kind);

    void PlaySound();
    static void SetSpriteAlpha(engine::SpriteRenderer* re, bool visible);
    void SetColliderArea(bool opening);

    void OnEnter() override;
    std::string GetSummary() const override;
    engine::Color GetButtonColor() const override { return engine::Rgba8(221, 184, 169, 255); }
    static void Reflect(engine::TypeBuilder<GzOrCtClickComponent>& type);

protected:
    void OnEnable() override;

private:
    void Toggle();
    bool ready_ = false;
};
