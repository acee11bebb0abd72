/*
 * Keeps one entry of listeners per animated object and runs them when a clip ends. Adding a
 * listener finds or creates the entry, then makes sure the object has a receiver and its clips
 * carry the end event. That event travels through the receiver to HandleEvent, which looks the
 * entry up by key and runs DoOver. Listeners may add, remove or destroy things during that run, so
 * it works on separate lists and a shared pointer.
 */
#include "game/presentation/AnimatorOverCallMgr.h"

#include <algorithm>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/Core.h"
#include "game/presentation/AnimatorOverCall.h"

namespace {

// With A and B in the list, adding A again gives B, A: one call per end, now in last place.
template <typename List, typename Call>
void AddOnce(List& list, const Call& call) {
    std::erase(list, call);
    list.push_back(call);
}

}  // namespace

AnimatorOverCallMgr::AnimatorCallElement::AnimatorCallElement(engine::Animator* a) : animator(a) {}

void AnimatorOverCallMgr::AnimatorCallElement::AddListener(const OverCall& call) {
    AddOnce(onOver, call);
}

void AnimatorOverCallMgr::AnimatorCallElement::AddListener(const StateOverCall& call) {
    AddOnce(onOverByStateNameHash, call);
}

void AnimatorOverCallMgr::AnimatorCallElement::RemoveListener(const StateOverCall& call) {
    std::erase(onOverByStateNameHash, call);
}

// Lasting listeners are copied because they stay registered; one-shot listeners are moved out
// because they are used up.
void AnimatorOverCallMgr::AnimatorCallElement::DoOver() {
    // Swapping keeps the vectors' storage, so a clip end allocates nothing once warm. The caller
    // holds this element alive for the whole walk.
    runningState_.assign(onOverByStateNameHash.begin(), onOverByStateNameHash.end());
    // From here a callback that registers again lands in onOver, not in the list being walked, so
    // the loop below stays valid.
    running_.swap(onOver);
    onOver.clear();
    if (!runningState_.empty()) {
        // The animator is tested again before each layer, since a listener may have destroyed it.
        // Two layers and two listeners make four calls, with both listeners served for layer 0
        // first.
        for (int layer = 0; animator && layer < animator->layerCount(); ++layer) {
            const int hash = animator->GetCurrentAnimatorStateInfo(layer).shortNameHash;
            for (const StateOverCall& call : runningState_) call(layer, hash);
        }
    }
    for (const OverCall& call : running_) call();
    // Clearing drops the delegates now instead of holding them until the next clip end.
    running_.clear();
    runningState_.clear();
}

AnimatorOverCallMgr& AnimatorOverCallMgr::Instance() {
    static AnimatorOverCallMgr instance;
    return instance;
}

// The key comes from the object, not the animator component, so the receiver on that object can
// carry the same one.
std::string AnimatorOverCallMgr::KeyOf(const engine::Animator& animator) {
    return std::to_string(animator.gameObject()->GetInstanceID());
}

// Gives null for a missing animator or object, and the AddListener calls then do nothing.
AnimatorOverCallMgr::AnimatorCallElement* AnimatorOverCallMgr::Element(engine::Animator* animator) {
    if (!animator || !animator->gameObject()) return nullptr;
    const std::string key = KeyOf(*animator);
    // For a new key this inserts an empty pointer, which the test below fills.
    auto& element = callManager[key];
    // An id is never reused within a run, but an entry whose animator went without its receiver
    // being destroyed (a test world torn down) must not serve a new animator.
    if (!element || element->animator.get() != animator) {
        element = std::make_shared<AnimatorCallElement>(animator);
    }
    // Runs on every registration, but returns early once the object has its receiver.
    CheckEvent(animator, key);
    return element.get();
}

void AnimatorOverCallMgr::AddListener(engine::Animator* animator, const OverCall& call) {
    if (AnimatorCallElement* element = Element(animator)) element->AddListener(call);
}

void AnimatorOverCallMgr::AddListener(engine::Animator* animator, const StateOverCall& call) {
    if (AnimatorCallElement* element = Element(animator)) element->AddListener(call);
}

// Looks the key up without Element, so removing a listener never creates an entry or plants
// events.
void AnimatorOverCallMgr::RemoveListener(engine::Animator* animator, const StateOverCall& call) {
    if (!animator || !animator->gameObject()) return;
    auto found = callManager.find(KeyOf(*animator));
    if (found != callManager.end()) found->second->RemoveListener(call);
}

void AnimatorOverCallMgr::HandleEvent(const std::string& name) {
    auto found = callManager.find(name);
    if (found == callManager.end()) return;
    std::shared_ptr<AnimatorCallElement> element = found->second;  // a listener may remove the entry
    element->DoOver();
}

// An unknown key is ignored. If the entry is being run, HandleEvent's shared pointer keeps it
// alive until DoOver returns.
void AnimatorOverCallMgr::RemoveHandleEvent(const std::string& name) {
    callManager.erase(name);
}

void AnimatorOverCallMgr::CheckEvent(engine::Animator* animator, const std::string& c_InstanceID) {
    engine::GameObject* object = animator->gameObject();
    if (auto* receiver = object->GetComponent<AnimatorOverCall>()) {
        // A copy of an animated object comes with its original's receiver; it answers for the copy.
        receiver->SetInstanceID(c_InstanceID);
        return;
    }
    object->AddComponent<AnimatorOverCall>()->SetInstanceID(c_InstanceID);
    for (const auto& clip : animator->animationClips()) {
        if (!clip) continue;
        const auto& events = clip->events();
        // Clips are shared between animators, so a second event on the same clip would report one
        // end twice.
        const bool planted = std::any_of(events.begin(), events.end(), [](const engine::AnimationEvent& e) {
            return e.functionName == kEventName;
        });
        if (planted) continue;
        engine::AnimationEvent event;
        event.functionName = kEventName;
        // The event sits at the clip's full length: a clip of 1.5 s reports at 1.5 s.
        event.time = clip->length();
        clip->AddEvent(std::move(event));
    }
}

// The registry keeps ownership; the pointer is good only until the entry is erased or replaced.
const AnimatorOverCallMgr::AnimatorCallElement* AnimatorOverCallMgr::Find(const std::string& key) const {
    auto found = callManager.find(key);
    return found == callManager.end() ? nullptr : found->second.get();
}
