/*
 * Shows one card record on an album slot by filling and switching the slot's child objects. AddTo
 * attaches the component and collects the children, Fill writes a record into them, and
 * ShowUnlocked later only swaps the cover for the picture. A missing child stays a null reference
 * that each write checks, so an incomplete slot still shows the rest.
 */
#include "game/achievements/CardEvent.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/achievements/Card.h"
#include "game/achievements/CardSprites.h"
#include "game/presentation/LTLocalization.h"

void CardEvent::Reflect(engine::TypeBuilder<CardEvent>& type) {
    type.Base<engine::Behaviour>().Field("Bg", &CardEvent::Bg);
}

CardEvent* CardEvent::AddTo(engine::GameObject* slot) {
    if (!slot) return nullptr;
    CardEvent* event = slot->AddComponent<CardEvent>();
    if (event) event->TakeChildren();
    return event;
}

// Serves a component that did not come through AddTo; after AddTo this call finds the work done.
void CardEvent::Awake() {
    TakeChildren();
}

void CardEvent::TakeChildren() {
    // The flag lets the first caller do the work and keeps the error below from being logged
    // twice.
    if (tookChildren_ || !gameObject()) return;
    tookChildren_ = true;
    engine::Transform* slot = transform();
    auto child = [slot](int index) -> engine::Transform* {
        return slot->childCount() > index ? slot->GetChild(index) : nullptr;
    };
    auto imageOf = [](engine::Transform* t) -> engine::Image* {
        return t ? t->gameObject()->GetComponent<engine::Image>() : nullptr;
    };
    lockImg_ = imageOf(child(0));
    unLockImg_ = imageOf(child(1));
    starts_ = child(2);
    Bg = imageOf(child(3));
    // The name text is optional, so the check below leaves it out.
    if (engine::Transform* name = child(4)) nameText_ = name->gameObject()->GetComponent<engine::Text>();
    if (!lockImg_ || !unLockImg_ || !starts_ || !Bg) {
        engine::Debug::LogError(
            engine::Str("CardEvent: the card slot \"", gameObject()->name(),
                        "\" needs four children (cover image, picture image, star holder, background image); "
                        "what is missing stays blank"));
    }
}

void CardEvent::Fill(const std::shared_ptr<Card>& record) {
    card = record;
    // A null record leaves the visuals as they were, and UpdateCardInfo skips such a slot.
    if (!card) return;
    // The picture is set for locked cards too, so unlocking needs no loading, just the switch in
    // ShowUnlocked.
    if (unLockImg_) unLockImg_->sprite = CardSprites::Picture(*card);
    if (nameText_) nameText_->text = LTLocalization::GetText(card->NameKey());
    if (engine::Transform* stars = starts_.get()) {
        // With Start 2 and three star children, children 0 and 1 are shown and child 2 is hidden;
        // a Start above the child count shows them all.
        for (int i = 0; i < stars->childCount(); ++i)
            stars->GetChild(i)->gameObject()->SetActive(i < card->Start);
    }
    if (card->UnLock) {
        ShowUnlocked();
    } else {
        if (lockImg_) lockImg_->gameObject()->SetActive(true);
        if (unLockImg_) unLockImg_->gameObject()->SetActive(false);
    }
    if (Bg) {
        Bg->sprite = CardSprites::Background(*card);
        // An empty slot keeps its background clear; a filled one shows the frame as drawn.
        if (Bg->sprite) Bg->color = engine::Color{1, 1, 1, 1};
    }
}

void CardEvent::ShowUnlocked() {
    if (lockImg_) lockImg_->gameObject()->SetActive(false);
    if (unLockImg_) unLockImg_->gameObject()->SetActive(true);
}
