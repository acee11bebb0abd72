// The facade's data and its start-up; see GameFacade.h. The level-play half of the facade lives in
// GameFacadeLevelPlay.cpp.
#include "game/core/GameFacade.h"

#include "engine/audio/AudioSource.h"
#include "engine/flow/Flowchart.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "game/achievements/AchievementSystem.h"
#include "game/achievements/Achievement_Panel.h"
#include "game/core/TagTool.h"
#include "game/core/UIManager.h"
#include "game/core/panels/AD_Panel.h"
#include "game/core/panels/JieSuan_Panel.h"
#include "game/core/panels/Top_Panel.h"
#include "game/inventory/GetItem_Panel.h"
#include "game/inventory/ItemInventoryTab_Panel.h"
#include "game/levels/LevelSystem.h"
#include "game/levels/Level_Panel.h"
#include "game/presentation/ClickAnim.h"

namespace {

// Pushed and popped once each, in this order, so the stack locates every panel while it is active.
constexpr UIPanelType kRegistrationPass[] = {
    UIPanelType::Level_Panel,
    UIPanelType::Achievement_Panel,
    UIPanelType::ItemInventoryTab_Panel,
    UIPanelType::TiShi_Mall_Panel,
    UIPanelType::CaiDan_Panel,
    UIPanelType::AD_Panel,
    UIPanelType::Top_Panel,
    UIPanelType::JieSuan_Panel,
    UIPanelType::GetItem_Panel,
    UIPanelType::XinShouJiaoCheng_Panel,
};

// Fetches a located panel and checks that it has the type the facade will use. On failure `into`
// is left null and the run is told to stop, with separate messages for a panel that was never
// located and for an object carrying another panel class. The caller only has to pass the false
// on.
template <typename Panel>
bool Take(UIPanelType type, engine::Ref<Panel>& into) {
    BasePanel* found = UIManager::Instance().FindPanel(type);
    into = dynamic_cast<Panel*>(found);
    if (into) return true;
    if (!found) {
        GameFacade::StopStartUp(engine::Str("the panel ", UIPanelTypeName(type), " was never located"));
    } else {
        GameFacade::StopStartUp(engine::Str("the panel object \"", UIPanelTypeName(type), "\" carries a ",
                                            found->TypeName(), ", not the ", UIPanelTypeName(type),
                                            " the game needs"));
    }
    return false;
}

}  // namespace

// The constructor and destructor are defined here because destroying a unique_ptr to LevelSystem
// or AchievementSystem needs the complete type, which the includes above supply.
GameFacade::GameFacade() = default;
GameFacade::~GameFacade() = default;

// The strings are the names under which fields and methods are registered. Renaming a C++ member
// leaves its string as it is, while changing a string changes the name that lookups by text have
// to use.
void GameFacade::Reflect(engine::TypeBuilder<GameFacade>& type) {
    type.Base<engine::Behaviour>()
        .Field("IsTest", &GameFacade::IsTest)
        .Field("DataFlowchart", &GameFacade::DataFlowchart)
        .Field("ZZ", &GameFacade::ZZ)
        .Field("UiZZ", &GameFacade::UiZZ)
        .Field("ClickAni", &GameFacade::ClickAni)
        .Field("BgAC", &GameFacade::BgAC)
        .Field("isLose", &GameFacade::isLose)
        .Field("firstLoadLevel", &GameFacade::firstLoadLevel)
        .Field("lastLevelId", &GameFacade::lastLevelId)
        .Method("LoadNextLevel", &GameFacade::LoadNextLevel)
        .Method("ResetCurrLevel", &GameFacade::ResetCurrLevel)
        .Method("QuitLevelToHome", &GameFacade::QuitLevelToHome)
        .Method("RemoveLevelGo", &GameFacade::RemoveLevelGo)
        .Method("ShowJieSuan_PanelInfo", &GameFacade::ShowJieSuan_PanelInfo)
        .Method("ShowZzScence", &GameFacade::ShowZzScence)
        .Method("HideZzScence", &GameFacade::HideZzScence)
        .Method("ShowZzScence_JSAni", &GameFacade::ShowZzScence_JSAni)
        .Method("StoreItem", &GameFacade::StoreItem)
        .Method("UpdateCardInfo", &GameFacade::UpdateCardInfo)
        .Method("SetDataFCVar", &GameFacade::SetDataFCVar)
        .Method("ChangeBGAC", &GameFacade::ChangeBGAC)
        .Method("BlockStartExecution", &GameFacade::BlockStartExecution)
        .Method("SetCommonCamareMovePos", &GameFacade::SetCommonCamareMovePos)
        .Method("SetFullCamareMovePos", &GameFacade::SetFullCamareMovePos)
        .Method("ShowBannerAds", &GameFacade::ShowBannerAds)
        .Method("HideBannerAds", &GameFacade::HideBannerAds)
        .Method("ShowCubeAd", &GameFacade::ShowCubeAd)
        .Method("HideCubeAd", &GameFacade::HideCubeAd)
        .Method("LoadCubeAd", &GameFacade::LoadCubeAd)
        .Method("ShowInterstitialAd", &GameFacade::ShowInterstitialAd)
        .Method("OnWatchAd_ByGetTextTipBtn", &GameFacade::OnWatchAd_ByGetTextTipBtn)
        .Method("OnWatchAd_ByGetAnswerTipBtn", &GameFacade::OnWatchAd_ByGetAnswerTipBtn)
        .Method("OnWatchAd_ByOpenTishiPanelAndTextTip", &GameFacade::OnWatchAd_ByOpenTishiPanelAndTextTip);
}

