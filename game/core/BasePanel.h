// BasePanel: the base of every panel, a component on a child of "UICanvas" that the panel stack
// (UIManager) enters, pauses, resumes and exits. The base does nothing on any of them; a panel
// shows itself in OnEnter and hides itself in OnExit, usually through its own canvas group with
// the two helpers below (opaque and taking the pointer, or transparent and letting it through).
#pragma once

#include <memory>

#include "engine/core/Core.h"

namespace engine {
class AudioClip;
class CanvasGroup;
template <typename T>
class TypeBuilder;
}  // namespace engine

class BasePanel : public engine::Behaviour {
public:
    virtual void OnEnter() {}
    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void OnExit() {}

    static void Reflect(engine::TypeBuilder<BasePanel>& type);

protected:
    // Loads the button sound "Audios/anniu_duang" when the scene set none. Panels that override
    // Start call this first.
    void Start() override;
    // The button sound, once, as a sound effect heard at the menu volume.
    void PlayBtAudioSound();

    // The sound of the panel's buttons; may be set in the scene.
    std::shared_ptr<engine::AudioClip> ButtonClip;

    // A page count from the scene file within 0..kMaxPages; one outside is logged and brought
    // inside, since a paged panel keeps a position (and the level select a dot) for every page.
    static constexpr int kMaxPages = 1000;
    int CheckedPageCount(int pages) const;

    // The panel's own canvas group, looked up on its object the first time and kept in `cached`;
    // null (logged) when the object has none.
    engine::CanvasGroup* OwnCanvasGroup(engine::Ref<engine::CanvasGroup>& cached);
    void ShowCanvasGroup(engine::Ref<engine::CanvasGroup>& cached);
    void HideCanvasGroup(engine::Ref<engine::CanvasGroup>& cached);
};
