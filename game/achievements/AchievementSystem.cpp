/*
 * Turns the card table into album pages and writes unlocks back to it. Init fetches the album,
 * loads the records and then builds the pages, in that order because each step needs the one
 * before. Slots hold the same record objects as the table, so setting UnLock through a slot is
 * what the later Save writes. UpdateCardInfo searches the slots and so reaches just the cards that
 * got one, while FindTipById searches the table itself.
 */
#include "game/achievements/AchievementSystem.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/achievements/Achievement_Panel.h"
#include "game/achievements/CardEvent.h"
#include "game/achievements/CardSprites.h"
#include "game/core/GameFacade.h"
#include "game/core/panels/JieSuan_Panel.h"
#include "game/presentation/LTLocalization.h"

AchievementSystem::AchievementSystem() : cards_("Jsons/Card", "/Card.json") {}

void AchievementSystem::Init() {
    IGameSystem::Init();
    cardEvents_.clear();
    if (mGameFacade) mAhAchievementPanel = mGameFacade->AchievementPanel();
    cards_.Load();
    DataBindCards();
}

void AchievementSystem::DataBindCards() {
    pageCount_ = 0;
    Achievement_Panel* album = mAhAchievementPanel.get();
    const auto& cards = cards_.records();
    // The last record alone decides the number of pages: cards of days 1, 1 and 3 give three
    // pages, and page 2 is built without cards.
    const int lastDay = cards.empty() ? 0 : cards.back()->Level;
    if (!album || !album->CardTemplate || !album->ChangCard_Grid) {
        if (lastDay > 0) {
            engine::Debug::LogError(
                "AchievementSystem: the album has no page template (CardTemplate) or page parent "
                "(ChangCard_Grid); no album pages are built");
        }
        if (album) album->SetPageCount(0);
        return;
    }
    if (lastDay <= 0) {
        engine::Debug::LogWarning(engine::Str("AchievementSystem: the card table \"", "Jsons/Card",
                                              "\" has no cards; the album stays empty"));
    }
    for (int g = 1; g <= lastDay; ++g) {
        engine::GameObject* page =
            engine::GameObject::Instantiate(*album->CardTemplate, album->ChangCard_Grid.get());
        if (!page) continue;
        ++pageCount_;
        page->SetActive(true);
        album->PlacePage(page, g);
        engine::Transform* pageTransform = page->transform();
        // The page template is read by child position: child 0 shows the day's number and child 2
        // holds the card slots, so reordering the template's children breaks the pages.
        if (pageTransform->childCount() > 0) {
            if (auto* title = pageTransform->GetChild(0)->gameObject()->GetComponent<engine::Text>())
                title->text = std::to_string(g);
        }
        std::string name = page->name();
        // The engine marks a copy with "(Clone)", seven characters; on page 3 a copy named
        // "Page(Clone)" becomes "Page (3)".
        if (const size_t clone = name.find("(Clone)"); clone != std::string::npos)
            name.replace(clone, 7, " (" + std::to_string(g) + ")");
        page->set_name(name);

        engine::Transform* slots = pageTransform->childCount() > 2 ? pageTransform->GetChild(2) : nullptr;
        int k = 0;
        for (const auto& card : cards) {
            if (card->Level < g) continue;
            if (card->Level > g) break;
            // k goes on counting past the last slot, so each surplus card is logged by itself and
            // the remaining pages are still built.
            if (!slots || k >= slots->childCount()) {
                engine::Debug::LogError(engine::Str("AchievementSystem: album page ", g,
                                                    " has no free card slot for the card ",
                                                    card->ToString()));
                ++k;
                continue;
            }
            CardEvent* slot = CardEvent::AddTo(slots->GetChild(k)->gameObject());
            ++k;
            slot->Fill(card);
            cardEvents_.emplace_back(slot);
        }
    }
    // Reported after the loop, since the album derives its page positions, arrows and empty note
    // from the final count.
    album->SetPageCount(pageCount_);
}

void AchievementSystem::UpdateCardInfo(int id) {
    for (const auto& slot : cardEvents_) {
        // Slots already unlocked are passed over, so if two slots carry the same ID, the first
        // call unlocks one and a second call the other.
        if (!slot || !slot->card || slot->card->ID != id || slot->card->UnLock) continue;
        slot->card->UnLock = true;
        slot->ShowUnlocked();
        JieSuan_Panel* result = mGameFacade ? mGameFacade->jieSuanPanel() : nullptr;
        if (result) {
            result->UpdateNewCardData(CardSprites::Picture(*slot->card),
                                      CardSprites::Background(*slot->card));
            result->UpdateNewCardName(LTLocalization::GetText(slot->card->NameKey()));
        }
        break;
    }
    cards_.Save();
}

std::shared_ptr<Card> AchievementSystem::FindTipById(int id) const {
    for (const auto& card : cards_.records()) {
        if (card->ID == id) return card;
    }
    return nullptr;
}
