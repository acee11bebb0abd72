// game::ZVLayoutSafeArea: keeps a UI rectangle clear of the screen's unsafe edges (notches, rounded
// corners). When it starts it pulls the rectangle's corners in by the insets of the screen's safe
// area, converted to canvas units with ScreenMgr's UI scale, and keeps the rectangle where it was:
// only its size shrinks. It acts once; later changes of the screen are not followed.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
template <typename T>
class TypeBuilder;
}  // namespace engine

namespace game {

class ZVLayoutSafeArea : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> m_RectTransform;

    void Change();

    std::string TypeName() const override { return "ZVLayoutSafeArea"; }
    static void Reflect(engine::TypeBuilder<ZVLayoutSafeArea>& type);

protected:
    void Start() override;
};

}  // namespace game
