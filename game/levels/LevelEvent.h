// LevelEvent: a day button of the level select screen. The level system binds its record to it
// (and greys it while locked, shows its badge once passed); a tap enters the day when it is
// unlocked and does nothing while it is locked.
#pragma once

#include <memory>

#include "engine/core/Core.h"
#include "game/levels/Level.h"

namespace engine {
class Image;
template <typename T>
class TypeBuilder;
}  // namespace engine

class LevelEvent : public engine::Behaviour {
public:
    std::shared_ptr<Level> level;
    // Kept for a two-tap entry (first tap enlarges, second enters) that no control uses.
    bool firstClick = true;
    engine::Vec3 scaleAni{1.05f, 1.05f, 1};
    // The passed badge: the button's first child.
    engine::Ref<engine::GameObject> pass_Img;

    engine::Image* mImage() const { return mImage_.get(); }
    void OnClickLevelBt();

    static void Reflect(engine::TypeBuilder<LevelEvent>& type);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::Image> mImage_;
};
