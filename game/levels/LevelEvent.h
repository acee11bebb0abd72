// LevelEvent: the component on each day button of the level select grid. The level system binds a
// level record to it (level), greys its image while the level is locked and shows its passed badge
// (the button's first child) once the level is won. A tap enters the bound level when it is unlocked;
// a button with no level bound (more buttons than days) or a locked one does nothing.
#pragma once

#include <memory>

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

    // Enters the bound level if it is unlocked.
    void OnClickLevelBt();

    static void Reflect(engine::TypeBuilder<LevelEvent>& type);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::Image> image_;
    engine::Ref<engine::GameObject> passImg_;
};
