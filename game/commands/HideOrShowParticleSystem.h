// HideOrShowParticleSystem: shows or hides a user-interface object through its canvas group.
// Showing makes it opaque and taking the pointer (and, for the object named "DoorTri", first starts
// the data flowchart's door-opening block "KaiMenClip"); hiding sets whether it still takes the
// pointer (NeedRaycasts) and whether it stays opaque (NeedAlpha). Without the object, or an object
// without a canvas group, the command logs and holds its block.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/flow/Command.h"

class HideOrShowParticleSystem : public engine::Command {
public:
    engine::Ref<engine::Transform> UI;
    bool IsShow = false;
    bool NeedAlpha = false;
    bool NeedRaycasts = false;

    void OnEnter() override;
    std::string GetSummary() const override;
    engine::Color GetButtonColor() const override;
    static void Reflect(engine::TypeBuilder<HideOrShowParticleSystem>& type);
};
