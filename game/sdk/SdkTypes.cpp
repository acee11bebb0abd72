// The SDK layer's registered types.
#include "game/sdk/SdkTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/sdk/ChannelInfoVo.h"
#include "game/sdk/ChannelLink.h"
#include "game/sdk/OppoDoGetVerifiedInfo.h"
#include "game/sdk/OppoJumpLeisureSubject.h"
#include "game/sdk/RateOpenUrlScript.h"
#include "game/sdk/ZvSdk.h"

namespace game {

void RegisterSdkTypes() {
    using engine::TypeRegistry;
    // Names are registered without their namespace: ZVChannel::ChannelInfoVo is known as
    // "ChannelInfoVo".
    TypeRegistry::Register<ZvSdk>("ZvSdk");
    TypeRegistry::Register<ZVChannel::ChannelInfoVo>("ChannelInfoVo");
    TypeRegistry::Register<ZVChannel::ChannelLink>("ChannelLink");
    // This name and the two below equal the TypeName strings of their classes. Change both
    // together, or an object reports a name the registry does not hold.
    TypeRegistry::Register<ZVChannel::RateOpenUrlScript>("RateOpenUrlScript");
    TypeRegistry::Register<ZVChannel::OppoDoGetVerifiedInfo>("OppoDoGetVerifiedInfo");
    TypeRegistry::Register<ZVChannel::OppoJumpLeisureSubject>("OppoJumpLeisureSubject");
}

}  // namespace game
