// ScreensWorld: a headless game with a small main scene built in code: "UICanvas" with the facade,
// its data flowchart and cover layers, every panel object with the fields the screens use, a level
// select grid of day buttons on a paged scroll view, and a content folder of its own (panel table,
// a three-day level table with their templates, the result titles and sounds).
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/flow/Block.h"
#include "engine/flow/Flowchart.h"
#include "engine/platform/Application.h"
#include "engine/platform/Camera.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/GameTypes.h"
#include "game/achievements/Achievement_Panel.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"
#include "game/core/panels/AD_Panel.h"
#include "game/core/panels/CaiDan_Panel.h"
#include "game/core/panels/Home_Panel.h"
#include "game/core/panels/JieSuan_Panel.h"
#include "game/core/panels/Top_Panel.h"
#include "game/core/panels/XinShouJiaoCheng_Panel.h"
#include "game/hints/TiShi_Mall_Panel.h"
#include "game/hints/TipMgr.h"
#include "game/inventory/GetItem_Panel.h"
#include "game/inventory/ItemInventoryTab_Panel.h"
#include "game/levels/LevelEvent.h"
#include "game/levels/LevelScrollRectEvent.h"
#include "game/levels/LevelSystem.h"
#include "game/levels/Level_Panel.h"
#include "game/sdk/ZvSdk.h"
#include "tests/support/TempFolder.h"
#include "tests/support/World.h"

namespace screens_test {

// Creates missing parent folders first, because an ofstream does not make them; folders that
// already exist are accepted. Writing to the same path again replaces the old text.
inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// Building one gives a test a scene that has already run one step. The raw pointers are borrowed
// from components attached to scene objects and are not deleted here. Tests drive the facade or a
// panel, then read the outcome through Stack(), Day() and the panel pointers.
struct ScreensWorld {
    // Day buttons sit this far apart, at x 0, 700 and 1400. BuildScene gives the same 50 and 650
    // to the level panel, so the three numbers have to change together.
    static constexpr float kPageStep = 700;  // JianGe 50 + PageWidth 650

    // Declared first and so constructed first: the engine exists before the constructor body
    // creates any object.
    engine::testing::World world;
    engine::testing::TempFolder content;
    GameFacade* facade = nullptr;
    engine::Flowchart* data = nullptr;
    Home_Panel* home = nullptr;
    CaiDan_Panel* menu = nullptr;
    Top_Panel* top = nullptr;
    JieSuan_Panel* result = nullptr;
    XinShouJiaoCheng_Panel* tutorial = nullptr;
    Level_Panel* levels = nullptr;
    engine::ScrollRect* scroll = nullptr;
    engine::GameObject* grid = nullptr;
    std::vector<engine::Image*> dots;

    // language: the device's; isTest: the facade's test mode.
    explicit ScreensWorld(engine::SystemLanguage language = engine::SystemLanguage::English,
                          bool isTest = false) {
        // The order matters: types are registered and the content is on disk before the scene is
        // built, and language and screen size are set before any panel could read them. The
        // closing Step runs after BuildScene has assigned every reference.
        game::RegisterGameTypes();
        WriteContent();
        engine::Resources::SetContentRoot(content.path());
        world.engine().platform().SetLanguage(language);
        world.engine().platform().SetScreenSize(750, 1334);
        BuildScene(isTest);
        world.Step();
    }

