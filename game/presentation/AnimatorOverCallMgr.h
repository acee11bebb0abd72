// AnimatorOverCallMgr: who is waiting for which animator's clips to end. The first listener of an
// animator plants an "OverCall" event at the end of every clip of its controller (once per clip:
// clips are shared, so animators of one controller share the events) and attaches an
// AnimatorOverCall receiver to the animator's object; each time a clip ends the receiver reports
// here and that animator's listeners run. Entries are keyed by the instance id of the animator's
// object, so two animators of one controller keep their listeners apart. One shared registry for
// the run; an entry goes when its receiver's object is destroyed.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/ZVDelegate.h"

namespace engine {
class Animator;
}  // namespace engine

class AnimatorOverCallMgr {
public:
    // One-shot: called once at the next end of any clip of the animator.
    using OverCall = Zelvo::ZVDelegate<void()>;
    // Lasting: called at every clip end with (layer index, short name hash of that layer's state).
    using StateOverCall = Zelvo::ZVDelegate<void(int, int)>;

    class AnimatorCallElement {
    public:
        explicit AnimatorCallElement(engine::Animator* animator);

        engine::Ref<engine::Animator> animator;
        std::vector<OverCall> onOver;
        std::vector<StateOverCall> onOverByStateNameHash;

        // A listener is never held twice: adding one that is there already moves it to the end.
        void AddListener(const OverCall& call);
        void AddListener(const StateOverCall& call);
        void RemoveListener(const StateOverCall& call);
        // Runs the lasting listeners per layer, then the one-shot ones, which are taken out first:
        // one that registers again from its call waits for the next end. Listeners may remove
        // this element (by destroying the object) while it runs.
        void DoOver();

    private:
        std::vector<OverCall> running_;            // the one-shot listeners of the end being run
        std::vector<StateOverCall> runningState_;  // the lasting listeners as the walk began
    };

    static AnimatorOverCallMgr& Instance();

    void AddListener(engine::Animator* animator, const OverCall& call);
    void AddListener(engine::Animator* animator, const StateOverCall& call);
    void RemoveListener(engine::Animator* animator, const StateOverCall& call);
    // The receiver's report: `name` is the key of the animator whose clip ended.
    void HandleEvent(const std::string& name);
    void RemoveHandleEvent(const std::string& name);
    // Attaches the receiver and plants the clip events, unless the animator's object has one.
    void CheckEvent(engine::Animator* animator, const std::string& c_InstanceID);

    static std::string KeyOf(const engine::Animator& animator);
    // The entry of a key (null when there is none), for diagnostics and tests.
    const AnimatorCallElement* Find(const std::string& key) const;

    static constexpr const char* kEventName = "OverCall";

private:
    AnimatorCallElement* Element(engine::Animator* animator);

    std::unordered_map<std::string, std::shared_ptr<AnimatorCallElement>> callManager;
};
