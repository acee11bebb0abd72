/*
 * Forwards clip-end events to the registry under a stored key, which starts empty and so must be
 * set before the first event.
 */
#include "game/presentation/AnimatorOverCall.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/presentation/AnimatorOverCallMgr.h"

// The planted events carry kEventName, so the method name here has to equal it.
void AnimatorOverCall::Reflect(engine::TypeBuilder<AnimatorOverCall>& type) {
    type.Base<engine::Behaviour>()
        .Field("instanceID", &AnimatorOverCall::instanceID)
        .Method("OverCall", &AnimatorOverCall::OverCall);
}

void AnimatorOverCall::OverCall() {
    AnimatorOverCallMgr::Instance().HandleEvent(instanceID);
}

void AnimatorOverCall::OnDestroy() {
    AnimatorOverCallMgr::Instance().RemoveHandleEvent(instanceID);
}
