// Screen adaptation: the match, camera size and UI scale chosen for screens of several shapes, the
// canvas width measured after the first frame, the skipped adaptation of a zero-sized screen, the
// safe-area insets and a level canvas taking the main canvas's match.
#include <gtest/gtest.h>

#include "engine/assets/Prefab.h"
#include "engine/platform/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/PresentationTypes.h"
#include "game/presentation/ScreenMgr.h"
#include "game/presentation/SetLocalUiCanvasMatch.h"
#include "game/presentation/ZVLayoutSafeArea.h"
#include "tests/support/World.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vec2;

// A main camera and a root canvas with a scaler and a ScreenMgr, plus a safe-area panel and a level
// canvas whose scaler starts on the other match.
std::string SceneText(Vec2 reference, const char* mode) {
    return engine::Str(R"([
  { "name": "Main Camera", "tag": "MainCamera", "transform": { "position": [0, 0, -10] },
    "components": [ { "type": "Camera", "orthographicSize": 5 } ] },
  { "name": "UICanvas", "rect": {},
    "components": [
      { "type": "Canvas", "renderMode": "ScreenSpaceCamera", "worldCamera": "@Main Camera:Camera" },
      { "type": "CanvasScaler", "referenceResolution": [)",
                       reference.x, ", ", reference.y, R"(], "matchWidthOrHeight": 0.5 },
      { "type": "ScreenMgr", "mScreenAdaptationEnum": ")",
                       mode, R"(" } ],
    "children": [
      { "name": "Safe", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
        "components": [ { "type": "ZVLayoutSafeArea" } ] } ] },
  { "name": "LevelCanvas", "rect": {},
    "components": [ { "type": "Canvas", "renderMode": "ScreenSpaceCamera" },
                    { "type": "CanvasScaler", "matchWidthOrHeight": 0.25 },
                    { "type": "SetLocalUiCanvasMatch" } ] }
])");
}

struct Adaptation : ::testing::Test {
    Adaptation() { RegisterPresentationTypes(); }
    engine::testing::World world;

    ScreenMgr* Load(Vec2 reference, const char* mode) {
        engine::LoadSceneText(SceneText(reference, mode), "Adaptation.prefab.json");
        return ScreenMgr::Instance.get();
    }
};

struct FitCase {
    const char* name;
    Vec2 reference;
    const char* mode;
    int width, height;
    float match, cameraSize, uiScale, canvasWidth;
};

TEST_F(Adaptation, ChoosesMatchCameraSizeAndScalePerScreenShape) {
    const FitCase cases[] = {
        // Landscape reference: a wide phone is fitted by height, a squarer one by width.
        {"wide phone", {1920, 1080}, "FixHeight", 2340, 1080, 1, 5.4f, 1.0f, 2340},
        {"4:3 screen", {1920, 1080}, "FixHeight", 1440, 1080, 0, 7.2f, 1920.0f / 1440, 1920},
        {"wide phone, fix width", {1920, 1080}, "FixWidth", 2340, 1080, 1, 5.4f, 1.0f, 2340},
        // The game's portrait reference: the reference screen itself is fitted by height.
        {"reference screen", {750, 1334}, "FixHeight", 750, 1334, 1, 6.67f, 1.0f, 750},
        {"tall phone", {750, 1334}, "FixHeight", 1080, 2340, 0, 8.125f, 750.0f / 1080, 750},
        {"tablet", {750, 1334}, "FixHeight", 1536, 2048, 1, 6.67f, 1334.0f / 2048, 1536 * 1334.0f / 2048},
        {"tablet, fix width", {750, 1334}, "FixWidth", 1536, 2048, 0, 5.0f, 750.0f / 1536, 750},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        world.scene().Clear();
        engine::Screen::SetSize(c.width, c.height);
        ScreenMgr* mgr = Load(c.reference, c.mode);
        ASSERT_NE(mgr, nullptr);
        EXPECT_EQ(mgr->m_MatchWidthOrHeight, c.match);
        EXPECT_EQ(mgr->GetMatchWidthOrHeight(), c.match);
        EXPECT_NEAR(mgr->m_CameraSize, c.cameraSize, 1e-4);
        EXPECT_NEAR(engine::Camera::main()->orthographicSize(), c.cameraSize, 1e-4);
        EXPECT_NEAR(mgr->UIScale(), c.uiScale, 1e-5);
        EXPECT_EQ(mgr->CanvasWidth, 0) << "measured only at the end of the first frame";
        world.Step();
        EXPECT_NEAR(mgr->CanvasWidth, c.canvasWidth, 0.05);
    }
}

