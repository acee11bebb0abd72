// CaiDan_Panel: the menu with the volume slider. While it is open the world cover keeps the level
// underneath from being touched. The slider opens at the menu volume; dragging it sets and saves a
// new one (GameFacade::SetMenuVolume: every sound follows, and the data flowchart's "Volume" and
// "BGVolume", three tenths of it, show it) and starts the data flowchart's "Volume_Changed" block.
#pragma once

#include "game/core/CanvasGroupPanel.h"

namespace engine {
class Slider;
}

class CaiDan_Panel : public CanvasGroupPanel {
public:
    engine::Ref<engine::Slider> VolumeSlider;

    void OnEnter() override;
    void OnResume() override;
    void OnExit() override;
    // Bound in the scene to the slider; changes made by code (byDrag false) are ignored.
    void OnVolumeChanged(bool byDrag);

    static void Reflect(engine::TypeBuilder<CaiDan_Panel>& type);
};
