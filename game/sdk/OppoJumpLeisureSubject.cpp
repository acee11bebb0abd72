/*
 * Attaches a click listener in Start and turns a click into a plugin request. The channel is
 * tested in OnClick, so the listener is attached on other channels too.
 */
#include "game/sdk/OppoJumpLeisureSubject.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "game/sdk/ZVPluginSDKMgr.h"

namespace ZVChannel {

void OppoJumpLeisureSubject::Reflect(engine::TypeBuilder<OppoJumpLeisureSubject>& type) {
    type.Base<engine::Behaviour>().Method("OnClick", &OppoJumpLeisureSubject::OnClick);
}

void OppoJumpLeisureSubject::Start() {
    auto* button = gameObject()->GetComponent<engine::Button>();
    if (!button) return;
    // The lambda holds a Ref and tests it before the call, because a raw this could dangle if the
    // button outlives the component.
    engine::Ref<OppoJumpLeisureSubject> self = this;
    button->onClick.AddListener([self] {
        if (self) self->OnClick();
    });
}

void OppoJumpLeisureSubject::OnClick() {
    using ZVPluginSDK::ZVPluginSDKMgr;
    if (ZVPluginSDKMgr::ChannelName() != "oppo") return;
    if (ZVPluginSDK::ZVOtherSDKPlugin* other = ZVPluginSDKMgr::ZVOtherSDKPlugin())
        other->CustomMethod("OppoGameCenter", "JumpLeisureSubject");
}

}  // namespace ZVChannel
