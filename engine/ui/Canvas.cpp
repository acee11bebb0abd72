// Canvas layout, draw order and canvas-group queries.
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Core.h"
#include "engine/core/EnabledSet.h"
#include "engine/platform/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Starts at the object's parent, so a canvas never finds itself, and passes over canvases that are
// not active and enabled: one nested under a disabled canvas counts as a root. Null means there is
// no enabled canvas above.
Canvas* ParentCanvas(const GameObject* object) {
    for (const GameObject* o = object ? object->parent() : nullptr; o; o = o->parent()) {
        if (auto* canvas = o->GetComponent<Canvas>(); canvas && canvas->isActiveAndEnabled()) return canvas;
    }
    return nullptr;
}
}  // namespace

bool Canvas::isRootCanvas() const {
    return ParentCanvas(gameObject()) == nullptr;
}

Canvas* Canvas::rootCanvas() const {
    // Climbs from canvas to canvas until none is left above. A canvas that is already a root gives
    // itself, so the result is never null.
    Canvas* root = const_cast<Canvas*>(this);
    while (Canvas* up = ParentCanvas(root->gameObject())) root = up;
    return root;
}

RectTransform* Canvas::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    // The scaler is looked up on the root alone, so one placed on a nested canvas has no effect
    // here.
    auto* scaler = root->GetComponent<CanvasScaler>();
    if (!scaler || !scaler->isActiveAndEnabled()) return 1;
    return scaler->ComputeScaleFactor(static_cast<float>(Screen::width()),
                                      static_cast<float>(Screen::height()));
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    // The root's mode decides for nested canvases too. ScreenSpaceCamera with no camera set also
    // ends in null, through the last return, and is then laid out in screen pixels like an
    // overlay.
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    // A canvas placed in the world (a level prefab's, which cannot name the scene's camera) is
    // seen through the main camera unless it names one.
    if (root->renderMode == RenderMode::WorldSpace && !root->worldCamera) return Camera::main();
    return root->worldCamera.get();
}

int Canvas::effectiveSortingOrder() const {
    // Climbs to the nearest canvas that overrides sorting or is a root. Under a root of order 5, a
    // plain nested canvas gives 5 whatever its own sortingOrder says; with overrideSorting and
    // order 2 it gives 2.
    for (const Canvas* c = this; c; c = ParentCanvas(c->gameObject())) {
        if (c->overrideSorting || c->isRootCanvas()) return c->sortingOrder;
    }
    return sortingOrder;
}

void Canvas::UpdateRootLayout() {
    RectTransform* rect = rectTransform();
    // Nested and world-space canvases keep the rect they were given.
    if (!rect || !isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    float width = static_cast<float>(Screen::width()), height = static_cast<float>(Screen::height());
    float scale = scaleFactor();
    // A ConstantPixelSize scaler returns its scaleFactor as entered, so zero or a negative value
    // can arrive here and must not reach the divisions below.
    if (scale <= 0) scale = 1;
    rect->set_anchorMin({0, 0});
    rect->set_anchorMax({0, 0});
    rect->set_pivot({0.5f, 0.5f});
    // A 1500 x 2668 screen at scale 2 gives a rect of 750 x 1334 canvas units, which the local
    // scale of 2 brings back to the full screen.
    rect->set_sizeDelta({width / scale, height / scale});
    Camera* camera = eventCamera();
    if (!camera) {
        rect->set_localRotation(Quat::Identity());
        // The pivot is the centre, so half the screen size puts the lower left corner at pixel 0,
        // 0.
        rect->set_localPosition({width * 0.5f, height * 0.5f, 0});
        rect->set_localScale({scale, scale, 1});
        return;
    }
    // Fill the camera's view: one screen pixel is 2 * size / height world units.
    float worldPerPixel = 2.0f * camera->orthographicSize() / height;
    Transform* eye = camera->transform();
    rect->set_rotation(eye->rotation());
    // planeDistance runs along the camera's own z axis, so the offset is turned by the camera's
    // rotation before it is added.
    rect->set_position(eye->position() + eye->rotation() * Vec3{0, 0, planeDistance});
    // With an orthographic size of 5 and a screen 1000 pixels high, a pixel is 0.01 world units,
    // so at scale 2 one canvas unit covers 0.02.
    rect->set_localScale({scale * worldPerPixel, scale * worldPerPixel, 1});
}

void Canvas::OnEnable() {
    EnabledSet<Canvas>::Current().Add(this);
}
void Canvas::OnDisable() {
    EnabledSet<Canvas>::Current().Remove(this);
}

std::vector<Canvas*> Canvas::DrawOrder() {
    std::vector<Canvas*> canvases = EnabledSet<Canvas>::Current().items();
    // The remaining nested canvases are reached by CollectGraphics from the canvas that holds
    // them; left in this list, their graphics would come up twice. The erase works on a local
    // copy, not on the set itself.
    std::erase_if(canvases, [](Canvas* c) { return !(c->overrideSorting || c->isRootCanvas()); });
    // Equal orders keep hierarchy order, so later canvases draw on top.
    std::sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) {
        int orderA = a->effectiveSortingOrder(), orderB = b->effectiveSortingOrder();
        if (orderA != orderB) return orderA < orderB;
        return HierarchyBefore(a->gameObject(), b->gameObject());
    });
    return canvases;
}

