#include "game/core/GameFacade.h"

#include "engine/audio/AudioSource.h"
#include "engine/flow/Flowchart.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/TagTool.h"
#include "game/core/UIManager.h"
#include "game/core/panels/AD_Panel.h"
#include "game/core/panels/JieSuan_Panel.h"
#include "game/core/panels/Top_Panel.h"
#include "game/levels/LevelSystem.h"
#include "game/levels/Level_Panel.h"

GameFacade::GameFacade() = default;
GameFacade::~GameFacade() = default;

void GameFacade::Reflect(engine::TypeBuilder<GameFacade>& type) {
    type.Base<engine::Behaviour>()
        .Field("IsTest", &GameFacade::IsTest)
        .Field("DataFlowchart", &GameFacade::DataFlowchart)
        .Field("ZZ", &GameFacade::ZZ)
        .Field("UiZZ", &GameFacade::UiZZ)
        .Field("BgAC", &GameFacade::BgAC)
        .Field("lastLevelId", &GameFacade::lastLevelId)
        .Method("LoadNextLevel", &GameFacade::LoadNextLevel)
        .Method("ResetCurrLevel", &GameFacade::ResetCurrLevel)
        .Method("RemoveLevelGo", &GameFacade::RemoveLevelGo)
        .Method("ShowJieSuan_PanelInfo", &GameFacade::ShowJieSuan_PanelInfo)
        .Method("ShowZzScence", &GameFacade::ShowZzScence)
        .Method("HideZzScence", &GameFacade::HideZzScence)
        .Method("BlockStartExecution", &GameFacade::BlockStartExecution)
        .Method("ShowBannerAds", &GameFacade::ShowBannerAds)
        .Method("HideBannerAds", &GameFacade::HideBannerAds)
        .Method("ShowCubeAd", &GameFacade::ShowCubeAd)
        .Method("HideCubeAd", &GameFacade::HideCubeAd)
        .Method("LoadCubeAd", &GameFacade::LoadCubeAd)
        .Method("ShowInterstitialAd", &GameFacade::ShowInterstitialAd);
}

GameFacade* GameFacade::Instance() {
    if (GameFacade* alive = _instance.get()) return alive;
    engine::GameObject* canvas = engine::GameObject::Find("UICanvas");
    _instance = canvas ? canvas->GetComponent<GameFacade>() : nullptr;
    if (!_instance) engine::Debug::LogError("GameFacade: there is no active \"UICanvas\" with a GameFacade");
    return _instance.get();
}

void GameFacade::Awake() {
    _instance = this;
    engine::Application::set_targetFrameRate(60);
}

void GameFacade::InitDataPlot() {
    if (!engine::Prefs::HasKey("_Volume")) engine::Prefs::SetFloat("_Volume", 1.0f);
    if (DataFlowchart) DataFlowchart->SetBooleanVariable("IsTest", IsTest);
}

void GameFacade::InitPrefsData() {
    if (!engine::Prefs::HasKey(TagTool::Prefs_FirstEnterLevel))
        engine::Prefs::SetInt(TagTool::Prefs_FirstEnterLevel, 0);
    if (!engine::Prefs::HasKey(TagTool::FirstPlayOpeningAni))
        engine::Prefs::SetInt(TagTool::FirstPlayOpeningAni, 0);
}

void GameFacade::Start() {
    InitDataPlot();
    InitPrefsData();
    UIManager& ui = UIManager::Instance();
    for (UIPanelType type :
         {UIPanelType::Level_Panel, UIPanelType::Achievement_Panel, UIPanelType::ItemInventoryTab_Panel,
          UIPanelType::TiShi_Mall_Panel, UIPanelType::CaiDan_Panel, UIPanelType::AD_Panel,
          UIPanelType::Top_Panel, UIPanelType::JieSuan_Panel, UIPanelType::GetItem_Panel,
          UIPanelType::XinShouJiaoCheng_Panel}) {
        ui.PushPanel(type);
        ui.PopPanel();
    }
    ui.PushPanel(UIPanelType::Home_Panel);
    topPanel_ = dynamic_cast<Top_Panel*>(ui.FindPanel(UIPanelType::Top_Panel));
    jieSuanPanel_ = dynamic_cast<JieSuan_Panel*>(ui.FindPanel(UIPanelType::JieSuan_Panel));
    levelPanel_ = dynamic_cast<Level_Panel*>(ui.FindPanel(UIPanelType::Level_Panel));
    adPanel_ = dynamic_cast<AD_Panel*>(ui.FindPanel(UIPanelType::AD_Panel));
    mLevelSystem = std::make_unique<LevelSystem>();
    mLevelSystem->Init();
    if (IsTest) {
        ui.PopPanel();
        ui.PushPanel(UIPanelType::AD_Panel);
        ui.PushPanel(UIPanelType::Top_Panel);
        ui.PushPanel(UIPanelType::ItemInventoryTab_Panel);
    }
}
