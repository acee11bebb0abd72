// HintsWorld: the shipped main scene, headless, with its hint tables loaded and the answer pages
// built (0.3 s after start), plus the day loading and the saved hint files a hint test needs.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GameTypes.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"
#include "game/hints/AnswerTipEvent.h"
#include "game/hints/TiShi_Mall_Panel.h"
#include "game/hints/TipMgr.h"
#include "game/levels/Level.h"
#include "game/levels/LevelSystem.h"
#include "tests/support/TempFolder.h"
#include "tests/support/World.h"

namespace hints_test {

using engine::testing::TempFolder;

struct HintsWorld {
    engine::testing::World world;
    GameFacade* facade = nullptr;
    TipMgr* tips = nullptr;
    TiShi_Mall_Panel* mall = nullptr;

    // `before` runs once the data folder exists and before the scene starts (to leave saved files
    // from an earlier run there).
    template <typename Before>
    explicit HintsWorld(Before before, engine::SystemLanguage language = engine::SystemLanguage::English) {
        game::RegisterGameTypes();
        engine::Resources::SetContentRoot(engine::testing::World::ShippedContent());
        world.engine().platform().SetLanguage(language);
        // A returning player: the first day does not open the tutorial over the level.
        engine::Prefs::SetInt("_FirstEnterLevel", 1);
        before(*this);
        engine::LoadScene("Scenes/Main");
        world.StepSeconds(0.5);
        facade = GameFacade::Instance();
        tips = TipMgr::Instance();
        mall = tips ? tips->tiShi_Mall_Panel.get() : nullptr;
    }
    HintsWorld() : HintsWorld([](HintsWorld&) {}) {}

    std::string Saved(const char* file) const { return TempFolder::Read((world.dataDir() / file).string()); }
    void Save(const char* file, const std::string& text) const {
        TempFolder::Write((world.dataDir() / file).string(), text);
    }

    // Enters the day as its button does (unlocking it first).
    void Play(int day) {
        auto level = facade->levelSystem()->FindLevelbyName("Day" + std::to_string(day));
        level->UnLock = true;
        facade->LoadLevel(level);
        world.Step();
    }

    float StripX() const { return mall->ChangTip_Grid->anchoredPosition().x; }
    bool Shown(const engine::Ref<engine::CanvasGroup>& view) const {
        return view->alpha == 1 && view->blocksRaycasts;
    }
    bool Active(const engine::Ref<engine::GameObject>& object) const { return object->activeSelf(); }
    // The answer page of the picture `id`.
    engine::GameObject* Page(int id) const {
        for (const auto& event : tips->AnwserTipEventList()) {
            if (event && event->AnswerTip->Id == id) return event->gameObject();
        }
        return nullptr;
    }
    std::vector<std::string> Stack() const {
        std::vector<std::string> names;
        for (const auto& panel : UIManager::Instance().panelStack())
            names.push_back(panel->gameObject()->name());
        return names;
    }
};

}  // namespace hints_test
