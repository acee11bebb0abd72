// engine::Canvas, CanvasScaler and CanvasGroup: where UI is drawn and how it is scaled and gated.
//
// A root canvas is sized to the screen divided by its scaler's scale factor (canvas units) and
// placed either in screen pixels (overlay, or camera mode without a camera) or in front of its
// camera so that it fills the camera's view (camera mode). Canvases are drawn in order of their
// sorting order (a nested canvas with overrideSorting draws on its own at its own order), children
// in hierarchy order, later siblings on top. Canvas groups multiply alpha down the tree and can make
// a subtree ignore the pointer or refuse interaction.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;
class Graphic;
class RectTransform;
template <typename T>
class TypeBuilder;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Behaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100;
    bool overrideSorting = false;
    int sortingOrder = 0;

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    RectTransform* rectTransform() const;
    // Screen pixels per canvas unit (from the scaler; 1 without one).
    float scaleFactor() const;
    // The camera pointer events and drawing go through; null for screen pixels.
    Camera* eventCamera() const;
    // The canvas's order among all canvases (its own if it overrides sorting, else its parent's).
    int effectiveSortingOrder() const;

    // Sizes and places a root canvas for the current screen (the UI step does this every frame).
    void UpdateRootLayout();

    // Every active canvas that draws on its own (roots and overriding nested ones), in draw order.
    static std::vector<Canvas*> DrawOrder();
    // The active graphics this canvas draws itself (not those of nested canvases that draw on their
    // own), first drawn first.
    std::vector<Graphic*> GraphicsInDrawOrder() const;
    // The same into `out` (cleared first), so a caller that draws every frame reuses one list.
    void GraphicsInDrawOrder(std::vector<Graphic*>& out) const;

    static void Reflect(TypeBuilder<Canvas>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

class CanvasScaler : public Behaviour {
public:
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{750, 1334};
    float matchWidthOrHeight = 0;  // 0: scale with the width, 1: with the height
    float scaleFactor = 1;         // for ConstantPixelSize

    float ComputeScaleFactor(float screenWidth, float screenHeight) const;

    static void Reflect(TypeBuilder<CanvasScaler>& type);
};

class CanvasGroup : public Behaviour {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Walks the object and its ancestors (stopping at a group that ignores its parents).
    static float EffectiveAlpha(const GameObject* object);
    static bool AllowsRaycasts(const GameObject* object);
    static bool AllowsInteraction(const GameObject* object);

    static void Reflect(TypeBuilder<CanvasGroup>& type);
};

}  // namespace engine