TEST_F(Adaptation, ZeroSizedScreenKeepsTheDefaultsWithAWarning) {
    ScreenMgr* mgr = Load({750, 1334}, "FixHeight");
    ASSERT_NE(mgr, nullptr);
    auto* scaler = mgr->GetComponent<engine::CanvasScaler>();
    scaler->matchWidthOrHeight = 0.5f;
    engine::Camera::main()->set_orthographicSize(5);
    for (auto [width, height] : {std::pair{0, 1334}, std::pair{750, 0}, std::pair{0, 0}}) {
        world.log().Clear();
        mgr->AdaptTo(width, height);
        EXPECT_TRUE(world.log().Contains("screen adaptation skipped", engine::LogLevel::Warning));
        EXPECT_EQ(mgr->UIScale(), 1);
        EXPECT_EQ(scaler->matchWidthOrHeight, 0.5f);
        EXPECT_EQ(mgr->GetMatchWidthOrHeight(), 0.5f);
        EXPECT_EQ(engine::Camera::main()->orthographicSize(), 5);
    }
}

struct SafeCase {
    const char* name;
    engine::Rect safe;  // pixels, origin bottom-left
    Vec2 shrink;        // canvas units the rectangle loses across and up
};

TEST_F(Adaptation, SafeAreaShrinksTheRectangleByTheInsetsInCanvasUnitsAndKeepsItsPlace) {
    // 1500 x 2668 is twice the reference, so one pixel is half a canvas unit. The rectangle keeps
    // its centre, so the insets of both sides end up shared evenly between its offsets.
    const SafeCase cases[] = {
        {"no insets", {0, 0, 1500, 2668}, {0, 0}},
        {"notch and home bar", {0, 68, 1500, 2468}, {0, 34 + 66}},
        {"rounded sides", {40, 0, 1400, 2668}, {20 + 30, 0}},
    };
    for (const SafeCase& c : cases) {
        SCOPED_TRACE(c.name);
        world.scene().Clear();
        engine::Screen::SetSize(1500, 2668);
        engine::Screen::SetSafeArea(c.safe);
        ASSERT_NE(Load({750, 1334}, "FixHeight"), nullptr);
        world.Step();
        auto* safe = static_cast<engine::RectTransform*>(GameObject::Find("UICanvas/Safe")->transform());
        EXPECT_EQ(safe->localPosition(), (engine::Vec3{0, 0, 0}));
        EXPECT_NEAR(safe->size().x, 750 - c.shrink.x, 1e-3);
        EXPECT_NEAR(safe->size().y, 1334 - c.shrink.y, 1e-3);
        EXPECT_NEAR(safe->offsetMin().x, c.shrink.x / 2, 1e-3);
        EXPECT_NEAR(safe->offsetMax().y, -c.shrink.y / 2, 1e-3);
    }
    engine::Screen::ResetSafeArea();
}

TEST_F(Adaptation, LevelCanvasTakesTheMainCameraAndTheChosenMatch) {
    engine::Screen::SetSize(1080, 2340);
    ASSERT_NE(Load({750, 1334}, "FixHeight"), nullptr);
    world.Step();
    GameObject* level = GameObject::Find("LevelCanvas");
    EXPECT_EQ(level->GetComponent<engine::Canvas>()->worldCamera.get(), engine::Camera::main());
    EXPECT_EQ(level->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight, 0);
}

}  // namespace
}  // namespace game
