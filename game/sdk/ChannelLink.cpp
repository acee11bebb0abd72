/*
 * Hands the target to the channel manager at Start; a type 1 entry destroys that target, which may
 * be the marker's own object.
 */
#include "game/sdk/ChannelLink.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/sdk/ChannelManager.h"

namespace ZVChannel {

void ChannelLink::Reflect(engine::TypeBuilder<ChannelLink>& type) {
    type.Base<engine::Behaviour>().Field("ID", &ChannelLink::ID).Field("Go", &ChannelLink::Go);
}

void ChannelLink::Start() {
    ChannelManager::SP().Awake(ID, Go ? Go.get() : gameObject());
}

}  // namespace ZVChannel
