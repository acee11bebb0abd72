// AlbumWorld: the screens test world with an album that can hold pages: a scroll view with its
// grid, a page template of three card slots (cover, picture, three stars, background), the page
// text, the arrows and the empty note, and a card table and card atlases of the test's choosing.
// The achievement system builds the pages 0.2 s after start-up, so Start() writes the table and
// then lets that time pass.
#pragma once

#include <string>

#include "engine/assets/Resources.h"
#include "game/achievements/AchievementScrollRectEvent.h"
#include "game/achievements/AchievementSystem.h"
#include "game/achievements/Achievement_Panel.h"
#include "game/achievements/CardEvent.h"
#include "tests/game/core/panels/ScreensWorld.h"

namespace album_test {

using screens_test::ScreensWorld;

// A card record as the table writes it.
inline std::string CardJson(int id, int day, bool unlocked = false, int stars = 1, int background = 1) {
    return "{\"ID\":" + std::to_string(id) + ",\"Level\":" + std::to_string(day) + ",\"Path\":\"pic" +
           std::to_string(id) + "\",\"Start\":" + std::to_string(stars) +
           ",\"BG_Color\":" + std::to_string(background) +
           ",\"AtlasPath\":\"Cards\",\"UnLock\":" + (unlocked ? "true" : "false") + "}";
}

struct AlbumWorld {
    static constexpr float kPageStep = 700;  // JianGe 50 + PageWidth 650

    ScreensWorld w;
    Achievement_Panel* album = nullptr;
    engine::GameObject* grid = nullptr;
    engine::GameObject* empty = nullptr;

    AlbumWorld() {
        album = engine::GameObject::Find("UICanvas/Achievement_Panel")->GetComponent<Achievement_Panel>();
        engine::Transform* panel = album->transform();
        engine::GameObject* view = ScreensWorld::UiObject("Scroll", panel, {750, 800});
        auto* scroll = view->AddComponent<engine::ScrollRect>();
        view->AddComponent<engine::Image>();
        view->AddComponent<AchievementScrollRectEvent>();
        scroll->vertical = false;
        scroll->movementType = engine::MovementType::Unrestricted;
        grid = ScreensWorld::UiObject("Grid", view->transform(), {650, 760});
        scroll->content = static_cast<engine::RectTransform*>(grid->transform());
        album->ChangCard_Grid = grid->transform();
        album->CardTemplate = PageTemplate(panel);
        album->PageNum = ScreensWorld::UiObject("PageNum", panel)->AddComponent<engine::Text>();
        album->LeftPage_Bt = ScreensWorld::ButtonUnder("Left", panel, {-220, -500});
        album->RightPage_Bt = ScreensWorld::ButtonUnder("Right", panel, {220, -500});
        empty = ScreensWorld::UiObject("Empty", panel);
        album->Empty_Go = empty;
        album->JianGe = 50;
        album->PageWidth = 650;
        const std::string beep = R"({"waveform":"sine","duration":0.02,"notes":["C5"]})";
        screens_test::WriteFile(
            w.content.path() / "Atlas/Cards.atlas.json",
            R"({"defaults":{"size":[20,30],"shape":"rect","fill":"#ffffff"},)"
            R"("sprites":{"pic1":{},"pic2":{},"pic3":{},"pic4":{},"pic5":{},"pic6":{},"pic7":{}}})");
        screens_test::WriteFile(w.content.path() / "Atlas/AchieveAtlas.atlas.json",
                                R"({"defaults":{"size":[20,30],"shape":"rect","fill":"#ffffff"},)"
                                R"("sprites":{"1":{},"2":{},"3":{}}})");
    }

    static engine::GameObject* PageTemplate(engine::Transform* parent) {
        engine::GameObject* page = ScreensWorld::UiObject("Page", parent, {650, 760});
        ScreensWorld::UiObject("Num", page->transform())->AddComponent<engine::Text>();
        ScreensWorld::UiObject("Label", page->transform());
        engine::GameObject* slots = ScreensWorld::UiObject("Slots", page->transform());
        for (int i = 1; i <= 3; ++i) {
            engine::GameObject* slot = ScreensWorld::UiObject("Slot" + std::to_string(i), slots->transform());
            for (const char* part : {"Lock", "Picture"}) {
                engine::GameObject* image = ScreensWorld::UiObject(part, slot->transform());
                image->AddComponent<engine::Image>();
                image->SetActive(false);
            }
            engine::GameObject* stars = ScreensWorld::UiObject("Stars", slot->transform());
            for (int s = 1; s <= 3; ++s)
                ScreensWorld::UiObject("Star" + std::to_string(s), stars->transform())->SetActive(false);
            ScreensWorld::UiObject("Bg", slot->transform())->AddComponent<engine::Image>();
        }
        page->SetActive(false);
        return page;
    }

    // Writes the card table ("" for none at all) and lets the achievement system build the album.
    void Start(const std::string& cards) {
        if (!cards.empty()) screens_test::WriteFile(w.content.path() / "Jsons/Card.json", cards);
        w.world.StepSeconds(0.3);
    }

    AchievementSystem& system() const { return *w.facade->achievementSystem(); }
    engine::Transform* Page(int g) const {
        engine::Transform* t = grid->transform();
        return g - 1 < t->childCount() ? t->GetChild(g - 1) : nullptr;
    }
    engine::Transform* Slot(int g, int k) const { return Page(g)->GetChild(2)->GetChild(k); }
    CardEvent* SlotEvent(int g, int k) const { return Slot(g, k)->gameObject()->GetComponent<CardEvent>(); }
    float GridX() const { return grid->transform()->localPosition().x; }
};

}  // namespace album_test
