// The level-play half of the facade: the cover layers (and, with the level screens, entering a
// level, its result and the data-flowchart helpers).
#include "engine/core/Core.h"
#include "engine/flow/Flowchart.h"
#include "engine/platform/Camera.h"
#include "engine/ui/Button.h"
#include "game/core/GameFacade.h"
#include "game/levels/LevelSystem.h"
#include "game/core/panels/Top_Panel.h"

void GameFacade::ShowZzScence() {
    if (ZZ) ZZ->SetActive(true);
    if (UiZZ) UiZZ->SetActive(true);
}

void GameFacade::HideZzScence() {
    if (ZZ) ZZ->SetActive(false);
    if (UiZZ) UiZZ->SetActive(false);
}

// Entering a level, as far as the level catalogue reaches: refused while locked, otherwise its
// object loaded and laid out, and it becomes current.
void GameFacade::LoadLevel(const std::shared_ptr<Level>& level) {
    if (!mLevelSystem || !level) return;
    if (const std::shared_ptr<Level> current = mLevelSystem->CurrLevel()) lastLevelId = current->Id;
    if (!level->UnLock) return;
    if (mLevelSystem->LoadLevelGo(level->Name)) {
        SetLevelInitData(*level);
        HideZzScence();
    }
    mLevelSystem->SetCurrLevel(level);
}

namespace {

constexpr engine::Vec3 kOneScreen{0, -0.5f, -10};
constexpr engine::Vec3 kCommonStops[] = {{0, -0.5f, -10}, {7.5f, -0.5f, -10}, {15, -0.5f, -10}};
constexpr engine::Vec3 kFullStops[] = {{0, -0.5f, -10}, {8.55f, -0.5f, -10}, {17.1f, -0.5f, -10}};

void ShowButton(const engine::Ref<engine::Button>& button, bool show) {
    if (button) button->gameObject()->SetActive(show);
}

}  // namespace

void GameFacade::SetLevelInitData(const Level& level) {
    Top_Panel* top = topPanel_.get();
    const engine::Ref<engine::Button> none;
    const engine::Ref<engine::Button>& left = top ? top->LMove_Bt : none;
    const engine::Ref<engine::Button>& right = top ? top->RMove_Bt : none;
    ShowButton(left, false);
    ShowButton(right, false);
    engine::Camera* camera = engine::Camera::main();
    auto moveCamera = [camera](engine::Vec3 to) {
        if (camera) camera->transform()->set_position(to);
    };
    const bool multiScreen = level.SizeType >= 1 && level.SizeType <= 4;
    if (multiScreen) {
        const auto& stops = (level.SizeType == 1 || level.SizeType == 3) ? kCommonStops : kFullStops;
        lMove.Set(stops[0]);
        rMove.Set(stops[1]);
        r2Move.Set(stops[2]);
    }
    if (level.SizeType == 0) {
        moveCamera(kOneScreen);
    } else if (level.SizeType == 1 || level.SizeType == 2) {
        if (level.InitScreen == 2) {
            moveCamera(rMove.Get());
            ShowButton(left, true);
        } else if (level.InitScreen == 1) {
            moveCamera(lMove.Get());
            ShowButton(right, true);
        }
    } else if (level.SizeType == 3 || level.SizeType == 4) {
        if (level.InitScreen == 3) {
            moveCamera(r2Move.Get());
            ShowButton(left, true);
        } else if (level.InitScreen == 2) {
            moveCamera(rMove.Get());
            ShowButton(left, true);
            ShowButton(right, true);
        } else if (level.InitScreen == 1) {
            moveCamera(lMove.Get());
            ShowButton(right, true);
        }
    }
    if (DataFlowchart) {
        DataFlowchart->SetIntegerVariable("CurrScreenType", level.SizeType);
        DataFlowchart->SetIntegerVariable("CurrScreen", level.InitScreen);
    }
}
