// Shrinking a rectangle to the safe area; see ZVLayoutSafeArea.h.
#include "game/presentation/ZVLayoutSafeArea.h"

#include "engine/core/Core.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/ScreenMgr.h"

namespace game {

void ZVLayoutSafeArea::Start() {
    // Replaces any scene value; the result is null when the object has a plain transform, which
    // Change reports.
    m_RectTransform = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(transform()));
    Change();
}

void ZVLayoutSafeArea::Change() {
    if (!m_RectTransform) {
        engine::Debug::LogWarning(engine::Str("ZVLayoutSafeArea on \"", gameObject()->name(),
                                              "\": the object has no RectTransform; nothing to fit"));
        return;
    }
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    if (width <= 0 || height <= 0) {
        engine::Debug::LogWarning(engine::Str("ZVLayoutSafeArea on \"", gameObject()->name(),
                                              "\": the screen is ", width, " x ", height,
                                              " pixels; the safe area is left alone"));
        return;
    }
    // Without a ScreenMgr the canvas is taken to be in screen pixels.
    const float s = ScreenMgr::Instance ? ScreenMgr::Instance->UIScale() : 1.0f;
    const engine::Rect safe = engine::Screen::safeArea();
    // Saved before the offsets are written and put back afterwards, so the local position is the
    // same before and after the call.
    const engine::Vec3 keep = m_RectTransform->localPosition();
    // The safe area is in screen pixels and the offsets in canvas units, hence the factor s. On a
    // 1000 x 2000 screen with a safe area at (0, 50) of 1000 x 1850 and s = 0.5, offsetMin is (0,
    // 25) and offsetMax is (0, -50), from the 100 pixels left at the top. Both are worked out from
    // the screen, not from the old offsets, so repeated calls do not add up.
    m_RectTransform->set_offsetMin({safe.x * s, safe.y * s});
    m_RectTransform->set_offsetMax(
        {-(width - safe.x - safe.width) * s, -(height - safe.y - safe.height) * s});
    m_RectTransform->set_localPosition(keep);
}

void ZVLayoutSafeArea::Reflect(engine::TypeBuilder<ZVLayoutSafeArea>& type) {
    type.Base<engine::Behaviour>()
        .Field("m_RectTransform", &ZVLayoutSafeArea::m_RectTransform)
        .Method("Change", &ZVLayoutSafeArea::Change);
}

}  // namespace game
