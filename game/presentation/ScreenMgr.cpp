// Choosing the match, the camera size and the UI scale; see ScreenMgr.h.
#include "game/presentation/ScreenMgr.h"

#include "engine/core/Core.h"
#include "engine/platform/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

// The one live ScreenMgr, which SetLocalUiCanvasMatch and ZVLayoutSafeArea read. It is empty
// before Awake and after OnDestroy, so they test it before use.
engine::Ref<ScreenMgr> ScreenMgr::Instance;

// Divides by the width and the aspect, so both screen sides must be above 0; AdaptTo checks that
// first. The aspect is height over width, above 1 for a portrait screen.
ScreenFit FitScreen(ScreenAdaptationEnum mode, float rx, float ry, float w, float h) {
    const float aspect = h / w;
    bool matchHeight = false;
    if (mode == ScreenAdaptationEnum::FixHeight) {
        // Scaled to the screen's height, is the canvas at least as wide as the reference?
        matchHeight = ry / aspect >= rx;
    } else {
        matchHeight = rx / aspect > ry;
    }
    ScreenFit fit;
    // The camera's orthographic size is half the view's height, so at 100 canvas units per world
    // unit the canvas height is divided by 200. That height is ry when matching height and aspect
    // * rx when matching width. FixHeight with a 1080 x 1920 reference on a 1080 x 2400 screen
    // gives 1920 / 2.22 = 864, less than 1080: width is matched, uiScale is 1 and cameraSize is
    // 12.
    if (matchHeight) {
        fit.matchWidthOrHeight = 1;
        fit.uiScale = ry / h;
        fit.cameraSize = ry / 200;
    } else {
        fit.matchWidthOrHeight = 0;
        fit.uiScale = rx / w;
        fit.cameraSize = aspect * rx / 200;
    }
    return fit;
}

void ScreenMgr::Awake() {
    Instance = engine::Ref<ScreenMgr>(this);
    // Fetched before ScreenAdapte, which needs it; this replaces whatever scaler the scene data
    // put in the field.
    CanvasScaler = engine::Ref<engine::CanvasScaler>(GetComponent<engine::CanvasScaler>());
    ScreenAdapte();
    StartRoutine(GetMaxMovePoint());
}

void ScreenMgr::OnDestroy() {
    // Another ScreenMgr may have taken Instance over in its own Awake; that one must stay.
    if (Instance.get() == this) Instance = {};
}

float ScreenMgr::GetMatchWidthOrHeight() const {
    return CanvasScaler ? CanvasScaler->matchWidthOrHeight : m_MatchWidthOrHeight;
}

void ScreenMgr::ScreenAdapte() {
    AdaptTo(engine::Screen::width(), engine::Screen::height());
}

void ScreenMgr::AdaptTo(int width, int height) {
    if (width <= 0 || height <= 0) {
        engine::Debug::LogWarning(
            engine::Str("ScreenMgr: the screen is ", width, " x ", height,
                        " pixels (not shown yet?); screen adaptation skipped, the canvas "
                        "keeps its own match and the UI scale stays 1"));
        m_UIScale = 1;
        // Records the scaler's own match, so the field agrees with the canvas although nothing was
        // fitted.
        m_MatchWidthOrHeight = CanvasScaler ? CanvasScaler->matchWidthOrHeight : 0;
        return;
    }
    if (!CanvasScaler) {
        engine::Debug::LogError(engine::Str("ScreenMgr on \"", gameObject()->name(),
                                            "\": no CanvasScaler on the same object; add one with the "
                                            "reference resolution"));
        return;
    }
    const engine::Vec2 reference = CanvasScaler->referenceResolution;
    const ScreenFit fit = FitScreen(mScreenAdaptationEnum, reference.x, reference.y,
                                    static_cast<float>(width), static_cast<float>(height));
    m_MatchWidthOrHeight = fit.matchWidthOrHeight;
    m_UIScale = fit.uiScale;
    m_CameraSize = fit.cameraSize;
    if (engine::Camera* camera = engine::Camera::main()) {
        camera->set_orthographicSize(m_CameraSize);
    } else {
        engine::Debug::LogWarning("ScreenMgr: no main camera to size; the world keeps its own view");
    }
    // Written even when no main camera was found, so the canvas is fitted either way.
    CanvasScaler->matchWidthOrHeight = m_MatchWidthOrHeight;
}

engine::Routine ScreenMgr::GetMaxMovePoint() {
    co_await engine::EndOfFrame{};
    // Only a RectTransform has a sizeDelta; with any other transform CanvasWidth stays as it was.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) CanvasWidth = rect->sizeDelta().x;
}

void ScreenMgr::Reflect(engine::TypeBuilder<ScreenMgr>& type) {
    type.Base<engine::Behaviour>()
        .Field("CanvasScaler", &ScreenMgr::CanvasScaler)
        .Field("mScreenAdaptationEnum", &ScreenMgr::mScreenAdaptationEnum)
        .Field("m_MatchWidthOrHeight", &ScreenMgr::m_MatchWidthOrHeight)
        .Field("m_CameraSize", &ScreenMgr::m_CameraSize)
        .Field("m_UIScale", &ScreenMgr::m_UIScale)
        .Field("CanvasWidth", &ScreenMgr::CanvasWidth)
        .Method("ScreenAdapte", &ScreenMgr::ScreenAdapte);
}

}  // namespace game