GameFacade* GameFacade::Instance() {
    // The stored reference gives null once its facade is gone, so the next call searches the scene
    // again and does not return a dead object.
    if (GameFacade* alive = _instance.get()) return alive;
    engine::GameObject* canvas = engine::GameObject::Find("UICanvas");
    GameFacade* found = canvas ? canvas->GetComponent<GameFacade>() : nullptr;
    if (!found) {
        engine::Debug::LogError(canvas ? "GameFacade: the object \"UICanvas\" has no GameFacade"
                                       : "GameFacade: no active object \"UICanvas\" in the scene");
        return nullptr;
    }
    _instance = found;
    return found;
}

// The quiet form of Instance, for callers that can do without a facade: it makes the same search
// but logs nothing when it fails. Once a facade is found, Instance stores it.
GameFacade* GameFacade::InstanceIfAny() {
    if (GameFacade* alive = _instance.get()) return alive;
    engine::GameObject* canvas = engine::GameObject::Find("UICanvas");
    return canvas && canvas->GetComponent<GameFacade>() ? Instance() : nullptr;
}

void GameFacade::Awake() {
    // Before any Start of the scene: the frame rate is the first thing the game settles.
    engine::Application::set_targetFrameRate(60);
}

// Start-up runs in a fixed order: stored settings, then panels, then the level and achievement
// systems, then the test or normal branch. A panel failure leaves early, so startedUp_ stays unset
// and neither system exists.
void GameFacade::Start() {
    // Set first, so that anything below that asks for Instance gets this object without a search
    // of the scene.
    _instance = this;
    engine::Input::set_multiTouchEnabled(false);
    {
        // A first run's defaults reach the disk in one write.
        engine::Prefs::Batch defaults;
        // The inner scope ends the batch right after these two calls, before any panel is shown.
        InitDataPlot();
        InitPrefsData();
    }
    // Panels are taken only after all have been registered, because Take can find only those the
    // UIManager has already located. Both functions report their own fault, so nothing more is
    // logged here.
    if (!RegisterPanels() || !TakePanels()) return;

    mLevelSystem = std::make_unique<LevelSystem>();
    // The level system has to exist before the test branch, since TestModeInit uses it without a
    // null test.
    mLevelSystem->Init();
    mAchievementSystem = std::make_unique<AchievementSystem>();
    StartRoutine(InitSystem());

    if (IsTest) {
        SetDataFlowchartTestFlag(true);
        UIManager& ui = UIManager::Instance();
        // RegisterPanels left Home_Panel on the stack. It is popped first, and the three play
        // panels are then pushed with ItemInventoryTab_Panel ending on top.
        ui.PopPanel();
        ui.PushPanel(UIPanelType::AD_Panel);
        ui.PushPanel(UIPanelType::Top_Panel);
        ui.PushPanel(UIPanelType::ItemInventoryTab_Panel);
        TestModeInit();
    } else {
        SetDataFlowchartTestFlag(false);
    }
    // Test mode also gets here when TestModeInit found no level or no record: those cases are
    // logged but do not stop start-up.
    startedUp_ = true;
}

void GameFacade::Update() {
    if (ClickAni) ClickAni->UpdateClickAni();
}

void GameFacade::InitDataPlot() {
    // The default of 1.0 is written only when the key is absent, so a volume the player set to 0
    // survives the next start.
    if (!engine::Prefs::HasKey(TagTool::Prefs_Volume)) engine::Prefs::SetFloat(TagTool::Prefs_Volume, 1.0f);
    // This applies the stored volume to the running game; it was just read from the settings, so
    // it is not saved again.
    SetMenuVolume(MenuVolume(), /*save=*/false);
    SetDataFlowchartTestFlag(IsTest);
    BindCameraStops();
}

