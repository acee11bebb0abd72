// Furniture that opens and closes: pictures, the items inside, the tap area and the sound.
#include "game/minigames/furniture/GzOrCtClickComponent.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/flow/Clickable2D.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/MiniGameLog.h"

// Switches furniture between open and closed through picture alpha, item colliders and the shape
// of the tap area. OnEnable gathers the parts from Target and sets ready_ only when the required
// ones exist; OnEnter toggles under that flag. Toggle works out the new state from isopen, applies
// it everywhere and stores it last, with SetColliderArea copying the shape from the open or close
// child. The path chosen here matters only while soundClip is empty.
const char* GzOrCtClickComponent::DefaultSoundPath(JiaJuType kind) {
    switch (kind) {
        case JiaJuType::ChouTi:
            return "Audios/chouti";
        case JiaJuType::ChuangLian:
            return "Audios/chuanglian";
        case JiaJuType::Delete:
            return "Audios/delete";
        case JiaJuType::Gz:
        case JiaJuType::BingXiang:
            break;
    }
    return "Audios/KaiGuiZi";
}

// Gathers the references afresh at each enabling. ready_ drops first, so an early return leaves
// the command idle. Pictures and tap area are not adjusted to isopen here; they stay as the scene
// has them until the first toggle.
void GzOrCtClickComponent::OnEnable() {
    ready_ = false;
    childSprites.clear();
    engine::Clickable2D* target = Target.get();
    if (!target) {
        engine::Debug::LogError(
            engine::Str(game::ObjectPath(gameObject()), ": GzOrCtClickComponent has no Target"));
        return;
    }
    engine::GameObject* furniture = target->gameObject();
    // The order of this list matters: for a curtain, Toggle takes entry 0 as the drawn curtain, so
    // leaving that renderer out passes its role to the next one.
    for (engine::SpriteRenderer* renderer : furniture->GetComponentsInChildren<engine::SpriteRenderer>(true))
        if (game::ActiveBeneath(renderer->gameObject(), furniture)) childSprites.emplace_back(renderer);
    mBoxCollider2D = furniture->GetComponent<engine::BoxCollider2D>();
    mPolygonCollider2D = boxCountType == MenBoxCountType::ShuangKai
                             ? furniture->GetComponent<engine::PolygonCollider2D>()
                             : nullptr;
    if (needArea) {
        engine::Transform* t = furniture->transform();
        open = t->childCount() > 0 ? t->GetChild(0) : nullptr;
        close = t->childCount() > 1 ? t->GetChild(1) : nullptr;
        // Missing parts are collected before returning, so one log line names them together.
        std::string missing;
        if (!open || !close) missing += " its two tap-shape children (open, close);";
        if (!mBoxCollider2D) missing += " a box collider of its own;";
        if (boxCountType == MenBoxCountType::ShuangKai && !mPolygonCollider2D)
            missing += " a polygon collider of its own (a double door);";
        if (!missing.empty()) {
            engine::Debug::LogError(engine::Str(game::ObjectPath(furniture), ": the furniture lacks", missing,
                                                " its command in '", game::ObjectPath(gameObject()),
                                                "' stays idle"));
            return;
        }
    }
    // Only the closed state is enforced: when the furniture starts open, the item colliders keep
    // the state they already had.
    if (!isopen) {
        for (const auto& collider : ItemArrys)
            if (collider) collider->set_enabled(false);
    }
    ready_ = true;
}

void GzOrCtClickComponent::PlaySound() {
    // Loaded at the first toggle and then kept. If the load yields nothing or another asset type,
    // the cast gives null and the next toggle tries again.
    if (!soundClip) {
        soundClip = std::dynamic_pointer_cast<engine::AudioClip>(
            engine::Resources::Load("audio", DefaultSoundPath(jiaJuType)));
    }
    game::PlayMiniGameSound(soundClip);  // a missing resource has been logged by the loader
}

