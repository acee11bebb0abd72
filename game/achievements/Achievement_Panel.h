// Achievement_Panel: the album of achievement cards. It shows and hides itself like the other
// panels, and its return button goes back where the album was opened from: the level select, or
// the result screen it was opened over. Its pages and paging come with the album's own work.
#pragma once

#include "engine/core/Ref.h"
#include "game/core/CanvasGroupPanel.h"

namespace engine {
class Button;
}

class Achievement_Panel : public CanvasGroupPanel {
public:
    engine::Ref<engine::Button> Return_Bt;

    // Pops the album; unless it was opened over the result screen, the level select comes back.
    void OnClickReturnBt();

    static void Reflect(engine::TypeBuilder<Achievement_Panel>& type);

protected:
    void Start() override;
};
