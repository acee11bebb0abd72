// ZVChannel::ChannelInfoVo: one entry of a store channel's table ("Configs/Channel*Cfg"): what the
// scene objects linked under ID get on this channel. Type 0 attaches the component class named by
// Info, configured with Others; type 1 replaces the object with the template at resource path Info;
// any other type (absent: -1) does nothing.
#pragma once

#include <map>
#include <string>

#include "game/framework/IConfigManager.h"

namespace engine {
template <typename T>
class TypeBuilder;
}

namespace ZVChannel {

struct ChannelInfoVo : Zelvo::ITabItemWith1Key<int> {
    // The tables are written by hand: an entry names only what it uses (Type -1 when absent).
    static constexpr bool kAbsentKeysKeepDefaults = true;

    int ID = 0;
    int Type = -1;
    std::string Info;
    std::map<std::string, std::string> Others;

    int GetKey1() const override { return ID; }
    static void Reflect(engine::TypeBuilder<ChannelInfoVo>& type);
};

}  // namespace ZVChannel
