/*
 * Sends one plugin request from Start; no result is waited for or kept here.
 */
#include "game/sdk/OppoDoGetVerifiedInfo.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/sdk/ZVPluginSDKMgr.h"

namespace ZVChannel {

void OppoDoGetVerifiedInfo::Reflect(engine::TypeBuilder<OppoDoGetVerifiedInfo>& type) {
    type.Base<engine::Behaviour>();
}

void OppoDoGetVerifiedInfo::Start() {
    using ZVPluginSDK::ZVPluginSDKMgr;
    if (ZVPluginSDKMgr::ChannelName() != "oppo") return;
    // The service pointer can be null, in which case the request is dropped and not retried.
    if (ZVPluginSDK::ZVOtherSDKPlugin* other = ZVPluginSDKMgr::ZVOtherSDKPlugin())
        other->CustomMethod("OppoGameCenter", "DoGetVerifiedInfo");
}

}  // namespace ZVChannel