namespace {
void CollectGraphics(const GameObject& object, const Canvas* owner, std::vector<Graphic*>& out) {
    // An inactive object ends the walk for its whole subtree. Otherwise an object's own graphics
    // go in before those of its children, which gives back to front order.
    if (!object.activeInHierarchy()) return;
    // The owner is let through because the walk starts on its own object; without that test an
    // overriding canvas would collect nothing.
    if (auto* nested = object.GetComponent<Canvas>();
        nested && nested != owner && nested->isActiveAndEnabled() && nested->overrideSorting) {
        return;  // draws on its own, at its own order
    }
    // Walked in place rather than through GetComponents, which would make a list an object.
    for (const auto& component : object.components()) {
        if (component->IsDestroyed()) continue;
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic && graphic->isActiveAndEnabled()) out.push_back(graphic);
    }
    for (const auto& child : object.children()) CollectGraphics(*child, owner, out);
}
}  // namespace

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
    std::vector<Graphic*> out;
    GraphicsInDrawOrder(out);
    return out;
}

void Canvas::GraphicsInDrawOrder(std::vector<Graphic*>& out) const {
    out.clear();
    if (gameObject()) CollectGraphics(*gameObject(), this, out);
}

void Canvas::Reflect(TypeBuilder<Canvas>& t) {
    t.Base<Behaviour>()
        .Field("renderMode", &Canvas::renderMode)
        .Field("worldCamera", &Canvas::worldCamera)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("sortingOrder", &Canvas::sortingOrder);
}

float CanvasScaler::ComputeScaleFactor(float screenWidth, float screenHeight) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // Keeps zero and negative ratios away from log2, which has no finite result for them.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenWidth <= 0 || screenHeight <= 0)
        return 1;
    // Interpolate in log space so that matching halfway between width and height is fair to both.
    float logWidth = std::log2(screenWidth / referenceResolution.x);
    float logHeight = std::log2(screenHeight / referenceResolution.y);
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // For a 750 x 1334 reference on a 1500 x 1334 screen the logs are 1 and 0: match 0 gives scale
    // 2, match 1 gives 1, and 0.5 gives 2 to the power 0.5, about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void CanvasScaler::Reflect(TypeBuilder<CanvasScaler>& t) {
    t.Base<Behaviour>()
        .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("scaleFactor", &CanvasScaler::scaleFactor);
}

namespace {
// Visits enabled groups from the object itself upward and ends when visit returns false. A group
// with ignoreParentGroups is still visited before it ends the walk, so its own settings count.
template <typename Visit>
void WalkGroups(const GameObject* object, Visit visit) {
    for (const GameObject* o = object; o; o = o->parent()) {
        // In place rather than through GetComponents: this runs for every graphic every frame.
        for (const auto& component : o->components()) {
            if (component->IsDestroyed()) continue;
            auto* group = dynamic_cast<CanvasGroup*>(component.get());
            if (!group || !group->isActiveAndEnabled()) continue;
            if (!visit(*group)) return;
            if (group->ignoreParentGroups) return;
        }
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
    float alpha = 1;
    WalkGroups(object, [&](const CanvasGroup& g) {
        // A group at 0.5 inside another at 0.5 gives 0.25, or 0.5 if the inner one ignores its
        // parents. With no group the result stays 1.
        alpha *= g.alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
    bool allowed = true;
    WalkGroups(object, [&](const CanvasGroup& g) {
        // The first group that says false ends the walk, so the last value assigned is the logical
        // AND of the groups visited; with none it stays true.
        allowed = g.blocksRaycasts;
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    bool allowed = true;
    WalkGroups(object, [&](const CanvasGroup& g) {
        // Combined as in AllowsRaycasts: one refusing group within reach is enough, and an
        // ancestor cannot allow again what a nearer group refused.
        allowed = g.interactable;
        return allowed;
    });
    return allowed;
}

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& t) {
    t.Base<Behaviour>()
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace engine
