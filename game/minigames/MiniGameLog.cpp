// Paths and block starts for the mini-games' content faults.
#include "game/minigames/MiniGameLog.h"

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/flow/Flowchart.h"
#include "engine/flow/MusicManager.h"
#include "game/core/GameFacade.h"

namespace game {

// Shared helpers for the mini-games: an active-state test that stops below a given root, scene
// paths for log lines, sound with a fallback player, checked starts of flowchart blocks, and
// movement along an object's own axes. They keep no state between calls. StartMiniGameBlock builds
// its error lines with ObjectPath, naming the owner and, when a block is missing, the flowchart's
// object too.
bool ActiveBeneath(const engine::GameObject* object, const engine::GameObject* root) {
    for (const engine::GameObject* o = object; o && o != root; o = o->parent())
        if (!o->activeSelf()) return false;
    return true;
}

std::string ObjectPath(const engine::GameObject* object) {
    if (!object) return "(none)";
    std::vector<const engine::GameObject*> chain;
    // Parents are met from the leaf upwards, so the chain is read backwards below to put the root
    // first in the path.
    for (const engine::GameObject* o = object; o; o = o->parent()) chain.push_back(o);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += (*it)->name();
    }
    return path;
}

// The facade is used only when a UICanvas object exists; if either is absent, the call falls
// through to the music manager at volume 1.
void PlayMiniGameSound(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip) return;
    if (engine::GameObject::Find("UICanvas")) {
        if (GameFacade* facade = GameFacade::Instance()) {
            facade->PlaySoundEffect(clip);
            return;
        }
    }
    engine::MusicManager::Current().PlaySound(clip, 1);
}

bool StartMiniGameBlock(const engine::GameObject* owner, engine::Flowchart* flowchart,
                        const std::string& blockName) {
    if (!flowchart) {
        engine::Debug::LogError(engine::Str(ObjectPath(owner), ": no flowchart to start block \"", blockName,
                                            "\" in; set the mini-game's Flowchart"));
        return false;
    }
    if (!flowchart->FindBlock(blockName)) {
        engine::Debug::LogError(engine::Str(ObjectPath(owner), ": flowchart '",
                                            ObjectPath(flowchart->gameObject()), "' has no block \"",
                                            blockName, "\""));
        return false;
    }
    return flowchart->ExecuteBlock(blockName);
}

// `direction` is not normalised, so its length scales the step: {0, 2} with distance 3 moves 6
// along the object's own y axis.
void MoveAlongOwnAxes(engine::Transform* t, engine::Vec2 direction, float distance) {
    if (!t) return;
    t->Translate(t->rotation() * engine::Vec3{direction.x * distance, direction.y * distance, 0});
}

}  // namespace game
