// ZVButtonScale: a button that grows (or shrinks) to `scale` while pressed, turns grey when not
// interactable and, with isLongPress, repeats onLongPress on every frame it is held. The repeat
// runs as a per-frame entry of the framework scheduler while the button is enabled; the entry goes
// whenever the button is disabled or destroyed, so a repeat never reaches a dead button. Only the
// primary button counts. Greying out or disabling a held button ends the press (and its repeat).
#pragma once

#include "engine/core/Core.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UIEvent.h"

namespace engine {
class Image;
template <typename T>
class TypeBuilder;
}  // namespace engine

class ZVButtonScale : public engine::Behaviour,
                      public engine::PointerDownHandler,
                      public engine::PointerUpHandler,
                      public engine::PointerClickHandler {
public:
    static constexpr const char* kShader = "ZelvoUI/Default";
    static constexpr const char* kGrayKeyword = "VANTOR_ZELVOUI_ISGRAY";

    float scale = 1.1f;
    engine::UIEvent<> onClick;
    engine::UIEvent<> onLongPress;
    engine::Ref<engine::Image> m_image;

    bool interactable() const { return m_Interactable; }
    void set_interactable(bool value);
    bool isLongPress() const { return m_isLongPress; }
    void set_isLongPress(bool value);
    bool isDown() const { return m_isDown; }

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;
    // The scheduler's per-frame call.
    void onLoop(float dlt);

    static void Reflect(engine::TypeBuilder<ZVButtonScale>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Register();
    void Unregister();
    void Release();
    void ApplyGray();

    bool m_isLongPress = false;
    bool m_Interactable = true;
    bool m_isDown = false;
};