    void WriteContent() {
        const auto root = content.path();
        // Joins the entries with commas by putting one before each entry except the first, which
        // is recognised by infos still being empty. The eleven names match the panel objects
        // BuildScene creates, and Stack() walks the same number of type values.
        std::string infos;
        for (const char* name : {"Level_Panel", "ItemInventoryTab_Panel", "CaiDan_Panel", "TiShi_Mall_Panel",
                                 "AD_Panel", "Top_Panel", "Home_Panel", "JieSuan_Panel", "GetItem_Panel",
                                 "XinShouJiaoCheng_Panel", "Achievement_Panel"}) {
            infos += std::string(infos.empty() ? "" : ",") + "{\"panelTypeString\":\"" + name +
                     "\",\"path\":\"UI/" + name + "\"}";
        }
        WriteFile(root / "Jsons/UIPanelType.json", "{\"infoList\":[" + infos + "]}");
        // Only day 1 starts unlocked and no day is passed, so any later unlock or pass seen in a
        // test comes from a win. Rows are in Id order from 1 without gaps, which Day() relies on
        // when it turns an id into an index.
        WriteFile(
            root / "Jsons/Level.json",
            R"([{"Id":1,"Name":"Day1","KeySprites":"","UsedUnLockNewLv":false,"Pass":false,"SizeType":0,"InitScreen":1,"NeedTime":false,"UnLock":true},
                      {"Id":2,"Name":"Day2","KeySprites":"","UsedUnLockNewLv":false,"Pass":false,"SizeType":4,"InitScreen":2,"NeedTime":false,"UnLock":false},
                      {"Id":3,"Name":"Day3","KeySprites":"","UsedUnLockNewLv":false,"Pass":false,"SizeType":1,"InitScreen":2,"NeedTime":true,"UnLock":false}])");
        // One template for each Name in the level table. A bare name is enough, as these tests
        // check the screens and not the contents of a level.
        for (const char* day : {"Day1", "Day2", "Day3"}) {
            WriteFile(root / "Protos/Levels" / (std::string(day) + ".prefab.json"),
                      std::string("{\"name\":\"") + day + "\"}");
        }
        // A win and a loss title for each language suffix. The English ones have sizes of their
        // own, 60 by 20 and 80 by 20, while the others take the default 40 by 20.
        WriteFile(
            root / "Atlas/MainAtlas.atlas.json",
            R"({"defaults":{"size":[40,20],"shape":"rect","fill":"#ffffff"},"sprites":{"yxcg_clear_zh":{},"yxcg_clear_en":{"size":[60,20]},"yxsb_gameover_zh":{},"yxsb_gameover_en":{"size":[80,20]}}})");
        // The size differs from both the atlas default and the 100 by 100 picture object, so a
        // test can tell that the native size was applied.
        WriteFile(
            root / "Atlas/GOAtlas.atlas.json",
            R"({"defaults":{"size":[30,30],"shape":"rect","fill":"#ffffff"},"sprites":{"door":{"size":[120,90]}}})");
        // One very short note shared by all the clips; tests tell sounds apart by clip name, not
        // by what is heard.
        const std::string beep = R"({"waveform":"sine","duration":0.02,"notes":["C5"]})";
        for (const char* clip : {"win", "lose", "anniu_duang"})
            WriteFile(root / "Audios" / (std::string(clip) + ".sfx.json"), beep);
    }

    // The object is created with a RectTransform as its transform, which is what makes the
    // static_cast valid here and in the callers. A null parent makes a root object, as for
    // "UICanvas".
    static engine::GameObject* UiObject(const std::string& name, engine::Transform* parent,
                                        engine::Vec2 size = {100, 100}) {
        engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
        static_cast<engine::RectTransform*>(object->transform())->set_sizeDelta(size);
        return object;
    }
    // Makes a full-screen panel object. The CanvasGroup is added before T, so it is already on the
    // object when the panel component arrives.
    template <typename T>
    static T* Panel(const std::string& name, engine::Transform* parent) {
        engine::GameObject* object = UiObject(name, parent, {750, 1334});
        object->AddComponent<engine::CanvasGroup>();
        return object->AddComponent<T>();
    }
    // The image and the button share one object, and the image is set as the button's target
    // graphic. Callers that need the object itself go through gameObject().
    static engine::Button* ButtonUnder(const std::string& name, engine::Transform* parent,
                                       engine::Vec2 at = {}) {
        engine::GameObject* object = UiObject(name, parent, {80, 80});
        static_cast<engine::RectTransform*>(object->transform())->set_anchoredPosition(at);
        auto* image = object->AddComponent<engine::Image>();
        auto* button = object->AddComponent<engine::Button>();
        button->targetGraphic = image;
        return button;
    }

    // Builds from the bottom up: camera, canvas, flowchart, panels with their children, the hint
    // manager, and the facade last, when everything it may look up is in the tree.
    void BuildScene(bool isTest) {
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        // The tag, not the object's name, marks the main camera.
        cameraObject->set_tag("MainCamera");
        cameraObject->AddComponent<engine::Camera>();

        engine::GameObject* canvas = UiObject("UICanvas", nullptr, {750, 1334});
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* dataObject = engine::GameObject::Create("DataFlowchart", canvas->transform());
        data = dataObject->AddComponent<engine::Flowchart>();
        // The value passed also sets the kind of variable: false is a bool, 0 an int, 1.0f a
        // float. This flag starts false whatever isTest is; the parameter goes to the facade's own
        // field further down.
        data->AddVariable("IsTest", false);
        for (const char* stop : {"CamareLMove", "CamareRMove", "CamareR2Move"})
            data->AddVariable(stop, engine::Vec3{});
        data->AddVariable("CurrScreenType", 0);
        data->AddVariable("CurrScreen", 0);
        data->AddVariable("Volume", 1.0f);
        data->AddVariable("BGVolume", 0.3f);
        // Blocks without commands: running one changes nothing in the scene, but its execution
        // count still tells a test that the game called it.
        data->AddBlock("Volume_Changed");
        data->AddBlock("ResetDataAndPopAll");

        engine::Transform* ui = canvas->transform();
        levels = Panel<Level_Panel>("Level_Panel", ui);
        engine::GameObject* view = UiObject("Scroll", levels->transform(), {650, 900});
        scroll = view->AddComponent<engine::ScrollRect>();
        view->AddComponent<engine::Image>();
        view->AddComponent<LevelScrollRectEvent>();
        scroll->vertical = false;
        // Unrestricted movement does not clamp the content at its edges, so GridX() gives the
        // position the paging code set.
        scroll->movementType = engine::MovementType::Unrestricted;
        // Three pages of 700 make the width of 2100.
        grid = UiObject("Grid", view->transform(), {2100, 900});
        scroll->content = static_cast<engine::RectTransform*>(grid->transform());
        // One button per page, named after the level's Name in the table. The "Pass" child is
        // created before LevelEvent is added, so the component finds it in place.
        for (int day = 1; day <= 3; ++day) {
            engine::Button* button =
                ButtonUnder("Day" + std::to_string(day), grid->transform(), {(day - 1) * kPageStep, 0});
            UiObject("Pass", button->transform(), {20, 20})->AddComponent<engine::Image>();
            button->gameObject()->AddComponent<LevelEvent>();
        }
        levels->ChangLevel_Grid = grid;
        levels->LeftPage_Bt = ButtonUnder("Left", levels->transform(), {-300, -500});
        levels->RightPage_Bt = ButtonUnder("Right", levels->transform(), {300, -500});
        levels->Archieve_Btn = ButtonUnder("Album", levels->transform(), {0, 550});
        levels->MaxPageNum = 3;
        // 50 and 650 add up to kPageStep, the distance between neighbouring day buttons, so one
        // page shows one day.
        levels->JianGe = 50;
        levels->PageWidth = 650;
        engine::GameObject* dotRow = UiObject("Dots", levels->transform(), {90, 10});
        levels->PagePointNode = dotRow->transform();
        // One dot per page, kept in page order so that a dot's index is the page counted from 0.
        for (int i = 0; i < 3; ++i)
            dots.push_back(UiObject("Dot" + std::to_string(i), dotRow->transform(), {10, 10})
                               ->AddComponent<engine::Image>());

        Panel<ItemInventoryTab_Panel>("ItemInventoryTab_Panel", ui);
        menu = Panel<CaiDan_Panel>("CaiDan_Panel", ui);
        engine::GameObject* slider = UiObject("Volume", menu->transform(), {400, 40});
        menu->VolumeSlider = slider->AddComponent<engine::Slider>();
        slider->AddComponent<engine::Image>();
        Panel<TiShi_Mall_Panel>("TiShi_Mall_Panel", ui);
        Panel<AD_Panel>("AD_Panel", ui);
        top = Panel<Top_Panel>("Top_Panel", ui);
        top->RMove_Bt = ButtonUnder("RMove", top->transform());
        top->LMove_Bt = ButtonUnder("LMove", top->transform());
        top->Zhong_Img = UiObject("Zhong", top->transform())->AddComponent<engine::Image>();
        top->Zhen_Img = UiObject("Zhen", top->transform())->AddComponent<engine::Image>();
        top->LevelNum_Text = UiObject("LevelNum", top->transform())->AddComponent<engine::Text>();
        home = Panel<Home_Panel>("Home_Panel", ui);
        home->Start_Bt = ButtonUnder("Start", home->transform());
        result = Panel<JieSuan_Panel>("JieSuan_Panel", ui);
        result->Result_Img1 = UiObject("Title", result->transform())->AddComponent<engine::Image>();
        // The animator goes on the same object as the picture, which lets a test reach it through
        // Result_Img2.
        engine::GameObject* picture = UiObject("Picture", result->transform());
        result->Result_Img2 = picture->AddComponent<engine::Image>();
        picture->AddComponent<engine::Animator>();
        result->NextStage_Bt = ButtonUnder("Next", result->transform());
        result->ResetLevel_Bt = ButtonUnder("Replay", result->transform());
        result->ZhuYe_Bt = ButtonUnder("Home", result->transform());
        engine::GameObject* card = UiObject("New_Card", result->transform());
        // Starts at zero scale, so the card is invisible until the pop-up scales it in.
        card->transform()->set_localScale({0, 0, 0});
        result->New_Card = card->transform();
        engine::Button* cardButton = ButtonUnder("New_Card1", card->transform());
        result->New_Card1 = cardButton->transform();
        UiObject("CardPicture", cardButton->transform())->AddComponent<engine::Image>();
        UiObject("CardBack", cardButton->transform())->AddComponent<engine::Image>();
        Panel<GetItem_Panel>("GetItem_Panel", ui);
        tutorial = Panel<XinShouJiaoCheng_Panel>("XinShouJiaoCheng_Panel", ui);
        UiObject("Ani", tutorial->transform())->AddComponent<engine::Animator>();
        tutorial->Close_Bt = ButtonUnder("Close", tutorial->transform());
        Panel<Achievement_Panel>("Achievement_Panel", ui);

        // The hint manager keeps the flag the album and the hint mall read over the result screen.
        engine::GameObject::Create("TipMgr")->AddComponent<TipMgr>();
        engine::GameObject* zz = engine::GameObject::Create("ZZ");
        engine::GameObject* uiZz = UiObject("UiZZ", ui);
        // The fields below are assigned after AddComponent has returned, so start-up work that
        // needs them has to wait for the Step at the end of the constructor.
        facade = canvas->AddComponent<GameFacade>();
        facade->IsTest = isTest;
        facade->DataFlowchart = data;
        facade->ZZ = zz;
        facade->UiZZ = uiZz;
    }

    // Turns the live panel stack into types, bottom to top, by comparing each entry's address with
    // the panel registered for every type from 0 to 10. An entry that matches none is left out, so
    // a new panel type with a higher value needs a higher bound here.
    std::vector<UIPanelType> Stack() const {
        std::vector<UIPanelType> types;
        for (const auto& panel : UIManager::Instance().panelStack()) {
            for (int t = 0; t <= 10; ++t) {
                if (panel.get() == UIManager::Instance().FindPanel(static_cast<UIPanelType>(t))) {
                    types.push_back(static_cast<UIPanelType>(t));
                    break;
                }
            }
        }
        return types;
    }
    // Takes the level's Id, 1 to 3, and reads index id - 1; an id of 0 would wrap to a huge index.
    // The pointer shares the level system's own object, so changes made by a win show through it.
    std::shared_ptr<Level> Day(int id) const {
        return facade->levelSystem()->Levels()[static_cast<size_t>(id - 1)];
    }
    // The grid is the scroll view's content, so its x tells how far the pages have been moved.
    float GridX() const { return grid->transform()->localPosition().x; }
};

}  // namespace screens_test
