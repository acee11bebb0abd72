// AchievementSystem: the card table and the album's card slots. The game facade makes it at
// start-up and initialises it 0.2 s later; until then the table and the slot list are empty.
// Init loads the table through the persisted-table store (seeding "/Card.json" on the first run).
// The album pages and their slots (CardEvent) are built by the album's own code, which fills
// CardEvents; unlocking a card (UpdateCardInfo) comes with it.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/achievements/Card.h"
#include "game/core/IGameSystem.h"
#include "game/core/PersistedTable.h"

class Achievement_Panel;
class CardEvent;

class AchievementSystem : public IGameSystem {
public:
    AchievementSystem();

    void Init() override;

    const PersistedTable<Card>::Records& Cards() const { return cards_.records(); }
    const std::vector<engine::Ref<CardEvent>>& CardEvents() const { return cardEvents_; }
    const std::string& card_FilePath() const { return cards_.filePath(); }

private:
    void LoadCards();

    PersistedTable<Card> cards_;
    std::vector<engine::Ref<CardEvent>> cardEvents_;
    engine::Ref<Achievement_Panel> mAhAchievementPanel;
};