// Hides by alpha and leaves the renderer enabled and its colour unchanged. A picture that was half
// transparent becomes fully opaque once shown.
void GzOrCtClickComponent::SetSpriteAlpha(engine::SpriteRenderer* re, bool visible) {
    if (!re) return;
    engine::Color c = re->color();
    c.a = visible ? 1.0f : 0.0f;
    re->set_color(c);
}

// Copies the chosen child's shape onto the furniture's own colliders, so the tap target stays the
// same object. Without a reference or an own box nothing changes, not even the polygon; a child
// lacking one kind of collider leaves that kind as it was.
void GzOrCtClickComponent::SetColliderArea(bool opening) {
    engine::Transform* reference = opening ? open.get() : close.get();
    engine::BoxCollider2D* box = mBoxCollider2D.get();
    if (!reference || !box) return;
    if (auto* shape = reference->gameObject()->GetComponent<engine::BoxCollider2D>()) {
        box->set_size(shape->size());
        box->set_offset(shape->offset());
    }
    if (boxCountType != MenBoxCountType::ShuangKai) return;
    engine::PolygonCollider2D* polygon = mPolygonCollider2D.get();
    auto* shape = reference->gameObject()->GetComponent<engine::PolygonCollider2D>();
    if (!polygon || !shape) return;
    polygon->set_paths(shape->paths());
}

// Uses the new state throughout, while isopen keeps the old one until the last line.
void GzOrCtClickComponent::Toggle() {
    const bool opening = !isopen;
    PlaySound();
    for (size_t i = 0; i < childSprites.size(); ++i) {
        bool visible = opening;
        // The curtain's first picture runs opposite to the rest: with three renderers, opening
        // gives alpha 0, 1, 1 and closing gives 1, 0, 0.
        if (jiaJuType == JiaJuType::ChuangLian && i == 0) visible = !opening;
        SetSpriteAlpha(childSprites[i].get(), visible);
    }
    for (const auto& collider : ItemArrys)
        if (collider) collider->set_enabled(opening);
    if (needArea) SetColliderArea(opening);
    isopen = !isopen;
}

void GzOrCtClickComponent::OnEnter() {
    // Continue stays outside the check, so furniture that is not set up cannot hold up its block.
    if (ready_) Toggle();
    Continue();
}

// Shows the current isopen, which changes with each toggle, not just the starting value.
std::string GzOrCtClickComponent::GetSummary() const {
    if (!Target) return "Error: No target";
    return Target->gameObject()->name() + " Open:" + (isopen ? "True" : "False");
}

void GzOrCtClickComponent::Reflect(engine::TypeBuilder<GzOrCtClickComponent>& t) {
    t.Base<engine::Command>()
        .Field("Target", &GzOrCtClickComponent::Target)
        .Field("isopen", &GzOrCtClickComponent::isopen)
        .Field("needArea", &GzOrCtClickComponent::needArea)
        .Field("jiaJuType", &GzOrCtClickComponent::jiaJuType)
        .Field("boxCountType", &GzOrCtClickComponent::boxCountType)
        .Field("soundClip", &GzOrCtClickComponent::soundClip)
        .Field("ItemArrys", &GzOrCtClickComponent::ItemArrys)
        .Field("mBoxCollider2D", &GzOrCtClickComponent::mBoxCollider2D)
        .Field("mPolygonCollider2D", &GzOrCtClickComponent::mPolygonCollider2D)
        .Field("childSprites", &GzOrCtClickComponent::childSprites)
        .Field("open", &GzOrCtClickComponent::open)
        .Field("close", &GzOrCtClickComponent::close);
    engine::CommandInfo(t, "JiaJu", "GzOrCtClickComponent",
                        "柜子、抽屉、窗帘、冰箱的开关；打开时物品可以点击");
    engine::FieldTip(t, "Target", "The furniture; child 0 is the open tap shape, child 1 the closed one");
    engine::FieldTip(t, "isopen", "Whether the furniture starts open");
    engine::FieldTip(t, "needArea", "Swap the tap area's shape on each toggle");
    engine::FieldTip(t, "ItemArrys", "Colliders of the items inside, on only while open");
    engine::FieldTip(t, "soundClip", "The toggle's sound; by default one by the kind of furniture");
}
