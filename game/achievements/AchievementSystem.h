// AchievementSystem: the card table and the album's card slots. The game facade makes it at
// start-up and initialises it 0.2 s later; until then the table and the slot list are empty.
// Init loads the table through the persisted-table store (seeding "/Card.json" on the first run)
// and builds one album page per day, up to the last card's day, from the album's page template.
//
// The page scan relies on the table being ordered by day: each page walks the table from the top,
// skips earlier days, fills slot after slot with its own day's cards and stops at the first later
// day. A table out of order therefore leaves cards off their page instead of guessing where they
// go (a card of day 3 before a card of day 2 ends page 2's scan before it reaches that card).
//
// UpdateCardInfo unlocks a card once: its slot flips from cover to picture, the result screen is
// handed its picture and background for the new-card pop-up, and the table is saved whole (also
// when nothing was unlocked, so a repeated call rewrites the same file).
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

    // Unlocks the first still locked card slot with this id and announces it on the result screen;
    // saves the table in every case.
    void UpdateCardInfo(int id);
    // The first card with this ID, or null.
    std::shared_ptr<Card> FindTipById(int id) const;

    const PersistedTable<Card>::Records& Cards() const { return cards_.records(); }
    const std::vector<engine::Ref<CardEvent>>& CardEvents() const { return cardEvents_; }
    const std::string& card_FilePath() const { return cards_.filePath(); }
    // The album pages built by Init (one per day up to the last card's day).
    int pageCount() const { return pageCount_; }

private:
    void DataBindCards();

    PersistedTable<Card> cards_;
    std::vector<engine::Ref<CardEvent>> cardEvents_;
    engine::Ref<Achievement_Panel> mAhAchievementPanel;
    int pageCount_ = 0;
};
