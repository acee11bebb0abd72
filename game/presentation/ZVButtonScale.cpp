/*
 * Turns pointer events into a change of scale, a click event and, for long-press buttons, an event
 * repeated each frame. OnPointerDown sets m_isDown, the state that onLoop reads whenever the
 * scheduler calls it, and Release clears it and restores the scale. The scheduler entry follows
 * the enabled state and the long-press flag, through Register and Unregister. Greying goes through
 * the material that Awake gives the image.
 */
#include "game/presentation/ZVButtonScale.h"

#include <memory>

#include "engine/assets/Material.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIEventCodec.h"
#include "game/framework/ZVSchedule.h"

void ZVButtonScale::Reflect(engine::TypeBuilder<ZVButtonScale>& type) {
    type.Base<engine::Behaviour>()
        .Field("scale", &ZVButtonScale::scale)
        .Field("m_isLongPress", &ZVButtonScale::m_isLongPress)
        .Field("onClick", &ZVButtonScale::onClick)
        .Field("onLongPress", &ZVButtonScale::onLongPress)
        .Field("m_image", &ZVButtonScale::m_image)
        .Field("m_Interactable", &ZVButtonScale::m_Interactable);
}

void ZVButtonScale::Awake() {
    // An image assigned in the scene wins; the button's own is only the fallback.
    if (!m_image) m_image = GetComponent<engine::Image>();
    // The grey look is a keyword on the material, so the button needs one of its own: a material
    // named in a scene file is shared by everything that names it.
    if (m_image) {
        m_image->material =
            m_image->material ? m_image->material->Clone() : std::make_shared<engine::Material>(kShader);
    }
    ApplyGray();
}

void ZVButtonScale::OnEnable() {
    m_isDown = false;
    if (m_isLongPress) Register();
}

void ZVButtonScale::OnDisable() {
    Release();
    Unregister();
}

void ZVButtonScale::OnDestroy() {
    Unregister();
}

void ZVButtonScale::Register() {
    if (Zelvo::ZVSchedule* schedule = Zelvo::ZVSchedule::SP()) {
        schedule->AddScheduleEntry(Zelvo::ZVLoopHandler(this, &ZVButtonScale::onLoop), this,
                                   Zelvo::ZVSchedule::kEntryPriority, false);
    } else {
        engine::Debug::LogWarning(engine::Str("ZVButtonScale on \"", gameObject()->name(),
                                              "\": no scheduler yet, so holding it does not repeat"));
    }
}

void ZVButtonScale::Unregister() {
    // Builds the handler from the same object and method as Register; the two must stay alike for
    // the entry to be found.
    if (Zelvo::ZVSchedule* schedule = Zelvo::ZVSchedule::SP())
        schedule->RemoveSchedule(Zelvo::ZVLoopHandler(this, &ZVButtonScale::onLoop), this);
}

void ZVButtonScale::Release() {
    m_isDown = false;
    // Returns to a scale of 1, not to the one the object had before the press.
    transform()->set_localScale({1, 1, 1});
}

void ZVButtonScale::set_isLongPress(bool value) {
    // Keeps a repeated true from adding a second scheduler entry.
    if (value == m_isLongPress) return;
    m_isLongPress = value;
    // While inactive only the flag changes; OnEnable registers later if it is set.
    if (!isActiveAndEnabled()) return;
    if (value) {
        Register();
    } else {
        Unregister();
    }
}

void ZVButtonScale::set_interactable(bool value) {
    if (value != m_Interactable) {
        m_Interactable = value;
        // OnPointerUp ignores a button that is not interactable, so without this a held button
        // would stay enlarged and pressed.
        if (!value && m_isDown) Release();
    }
    ApplyGray();
}

void ZVButtonScale::ApplyGray() {
    if (!m_image || !m_image->material) return;
    if (m_Interactable) {
        m_image->material->DisableKeyword(kGrayKeyword);
    } else {
        m_image->material->EnableKeyword(kGrayKeyword);
    }
}

void ZVButtonScale::OnPointerDown(engine::PointerEventData& data) {
    if (!m_Interactable || data.button != 0) return;
    transform()->set_localScale({scale, scale, 1});
    m_isDown = true;
}

void ZVButtonScale::OnPointerUp(engine::PointerEventData& data) {
    if (!m_Interactable || data.button != 0) return;
    Release();
}

void ZVButtonScale::OnPointerClick(engine::PointerEventData& data) {
    if (!m_Interactable || data.button != 0) return;
    onClick.Invoke("ZVButtonScale.onClick");
}

void ZVButtonScale::onLoop(float) {
    // There is no delay or interval: the event fires on the first loop call after the press and on
    // each one until Release.
    if (m_isDown) onLongPress.Invoke("ZVButtonScale.onLongPress");
}
