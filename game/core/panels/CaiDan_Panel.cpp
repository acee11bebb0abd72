#include "game/core/panels/CaiDan_Panel.h"

#include "engine/flow/Flowchart.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Slider.h"
#include "game/core/GameFacade.h"

void CaiDan_Panel::Reflect(engine::TypeBuilder<CaiDan_Panel>& type) {
    type.Base<CanvasGroupPanel>()
        .Field("VolumeSlider", &CaiDan_Panel::VolumeSlider)
        .Method("OnVolumeChanged", &CaiDan_Panel::OnVolumeChanged);
}

namespace {
void SetWorldCover(bool on) {
    GameFacade* facade = GameFacade::Instance();
    if (facade && facade->ZZ) facade->ZZ->SetActive(on);
}
}  // namespace

void CaiDan_Panel::OnEnter() {
    CanvasGroupPanel::OnEnter();
    SetWorldCover(true);
    // The slider shows the volume the game plays at, the saved one from the start.
    GameFacade* facade = GameFacade::Instance();
    if (facade && VolumeSlider) VolumeSlider->SetValueWithoutNotify(facade->MenuVolume());
    // The menu opens on its own page, even if it was left with the item gallery showing.
    if (engine::Transform* gallery = transform()->Find("ItemGallery"))
        gallery->gameObject()->SetActive(false);
}

// A panel above may have lowered the cover on its way out.
void CaiDan_Panel::OnResume() {
    SetWorldCover(true);
}

void CaiDan_Panel::OnExit() {
    CanvasGroupPanel::OnExit();
    SetWorldCover(false);
}

void CaiDan_Panel::OnVolumeChanged(bool byDrag) {
    if (!byDrag || !VolumeSlider) return;
    GameFacade* facade = GameFacade::Instance();
    if (!facade) return;
    facade->SetMenuVolume(VolumeSlider->value(), /*save=*/true);
    if (facade->DataFlowchart) facade->BlockStartExecution("Volume_Changed");
}
