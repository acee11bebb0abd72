#include "game/achievements/AchievementSystem.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/achievements/Achievement_Panel.h"
#include "game/core/GameFacade.h"

void Card::Reflect(engine::TypeBuilder<Card>& type) {
    type.Field("ID", &Card::ID)
        .Field("Level", &Card::Level)
        .Field("Path", &Card::Path)
        .Field("Start", &Card::Start)
        .Field("BG_Color", &Card::BG_Color)
        .Field("AtlasPath", &Card::AtlasPath)
        .Field("UnLock", &Card::UnLock);
}

AchievementSystem::AchievementSystem() : cards_("Jsons/Card", "/Card.json") {}

void AchievementSystem::Init() {
    IGameSystem::Init();
    cardEvents_.clear();
    if (mGameFacade) mAhAchievementPanel = mGameFacade->AchievementPanel();
    LoadCards();
}

void AchievementSystem::LoadCards() {
    cards_.Load();
}
