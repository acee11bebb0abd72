// game::ScreenMgr: fits the game, laid out for one reference resolution, to the phone's screen. It
// sits on the root UI canvas of the main scene and, once when it wakes, decides whether the canvas
// scales with the screen's width or its height, sizes the main camera so that world and canvas
// agree (100 canvas units per world unit) and publishes the canvas units per screen pixel.
// CanvasWidth follows at the end of the first frame, when the canvas has been laid out.
//
// A screen of width or height 0 (a window not yet mapped) cannot be fitted: the adaptation is then
// skipped with a warning, leaving the scaler's own match and a UI scale of 1.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasScaler;
template <typename T>
class TypeBuilder;
}  // namespace engine

namespace game {

enum class ScreenAdaptationEnum { FixHeight = 0, FixWidth = 1 };

// What ScreenAdapte decides for a screen, worked out without touching the scene.
struct ScreenFit {
    float matchWidthOrHeight = 0;  // 0: scale by width, 1: by height
    float cameraSize = 0;          // orthographic size, world units
    float uiScale = 1;             // canvas units per screen pixel
};
ScreenFit FitScreen(ScreenAdaptationEnum mode, float referenceWidth, float referenceHeight, float screenWidth,
                    float screenHeight);

class ScreenMgr : public engine::Behaviour {
public:
    static engine::Ref<ScreenMgr> Instance;

    engine::Ref<engine::CanvasScaler> CanvasScaler;
    ScreenAdaptationEnum mScreenAdaptationEnum = ScreenAdaptationEnum::FixHeight;
    float m_MatchWidthOrHeight = 0;
    float m_CameraSize = 0;
    float m_UIScale = 1;
    float CanvasWidth = 0;  // canvas units; 0 until the end of the first frame

    float UIScale() const { return m_UIScale; }
    // The canvas scaler's match as it is now (the scene's value when adaptation was skipped).
    float GetMatchWidthOrHeight() const;
    // Fits the current screen; AdaptTo fits a screen of the given pixel size (what a window that
    // is not mapped yet reports can be tried without one).
    void ScreenAdapte();
    void AdaptTo(int width, int height);
    engine::Routine GetMaxMovePoint();

    std::string TypeName() const override { return "ScreenMgr"; }
    static void Reflect(engine::TypeBuilder<ScreenMgr>& type);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
