// CanvasGroupPanel: the usual shape of a panel: it enters by making its own canvas group opaque
// and blocking the pointer, and exits by letting the pointer through and going transparent;
// pausing and resuming change nothing. Panels that add to this call these first.
#pragma once

#include "game/core/BasePanel.h"

namespace engine {
class CanvasGroup;
}

class CanvasGroupPanel : public BasePanel {
public:
    void OnEnter() override { ShowCanvasGroup(canvasGroup); }
    void OnExit() override { HideCanvasGroup(canvasGroup); }

    static void Reflect(engine::TypeBuilder<CanvasGroupPanel>& type);

protected:
    engine::Ref<engine::CanvasGroup> canvasGroup;
};
