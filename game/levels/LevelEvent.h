// LevelEvent: the component on each day button of the level select grid. The level system binds a
// level record to it (level), greys its image while the level is locked and shows its passed badge
// (the button's first child) once the level is won. A tap on an unlocked day clicks and enters it;
// one on a locked day enters nothing but answers: the card shakes and the locked sound plays. A
// button with no level bound (more buttons than days) does nothing.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/Core.h"

namespace engine {
class Image;
template <typename T>
class TypeBuilder;
}  // namespace engine

struct Level;

class LevelEvent : public engine::Behaviour {
public:
    std::shared_ptr<Level> level;  // null while no record is bound
    // A two-tap entry (first tap enlarges the button) that no control uses at present.
    bool firstClick = true;
    engine::Vec3 scaleAni{1.05f, 1.05f, 1.0f};

    // The button's own image and its passed badge. They are taken on creation; a button whose
    // grid was hidden before it ever woke looks them up when first asked.
    engine::Image* mImage();
    engine::GameObject* pass_Img();

    // Enters the bound level if it is unlocked; shakes the card if it is locked.
    void OnClickLevelBt();

    static void Reflect(engine::TypeBuilder<LevelEvent>& type);

protected:
    void Awake() override;
    void Start() override;

private:
    void ShakeLocked();

    engine::Ref<engine::Image> image_;
    std::optional<engine::Vec3> restPosition_;  // where the card stands when it is not shaking
    engine::Ref<engine::GameObject> passImg_;
};
