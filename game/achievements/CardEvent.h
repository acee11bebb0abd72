// CardEvent: the component the album puts on each filled card slot of a page. A slot has four
// children: 0 the locked cover, 1 the card picture, 2 the star holder (one child per star), 3 the
// background frame, drawn last over the picture; a fifth child, when there is one, is the text that
// shows the card's name in the player's language (also while the card is locked, so the name says
// what earns it). The component takes them when it is added and keeps the card record it shows, so
// unlocking a card flips exactly its slot.
#pragma once

#include <memory>

#include "engine/core/Core.h"

namespace engine {
class Image;
class Text;
template <typename T>
class TypeBuilder;
}  // namespace engine

struct Card;

class CardEvent : public engine::Behaviour {
public:
    std::shared_ptr<Card> card;
    engine::Ref<engine::Image> Bg;

    // Adds the component to `slot` and takes the slot's children at once (also on an inactive page).
    static CardEvent* AddTo(engine::GameObject* slot);

    engine::Image* Lock_Img() const { return lockImg_.get(); }
    engine::Image* UnLock_Img() const { return unLockImg_.get(); }
    engine::Transform* StartArrys_Go() const { return starts_.get(); }
    engine::Text* Name_Text() const { return nameText_.get(); }

    // Shows the card: its picture, its first Start stars, picture or cover by UnLock, its background.
    void Fill(const std::shared_ptr<Card>& record);
    // The slot of an unlocked card: the cover hidden, the picture shown.
    void ShowUnlocked();

    static void Reflect(engine::TypeBuilder<CardEvent>& type);

protected:
    void Awake() override;

private:
    void TakeChildren();

    engine::Ref<engine::Image> lockImg_;
    engine::Ref<engine::Image> unLockImg_;
    engine::Ref<engine::Transform> starts_;
    engine::Ref<engine::Text> nameText_;
    bool tookChildren_ = false;
};