// As with the volume, 0 is written only for a missing key, so flags set in an earlier run keep
// their value.
void GameFacade::InitPrefsData() {
    if (!engine::Prefs::HasKey(TagTool::Prefs_FirstEnterLevel))
        engine::Prefs::SetInt(TagTool::Prefs_FirstEnterLevel, 0);
    if (!engine::Prefs::HasKey(TagTool::FirstPlayOpeningAni))
        engine::Prefs::SetInt(TagTool::FirstPlayOpeningAni, 0);
}

// Pushes and pops each panel of the pass once, then pushes Home_Panel. The first panel that cannot
// be shown ends the pass with false, and the ones after it are not tried.
bool GameFacade::RegisterPanels() {
    UIManager& ui = UIManager::Instance();
    auto located = [&ui](UIPanelType type) {
        ui.PushPanel(type);
        // An empty stack after a push means that the push failed. The test works because the loop
        // pops each panel before the next is pushed; with one left on the stack, a later failure
        // would go unnoticed.
        if (!ui.panelStack().empty()) return true;
        StopStartUp(engine::Str("the panel ", UIPanelTypeName(type), " cannot be shown: ", ui.lastFault()));
        return false;
    };
    for (UIPanelType type : kRegistrationPass) {
        if (!located(type)) return false;
        ui.PopPanel();
    }
    // Home_Panel is not popped, so it remains as the first screen of a normal start.
    return located(UIPanelType::Home_Panel);
}

// Nothing can be shown without the panels, so the run ends (non-zero) rather than drawing empty
// frames; the log says which entry or object to mend.
void GameFacade::StopStartUp(const std::string& fault) {
    engine::Debug::LogError(engine::Str("GameFacade: start-up stops: ", fault));
    // The callers still back out by themselves: they return false, and Start then leaves before it
    // builds the systems.
    engine::Application::Quit(1);
}

bool GameFacade::TakePanels() {
    // The && chain ends at the first panel that fails, so one fault is logged and one quit
    // requested; the references after it are not filled.
    return Take(UIPanelType::Top_Panel, topPanel_) && Take(UIPanelType::JieSuan_Panel, jieSuanPanel_) &&
           Take(UIPanelType::Level_Panel, levelPanel_) && Take(UIPanelType::GetItem_Panel, getItemPanel_) &&
           Take(UIPanelType::ItemInventoryTab_Panel, itemInventoryTabPanel_) &&
           Take(UIPanelType::Achievement_Panel, achievementPanel_) && Take(UIPanelType::AD_Panel, adPanel_);
}

// Runs as a routine started from Start, so the achievement system exists at once but is
// initialised only 0.2 seconds later. Code running in between must not count on its data.
engine::Routine GameFacade::InitSystem() {
    co_await engine::Seconds{0.2};
    // The system is tested again after the wait, as it could have been released in the meantime.
    if (mAchievementSystem) mAchievementSystem->Init();
}

// Adopts a level already placed in the scene in place of loading one. The object is found by its
// tag and its record by the object's name, so both must be right for the level data to be applied.
void GameFacade::TestModeInit() {
    HideZzScence();
    engine::GameObject* levelGo = engine::GameObject::FindWithTag("Level");
    if (!levelGo) {
        engine::Debug::LogError(
            "GameFacade: test mode, but no active object is tagged \"Level\"; "
            "tag the level placed in the scene so its data can be applied");
        return;
    }
    // The object is stored before its record is looked up, so CurrLevel_Go stays set even when the
    // name matches no record.
    mLevelSystem->CurrLevel_Go = levelGo;
    auto level = mLevelSystem->FindLevelbyName(levelGo->name());
    if (!level) {
        engine::Debug::LogError(engine::Str("GameFacade: test mode: the level object \"", levelGo->name(),
                                            "\" names no record of Jsons/Level; its data are not applied"));
        return;
    }
    // From here on the record is known to exist: it becomes the current level first, and its data
    // are applied last.
    mLevelSystem->SetCurrLevel(level);
    // Both the panel and its button are tested, so a Top_Panel without LMove_Bt does not keep the
    // level data from being applied.
    if (topPanel_ && topPanel_->LMove_Bt) topPanel_->LMove_Bt->gameObject()->SetActive(false);
    SetLevelInitData(*level);
}
