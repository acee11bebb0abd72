// ZVChannel::ChannelManager: applies the store channel's table to the scene objects that carry a
// ChannelLink marker. Init loads the table the SDK facade picked for the channel; Awake(id, data)
// applies the entry for id to the object: attach a behaviour (type 0) or replace the object with a
// template under the same parent (type 1). An id without an entry, an empty Info, an unknown class
// or template leave the object as it is. One per run (ZVSingleton).
#pragma once

#include <string>
#include <string_view>

#include "game/framework/ZVSingleton.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace ZVChannel {

class ChannelManager : public Zelvo::ZVSingleton<ChannelManager> {
public:
    void Init(const std::string& channelCfgPath);
    void Awake(int id, engine::GameObject* data);

    // Attaches a new component of one of the classes a table may name, or returns null.
    static engine::Component* AttachByName(std::string_view className, engine::GameObject* data);
};

}  // namespace ZVChannel
